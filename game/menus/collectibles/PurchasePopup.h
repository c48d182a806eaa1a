#pragma once

#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {

class Collectible;
class Image;

/// Shows a collectible and its price, and asks before it is bought. It also opens for one that cannot be bought yet.
class PurchasePopup : public ConfirmationPopup {
public:
    static void Describe(Schema<PurchasePopup>& schema);

    using ConfirmationPopup::Open;
    void Open(Ref<Collectible> collectible, Action confirmAction, Action declineAction);

private:
    Ref<Text> costLabel;
    Ref<Image> image;
};

} // namespace qs
