/*
 * Offers the scene one operation, which plays the last customer sound through the audio manager;
 * opening and closing are left to the base class.
 */
#include "game/ui/popups/LastCustomerPopup.h"

#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/core/M.h"

namespace qs {

namespace {
const Registration<LastCustomerPopup, Popup> registration("LastCustomerPopup");
}

void LastCustomerPopup::Describe(Schema<LastCustomerPopup>& schema)
{
    schema.Operation("PlayLastCustomerSound", &LastCustomerPopup::PlayLastCustomerSound);
}

void LastCustomerPopup::PlayLastCustomerSound() { M::AM()->PlaySound(UISoundMarker::lastCustomer, M::AM()->Object()); }

} // namespace qs
