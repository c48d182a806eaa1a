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

void Translator::Init()
{
    if (std::exchange(initialized, true)) return;
    M::EM()->LanguageChanged.AddOnce(this, &Translator::OnLanguageChanged);
    TextObject();
}

void Translator::OnEnabled()
{
    Init();
    if (type == Type::Dynamic) TranslateIfDue();
}

// Late, so that a key written during this frame is never drawn.
void Translator::LateUpdate() { TranslateIfDue(); }

void Translator::TranslateIfDue()
{
    if (type == Type::Static && staticTranslated) return;
    // Anything but the translation on screen is a key to translate, also the key translated last time: a popup that
    // opens again for the same thing writes that again, and it must not stand there untranslated.
    if (!ShowsTranslation() && M::LANG() && M::LANG()->HasTables()) Translate(false);
}

void Translator::Translate(bool usePreviousText)
{
    Init();
    if (!usePreviousText || !staticTranslated) lastTranslatedText = TextObject()->GetText();
    staticTranslated = true;
    lastTranslationResult = qs::Translate(lastTranslatedText);
    TextObject()->SetText(lastTranslationResult);
}

void Translator::OnLanguageChanged(C::SupportedLanguages oldLanguage, C::SupportedLanguages newLanguage)
{
    // The same language again only reads its tables afresh: what is on screen stands. A dynamic text whose new key
    // is still waiting is translated with the new tables in its own time.
    if (oldLanguage == newLanguage) return;
    if (ShowsTranslation() || type == Type::Static) Translate(true);
}

bool Translator::ShowsTranslation() { return TextObject()->GetText() == lastTranslationResult; }

Ref<Text> Translator::TextObject()
{
    if (!textObject) textObject = GetComponent<Text>();
    return textObject;
}

} // namespace qs
