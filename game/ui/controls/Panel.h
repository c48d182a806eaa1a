#pragma once

#include "game/ui/controls/Skinable.h"

namespace qs::Root {

/// A background with an optional frame and text, which take their look from the skin together.
class Panel : public Component {
public:
    static void Describe(Schema<Panel>& schema);

    void UISkin(const PanelSkin& skin);

    Ref<qs::Image> background, frame;
    Ref<qs::Text> text;
};

class SkinablePanel : public Skinable<Panel, PanelSkinType, &UIConfig::GetPanelSkin> {
public:
    static void Describe(Schema<SkinablePanel>& schema);
};

} // namespace qs::Root
