#include "game/localisation/Translator.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/localisation/LangManager.h"

namespace qs {

namespace {
const Registration<Translator> registration("Translator");
}

void Translator::Describe(Schema<Translator>& schema) { schema.Field("type", &Translator::type); }

void Translator::OnEnabled()
{
    if (type == Type::Dynamic) TranslateIfDue();
}

// Late, so that a key written during this frame is never drawn.
void Translator::LateUpdate() { TranslateIfDue(); }

void Translator::TranslateIfDue()
{
    if (type == Type::Static && staticTranslated) return;
    if (!ShowsTranslation() && M::LANG() && M::LANG()->HasTables()) Translate(false);
}

void Translator::Translate(bool usePreviousText)
{
    if (!staticTranslated) M::EM()->LanguageChanged.Add(this, &Translator::OnLanguageChanged);
    if (!usePreviousText || !staticTranslated) lastTranslatedText = TextObject()->GetText();
    staticTranslated = true;
    lastTranslationResult = qs::Translate(lastTranslatedText);
    TextObject()->SetText(lastTranslationResult);
}

void Translator::OnLanguageChanged(C::SupportedLanguages oldLanguage, C::SupportedLanguages newLanguage)
{
    // With the language unchanged, these may still be the first tables that the key meets.
    if (ShowsTranslation() || (type == Type::Static && oldLanguage != newLanguage)) Translate(true);
}

bool Translator::ShowsTranslation() { return TextObject()->GetText() == lastTranslationResult; }

Ref<Text> Translator::TextObject()
{
    if (!textObject) textObject = GetComponent<Text>();
    return textObject;
}

} // namespace qs
