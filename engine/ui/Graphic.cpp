/*
 * Handles a graphic's tint, pointer test and layout notices. A fade needs no update per frame:
 * `FadeTint` stores its ends and `Tint` computes the colour when asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Schema.h"
#include "engine/ui/layout/Layout.h"

namespace qs {

namespace {
const Registration<Graphic, UIElement> registration("Graphic");
}

void Graphic::Describe(Schema<Graphic>& schema)
{
    schema.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Operation("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::FadeTint(Color value, float seconds)
{
    // The current tint must be read before the fields change, so that a new fade continues from an
    // unfinished one without a jump.
    tintFrom = Tint();
    tintTo = value;
    tintStart = Time::RealNow();
    tintEnd = tintStart + seconds;
}

Color Graphic::Tint() const
{
    const float now = Time::RealNow();
    return now >= tintEnd ? tintTo : Lerp(tintFrom, tintTo, InverseLerp(tintStart, tintEnd, now));
}

bool Graphic::TakesPointerAt(Vec2 worldPoint) const
{
    if (!raycastTarget) return false;
    const Affine& toWorld = Object()->ToWorld();
    // A transform scaled to zero has no inverse.
    return toWorld.Determinant() != 0 && GetRect()->LocalRect().Contains(toWorld.Inverse().Point(worldPoint));
}

void Graphic::OnEnabled() { Layout::Invalidate(Object()); }

void Graphic::OnDisabled() { Layout::Invalidate(Object()); }

} // namespace qs
