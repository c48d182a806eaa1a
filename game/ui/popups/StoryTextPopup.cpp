/*
 * Fills the caption's header, refreshes the header's `Translator` when it carries one, and only
 * then opens the popup through the inherited `Open`.
 */
#include "game/ui/popups/StoryTextPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/localisation/Translator.h"

namespace qs {

namespace {
const Registration<StoryTextPopup, Popup> registration("StoryTextPopup");
}

void StoryTextPopup::Open(const std::string& text)
{
    header->SetText(text);
    if (const Ref<Translator> translator = header->GetComponent<Translator>()) translator->Refresh();
    Open();
}

} // namespace qs
