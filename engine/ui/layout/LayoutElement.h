#pragma once

#include "engine/ui/layout/Layout.h"

namespace qs {

/// Overrides the room its object asks of a layout group or a fitter. A negative number overrides nothing.
class LayoutElement : public UIElement, public LayoutSource {
public:
    static void Describe(Schema<LayoutElement>& schema);

    float MinWidth() const { return minWidth; }
    float MinHeight() const { return minHeight; }
    float PreferredWidth() const { return preferredWidth; }
    float PreferredHeight() const { return preferredHeight; }
    void SetMinWidth(float value) { Change(minWidth, value); }
    void SetMinHeight(float value) { Change(minHeight, value); }
    void SetPreferredWidth(float value) { Change(preferredWidth, value); }
    void SetPreferredHeight(float value) { Change(preferredHeight, value); }
    /// The parent's group leaves the object where it is.
    bool IgnoresLayout() const { return ignoreLayout; }

    SizeWish Wish(int axis) const override;
    int WishPriority() const override { return 1; }
    void OnEnabled() override { Layout::Invalidate(Object()); }
    void OnDisabled() override { Layout::Invalidate(Object()); }

private:
    void Change(float& field, float value);

    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;
};

} // namespace qs
