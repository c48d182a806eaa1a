#pragma once

#include "game/ui/hud/Clock.h"
#include "game/ui/skin/SkinTypes.h"
#include "game/ui/skin/Skins.h"

#include <map>
#include <tuple>

namespace qs {

namespace Root {
class SkinTemplate;
}

/// The skin: a record for each key that some skin template names.
class UIConfig : public Component {
public:
    static void Describe(Schema<UIConfig>& schema);

    /// Becomes the game's skin, and has the active skin templates of all loaded scenes fill it.
    void Init();
    /// Lets the templates take the look of a new language.
    void RefreshTemplates();

    // The record of a key, or null when it has none; with `forceCreate`, one made empty in its place.
    Root::ButtonSkin* GetButtonSkin(Root::ButtonSkinType type, bool forceCreate);
    Root::TextSkin* GetTextSkin(Root::TextSkinType type, bool forceCreate);
    Root::ImageSkin* GetImageSkin(Root::ImageSkinType type, bool forceCreate);
    Root::PanelSkin* GetPanelSkin(Root::PanelSkinType type, bool forceCreate);
    Root::SliderSkin* GetSliderSkin(Root::SliderSkinType type, bool forceCreate);
    Root::ScrollbarSkin* GetScrollbarkin(Root::ScrollbarSkinType type, bool forceCreate);
    Root::CheckboxSkin* GetCheckboxSkin(Root::CheckboxSkinType type, bool forceCreate);
    Root::AnimationSkin* GetAnimationSkin(Root::AnimationSkinType type, bool forceCreate);

    /// Which of its clocks the HUD shows.
    Clock::ClockType clockType = Clock::ClockType::Clock;

private:
    using Tables = std::tuple<
        std::map<Root::ButtonSkinType, Root::ButtonSkin>, std::map<Root::TextSkinType, Root::TextSkin>,
        std::map<Root::ImageSkinType, Root::ImageSkin>, std::map<Root::PanelSkinType, Root::PanelSkin>,
        std::map<Root::SliderSkinType, Root::SliderSkin>, std::map<Root::ScrollbarSkinType, Root::ScrollbarSkin>,
        std::map<Root::CheckboxSkinType, Root::CheckboxSkin>, std::map<Root::AnimationSkinType, Root::AnimationSkin>>;

    template <class Key, std::size_t index = 0> static constexpr std::size_t TableIndex()
    {
        if constexpr (std::is_same_v<Key, typename std::tuple_element_t<index, Tables>::key_type>) return index;
        else return TableIndex<Key, index + 1>();
    }

    template <class Key> auto* Lookup(Key key, bool forceCreate)
    {
        auto& table = std::get<TableIndex<Key>()>(tables);
        if (forceCreate) return &table[key];
        const auto found = table.find(key);
        return found == table.end() ? nullptr : &found->second;
    }

    Tables tables;
    std::vector<Ref<Root::SkinTemplate>> skinTemplates;
};

/// The skin of one location, which is asked before the game's.
class UILocationConfig : public UIConfig {};

} // namespace qs
