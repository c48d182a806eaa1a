#pragma once

#include "game/minigames/Minigame.h"
#include "game/ui/skin/SkinTypes.h"

namespace qs {

class Actor;
namespace Root {
class SkinableButton;
class SkinableSlider;
} // namespace Root

/// Presses of the lit button raise a bar that keeps sinking. The bar is cut into one segment for each digit of a
/// sequence, and the digit of the highest segment reached says which button is lit. The row's actors play the row's
/// animation, the faster the higher the bar is.
class MinigameQTE : public Minigame {
public:
    static void Describe(Schema<MinigameQTE>& schema);

    void OnInit(const Names& actorNames, const std::string& animationName, const std::string& rowText) override;
    void OnMinigameStart() override;
    void PressRightButton();
    void PressWrongButton() {}

    float secondsToCompleteFall = 60;
    /// Where the bar starts, and the lowest it sinks.
    float minimalValue = 0.2f;
    Ref<Root::SkinableSlider> progressBar;
    /// Button i answers the digit i.
    std::vector<Ref<Root::SkinableButton>> buttons;
    Root::ButtonSkinType rightButtonSkin = Root::ButtonSkinType::buttonGreen;
    Root::ButtonSkinType wrongButtonSkin = Root::ButtonSkinType::buttonBrown;
    /// One for each win; the last one stays.
    std::vector<std::string> sequences;
    /// At a full bar.
    float maximumAnimationSpeed = 1;

private:
    void Update() override;
    void ChangeBar(float change);
    void UpdateButtons();
    void SetAnimationSpeed(float speed) const;
    Routine Win();

    bool complete = false;
    float increment = 0.1f;
    std::string currentSequence = "0";
    int currentSequenceIx = 0;
    int highestSegmentIx = 0;
    std::vector<Ref<Actor>> actors;
    std::string animName;
};

} // namespace qs
