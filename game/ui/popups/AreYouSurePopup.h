#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Asks before one profile, or all of them, is deleted. Its two buttons are expected among its close buttons.
class AreYouSurePopup : public Popup {
public:
    enum class InfoType { Single, All };

    static void Describe(Schema<AreYouSurePopup>& schema);

    using Popup::Open;
    void Open(InfoType infoType, int slot);

    void OnFirstFrame() override;
    void OnClickYes();
    void OnClickNo();

private:
    static void ReturnToProfiles();

    Ref<Text> profileLabel, titleLabel;
    Ref<Button> yesButton, noButton;
    InfoType type = InfoType::Single;
    int slotIndex = 0;
    bool answered = false;
};

} // namespace qs
