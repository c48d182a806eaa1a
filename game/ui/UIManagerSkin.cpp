/*
 * Turns requests for skin pictures and colours into keys and hands them to the SkinableManager,
 * which does the lookup. Named getters carry a fixed key, the difficulty getters choose among
 * three named getters, and the button lookups build a key from strings. Nothing is cached here, so
 * each call asks the manager anew. Picture and colour lookups need skinableManager to be set
 * first; the accessors of the two skins do without it.
 */
#include "engine/base/Strings.h"
#include "game/ui/UIManager.h"
#include "game/ui/skin/SkinableManager.h"

// The UI manager's shortcuts into the skin.
namespace qs {

using Root::AnimationSkinType;
using Root::ImageSkinType;

// Null means that there is no skin manager or that it holds no game skin.
Ref<UIConfig> UIManager::gameSkin() const { return skinableManager ? skinableManager->gameSkin : nullptr; }

Ref<UILocationConfig> UIManager::locationSkin() const
{
    return skinableManager ? skinableManager->locationSkin : nullptr;
}

// Without a skin manager the skin is dropped, not kept for later, so the manager has to be there
// first.
void UIManager::gameSkin(Ref<UIConfig> skin)
{
    if (skinableManager) skinableManager->gameSkin = skin;
}

void UIManager::locationSkin(Ref<UILocationConfig> skin)
{
    if (skinableManager) skinableManager->locationSkin = skin;
}

UIManager::Pictures UIManager::coinSprites() const
{
    return skinableManager->GetAnimationFrames(AnimationSkinType::coin);
}

UIManager::Pictures UIManager::dotSprites() const
{
    return skinableManager->GetAnimationFrames(AnimationSkinType::dot);
}

// The frames of `cash` are a table picked by index, so their order in the skin carries meaning: a
// customer with 3 hearts pays with entry 2.
UIManager::Pictures UIManager::paymentSprites() const
{
    return skinableManager->GetAnimationFrames(AnimationSkinType::cash);
}

// Also a table, but counted from zero: a pile of 3 is entry 3, and entry 0 is the empty pile.
UIManager::Pictures UIManager::stockerCounterSprites() const
{
    return skinableManager->GetAnimationFrames(AnimationSkinType::stockerCounterStates);
}

Asset<Picture> UIManager::exclamationMark() const
{
    return skinableManager->GetImage(ImageSkinType::IconExclamationMark);
}

// Silver, gold and rainbow are the easy, normal and hard keys. The plain getters read the Popup
// keys, the `gui` ones the Hud keys.
Asset<Picture> UIManager::starSilverSprite() const { return skinableManager->GetImage(ImageSkinType::PopupStarEasy); }
Asset<Picture> UIManager::starGoldSprite() const { return skinableManager->GetImage(ImageSkinType::PopupStarNormal); }
Asset<Picture> UIManager::starRainbowSprite() const { return skinableManager->GetImage(ImageSkinType::PopupStarHard); }
Asset<Picture> UIManager::guiStarSilverSprite() const { return skinableManager->GetImage(ImageSkinType::HudStarEasy); }
Asset<Picture> UIManager::guiStarGoldSprite() const { return skinableManager->GetImage(ImageSkinType::HudStarNormal); }
Asset<Picture> UIManager::guiStarRainbowSprite() const { return skinableManager->GetImage(ImageSkinType::HudStarHard); }
Asset<Picture> UIManager::critterEasySprite() const
{
    return skinableManager->GetImage(ImageSkinType::PopupCritterEasy);
}

Asset<Picture> UIManager::critterNormalSprite() const
{
    return skinableManager->GetImage(ImageSkinType::PopupCritterNormal);
}

Asset<Picture> UIManager::critterHardSprite() const
{
    return skinableManager->GetImage(ImageSkinType::PopupCritterHard);
}

Asset<Picture> UIManager::guiCritterEasySprite() const
{
    return skinableManager->GetImage(ImageSkinType::HudCritterEasy);
}

Asset<Picture> UIManager::guiCritterNormalSprite() const
{
    return skinableManager->GetImage(ImageSkinType::HudCritterNormal);
}

Asset<Picture> UIManager::guiCritterHardSprite() const
{
    return skinableManager->GetImage(ImageSkinType::HudCritterHard);
}

// The diamond getters read keys that say Crown, so their pictures are found in the skin under
// those.
Asset<Picture> UIManager::diamondEasySprite() const { return skinableManager->GetImage(ImageSkinType::PopupCrownEasy); }
Asset<Picture> UIManager::diamondNormalSprite() const
{
    return skinableManager->GetImage(ImageSkinType::PopupCrownNormal);
}

Asset<Picture> UIManager::diamondHardSprite() const { return skinableManager->GetImage(ImageSkinType::PopupCrownHard); }
Asset<Picture> UIManager::guiDiamonEasySprite() const { return skinableManager->GetImage(ImageSkinType::HudCrownEasy); }
Asset<Picture> UIManager::guiDiamondNormalSprite() const
{
    return skinableManager->GetImage(ImageSkinType::HudCrownNormal);
}

Asset<Picture> UIManager::guiDiamondHardSprite() const
{
    return skinableManager->GetImage(ImageSkinType::HudCrownHard);
}

// The lists must run easy, normal, hard, because the difficulty is the index. Difficulty 1 with
// `hud` set calls guiStarGoldSprite, which reads HudStarNormal; without `hud` it ends at
// PopupStarNormal.
Asset<Picture> UIManager::GetDifficultyStarSprite(int difficulty, bool hud) const
{
    return hud ? DifficultySprite(difficulty, {&UIManager::guiStarSilverSprite, &UIManager::guiStarGoldSprite,
                                               &UIManager::guiStarRainbowSprite})
               : DifficultySprite(difficulty, {&UIManager::starSilverSprite, &UIManager::starGoldSprite,
                                               &UIManager::starRainbowSprite});
}

Asset<Picture> UIManager::GetDifficultyCritterSprite(int difficulty, bool hud) const
{
    return hud ? DifficultySprite(difficulty, {&UIManager::guiCritterEasySprite, &UIManager::guiCritterNormalSprite,
                                               &UIManager::guiCritterHardSprite})
               : DifficultySprite(difficulty, {&UIManager::critterEasySprite, &UIManager::critterNormalSprite,
                                               &UIManager::critterHardSprite});
}

Asset<Picture> UIManager::GetDifficultyDiamondSprite(int difficulty, bool hud) const
{
    return hud ? DifficultySprite(difficulty, {&UIManager::guiDiamonEasySprite, &UIManager::guiDiamondNormalSprite,
                                               &UIManager::guiDiamondHardSprite})
               : DifficultySprite(difficulty, {&UIManager::diamondEasySprite, &UIManager::diamondNormalSprite,
                                               &UIManager::diamondHardSprite});
}

// Takes pointers to the getters instead of pictures, so one picture is looked up and not three.
Asset<Picture> UIManager::DifficultySprite(int difficulty, std::array<PictureAccessor, 3> accessors) const
{
    // Tested while still signed: -1 cast to std::size_t would become a huge index, far past the
    // three accessors.
    if (difficulty < 0 || difficulty > 2) return {};
    return (this->*accessors[static_cast<std::size_t>(difficulty)])();
}

ImageSkinType UIManager::GetImageSkinType(const std::string& skinName)
{
    const std::string wanted = ToLower(skinName);
    for (const EnumEntry& entry : EnumEntries<ImageSkinType>()) {
        if (ToLower(entry.name) == wanted) return static_cast<ImageSkinType>(entry.value);
    }
    return ImageSkinType::None;
}

Root::TextSkinType UIManager::GetTextSkinType(const std::string& skinName)
{
    return EnumFromName<Root::TextSkinType>(skinName).value_or(Root::TextSkinType::none);
}

Root::ButtonSkinType UIManager::GetButtonSkinType(const std::string& skinName)
{
    return EnumFromName<Root::ButtonSkinType>(skinName).value_or(Root::ButtonSkinType::none);
}

Asset<Picture> UIManager::GetButtonSprites(const std::string& buttonType, const std::string& buttonElement,
                                           const std::string& buttonState, bool& changeSprite) const
{
    // The names are joined in this order without a separator: "Icon", "Exclamation" and "Mark"
    // would give the key IconExclamationMark. Names that join to no key look up None.
    return skinableManager->GetImage(GetImageSkinType(buttonType + buttonElement + buttonState), changeSprite);
}

Color UIManager::GetButtonColors(const std::string& buttonType, const std::string& buttonElement,
                                 const std::string& buttonState, bool& changeColor) const
{
    // Colours are looked up by the same image keys as the sprites, so one set of names serves for
    // both.
    return skinableManager->GetColor(GetImageSkinType(buttonType + buttonElement + buttonState), changeColor);
}

} // namespace qs
