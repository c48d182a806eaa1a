#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

class InputField;

/// Asks for a name: that of a new profile, or of the selected one while it is still blank.
class NewProfilePopup : public Popup {
public:
    static void Describe(Schema<NewProfilePopup>& schema);

    void Open() override;
    /// The first profile has already seen the intro, so naming it does not play that again.
    void Open(bool firstProfile);
    bool Escape() override;

    /// Judges the name as it would be stored. The message says what is wrong with it.
    bool IsNameValid(const std::string& name, std::string& validationMessage) const;

    void OnFirstFrame() override;

private:
    void Update() override;
    void OnValueChanged();
    /// The accept button and the Return key ask for the name to be taken.
    void Accept();
    /// Takes the name when it was asked for and can be accepted; the end of any other edit leaves it be.
    void OnEditEnd();
    /// For a controller, which cannot type: accepts the name, or fills one in when there is none to accept.
    void AcceptOrSuggest();
    void OnAcceptTouchEnd();

    Ref<InputField> nameInput;
    Ref<Button> acceptButton, backButton;
    int minCharacters = 3;
    bool editingFirstProfile = false;
    bool accepted = false;
};

} // namespace qs
