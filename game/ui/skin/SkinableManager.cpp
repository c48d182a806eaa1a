#include "game/ui/skin/SkinableManager.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<SkinableManager> registration("SkinableManager");
}

void SkinableManager::BuiltIn::Describe(Schema<BuiltIn>& schema)
{
    schema.Field("picture", &BuiltIn::picture).Field("color", &BuiltIn::color);
}

void SkinableManager::Describe(Schema<SkinableManager>& schema)
{
    schema.Field("images", &SkinableManager::images).Field("animations", &SkinableManager::animations);
}

Asset<Picture> SkinableManager::GetImage(Root::ImageSkinType type) const
{
    bool fromSkin = false;
    return GetImage(type, fromSkin);
}

Asset<Picture> SkinableManager::GetImage(Root::ImageSkinType type, bool& changeSprite) const
{
    changeSprite = true;
    for (const Ref<UIConfig>& skin : Skins()) {
        const Root::ImageSkin* record = skin->FindSkin(type);
        if (record && record->changeSprite) return record->sprite;
    }
    changeSprite = false;
    return BuiltInOf(type).picture;
}

Color SkinableManager::GetColor(Root::ImageSkinType type) const
{
    bool toApply = false;
    return GetColor(type, toApply);
}

Color SkinableManager::GetColor(Root::ImageSkinType type, bool& changeColor) const
{
    changeColor = true;
    const Root::ImageSkin* record = nullptr;
    for (const Ref<UIConfig>& skin : Skins()) {
        record = skin->FindSkin(type);
        if (record && record->changeColor) return record->color;
    }
    changeColor = !record;
    return BuiltInOf(type).color;
}

Root::AnimationSkin SkinableManager::GetAnimationFrames(Root::AnimationSkinType type) const
{
    for (const Ref<UIConfig>& skin : Skins()) {
        if (const Root::AnimationSkin* frames = skin->FindSkin(type)) return *frames;
    }
    const auto found = animations.find(type);
    return found == animations.end() ? Root::AnimationSkin() : found->second;
}

std::vector<Ref<UIConfig>> SkinableManager::Skins() const
{
    std::vector<Ref<UIConfig>> skins;
    if (locationSkin) skins.emplace_back(locationSkin);
    if (gameSkin) skins.push_back(gameSkin);
    return skins;
}

SkinableManager::BuiltIn SkinableManager::BuiltInOf(Root::ImageSkinType type) const
{
    const auto found = images.find(type);
    return found == images.end() ? BuiltIn() : found->second;
}

} // namespace qs
