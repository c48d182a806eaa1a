#pragma once

#include "game/ui/skin/UIConfig.h"

namespace qs {

/// Answers requests for a picture, a colour or a list of frames by key: from the location's skin, or else the game's,
/// or else from the built-in ones it was authored with.
class SkinableManager : public Component {
public:
    struct BuiltIn {
        static void Describe(Schema<BuiltIn>& schema);

        Asset<Picture> picture;
        Color color;
    };

    static void Describe(Schema<SkinableManager>& schema);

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
    /// Those that are set, in the order they are asked.
    std::vector<Ref<UIConfig>> Skins() const;
    BuiltIn BuiltInOf(Root::ImageSkinType type) const;

    std::map<Root::ImageSkinType, BuiltIn> images;
    std::map<Root::AnimationSkinType, Root::AnimationSkin> animations;
};

} // namespace qs
