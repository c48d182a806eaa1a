/*
 * Hands the parts of a skin's checkbox record to the matching images, and registers the plain and
 * the skinnable checkbox with their fields.
 */
#include "game/ui/controls/Checkbox.h"

#include "engine/scene/Schema.h"
#include "game/ui/controls/Button.h"

namespace qs::Root {

namespace {
const Registration<Checkbox, Toggle> registration("RootCheckbox");
const Registration<SkinableCheckbox, Checkbox> skinableRegistration("SkinableCheckbox");
} // namespace

void SkinableCheckbox::Describe(Schema<SkinableCheckbox>& schema)
{
    schema.Field("skinType", &SkinableCheckbox::skinType);
}

void Checkbox::Describe(Schema<Checkbox>& schema)
{
    schema.Field("background", &Checkbox::background)
        .Field("checkmark", &Checkbox::checkmark)
        .Field("frame", &Checkbox::frame);
}

// Skinable calls this with the record it found for the key, possibly again after a content load,
// so it must bear being repeated.
void Checkbox::UISkin(const CheckboxSkin& skin)
{
    skin.background.ApplyOrDisable(background);
    skin.checkmark.ApplyOrDisable(checkmark);
    skin.frame.ApplyOrDisable(frame);
}

bool Checkbox::IsFullyVisible() const { return Root::IsFullyVisible(*this); }

} // namespace qs::Root
