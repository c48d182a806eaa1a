/*
 * Offers the scene an operation for the end of the show animation, which destroys the banner's
 * object.
 */
#include "game/ui/popups/NewItemPopup.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<NewItemPopup> registration("NewItemPopup");
}

void NewItemPopup::Describe(Schema<NewItemPopup>& schema)
{
    schema.Operation("OnShowAnimationEnd", &NewItemPopup::OnShowAnimationEnd);
}

} // namespace qs
