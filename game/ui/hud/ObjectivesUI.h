#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Handlers.h"

namespace qs {

class Animator;
class Button;
class Image;
class Picture;
class SideObjective;
class Text;

/// A badge with an objective's icon and progress, from which its description slides out when it is new or pressed.
/// One shows the level's side objective, another what the script tells the player to do.
class ObjectivesUI : public Component, public PointerHandler {
public:
    static void Describe(Schema<ObjectivesUI>& schema);

    /// Shows the objective and opens, or hides when there is none.
    void Init(Ref<SideObjective> sideObjective, bool showProgress, bool showProgressBar);
    /// Divides the ring into that many parts, or writes the count out when no frame has so many.
    void HandleProgressFrame(int segments);
    /// From the objective's count.
    void SetProgress();
    /// The ring's fill alone.
    void SetProgress(float targetProgress);
    void SetCompleted(bool success);

    void Open(bool autoclose);
    void Close();
    void Toggle();
    bool IsOpen() const { return isOpen; }

    void ShowObjectives();
    /// Forgets the objective and slides away.
    void HideObjective();
    /// At once.
    void Hide();

    Ref<Text> body;
    Ref<Image> progressBar;
    Ref<SceneObject> iconBackgroundProgress, iconBackgroundNoProgress;

private:
    void Update() override;
    void OnPointerDown(PointerEvent& pointer) override;
    /// Keeps the press from reaching the level too.
    void OnPointerClick(PointerEvent& pointer) override;
    void Fill(bool showProgressBar);
    void ShowDescription();
    /// The plate behind the icon takes the skin's colour, with or without a progress frame on it.
    void ColourPlate();
    Ref<Animator> GetAnimator() const;

    Ref<Text> progressText;
    Ref<SceneObject> progressTextContainer, descriptionFrame;
    /// Element i is divided into i parts. Used when the skin has no frames.
    std::vector<Asset<Picture>> progressBarCounterFrames;
    Ref<SceneObject> iconObjective, iconSuccess, iconFail;
    Ref<Button> arrow;
    float autocloseDelay = 5;

    Ref<SideObjective> objective;
    bool isOpen = false;
    bool allowAutoclose = false;
    float autocloseDelayTimer = 0;
};

} // namespace qs
