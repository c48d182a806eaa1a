/*
 * Answers what room one object wants along an axis from the numbers that the scene or a setter
 * gave it, and has the layout worked out again when a setter really alters one of them.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<LayoutElement, UIElement> registration("LayoutElement");
}

void LayoutElement::Describe(Schema<LayoutElement>& schema)
{
    schema.Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

SizeWish LayoutElement::Wish(int axis) const
{
    if (axis == horizontalAxis) return {minWidth, preferredWidth, flexibleWidth};
    return {minHeight, preferredHeight, flexibleHeight};
}

void LayoutElement::Change(float& field, float value)
{
    // Setting the number it already has costs no new layout, so callers may repeat a value freely.
    if (field == value) return;
    field = value;
    Layout::Invalidate(Object());
}

} // namespace qs
