#pragma once

#include "engine/ui/controls/Scrollbar.h"
#include "game/ui/controls/Skinable.h"

namespace qs::Root {

/// A scrollbar that knows its parts, so that it can take their look from the skin.
class Scrollbar : public qs::Scrollbar {
public:
    static void Describe(Schema<Scrollbar>& schema);

    void UISkin(const ScrollbarSkin& skin);

    Ref<qs::Image> background, handle;
};

class SkinableScrollbar : public Skinable<Scrollbar, ScrollbarSkinType, &UIConfig::GetScrollbarkin> {
public:
    static void Describe(Schema<SkinableScrollbar>& schema);
};

} // namespace qs::Root
