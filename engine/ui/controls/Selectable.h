#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/Handlers.h"

namespace qs {

/// The tints a control gives its target graphic.
struct StateColors {
    static void Describe(Schema<StateColors>& schema);

    Color normal;
    Color highlighted{1.12f, 1.12f, 1.12f};
    Color pressed{0.82f, 0.82f, 0.82f};
    Color selected;
    Color disabled{0.7f, 0.7f, 0.7f, 0.6f};
    float multiplier = 1;
    /// In seconds of real time.
    float fadeDuration = 0.1f;
};

/// The pictures a control shows in place of its target image's own; none leaves that.
struct StatePictures {
    static void Describe(Schema<StatePictures>& schema);

    Asset<Picture> highlighted, pressed, selected, disabled;
};

/// A control that shows whether it is hovered, pressed, selected or out of use. A subclass that overrides a hook or an
/// event calls its base's.
class Selectable : public UIElement, public PointerHandler, public SelectionHandler {
public:
    enum class Transition { None, Color, Picture };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    static void Describe(Schema<Selectable>& schema);

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own switch and those of the groups above it.
    bool IsInteractable() const;
    /// Makes it the event system's selection.
    void Select();
    State GetState() const;

    /// By default the first graphic on or below its object.
    Ref<Graphic> TargetGraphic() const { return targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> value);
    const StateColors& Colors() const { return colors; }
    void SetColors(const StateColors& value);
    /// Brings the target graphic up to date, at once or with the fade.
    void ShowState(bool instantly = false);

    void OnCreated() override;
    void OnEnabled() override { ShowState(true); }
    void OnDisabled() override;
    void OnPointerEnter(PointerEvent& pointer) override;
    void OnPointerExit(PointerEvent& pointer) override;
    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    /// Active, enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    void SetFlag(bool& flag, bool value);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::Color;
    StateColors colors;
    StatePictures pictures;

    bool hovered = false, pressed = false, selected = false;
};

} // namespace qs
