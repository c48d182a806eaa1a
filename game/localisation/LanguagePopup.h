#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// The language picker: a button for each language.
class LanguagePopup : public Popup {
public:
    static void Describe(Schema<LanguagePopup>& schema);

    void Init() override;
    /// The selection starts on the language in use.
    void Open() override;
    void OnClose() override;

private:
    Ref<SceneObject> languageButtonTemplate, languageButtonsParent;
};

} // namespace qs
