#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Announces the day's last customer.
class LastCustomerPopup : public Popup {
public:
    static void Describe(Schema<LastCustomerPopup>& schema);

    /// Called by the popup's animation.
    void PlayLastCustomerSound();
};

} // namespace qs
