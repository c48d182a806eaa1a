#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"

// The records of the skin: what a skin template copies from itself, and a skinnable control applies to itself.
// Whatever a record leaves unset stays as the control was authored. Parts that a control lacks are skipped.
namespace qs::Root {

struct ImageSkin {
    void LoadSprite(Ref<qs::Image> image);
    void LoadColor(Ref<qs::Image> image);
    void Load(Ref<qs::Image> image);
    /// None changes nothing.
    void SetSprite(Asset<Picture> picture);

    void ApplyTo(Ref<qs::Image> image) const;
    /// Also switches the image off when it ends up without a picture; it never switches one on.
    void ApplyOrDisable(Ref<qs::Image> image) const;
    /// Also makes the image's object active exactly when it ends up with a picture.
    void ApplyAndShow(Ref<qs::Image> image) const;

    bool changeSprite = false;
    Asset<Picture> sprite;
    qs::Image::Type type = qs::Image::Type::Simple;
    bool changeColor = false;
    Color color;
};

struct TextSkin {
    struct Rim {
        Color color{0, 0, 0, 0};
        Vec2 distance{0};
    };

    void Load(Ref<qs::Text> text);
    void ApplyTo(Ref<qs::Text> text) const;

    Asset<Font> textFont;
    std::optional<Color> textColor;
    std::optional<int> textSize;
    std::optional<FontStyle> style;
    /// One that cannot be seen takes the text's outline away.
    std::optional<Rim> outline;
};

struct ButtonSkin {
    static constexpr Color clear{0, 0, 0, 0};

    ImageSkin backgroundImageSettings, selectionFrameSettings, frameSettings, shineSettings, shadowSettings,
        highlightSettings, iconSettings;
    /// Applied along with the background's colour. All zero until a template copies its button's colours into it; the
    /// selected one is never copied, since a skinned button shows its selection with its frame.
    StateColors backgroundColorBlock{.normal = clear,
                                     .highlighted = clear,
                                     .pressed = clear,
                                     .selected = clear,
                                     .disabled = clear,
                                     .multiplier = 0,
                                     .fadeDuration = 0};
    TextSkin buttonText;
};

struct PanelSkin {
    ImageSkin backgroundImageSettings, frameSettings;
    TextSkin buttonText;
};

struct SliderSkin {
    ImageSkin background, foreground, handle, fill;
    /// Whether the three settings below are applied to the fill.
    bool changeSliderType = false;
    qs::Image::FillMethod fillMethod = qs::Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool clockwise = false;
};

struct ScrollbarSkin {
    ImageSkin background, handle;
};

struct CheckboxSkin {
    ImageSkin background, frame, checkmark;
};

/// The frames of a small animation. Entries may be none.
using AnimationSkin = std::vector<Asset<Picture>>;

} // namespace qs::Root
