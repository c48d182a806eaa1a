/*
 * Hands a skin record's background and handle settings to the scrollbar's two images, and
 * registers the plain and the skinnable scrollbar.
 */
#include "game/ui/controls/Scrollbar.h"

#include "engine/scene/Schema.h"

namespace qs::Root {

namespace {
const Registration<Scrollbar, qs::Scrollbar> registration("RootScrollbar");
const Registration<SkinableScrollbar, Scrollbar> skinableRegistration("SkinableScrollbar");
} // namespace

// Only the key is described here; the parts are described by Scrollbar, the base that skinning
// builds on.
void SkinableScrollbar::Describe(Schema<SkinableScrollbar>& schema)
{
    schema.Field("skinType", &SkinableScrollbar::skinType);
}

void Scrollbar::Describe(Schema<Scrollbar>& schema)
{
    schema.Field("background", &Scrollbar::background).Field("handle", &Scrollbar::handle);
}

void Scrollbar::UISkin(const ScrollbarSkin& skin)
{
    skin.background.ApplyOrDisable(background);
    skin.handle.ApplyOrDisable(handle);
}

} // namespace qs::Root
