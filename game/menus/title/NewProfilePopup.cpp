/*
 * Takes a name from the player, judges it at each change and stores it on acceptance. The button
 * and the Return key both go through `Accept`, which raises the `accepted` flag and calls
 * `OnEditEnd`; the input field calls that same handler whenever an edit ends, and without the flag
 * nothing happens. The accept button's interactable state doubles as the verdict on the current
 * text, so `OnValueChanged` has to keep it up to date.
 */
#include "game/menus/title/NewProfilePopup.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/localisation/LangManager.h"
#include "game/menus/title/ChangeProfilePopup.h"
#include "game/menus/title/MainMenu.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

const Registration<NewProfilePopup, Popup> registration("NewProfilePopup");

constexpr char suggestedName[] = "Maren";
constexpr std::string_view forbiddenChars = "[]()<>{}/\\!@#$%^&*+=?.,;:~_";

// Checking and storing both use this form, so the name that was judged is the name that is saved.
std::string AsStored(const std::string& name) { return JSONSerializationMethods::RemoveEscapeChars(name); }

/// Characters, not bytes: a name may be in any script.
int CountWithoutBlanks(std::string_view utf8)
{
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, which the mask
    // turns into 0x80, and they are skipped. "Zoë" takes four bytes and counts as 3; "A b" counts
    // as 2.
    const auto counts = [](unsigned char byte) { return byte != ' ' && (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(utf8, counts));
}

} // namespace

void NewProfilePopup::Describe(Schema<NewProfilePopup>& schema)
{
    schema.Field("nameInput", &NewProfilePopup::nameInput)
        .Field("acceptButton", &NewProfilePopup::acceptButton)
        .Field("backButton", &NewProfilePopup::backButton)
        .Field("minCharacters", &NewProfilePopup::minCharacters)
        .Operation("AcceptOrSuggest", &NewProfilePopup::AcceptOrSuggest);
}

void NewProfilePopup::OnFirstFrame()
{
    Popup::OnFirstFrame();
    nameInput->onValueChanged.Add(this, &NewProfilePopup::OnValueChanged);
    nameInput->onEndEdit.Add(this, &NewProfilePopup::OnEditEnd);
    backButton->onClick.Add(this, [] { M::UI()->changeProfilePopup->Open(); });
    acceptButton->onClick.Add(this, &NewProfilePopup::Accept);
}

void NewProfilePopup::Open(bool firstProfile)
{
    editingFirstProfile = firstProfile;
    Open();
}

void NewProfilePopup::Open()
{
    M::UI()->changeProfilePopup->Close();
    // A blank profile must be named before anything else, so there is no way back until it is.
    // `Escape` goes by this same state.
    backButton->SetInteractable(M::PP()->GetCurrentName() != C::DEFAULT_PLAYER_NAME);
    acceptButton->SetInteractable(false);
    nameInput->SetText("");
    Popup::Open();
    nameInput->Focus();
    if (systemMessageText) systemMessageText->SetText(Translate("player_name_too_short"));
}

bool NewProfilePopup::Escape()
{
    const bool canGoBack = backButton->Interactable();
    // Raises the button's own event, so the key does exactly what a click on Back does.
    if (canGoBack) backButton->onClick.Raise();
    return canGoBack;
}

void NewProfilePopup::Update()
{
    // On a selected button the key presses that button alone: Return on Cancel must not make the profile as well.
    const Ref<SceneObject> selected = EventSystem::Current().Selected();
    // With nothing selected, or with the input field itself selected, the key still counts as
    // accepting.
    if (selected && selected != nameInput->Object()) return;
    if (Input::Keyboard(Key::Return).down || Input::Keyboard(Key::KeypadEnter).down) Accept();
}

void NewProfilePopup::OnValueChanged()
{
    const std::string text = nameInput->GetText();
    // The forbidden characters are all ASCII, and no byte of a longer UTF-8 character can equal
    // one. Cutting a single byte is therefore enough: "Ann?" becomes "Ann".
    if (!text.empty() && forbiddenChars.find(text.back()) != forbiddenChars.npos) {
        nameInput->SetText(text.substr(0, text.size() - 1));
        return;
    }
    std::string message;
    acceptButton->SetInteractable(IsNameValid(text, message));
    if (systemMessageText) systemMessageText->SetText(message);
}

bool NewProfilePopup::IsNameValid(const std::string& name, std::string& validationMessage) const
{
    const std::string stored = AsStored(name);
    const bool tooShort = CountWithoutBlanks(stored) < minCharacters;
    // A profile given the blank slot's name would be taken for one still to be named.
    const bool taken = stored == C::DEFAULT_PLAYER_NAME || Contains(M::PP()->GetSlotsNames(), stored);
    // Being too short takes precedence over being taken. A valid name gives an empty message,
    // which clears the earlier one from the label.
    validationMessage = tooShort ? Translate("player_name_too_short")
                        : taken  ? Translate("player_name_already_taken")
                                 : "";
    return !tooShort && !taken;
}

void NewProfilePopup::Accept()
{
    accepted = true;
    OnEditEnd();
}

void NewProfilePopup::OnEditEnd()
{
    // The request is used up here whatever follows. If it outlived a refusal, the next plain end
    // of an edit would take the name unasked.
    if (!std::exchange(accepted, false)) return;
    // The closing animation still takes clicks and keys, which must not make a second profile.
    if (!StaysOpen()) return;
    if (!acceptButton->Interactable()) {
        nameInput->Focus();
        return;
    }
    OnAcceptTouchEnd();
    Close();
}

void NewProfilePopup::AcceptOrSuggest()
{
    // Either accepts or fills in, never both in one call, so the player sees the suggested name
    // before it is taken.
    if (acceptButton->Interactable()) return Accept();
    std::string name = suggestedName;
    // Numbers start at 2: with "Maren" and "Maren 2" in use, the suggestion is "Maren 3".
    for (int number = 2; Contains(M::PP()->GetSlotsNames(), name); ++number)
        name = std::string(suggestedName) + " " + std::to_string(number);
    nameInput->SetText(name);
}

void NewProfilePopup::OnAcceptTouchEnd()
{
    M::UI()->changeProfilePopup->Close();
    const Ref<PlayerProfile> profile = M::PP();
    const std::string name = AsStored(nameInput->GetText());
    // A blank profile is renamed in place. Adding a slot instead would leave the blank one behind
    // in the list.
    if (profile->GetCurrentName() == C::DEFAULT_PLAYER_NAME) profile->SetCurrentName(name);
    else profile->AddSlot(name);

    // Selecting reads the slot from the store; the second save keeps the selection.
    profile->Save();
    profile->SelectLastSlot();
    profile->Save();

    // The flag is cleared as it is read, so a later opening for an additional profile does not
    // count as the first.
    if (!std::exchange(editingFirstProfile, false)) M::MM()->PlayNewProfile();
    M::UI()->mainMenu->UpdateProfile();
}

} // namespace qs
