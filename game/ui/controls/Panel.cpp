/*
 * Spreads one skin record over a panel's background, frame and text, and registers the plain and
 * the skinnable panel.
 */
#include "game/ui/controls/Panel.h"

#include "engine/scene/Schema.h"

namespace qs::Root {

namespace {
const Registration<Panel> registration("RootPanel");
const Registration<SkinablePanel, Panel> skinableRegistration("SkinablePanel");
} // namespace

// The key is a member of the SkinKey base that Skinable brings in, so Panel itself has none.
void SkinablePanel::Describe(Schema<SkinablePanel>& schema) { schema.Field("skinType", &SkinablePanel::skinType); }

void Panel::Describe(Schema<Panel>& schema)
{
    schema.Field("background", &Panel::background).Field("frame", &Panel::frame).Field("text", &Panel::text);
}

void Panel::UISkin(const PanelSkin& skin)
{
    skin.backgroundImageSettings.ApplyAndShow(background);
    skin.frameSettings.ApplyAndShow(frame);
    skin.buttonText.ApplyTo(text);
}

} // namespace qs::Root
