/*
 * Asks before one profile is deleted or all are reset, and carries out the answer. Open stores the
 * kind of question and the slot for the yes handler, and clears the flag that both handlers share.
 * The first button pressed sets that flag, and either answer leads back to the profile list. The
 * handlers do not close the popup; that is left to the close buttons wired by the base class.
 */
#include "game/ui/popups/AreYouSurePopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/menus/title/ChangeProfilePopup.h"
#include "game/menus/title/MainMenu.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<AreYouSurePopup, Popup> registration("AreYouSurePopup");
}

void AreYouSurePopup::Describe(Schema<AreYouSurePopup>& schema)
{
    schema.Field("profileLabel", &AreYouSurePopup::profileLabel)
        .Field("titleLabel", &AreYouSurePopup::titleLabel)
        .Field("yesButton", &AreYouSurePopup::yesButton)
        .Field("noButton", &AreYouSurePopup::noButton);
}

void AreYouSurePopup::OnFirstFrame()
{
    // Without this call the close buttons would not be wired, and an answer would leave the popup
    // open.
    Popup::OnFirstFrame();
    yesButton->onClick.Add(this, &AreYouSurePopup::OnClickYes);
    noButton->onClick.Add(this, &AreYouSurePopup::OnClickNo);
}

void AreYouSurePopup::Open(InfoType infoType, int slot)
{
    type = infoType;
    slotIndex = slot;
    answered = false;
    const bool single = type == InfoType::Single;
    titleLabel->SetText(single ? "Are you sure you want to delete profile:"
                               : "Are you sure you want to reset all the profiles");
    titleLabel->SetAlignment(single ? Alignment::Top : Alignment::Center);
    profileLabel->Object()->SetActive(single);
    // The slot matters only for a single profile, and must be a valid index there, as at() throws
    // otherwise.
    if (single) profileLabel->SetText(M::PP()->GetSlotsNames().at(slot));
    Open();
}

void AreYouSurePopup::OnClickYes()
{
    // A second press would delete the profile that has moved up into the slot.
    if (std::exchange(answered, true)) return;
    if (type == InfoType::All) M::PP()->ResetAll();
    else M::PP()->DeleteSlot(slotIndex);
    if (M::UI()->mainMenu) M::UI()->mainMenu->UpdateProfile();
    ReturnToProfiles();
}

void AreYouSurePopup::OnClickNo()
{
    // With the flag shared, a no pressed after a yes does nothing.
    if (!std::exchange(answered, true)) ReturnToProfiles();
}

void AreYouSurePopup::ReturnToProfiles()
{
    if (M::UI()->changeProfilePopup) M::UI()->changeProfilePopup->Open();
}

} // namespace qs
