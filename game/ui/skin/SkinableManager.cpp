/*
 * Resolves a key to a picture, colour or frame list by walking the skins that `Skins` returns, in
 * order, and stopping at the first that has an answer. When none has, it falls back to the maps
 * that `OnCreated` fills from the authored fields, so the built-ins are available only after that
 * call. Picture and colour are looked up separately, so for one key the picture may come from the
 * location's skin and the colour from the game's.
 */
#include "game/ui/skin/SkinableManager.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<SkinableManager> registration("SkinableManager");
}

void SkinableManager::Describe(Schema<SkinableManager>& schema)
{
    schema.Field("exclamationMark", &SkinableManager::exclamationMark)
        .Field("exclamationMarkColor", &SkinableManager::exclamationMarkColor)
        .Field("starOffSprite", &SkinableManager::starOffSprite)
        .Field("starOffColor", &SkinableManager::starOffColor)
        .Field("starSilverSprite", &SkinableManager::starSilverSprite)
        .Field("hudStarSilverSprite", &SkinableManager::hudStarSilverSprite)
        .Field("starSilverColor", &SkinableManager::starSilverColor)
        .Field("starGoldSprite", &SkinableManager::starGoldSprite)
        .Field("hudStarGoldSprite", &SkinableManager::hudStarGoldSprite)
        .Field("starGoldColor", &SkinableManager::starGoldColor)
        .Field("starRainbowSprite", &SkinableManager::starRainbowSprite)
        .Field("hudStarRainbowSprite", &SkinableManager::hudStarRainbowSprite)
        .Field("starRainbowColor", &SkinableManager::starRainbowColor)
        .Field("critterHudEasySprite", &SkinableManager::critterHudEasySprite)
        .Field("critterHudNormalSprite", &SkinableManager::critterHudNormalSprite)
        .Field("critterHudHardSprite", &SkinableManager::critterHudHardSprite)
        .Field("critterPopupEasySprite", &SkinableManager::critterPopupEasySprite)
        .Field("critterPopupNormalSprite", &SkinableManager::critterPopupNormalSprite)
        .Field("critterPopupHardSprite", &SkinableManager::critterPopupHardSprite)
        .Field("diamondHudEasySprite", &SkinableManager::diamondHudEasySprite)
        .Field("diamondHudNormalSprite", &SkinableManager::diamondHudNormalSprite)
        .Field("diamondHudHardSprite", &SkinableManager::diamondHudHardSprite)
        .Field("diamondPopupEasySprite", &SkinableManager::diamondPopupEasySprite)
        .Field("diamondPopupNormalSprite", &SkinableManager::diamondPopupNormalSprite)
        .Field("diamondPopupHardSprite", &SkinableManager::diamondPopupHardSprite)
        .Field("dotSprites", &SkinableManager::dotSprites)
        .Field("coinSprites", &SkinableManager::coinSprites)
        .Field("paymentSprites", &SkinableManager::paymentSprites)
        .Field("stockerCounterSprites", &SkinableManager::stockerCounterSprites)
        .Field("objectiveProgressFrames", &SkinableManager::objectiveProgressFrames);
}

// Copies the authored fields into the two maps, so the fields must have their values by now; a
// field changed later does not reach the lookups.
void SkinableManager::OnCreated()
{
    using enum Root::ImageSkinType;
    // A default colour, used for the critters and crowns, which have no colour field of their own.
    const Color white;
    // Field and key names differ in places: the `diamond` sprites are filed under the crown keys,
    // and `starOffSprite` under `MiscSlotBackground`. A key not listed here has no built-in
    // picture.
    images = {
        {IconExclamationMark, {exclamationMark, exclamationMarkColor}},
        {MiscSlotBackground, {starOffSprite, starOffColor}},
        {PopupStarEasy, {starSilverSprite, starSilverColor}},
        {HudStarEasy, {hudStarSilverSprite, starSilverColor}},
        {PopupStarNormal, {starGoldSprite, starGoldColor}},
        {HudStarNormal, {hudStarGoldSprite, starGoldColor}},
        {PopupStarHard, {starRainbowSprite, starRainbowColor}},
        {HudStarHard, {hudStarRainbowSprite, starRainbowColor}},
        {PopupCrownEasy, {diamondPopupEasySprite, white}},
        {PopupCrownNormal, {diamondPopupNormalSprite, white}},
        {PopupCrownHard, {diamondPopupHardSprite, white}},
        {PopupCritterEasy, {critterPopupEasySprite, white}},
        {PopupCritterNormal, {critterPopupNormalSprite, white}},
        {PopupCritterHard, {critterPopupHardSprite, white}},
        {HudCrownEasy, {diamondHudEasySprite, white}},
        {HudCrownNormal, {diamondHudNormalSprite, white}},
        {HudCrownHard, {diamondHudHardSprite, white}},
        {HudCritterEasy, {critterHudEasySprite, white}},
        {HudCritterNormal, {critterHudNormalSprite, white}},
        {HudCritterHard, {critterHudHardSprite, white}},
    };
    using Root::AnimationSkinType;
    // `summaryCoins` has no entry, so unless a skin supplies its frames a request for it gives an
    // empty list.
    animations = {
        {AnimationSkinType::cash, paymentSprites},
        {AnimationSkinType::dot, dotSprites},
        {AnimationSkinType::coin, coinSprites},
        {AnimationSkinType::objectivesProgressFrames, objectiveProgressFrames},
        {AnimationSkinType::stockerCounterStates, stockerCounterSprites},
    };
}

