/*
 * Shows the player's coins and hooks the map button, whose click switches from the collectibles to
 * the map. The count is not refreshed by itself: whoever changes the coins must call
 * UpdateCoinsCount, as a purchase does.
 */
#include "game/menus/collectibles/CollectiblesMenu.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"

namespace qs {

namespace {
const Registration<CollectiblesMenu, Menu> registration("CollectiblesMenu");
}

void CollectiblesMenu::Describe(Schema<CollectiblesMenu>& schema)
{
    schema.Field("mapButton", &CollectiblesMenu::mapButton).Field("coinsCount", &CollectiblesMenu::coinsCount);
}

void CollectiblesMenu::Init()
{
    mapButton->onClick.AddOnce(this, &CollectiblesMenu::OnClick);
    UpdateCoinsCount();
}

void CollectiblesMenu::OnClick() { M::MM()->PlayContent(ContentType::MapMenu, ContentType::Collectibles); }

void CollectiblesMenu::UpdateCoinsCount() { UpdateCoinsCount(M::PP()->GetCoins()); }

// Shows the number it is given without touching the profile, so the label can differ from the real
// total until the other overload runs.
void CollectiblesMenu::UpdateCoinsCount(int count) { coinsCount->SetText(std::to_string(count)); }

} // namespace qs
