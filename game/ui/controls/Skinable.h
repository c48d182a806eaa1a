#pragma once

#include "game/ui/skin/UIConfig.h"

namespace qs::Root {

namespace skinning {

/// Whether the UI manager is there and initialised.
bool IsSkinReady();
Ref<UIConfig> GameSkin();
Ref<UIConfig> LocationSkin();
void CallOnContentLoads(const Component& owner, std::function<void()> call);

} // namespace skinning

/// Where a skinnable control keeps its key.
template <class Key> struct SkinKey {
    Key SkinKeyOf() const { return skinType; }

    Key skinType{};
};

/// An image's key is named for its kind.
template <> struct SkinKey<ImageSkinType> {
    ImageSkinType SkinKeyOf() const { return imageSkinType; }

    ImageSkinType imageSkinType{};
};

/// A control that takes its look from the skin's record for its key, as soon as there is a skin. One that had to wait
/// for the skin takes its look again after every content load. A key without a record leaves the control as it is.
/// `GetSkin` is the skin's getter of the key's kind.
template <class Control, class Key, auto GetSkin> class Skinable : public Control, public SkinKey<Key> {
public:
    /// Also for after a change of key.
    void UIGameSkin()
    {
        skinned = true;
        Apply(skinning::GameSkin());
    }

    using Control::UISkin;
    /// Applies the location's record, or else the game's.
    void UISkin()
    {
        if (!Apply(skinning::LocationSkin())) Apply(skinning::GameSkin());
    }

    void OnEnabled() override
    {
        Control::OnEnabled();
        if (!skinned && skinning::IsSkinReady()) UIGameSkin();
    }

    void Update() override
    {
        Control::Update();
        if (skinned || !skinning::IsSkinReady()) return;
        skinning::CallOnContentLoads(*this, [this] { UISkin(); });
        UIGameSkin();
    }

private:
    bool Apply(Ref<UIConfig> skin)
    {
        const auto* record = skin ? ((*skin).*GetSkin)(this->SkinKeyOf(), false) : nullptr;
        if (record) Control::UISkin(*record);
        return record != nullptr;
    }

    bool skinned = false;
};

} // namespace qs::Root