Asset<Picture> SkinableManager::GetImage(Root::ImageSkinType type) const
{
    bool fromSkin = false;
    return GetImage(type, fromSkin);
}

// Takes the first record whose `changeSprite` is set; a record without it is passed over, and the
// next skin is asked.
Asset<Picture> SkinableManager::GetImage(Root::ImageSkinType type, bool& changeSprite) const
{
    // Each call gives a picture of its own, made from the one found.
    const auto copy = [](const Asset<Picture>& found) {
        // Two calls for the same key therefore never return the same picture object, so results
        // cannot be compared by pointer. An empty asset stays empty.
        return found ? Asset<Picture>(std::make_shared<const Picture>(*found)) : nullptr;
    };
    // Set ahead of the loop because the loop returns from inside; reaching the code after it means
    // that no skin answered.
    changeSprite = true;
    for (const Ref<UIConfig>& skin : Skins()) {
        const Root::ImageSkin* record = skin->GetImageSkin(type, false);
        // The flag decides, not the picture: a record loaded from an image without a picture
        // returns none here, and the built-in is not tried.
        if (record && record->changeSprite) return copy(record->sprite);
    }
    changeSprite = false;
    return copy(BuiltInOf(type).picture);
}

Color SkinableManager::GetColor(Root::ImageSkinType type) const
{
    bool toApply = false;
    return GetColor(type, toApply);
}

// Searches as `GetImage` does but reports differently: `changeColor` can be true for a built-in
// colour as well.
Color SkinableManager::GetColor(Root::ImageSkinType type, bool& changeColor) const
{
    changeColor = true;
    // Declared outside the loop because its last value is needed afterwards.
    const Root::ImageSkin* record = nullptr;
    for (const Ref<UIConfig>& skin : Skins()) {
        record = skin->GetImageSkin(type, false);
        if (record && record->changeColor) return record->color;
    }
    // Holds what the last skin asked returned. With no skins, or no record in the last one, the
    // flag is true and the built-in colour is to be applied; if the last one has a record that
    // does not change the colour, the flag is false.
    changeColor = !record;
    return BuiltInOf(type).color;
}

Root::AnimationSkin SkinableManager::GetAnimationFrames(Root::AnimationSkinType type) const
{
    for (const Ref<UIConfig>& skin : Skins()) {
        // Having a record is enough, even one with an empty list, which then hides the frames of
        // the later skins and the built-ins.
        if (const Root::AnimationSkin* frames = skin->GetAnimationSkin(type, false)) return *frames;
    }
    const auto found = animations.find(type);
    return found == animations.end() ? Root::AnimationSkin() : found->second;
}

// The order of the two checks is the priority of the lookups. The list is built anew at each call,
// so a skin that is set or cleared counts from the next lookup on.
std::vector<Ref<UIConfig>> SkinableManager::Skins() const
{
    std::vector<Ref<UIConfig>> skins;
    if (locationSkin) skins.emplace_back(locationSkin);
    if (gameSkin) skins.push_back(gameSkin);
    return skins;
}

SkinableManager::BuiltIn SkinableManager::BuiltInOf(Root::ImageSkinType type) const
{
    // Uses `find` because `operator[]` would add an entry and cannot be called in a const method.
    // An unknown key gives no picture and a default colour.
    const auto found = images.find(type);
    return found == images.end() ? BuiltIn() : found->second;
}

} // namespace qs
