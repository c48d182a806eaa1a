/*
 * Makes one copy of a template row for each hint in the main configuration and fills in its text
 * and picture.
 */
#include "game/menus/HowToPlayPanel.h"

#include "engine/scene/Schema.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"

namespace qs {
namespace {

const Registration<HowToPlayPanel> registration("HowToPlayPanel");

} // namespace

void HowToPlayPanel::HowToPlayHint::Describe(Schema<HowToPlayHint>& schema)
{
    schema.Field("Text", &HowToPlayHint::Text).Field("Sprite", &HowToPlayHint::Sprite);
}

void HowToPlayPanel::Describe(Schema<HowToPlayPanel>& schema)
{
    schema.Field("hintTemplate", &HowToPlayPanel::hintTemplate).Field("hintsParent", &HowToPlayPanel::hintsParent);
}

// Call this once: each call appends a full set of rows and removes none.
void HowToPlayPanel::Init()
{
    SpawnHints();
    Object()->SetActive(false);
}

void HowToPlayPanel::SpawnHints()
{
    for (const HowToPlayHint& hint : MainManager::Config()->howToPlayHints) {
        const Ref<SceneObject> row = Instantiate(hintTemplate, hintsParent);

        // Inactive children count too, so a label switched off in the template is still found.
        const Ref<Text> label = row->FindInChildren<Text>(Include::Inactive);
        label->SetText(hint.Text);
        label->SetEnabled(!hint.Text.empty());

        const Ref<Image> picture = row->FindInChildren<Image>(Include::Inactive);
        picture->SetPicture(hint.Sprite);
        picture->SetPreserveAspect(true);
        // A hint may lack its text or its picture; the control for the missing half is switched
        // off.
        picture->SetEnabled(bool(hint.Sprite));
    }
}

} // namespace qs
