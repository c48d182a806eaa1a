#pragma once

#include "engine/text/TextLayout.h"
#include "game/localisation/LanguageManager.h"
#include "game/ui/skin/SkinTypes.h"

// A skin template is a hidden control that copies its own look into the skin's record of each key it names.
namespace qs {
class UIConfig;
}

namespace qs::Root {

class SkinTemplate : public Component {
public:
    /// Writes its records and hides.
    void Init(UIConfig& skin);
    /// Writes them again, if they depend on the language.
    virtual void Refresh(UIConfig&) {}

protected:
    virtual void Write(UIConfig& skin) = 0;
};

class ButtonSkinTemplate : public SkinTemplate {
public:
    static void Describe(Schema<ButtonSkinTemplate>& schema);

private:
    void Write(UIConfig& skin) override;

    std::vector<ButtonSkinType> buttonSkinTypes;
    bool changeSprite = true, changeColor = false, changeText = true;
};

class PanelSkinTemplate : public SkinTemplate {
public:
    static void Describe(Schema<PanelSkinTemplate>& schema);

private:
    void Write(UIConfig& skin) override;

    std::vector<PanelSkinType> panelSkinTypes;
    bool changeSprite = true, changeColor = false, changeText = true;
};

class ImageSkinTemplate : public SkinTemplate {
public:
    static void Describe(Schema<ImageSkinTemplate>& schema);

    void Refresh(UIConfig& skin) override { Write(skin); }

private:
    void Write(UIConfig& skin) override;

    std::vector<ImageSkinType> imageSkinTypes;
    bool changeSprite = true, changeColor = false;
    /// The language's picture of `languageSpriteType` takes the place of its own, when there is one.
    bool languageDependent = false;
    LanguageManager::LanguageSpriteType languageSpriteType = LanguageManager::LanguageSpriteType::Logo;
};

class TextSkinTemplate : public SkinTemplate {
public:
    struct LanguageFontVariant {
        static void Describe(Schema<LanguageFontVariant>& schema);

        C::SupportedLanguages language = C::SupportedLanguages::en;
        int size = 0;
        FontStyle style = FontStyle::Normal;
    };

    static void Describe(Schema<TextSkinTemplate>& schema);

    void Refresh(UIConfig& skin) override { Write(skin); }

private:
    void Write(UIConfig& skin) override;

    std::vector<TextSkinType> textSkinTypes;
    bool languageDependent = false;
    /// The last one for the current language wins.
    std::vector<LanguageFontVariant> languageVariants;
};

class SliderSkinTemplate : public SkinTemplate {
public:
    static void Describe(Schema<SliderSkinTemplate>& schema);

private:
    void Write(UIConfig& skin) override;

    std::vector<SliderSkinType> sliderSkinTypes;
    bool changeSliderType = false;
};

class ScrollbarSkinTemplate : public SkinTemplate {
public:
    static void Describe(Schema<ScrollbarSkinTemplate>& schema);

private:
    void Write(UIConfig& skin) override;

    std::vector<ScrollbarSkinType> scrollbarSkinTypes;
};

class CheckboxSkinTemplate : public SkinTemplate {
public:
    static void Describe(Schema<CheckboxSkinTemplate>& schema);

private:
    void Write(UIConfig& skin) override;

    std::vector<CheckboxSkinType> checkboxSkinTypes;
};

/// Its children's pictures are the frames, in order.
class AnimationSkinTemplate : public SkinTemplate {
public:
    static void Describe(Schema<AnimationSkinTemplate>& schema);

private:
    void Write(UIConfig& skin) override;

    std::vector<AnimationSkinType> animationSkinTypes;
};

} // namespace qs::Root
