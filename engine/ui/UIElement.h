#pragma once

#include "engine/ui/RectTransform.h"

namespace qs {

/// A component that lives in its object's rectangle. A subclass that overrides a hook calls its base's.
class UIElement : public Component {
public:
    /// Added when the object has none.
    Ref<RectTransform> GetRect() const;

    void OnParentChanged() override { GetRect(); }
    /// The rectangle's size or pivot changed.
    virtual void OnResized() {}

protected:
    /// Whether its rectangle covers the parent's when it has neither anchors nor a size.
    virtual bool StretchesByDefault() const { return false; }

private:
    mutable Ref<RectTransform> ownRect;
};

} // namespace qs
