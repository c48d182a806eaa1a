/*
 * Builds the list of top pieces on the first frame, lets each derive its branch's state from the
 * profile, then stores the cheapest price. Later, a purchase calls back here for whatever concerns
 * the whole tree.
 */
#include "game/menus/collectibles/CollectibleRoot.h"

#include "engine/scene/Schema.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/menus/collectibles/Collectible.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<CollectibleRoot> registration("CollectibleRoot");
}

void CollectibleRoot::OnFirstFrame()
{
    M::UI()->cameraManager->InitMenuCalculation(true);
    // Must precede the updates below, because names left in the set would be skipped by the rolls.
    rolledRandomObjects.clear();
    Init();
    // Top pieces have none above them, so they are treated as if their parent were purchased and
    // are never locked.
    for (const auto& piece : childrenCollectibles) piece->UpdateState(Collectible::State::Purchased, true);
    // Comes after the updates, since prices depend on the states they set.
    StoreCheapestPrice();
}

void CollectibleRoot::Init()
{
    childrenCollectibles.clear();
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (const auto piece = child->GetComponent<Collectible>()) {
            childrenCollectibles.push_back(piece);
            piece->Init();
        }
    }
}

void CollectibleRoot::StoreCheapestPrice() const
{
    if (!childrenCollectibles.empty()) M::PP()->SetCheapestCollectiblePrice(childrenCollectibles[0]->CheapestPrice());
}

void CollectibleRoot::UpdatePriceSigns() const
{
    for (const auto& piece : childrenCollectibles) piece->UpdatePriceSigns();
}

bool CollectibleRoot::AllCollectiblesPurchased() const
{
    return std::ranges::all_of(childrenCollectibles, [](const auto& piece) { return piece->IsBranchPurchased(); });
}

} // namespace qs
