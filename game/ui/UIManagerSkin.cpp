#include "engine/base/Strings.h"
#include "game/ui/UIManager.h"
#include "game/ui/skin/SkinableManager.h"

// The UI manager's shortcuts into the skin.
namespace qs {

using Root::AnimationSkinType;
using Root::ImageSkinType;

Ref<UIConfig> UIManager::GameSkin() const { return skinableManager ? skinableManager->gameSkin : nullptr; }

Ref<UILocationConfig> UIManager::LocationSkin() const
{
    return skinableManager ? skinableManager->locationSkin : nullptr;
}

UIManager::Pictures UIManager::CoinSprites() const
{
    return skinableManager->GetAnimationFrames(AnimationSkinType::coin);
}

UIManager::Pictures UIManager::DotSprites() const
{
    return skinableManager->GetAnimationFrames(AnimationSkinType::dot);
}

UIManager::Pictures UIManager::PaymentSprites() const
{
    return skinableManager->GetAnimationFrames(AnimationSkinType::cash);
}

UIManager::Pictures UIManager::StockerCounterSprites() const
{
    return skinableManager->GetAnimationFrames(AnimationSkinType::stockerCounterStates);
}

Asset<Picture> UIManager::ExclamationMark() const
{
    return skinableManager->GetImage(ImageSkinType::IconExclamationMark);
}

Asset<Picture> UIManager::GetDifficultyStarSprite(int difficulty, bool hud) const
{
    return DifficultySprite(hud ? ImageSkinType::HudStarEasy : ImageSkinType::PopupStarEasy, difficulty);
}

Asset<Picture> UIManager::GetDifficultyCritterSprite(int difficulty, bool hud) const
{
    return DifficultySprite(hud ? ImageSkinType::HudCritterEasy : ImageSkinType::PopupCritterEasy, difficulty);
}

Asset<Picture> UIManager::GetDifficultyDiamondSprite(int difficulty, bool hud) const
{
    return DifficultySprite(hud ? ImageSkinType::HudCrownEasy : ImageSkinType::PopupCrownEasy, difficulty);
}

Asset<Picture> UIManager::DifficultySprite(ImageSkinType easy, int difficulty) const
{
    if (difficulty < 0 || difficulty > 2) return {};
    return skinableManager->GetImage(static_cast<ImageSkinType>(static_cast<int>(easy) + difficulty));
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
    return skinableManager->GetImage(GetImageSkinType(buttonType + buttonElement + buttonState), changeSprite);
}

Color UIManager::GetButtonColors(const std::string& buttonType, const std::string& buttonElement,
                                 const std::string& buttonState, bool& changeColor) const
{
    return skinableManager->GetColor(GetImageSkinType(buttonType + buttonElement + buttonState), changeColor);
}

} // namespace qs
