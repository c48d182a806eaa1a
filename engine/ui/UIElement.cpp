/*
 * Finds or adds the object's rectangle on first use and keeps it, stretching an unspecified one
 * for elements that ask for it.
 */
#include "engine/ui/UIElement.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<UIElement> registration("UIElement");
}

Ref<RectTransform> UIElement::GetRect() const
{
    if (!ownRect.WasSet()) {
        ownRect = RectTransform::Of(Object());
        if (StretchesByDefault() && ownRect->IsUnspecified()) ownRect->Stretch();
    }
    return ownRect;
}

} // namespace qs
