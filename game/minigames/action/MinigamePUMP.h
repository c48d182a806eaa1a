#pragma once

#include "game/minigames/Minigame.h"

#include <optional>

namespace qs {

/// Every press of a button fills a gauge that keeps draining. A full gauge wins.
class MinigamePUMP : public Minigame {
public:
    static void Describe(Schema<MinigamePUMP>& schema);

    void OnMinigameStart() override;
    void OnButtonDown(Ref<MinigameElementButton> button) override;

    /// Authored at the scale of the full gauge. It grows in both directions.
    Ref<SceneObject> fillObject;
    float fillPercentPerPush = 0;
    float dropPercentPerSecond = 0;
    Ref<SceneObject> textInstructionsObject;

private:
    void Update() override;
    void Fill(float percent);

    std::optional<Vec2> targetScale;
    bool complete = false;
};

} // namespace qs
