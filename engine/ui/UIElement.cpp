#include "engine/ui/UIElement.h"

namespace qs {

Ref<RectTransform> UIElement::GetRect() const
{
    if (ownRect.WasSet()) return ownRect;
    ownRect = GetComponent<RectTransform>();
    if (!ownRect) {
        ownRect = RectTransform::Of(Object());
        const auto stretches = [](const Ref<UIElement>& element) { return element->StretchesByDefault(); };
        if (std::ranges::any_of(GetComponents<UIElement>(), stretches)) ownRect->Stretch();
    }
    return ownRect;
}

} // namespace qs
