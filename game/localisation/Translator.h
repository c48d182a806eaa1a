#pragma once

#include "engine/scene/Component.h"
#include "game/core/C.h"

namespace qs {

class Text;

/// Replaces the key in the text control beside it with its translation, and again whenever the language changes.
class Translator : public Component {
public:
    /// A dynamic translator also translates every new key that code writes into the text.
    enum class Type { Static, Dynamic };

    static void Describe(Schema<Translator>& schema);

    /// Once: follows language changes from now on and finds its text control.
    void Init();
    bool Initialized() const { return initialized; }
    /// Takes the control's text as the key, or with `usePreviousText` the key it translated last.
    void Translate(bool usePreviousText);
    /// For a caller that has changed the key and wants it translated at once.
    void Refresh() { Translate(false); }

    Type type = Type::Static;

private:
    void OnEnabled() override;
    void LateUpdate() override;
    void OnLanguageChanged(C::SupportedLanguages oldLanguage, C::SupportedLanguages newLanguage);
    void TranslateIfDue();
    bool ShowsTranslation();
    Ref<Text> TextObject();

    Ref<Text> textObject;
    std::string lastTranslatedText, lastTranslationResult;
    bool staticTranslated = false, initialized = false;
};

} // namespace qs
