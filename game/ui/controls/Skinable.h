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

/// A control that takes its look from the skin's record for its key, as soon as there is a skin. One that had to wait
/// for the skin takes its look again after every content load. A key without a record leaves the control as it is.
template <class Control, class Key> class Skinable : public Control {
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

    Key skinType{};

private:
    bool Apply(Ref<UIConfig> skin)
    {
        const auto* record = skin ? skin->FindSkin(skinType) : nullptr;
        if (record) Control::UISkin(*record);
        return record != nullptr;
    }

    bool skinned = false;
};

} // namespace qs::Root
