#pragma once

#include "engine/ui/UIElement.h"

namespace qs {

class Batch;

/// Something that a canvas draws in a rectangle and that the pointer can hit.
class Graphic : public UIElement {
public:
    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// A second colour that multiplies the first, for a control to show its state. It changes over `seconds` of real
    /// time. Channels above 1 light a picture up.
    void FadeTint(Color value, float seconds);
    Color Tint() const;
    Color ShownColor() const { return color * Tint(); }

    /// A transparent graphic takes the pointer like any other.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    bool TakesPointerAt(Vec2 worldPoint) const;

    /// `shown` is its colour with the tint and the alpha of its groups. Must not change the scene.
    virtual void Draw(Batch& batch, Color shown) = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Color color;
    bool raycastTarget = true;
    Color tintFrom, tintTo;
    float tintStart = 0, tintEnd = 0;
};

} // namespace qs
