/*
 * Fills in the price and picture of a collectible, then hands the texts and both actions to the
 * inherited confirmation popup. The purchase itself is left to the confirm action.
 */
#include "game/menus/collectibles/PurchasePopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/localisation/LangManager.h"
#include "game/menus/collectibles/Collectible.h"

namespace qs {

namespace {

const Registration<PurchasePopup, ConfirmationPopup> registration("PurchasePopup");

std::string ConfirmText(const Collectible& collectible)
{
    // A level without a record in the profile also ends here, so the lookup below runs only for a
    // recorded, incomplete level. That level must have a row in the sheet.
    if (collectible.RequiredLevelComplete()) return "PURCHASE";
    const int levelOrder = M::MM()->LevelSheet()->rows.at(collectible.RequiredLevel()).levelOrder;
    // The placeholder receives the level's order, not its name: an order of 12 puts "12" in the
    // text.
    return M::LANG()->ReplaceInTranslation("ui_collectibles_levelLocked", "[levelName]", std::to_string(levelOrder));
}

} // namespace

void PurchasePopup::Describe(Schema<PurchasePopup>& schema)
{
    schema.Field("costLabel", &PurchasePopup::costLabel).Field("image", &PurchasePopup::image);
}

void PurchasePopup::Open(Ref<Collectible> collectible, Action confirmAction, Action declineAction)
{
    // Without a collectible nothing opens and neither action is kept.
    if (!collectible) return;
    costLabel->SetText(std::to_string(collectible->Price()));
    image->SetPicture(collectible->PurchaseImage());
    confirmButton->SetInteractable(collectible->CanBePurchased());
    Open(std::move(confirmAction), std::move(declineAction), collectible->CollectibleName(),
         collectible->CollectibleDescription(), ConfirmText(*collectible), "CANCEL");
}

} // namespace qs
