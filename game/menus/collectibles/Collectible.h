#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Animator;
class ClickCallback;
class CollectibleRoot;
class Image;
class Picture;
class SpriteRenderer;
namespace Root {
class SkinableImage;
class SkinableText;
} // namespace Root

/// A keepsake that coins can buy, once the piece above it in the scene's tree is bought. The profile knows it by its
/// object's name, which must be unique. An animator on it takes over showing its states, by the triggers "unlocked",
/// "purchased", "unlock" and "purchase"; the last two must end by calling back.
class Collectible : public Component {
public:
    enum class State { Locked, Unlocked, Purchased };
    /// What becomes of its picture when it is bought.
    enum class OnPurchaseBehaviour { Show, Hide };

    /// The cheapest price when there is nothing to buy.
    static constexpr int noPrice = 999;

    static void Describe(Schema<Collectible>& schema);

    // These five reach every piece below it too.
    void Init();
    void UpdateState(State parentState, bool randomAllowed);
    void UpdatePriceSigns();
    int CheapestPrice() const;
    bool IsBranchPurchased() const;

    void OpenPurchasePopup();
    void OnPurchaseAnimationEnd();
    void OnUnlockAnimationEnd();

    const std::string& CollectibleName() const { return collectibleName; }
    const std::string& CollectibleDescription() const { return collectibleDescription; }
    int Price() const { return price; }
    const std::string& RequiredLevel() const { return requiredLevel; }
    const Asset<Picture>& PurchaseImage() const { return purchaseImage; }
    State GetState() const { return state; }
    /// Also true for a level that the profile keeps no record of.
    bool RequiredLevelComplete() const;
    bool IsAffordable() const;
    bool CanBePurchased() const { return IsAffordable() && RequiredLevelComplete(); }
    bool Purchased() const;

private:
    void OnDisabled() override { AnnouncePurchase(); }
    void TakeState(State parentState);
    void ShowState();
    void ShowAdditionalObjects(const std::string& trigger) const;
    void Purchase();
    void Unlock();
    void AnnouncePurchase();

    std::string collectibleName, collectibleDescription;
    int price = 0;
    std::string requiredLevel;
    Ref<Root::SkinableText> priceLabel;
    Ref<Image> lockIcon;
    Ref<Root::SkinableImage> priceLabelBackground;
    OnPurchaseBehaviour onPurchaseBehaviour = OnPurchaseBehaviour::Show;
    /// By default its own picture.
    Asset<Picture> purchaseImage;
    /// Revealed with it: their animators get "animate" at the purchase, and "skip" on later visits.
    std::vector<Ref<SceneObject>> additionalObjects;

    std::vector<Ref<Collectible>> childrenCollectibles;
    State state = State::Locked;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ClickCallback> clickCallback;
    Ref<Animator> animator;
    Ref<CollectibleRoot> root;
    /// Set from a purchase until it is announced: whether it completed the collection.
    std::optional<bool> unannouncedPurchase;
};

} // namespace qs
