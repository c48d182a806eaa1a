/*
 * Sets the length of its rectangle from the layout wishes on its own object, one axis at a time.
 * The setters only mark the layout invalid; the size changes when the layout service next calls
 * `Arrange`.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<ContentSizeFitter, UIElement> registration("ContentSizeFitter");
}

void ContentSizeFitter::Describe(Schema<ContentSizeFitter>& schema)
{
    schema.Field("horizontal", &ContentSizeFitter::horizontal).Field("vertical", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::SetHorizontalFit(Fit value)
{
    horizontal = value;
    Layout::Invalidate(Object());
}

void ContentSizeFitter::SetVerticalFit(Fit value)
{
    vertical = value;
    Layout::Invalidate(Object());
}

void ContentSizeFitter::Arrange(int axis)
{
    const Fit fit = axis == horizontalAxis ? horizontal : vertical;
    if (fit == Fit::None) return;
    const SizeWish wish = Layout::WishOf(*Object(), axis);
    // A wish of 40 at least and 100 preferred gives 40 for `Min` and 100 for `Preferred`.
    GetRect()->SetLength(axis, fit == Fit::Min ? wish.min : wish.preferred);
}

} // namespace qs
