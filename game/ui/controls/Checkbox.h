#pragma once

#include "engine/ui/controls/Toggle.h"
#include "game/ui/controls/Skinable.h"

namespace qs::Root {

/// A toggle that knows its parts, so that it can take their look from the skin.
class Checkbox : public Toggle {
public:
    static void Describe(Schema<Checkbox>& schema);

    void UISkin(const CheckboxSkin& skin);
    bool IsFullyVisible() const;

    Ref<qs::Image> background, checkmark, frame;
};

class SkinableCheckbox : public Skinable<Checkbox, CheckboxSkinType, &UIConfig::GetCheckboxSkin> {
public:
    static void Describe(Schema<SkinableCheckbox>& schema);
};

} // namespace qs::Root
