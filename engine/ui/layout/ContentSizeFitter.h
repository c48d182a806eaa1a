#pragma once

#include "engine/ui/layout/Layout.h"

namespace qs {

/// Sizes its rectangle to what its text, picture, group or layout element asks for.
class ContentSizeFitter : public LayoutController {
public:
    enum class Fit { None, Min, Preferred };

    static void Describe(Schema<ContentSizeFitter>& schema);

    void SetHorizontalFit(Fit value);
    void SetVerticalFit(Fit value);

    void Arrange(int axis) override;

private:
    Fit horizontal = Fit::None;
    Fit vertical = Fit::None;
};

} // namespace qs
