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

    /// The record of a key of any of the eight kinds, or null when it has none.
    template <class Key> const auto* FindSkin(Key key) const
    {
        const auto& table = std::get<TableIndex<Key>()>(tables);
        const auto found = table.find(key);
        return found == table.end() ? nullptr : &found->second;
    }
    /// The same, created empty when it has none.
    template <class Key> auto& SkinOf(Key key) { return std::get<TableIndex<Key>()>(tables)[key]; }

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

    Tables tables;
    std::vector<Ref<Root::SkinTemplate>> skinTemplates;
};

/// The skin of one location, which is asked before the game's.
class UILocationConfig : public UIConfig {};

} // namespace qs
