#pragma once

#include "game/ui/controls/Skinable.h"

namespace qs::Root {

/// A text that can take its look from the skin.
class Text : public qs::Text {
public:
    void UISkin(const TextSkin& skin) { skin.ApplyTo(this); }
    /// From now on its rectangle is as tall as its lines.
    void FitSize();
};

class SkinableText : public Skinable<Text, TextSkinType, &UIConfig::GetTextSkin> {
public:
    static void Describe(Schema<SkinableText>& schema);
};

} // namespace qs::Root
