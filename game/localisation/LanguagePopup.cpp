/*
 * Builds one button per supported language and switches to the language whose button is clicked.
 */
#include "game/localisation/LanguagePopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/C.h"

namespace qs {

namespace {
const Registration<LanguagePopup, Popup> registration("LanguagePopup");
}

void LanguagePopup::Describe(Schema<LanguagePopup>& schema)
{
    schema.Field("languageButtonTemplate", &LanguagePopup::languageButtonTemplate)
        .Field("languageButtonsParent", &LanguagePopup::languageButtonsParent);
}

void LanguagePopup::Init()
{
    Popup::Init();
    for (const C::SupportedLanguages language : EnumValues<C::SupportedLanguages>()) {
        const Ref<SceneObject> button = Instantiate(languageButtonTemplate, languageButtonsParent);
        // The key is both the button's name, by which Open finds it again, and its text: en gives
        // "lng_en".
        const std::string key = "lng_" + EnumName(language);
        button->SetName(key);
        // Searches inactive children too, so a hidden label is found.
        button->FindInChildren<Text>(Include::Inactive)->SetText(key);
        // The language is captured by value, because the loop variable is gone when the click
        // comes.
        button->GetComponent<Button>()->onClick.Add(this, [this, language] {
            C::SetLanguage(language);
            Close();
        });
    }
}

void LanguagePopup::Open()
{
    Popup::Open();
    MoveSelectionTo(languageButtonsParent->FindChild("lng_" + EnumName(C::LANGUAGE())));
}

void LanguagePopup::OnClose() { Object()->SetActive(false); }

} // namespace qs
