#pragma once

#include "game/minigames/MinigamePopup.h"

namespace qs {

/// A puzzle of tiles that start at random angles and have to be turned upright: a step at a time by a click on the
/// side to turn towards, or by dragging round a tile's centre.
class MinigameRotatePuzzle : public MinigamePopup {
public:
    static void Describe(Schema<MinigameRotatePuzzle>& schema);

    void OnInit(const Names& actors, const std::string& animationName, const std::string& rowText) override;
    void OnMinigameStart() override;
    void OnButtonDown(Ref<MinigameElementButton> tile) override;
    void OnButtonHold(Ref<MinigameElementButton> tile) override;
    void OnButtonUp(Ref<MinigameElementButton> tile) override;

    std::vector<Ref<MinigameElementButton>> elementButtons;
    /// Degrees in a step.
    float rotationIncrement = 30;
    float rotationTime = 1;
    /// How many tiles may start at the same angle.
    int allowedRotationRepetitions = 2;

private:
    void Scramble();
    /// `sign` is 1 for anticlockwise.
    Routine Step(Ref<SceneObject> tile, float sign);
    void CheckWin();

    float rotationTolerance = 1;
    bool allowRotation = true;
    bool wasDragged = false;
    Ref<MinigameElementButton> activeButton;
    /// From the pressed tile's centre to the pointer, at the press or at the last step of the drag.
    Vec2 touchVector{0};
};

} // namespace qs
