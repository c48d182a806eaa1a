#pragma once

#include "game/ui/popups/Popup.h"
#include "game/ui/skin/SkinTypes.h"

namespace qs {

class Image;
namespace Root {
class SkinableButton;
}

/// Lists the profiles. A click only chooses a place; the buttons below then select or delete the profile in it.
class ChangeProfilePopup : public Popup {
public:
    static void Describe(Schema<ChangeProfilePopup>& schema);

    void Open() override;
    void DisplayButtons();

    void OnFirstFrame() override;
    void OnClickProfile(int place);
    void OnClickOkButton();
    void OnClickDeleteProfile();
    /// For a delete control on a place itself. A profile goes only by the button below, after the question, so this
    /// does nothing.
    void OnClickDeleteProfile(int) {}
    void OnClickResetButton() { Close(); }

private:
    struct Place {
        Ref<Root::SkinableButton> button;
        Ref<Text> name;
        Ref<Image> checkmark;
    };

    void InitProfileButtons();
    void ReskinButton(int place, Root::ButtonSkinType skinType);
    void DeleteChosenProfile();
    bool HasChosenProfile() const;

    /// Each holds a button with a text, and a child "Checkmark".
    std::vector<Ref<SceneObject>> profilesLayout;
    Ref<Button> newProfileButton, deleteProfileButton, okButton;

    std::vector<Place> places;
    int currentProfile = 0;
    int selectedProfileIndex = -1;
};

} // namespace qs
