/*
 * Lets the player switch to another profile or delete one. Opening collects the layout's buttons
 * once, then repaints them from the player profile. From there `currentProfile` keeps the slot in
 * use when the list was drawn, while `selectedProfileIndex` follows the clicks, and OK and delete
 * act on the latter. Deleting closes the list and asks through the confirmation popup, whose
 * callbacks lead back to `Open`.
 */
#include "game/menus/title/ChangeProfilePopup.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/localisation/LangManager.h"
#include "game/menus/title/MainMenu.h"
#include "game/menus/title/NewProfilePopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Button.h"
#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {

namespace {
const Registration<ChangeProfilePopup, Popup> registration("ChangeProfilePopup");
}

using Skin = Root::ButtonSkinType;

void ChangeProfilePopup::Describe(Schema<ChangeProfilePopup>& schema)
{
    schema.Field("profilesLayout", &ChangeProfilePopup::profilesLayout)
        .Field("newProfileButton", &ChangeProfilePopup::newProfileButton)
        .Field("deleteProfileButton", &ChangeProfilePopup::deleteProfileButton)
        .Field("okButton", &ChangeProfilePopup::okButton)
        .Operation("OnClickResetButton", &ChangeProfilePopup::OnClickResetButton)
        .Operation("OnClickDeleteProfile",
                   static_cast<void (ChangeProfilePopup::*)(int)>(&ChangeProfilePopup::OnClickDeleteProfile));
}

void ChangeProfilePopup::OnFirstFrame()
{
    Popup::OnFirstFrame();
    okButton->onClick.Add(this, &ChangeProfilePopup::OnClickOkButton);
    deleteProfileButton->onClick.Add(this, [this] { OnClickDeleteProfile(); });
    // That popup closes this one as it opens.
    newProfileButton->onClick.Add(this, [] { M::UI()->newProfilePopup->Open(); });
}

// The places must exist before `DisplayButtons` fills them, and `currentProfile` is set there, so
// the selection can move to its button only at the end. The range check covers a slot index that
// has no place in the layout.
void ChangeProfilePopup::Open()
{
    InitProfileButtons();
    DisplayButtons();
    newProfileButton->SetInteractable(M::PP()->AvailableSlots());
    Popup::Open();
    if (currentProfile >= 0 && currentProfile < Count(places)) MoveSelectionTo(places[currentProfile].button->Object());
}

void ChangeProfilePopup::InitProfileButtons()
{
    // Only the first opening gets past this. A second pass would list each place twice and give
    // its button a second click handler.
    if (!places.empty()) return;
    for (const Ref<SceneObject>& entry : profilesLayout) {
        const auto button = entry->FindInChildren<Root::SkinableButton>(Include::Inactive);
        // The count is captured before the `push_back` below, so it equals the index this entry is
        // about to get: 0 for the first, 1 for the next.
        button->onClick.Add(this, [this, place = Count(places)] { OnClickProfile(place); });
        places.push_back({button, button->FindInChildren<Text>(Include::Inactive),
                          entry->FindChild("Checkmark")->GetComponent<Image>()});
    }
}

void ChangeProfilePopup::DisplayButtons()
{
    const std::vector<std::string> names = M::PP()->GetSlotsNames();
    currentProfile = selectedProfileIndex = M::PP()->SelectedSlotIndex();
    for (int i = 0; i < Count(places); ++i) {
        // Names and places are paired by index. With two names and four places, places 0 and 1
        // show the names, while 2 and 3 read "Empty" and cannot be clicked.
        const bool taken = i < Count(names);
        places[i].button->SetInteractable(taken);
        places[i].name->SetText(taken ? names[i] : "Empty");
        places[i].checkmark->Object()->SetActive(i == currentProfile);
        ReskinButton(i, i == currentProfile ? Skin::activeProfile : taken ? Skin::profile : Skin::emptyProfile);
    }
}

void ChangeProfilePopup::ReskinButton(int place, Skin skinType)
{
    // The previous selection may be no place at all, such as the initial -1, and is then passed
    // over.
    if (place < 0 || place >= Count(places)) return;
    places[place].button->skinType = skinType;
    places[place].button->UIGameSkin();
}

void ChangeProfilePopup::OnClickProfile(int place)
{
    // The old place is repainted before the new one. Clicking the chosen place again therefore
    // leaves it active; the other way round it would end up plain. The checkmark is left alone, as
    // it marks the profile in use.
    ReskinButton(selectedProfileIndex, Skin::profile);
    ReskinButton(place, Skin::activeProfile);
    selectedProfileIndex = place;
}

bool ChangeProfilePopup::HasChosenProfile() const
{
    return selectedProfileIndex >= 0 && selectedProfileIndex < M::PP()->GetSlotsCount();
}

void ChangeProfilePopup::OnClickOkButton()
{
    // Choosing the profile already in use changes nothing, and the popup stays open.
    if (!HasChosenProfile() || selectedProfileIndex == currentProfile) return;
    M::PP()->SelectSlot(selectedProfileIndex);
    M::PP()->Save();
    M::UI()->mainMenu->UpdateProfile();
    Close();
}

void ChangeProfilePopup::OnClickDeleteProfile()
{
    if (!HasChosenProfile()) return;
    Close();
    const std::string name = M::PP()->GetSlotsNames()[selectedProfileIndex];
    // The index is read again when the player answers, so it must not change while the question is
    // up. Declining reopens the list, and `DisplayButtons` puts the choice back on the profile in
    // use.
    M::UI()->confirmationPopup->Open(Callback([this] { DeleteChosenProfile(); }), Callback([this] { Open(); }),
                                     Translate("ui_delete_profile_header"),
                                     Translate("ui_delete_profile_content") + name + "?", Translate("ui_yes"),
                                     Translate("ui_no"));
}

void ChangeProfilePopup::DeleteChosenProfile()
{
    M::PP()->DeleteSlot(selectedProfileIndex);
    // Keeps the index inside the shortened list: deleting index 2 of three slots gives 1, and
    // deleting the sole slot gives -1, which `HasChosenProfile` rejects.
    selectedProfileIndex = std::min(selectedProfileIndex, M::PP()->GetSlotsCount() - 1);
    M::UI()->mainMenu->UpdateProfile();
    // Deleting the only profile has the player name a new one.
    if (!M::UI()->newProfilePopup->isOpen) Open();
}

} // namespace qs
