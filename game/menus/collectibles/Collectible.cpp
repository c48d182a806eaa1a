/*
 * Each piece takes its state from the profile and from the piece above, shows it, and passes it
 * down the tree. Init must run before UpdateState, because it gathers the children and components
 * that the other methods use. A click leads through the popup to Purchase, which pays, records the
 * piece and updates the states at once. The visible change and the event wait for the end of the
 * animation, or follow directly when there is no animator.
 */
#include "game/menus/collectibles/Collectible.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/menus/collectibles/CollectibleRoot.h"
#include "game/menus/collectibles/CollectiblesMenu.h"
#include "game/menus/collectibles/PurchasePopup.h"
#include "game/menus/collectibles/RandomObjectSpawner.h"
#include "game/ui/ClickCallback.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"

namespace qs {

namespace {
const Registration<Collectible> registration("Collectible");
}

void Collectible::Describe(Schema<Collectible>& schema)
{
    schema.Field("collectibleName", &Collectible::collectibleName)
        .Field("collectibleDescription", &Collectible::collectibleDescription)
        .Field("price", &Collectible::price)
        .Field("requiredLevel", &Collectible::requiredLevel)
        .Field("priceLabel", &Collectible::priceLabel)
        .Field("lockIcon", &Collectible::lockIcon)
        .Field("priceLabelBackground", &Collectible::priceLabelBackground)
        .Field("onPurchaseBehaviour", &Collectible::onPurchaseBehaviour)
        .Field("purchaseImage", &Collectible::purchaseImage)
        .Field("additionalObjects", &Collectible::additionalObjects)
        .Operation("OnPurchaseAnimationEnd", &Collectible::OnPurchaseAnimationEnd)
        .Operation("OnUnlockAnimationEnd", &Collectible::OnUnlockAnimationEnd);
}

void Collectible::Init()
{
    spriteRenderer = GetComponent<SpriteRenderer>();
    animator = GetComponent<Animator>();
    root = FindInParents<CollectibleRoot>();
    if (!purchaseImage && spriteRenderer) purchaseImage = spriteRenderer->GetPicture();

    // Emptied first so that a repeated Init does not list the pieces twice.
    childrenCollectibles.clear();
    for (const Ref<SceneObject>& child : Object()->Children()) {
        // Only direct children are searched. A child that is itself a piece is never taken as this
        // one's click target, even if it has a click callback; among other children the last
        // callback found wins.
        if (const auto piece = child->GetComponent<Collectible>()) {
            childrenCollectibles.push_back(piece);
            piece->Init();
        } else if (const auto target = child->GetComponent<ClickCallback>()) {
            clickCallback = target;
        }
    }
    // An unpurchased piece needs a click target among its children, whatever its state. Purchased
    // ones get no action, so they can't be bought again.
    if (!Purchased()) clickCallback->AddAction(ActionButtonEventType::ButtonUp, this, &Collectible::OpenPurchasePopup);
    // Hidden here, before UpdateState rolls; hiding later would undo the roll.
    if (const auto spawner = GetComponent<RandomObjectSpawner>()) spawner->HideAll();
}

bool Collectible::RequiredLevelComplete() const
{
    const LevelData* record = M::PP()->GetLevelData(requiredLevel);
    return !record || record->completed;
}

bool Collectible::IsAffordable() const { return M::PP()->GetCoins() >= price; }

// Asks the profile rather than `state`, so the answer is right before UpdateState has run and
// changes as soon as the purchase is recorded.
bool Collectible::Purchased() const { return M::PP()->GetPurchasedCollectibles().contains(Name()); }

bool Collectible::IsBranchPurchased() const
{
    return Purchased() &&
           std::ranges::all_of(childrenCollectibles, [](auto& below) { return below->IsBranchPurchased(); });
}

int Collectible::CheapestPrice() const
{
    // A locked piece answers for its whole branch with `noPrice`, because nothing under it is for
    // sale yet. Under a purchased piece, children that are unlocked at 50, locked, and purchased
    // with an unlocked piece at 30 below give 50, 999 and 30, so the result is 30.
    if (state != State::Purchased) return state == State::Unlocked ? price : noPrice;
    int cheapest = noPrice;
    for (const auto& below : childrenCollectibles) {
        if (const int value = below->CheapestPrice(); value >= 0) cheapest = std::min(cheapest, value);
    }
    return cheapest;
}

void Collectible::TakeState(State parentState)
{
    // A recorded purchase wins over the parent's state. Otherwise only a purchased parent unlocks:
    // below a purchased piece, an unpurchased child is unlocked and that child's own unpurchased
    // children are locked.
    state = Purchased() ? State::Purchased : parentState == State::Purchased ? State::Unlocked : State::Locked;
    if (state == State::Unlocked) UpdatePriceSigns();
}

void Collectible::UpdateState(State parentState, bool randomAllowed)
{
    // Comes first, because the roll, the display and the pieces below all use the new state.
    TakeState(parentState);
    const auto spawner = GetComponent<RandomObjectSpawner>();
    if (state == State::Purchased && randomAllowed && spawner && root) spawner->Roll(root->rolledRandomObjects);
    ShowState();
    for (const auto& below : childrenCollectibles) below->UpdateState(state, randomAllowed);
}

void Collectible::ShowState()
{
    const bool purchased = state == State::Purchased;
    if (!animator) {
        // With Show the picture is visible only once purchased; with Hide it is visible until
        // then. For a locked piece with Hide both sides are false, so the comparison is true and
        // the picture shows.
        if (spriteRenderer) spriteRenderer->SetEnabled(purchased == (onPurchaseBehaviour == OnPurchaseBehaviour::Show));
        if (clickCallback) clickCallback->Object()->SetActive(state == State::Unlocked);
    } else if (state != State::Locked) {
        // A locked piece sends no trigger, so its animator stays as it is.
        animator->SetTrigger(purchased ? "purchased" : "unlocked");
    }

    if (purchased) {
        // This also runs at the end of a purchase, where "skip" follows the "animate" sent by
        // Purchase.
        ShowAdditionalObjects("skip");
    } else {
        for (const Ref<SceneObject>& object : additionalObjects) object->SetActive(false);
    }
}

void Collectible::ShowAdditionalObjects(const std::string& trigger) const
{
    for (const Ref<SceneObject>& object : additionalObjects) {
        object->SetActive(true);
        if (const auto objectAnimator = object->GetComponent<Animator>()) objectAnimator->SetTrigger(trigger);
    }
}

void Collectible::UpdatePriceSigns()
{
    using Root::ImageSkinType, Root::TextSkinType;
    // The lock and the price take turns: until the required level is complete the lock shows and
    // the price is hidden. With 100 coins, a price of 80 and an incomplete level, the price still
    // counts as affordable, but the background takes the "cannot purchase" skin.
    if (lockIcon) lockIcon->Object()->SetActive(!RequiredLevelComplete());
    if (priceLabel) {
        priceLabel->Object()->SetActive(RequiredLevelComplete());
        priceLabel->SetText(std::to_string(price));
        priceLabel->skinType = IsAffordable() ? TextSkinType::CollectibleSignPriceCanPurchase
                                              : TextSkinType::CollectibleSignPriceCannotPurchase;
        priceLabel->UIGameSkin();
    }
    if (priceLabelBackground) {
        priceLabelBackground->imageSkinType = CanBePurchased()
                                                  ? ImageSkinType::CollectiblesCostBackgroundCanPurchase
                                                  : ImageSkinType::CollectiblesCostBackgroundCannotPurchase;
        priceLabelBackground->UIGameSkin();
    }
    for (const auto& below : childrenCollectibles) below->UpdatePriceSigns();
}

void Collectible::OpenPurchasePopup()
{
    M::UI()->purchasePopup->Open(this, Callback([this] { Purchase(); }), {});
}

// Tests neither coins nor level itself; it relies on the popup, which makes its confirm button
// usable only when the piece can be bought.
void Collectible::Purchase()
{
    // The action added in Init stays attached, so the collider is switched off to keep clicks away
    // during the animation.
    if (const auto collider = clickCallback->GetComponent<Collider>()) collider->SetEnabled(false);
    M::PP()->SpendCoins(price);
    M::UI()->collectiblesMenu->UpdateCoinsCount();
    M::PP()->PurchaseCollectible(Name());
    // Must follow the recording above, since the root's test reads the profile; asked earlier, it
    // would miss this piece and the last purchase would not count as completing the collection.
    unannouncedPurchase = root->AllCollectiblesPurchased();

    // Before the animation's end, which without an animator comes at once and shows this piece and those below.
    state = State::Purchased;
    // Only direct children can change, as those further down still have an unpurchased parent.
    for (const auto& below : childrenCollectibles) below->TakeState(state);
    ShowAdditionalObjects("animate");
    if (animator) animator->SetTrigger("purchase");
    else OnPurchaseAnimationEnd();

    // Needs the children's new states. If they cost 70 and 90 and nothing else in the branch is
    // unlocked, 70 is stored.
    root->StoreCheapestPrice();
    // The whole tree is refreshed, because having fewer coins can make pieces in other branches
    // unaffordable.
    root->UpdatePriceSigns();
}

void Collectible::OnPurchaseAnimationEnd()
{
    for (const auto& below : childrenCollectibles) below->Unlock();
    AnnouncePurchase();
    ShowState();
}

/// Also when the player leaves during the animation: an achievement depends on the last purchase's event.
void Collectible::AnnouncePurchase()
{
    // Tests whether a value is set, not whether it is true, so a purchase that leaves the
    // collection incomplete is announced too. The exchange empties it, so the animation's end and
    // a later OnDisabled raise the event only once.
    if (const auto allPurchased = std::exchange(unannouncedPurchase, {})) {
        M::EM()->OnCollectiblePurchased(this, *allPurchased);
    }
}

void Collectible::Unlock()
{
    if (animator) animator->SetTrigger("unlock");
    else OnUnlockAnimationEnd();
}

void Collectible::OnUnlockAnimationEnd()
{
    // The state was already set by TakeState during the purchase; only the event and the display
    // have waited for this moment.
    M::EM()->OnCollectibleUnlocked(Name());
    ShowState();
}

} // namespace qs
