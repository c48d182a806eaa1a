#pragma once

#include "game/ui/skin/UIConfig.h"

namespace qs {

/// Answers requests for a picture, a colour or a list of frames by key: from the location's skin, or else the game's,
/// or else from the built-in ones it was authored with.
class SkinableManager : public Component {
public:
    static void Describe(Schema<SkinableManager>& schema);

    /// A copy of the picture found, made anew at every call; none when there is none.
    Asset<Picture> GetImage(Root::ImageSkinType type) const;
    /// `changeSprite` tells whether a skin answered.
    Asset<Picture> GetImage(Root::ImageSkinType type, bool& changeSprite) const;
    /// White when nothing has one.
    Color GetColor(Root::ImageSkinType type) const;
    /// `changeColor` is false only when the skin knows the key and leaves its colour alone.
    Color GetColor(Root::ImageSkinType type, bool& changeColor) const;
    /// Empty when nothing has any.
    Root::AnimationSkin GetAnimationFrames(Root::AnimationSkinType type) const;

    Ref<UIConfig> gameSkin;
    Ref<UILocationConfig> locationSkin;

private:
    struct BuiltIn {
        Asset<Picture> picture;
        Color color;
    };

    /// Files the authored pictures under their keys, once and for the whole run.
    void OnCreated() override;
    /// Those that are set, in the order they are asked.
    std::vector<Ref<UIConfig>> Skins() const;
    BuiltIn BuiltInOf(Root::ImageSkinType type) const;

    // The built-ins as authored. A star's colour is its popup's and its HUD's.
    Asset<Picture> exclamationMark;
    Color exclamationMarkColor;
    Asset<Picture> starOffSprite;
    Color starOffColor;
    Asset<Picture> starSilverSprite, hudStarSilverSprite;
    Color starSilverColor;
    Asset<Picture> starGoldSprite, hudStarGoldSprite;
    Color starGoldColor;
    Asset<Picture> starRainbowSprite, hudStarRainbowSprite;
    Color starRainbowColor;
    Asset<Picture> critterHudEasySprite, critterHudNormalSprite, critterHudHardSprite;
    Asset<Picture> critterPopupEasySprite, critterPopupNormalSprite, critterPopupHardSprite;
    Asset<Picture> diamondHudEasySprite, diamondHudNormalSprite, diamondHudHardSprite;
    Asset<Picture> diamondPopupEasySprite, diamondPopupNormalSprite, diamondPopupHardSprite;
    Root::AnimationSkin dotSprites, coinSprites, paymentSprites, stockerCounterSprites, objectiveProgressFrames;

    std::map<Root::ImageSkinType, BuiltIn> images;
    std::map<Root::AnimationSkinType, Root::AnimationSkin> animations;
};

} // namespace qs
