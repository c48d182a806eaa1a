#pragma once

#include "engine/ui/controls/Button.h"
#include "game/ui/controls/Skinable.h"

namespace qs::Root {

/// The game's button. It sounds, reports its clicks, keeps them from reaching the level behind it, and shows a frame
/// while a controller has it selected. All its parts are optional.
class Button : public qs::Button {
public:
    static void Describe(Schema<Button>& schema);

    void UISkin(const ButtonSkin& skin);
    /// Has its text translated, if nothing does so yet.
    void Translate();
    /// Shows or hides all but its icon and selection frame, and makes it usable or not to match.
    void SetVisible(bool visible);
    bool IsFullyVisible() const;
    bool IsDown() const { return isDown; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerEnter(PointerEvent& pointer) override;
    void OnPointerExit(PointerEvent& pointer) override;
    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnPointerClick(PointerEvent& pointer) override;

    Ref<qs::Image> selectionFrame, background, shadow, frame, highlight, shine, icon;
    Ref<qs::Text> text;

protected:
    virtual void LockGameplayClick();

private:
    void PlayHoverSound() const;
    void ShowSelectionFrame(bool shown) const;

    bool isDown = false;
};

class SkinableButton : public Skinable<Button, ButtonSkinType, &UIConfig::GetButtonSkin> {
public:
    static void Describe(Schema<SkinableButton>& schema);
};

/// Whether the gameplay camera sees all four corners of a control.
bool IsFullyVisible(const UIElement& control);

} // namespace qs::Root
