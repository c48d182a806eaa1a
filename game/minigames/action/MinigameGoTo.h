#pragma once

#include "game/minigames/Minigame.h"

namespace qs {

class MinigamePopup;
class Operative;
class OperativeTarget;

/// The player sends the operatives to a number of places, by a button for each. Whoever arrives works there for a
/// moment, and may show something in a popup and say a line. It finishes when every place is done.
class MinigameGoTo : public Minigame {
public:
    struct Target {
        static void Describe(Schema<Target>& schema);

        Ref<MinigameElementButton> button;
        /// Its role chooses who goes.
        Ref<OperativeTarget> operativeTarget;
        /// How long the station's interaction animation plays.
        float onReachDelay = 0;
        std::string onReachAnimation = "ambient";
        Ref<MinigamePopup> minigamePopup;
        /// A translation key.
        std::string bubbleText;
    };

    static void Describe(Schema<MinigameGoTo>& schema);

    void OnMinigameStart() override;
    void OnButtonUp(Ref<MinigameElementButton> button) override;

    std::vector<Target> targets;
    /// Whether `movementSpeed` counts, rather than each operative's speed at work.
    bool useStorySpeed = true;
    std::string movementAnimationName = "walk";
    float movementSpeed = 2;
    std::string OnFinishAnimationName = "ambient";
    /// On the briefing panel.
    bool displayProgress = false;

private:
    void OnStopped() override;
    void Send(Ref<Operative> operative, const Target& place);
    Routine Visit(Ref<Operative> operative, Target place);
    void Release(Ref<Operative> operative);

    /// Those that this has locked.
    std::vector<Ref<Operative>> busyOperatives;
    int placesReached = 0, placesDone = 0;
    /// Tells the end of a walk of this run from that of one which an earlier run left under way.
    int runNumber = 0;
};

} // namespace qs
