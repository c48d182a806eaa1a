/*
 * Turns the look of authored controls into skin records: a template reads the control on its own
 * object or, for animations, the images of its children, and writes the result into the `UIConfig`
 * under each key it lists. `Init` hides the object and runs `Write`; image and text templates run
 * `Write` again on `Refresh`, because their result can depend on the current language. The flags
 * of the button, panel and image templates choose which parts are copied from the control.
 */
#include "game/ui/skin/SkinTemplates.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Checkbox.h"
#include "game/ui/controls/Panel.h"
#include "game/ui/controls/Scrollbar.h"
#include "game/ui/controls/Slider.h"
#include "game/ui/skin/UIConfig.h"

namespace qs::Root {

namespace {

const Registration<ButtonSkinTemplate> buttonRegistration("ButtonSkinTemplate");
const Registration<PanelSkinTemplate> panelRegistration("PanelSkinTemplate");
const Registration<ImageSkinTemplate> imageRegistration("ImageSkinTemplate");
const Registration<TextSkinTemplate> textRegistration("TextSkinTemplate");
const Registration<SliderSkinTemplate> sliderRegistration("SliderSkinTemplate");
const Registration<ScrollbarSkinTemplate> scrollbarRegistration("ScrollbarSkinTemplate");
const Registration<CheckboxSkinTemplate> checkboxRegistration("CheckboxSkinTemplate");
const Registration<AnimationSkinTemplate> animationRegistration("AnimationSkinTemplate");

// Holds the settings by reference, so a load writes straight into the record, which must outlive
// the list.
struct Part {
    ImageSkin& settings;
    Ref<qs::Image> image;
};

// Sprite and colour are taken independently, and with both flags off nothing is written. A control
// may lack some of its images: `LoadSprite` and `LoadColor` return at once on an empty one, which
// leaves that part of the record as it was.
void LoadParts(std::initializer_list<Part> parts, bool sprites, bool colors)
{
    for (const Part& part : parts) {
        if (sprites) part.settings.LoadSprite(part.image);
        if (colors) part.settings.LoadColor(part.image);
    }
}

/// The selected colour and the fade time stay as the record has them, so a skinned button changes colour at once.
void CopyColors(const StateColors& from, StateColors& to)
{
    to.normal = from.normal;
    to.highlighted = from.highlighted;
    to.pressed = from.pressed;
    to.disabled = from.disabled;
    to.multiplier = from.multiplier;
}

} // namespace

void SkinTemplate::Init(UIConfig& skin)
{
    // Comes first and outside the guard, so the template is hidden even when `Write` does not get
    // to its end.
    Object()->SetActive(false);
    // A template without its control costs only its own keys.
    Guarded(this, [&] { Write(skin); });
}

void ButtonSkinTemplate::Describe(Schema<ButtonSkinTemplate>& schema)
{
    schema.Field("buttonSkinTypes", &ButtonSkinTemplate::buttonSkinTypes)
        .Field("changeSprite", &ButtonSkinTemplate::changeSprite)
        .Field("changeColor", &ButtonSkinTemplate::changeColor)
        .Field("changeText", &ButtonSkinTemplate::changeText);
}

// Reads the button once and repeats the copy for each key, so the listed keys get the same look.
// With no keys the skin is not touched.
void ButtonSkinTemplate::Write(UIConfig& skin)
{
    const Ref<Button> button = GetComponent<Button>();
    for (const ButtonSkinType key : buttonSkinTypes) {
        // Here the getter is passed true and its result is used unchecked; the lookups in
        // `SkinableManager` pass false and test for null.
        ButtonSkin& record = *skin.GetButtonSkin(key, true);
        LoadParts({{record.selectionFrameSettings, button->selectionFrame},
                   {record.backgroundImageSettings, button->background},
                   {record.frameSettings, button->frame},
                   {record.shineSettings, button->shine},
                   {record.shadowSettings, button->shadow},
                   {record.highlightSettings, button->highlight},
                   {record.iconSettings, button->icon}},
                  changeSprite, changeColor);
        // `LoadParts` has already stored the background image's own colour; this adds the colours
        // of the button's states under the same flag.
        if (changeColor) CopyColors(button->Colors(), record.backgroundColorBlock);
        // `Load` skips a missing text, so a button without a label leaves the record's text
        // settings alone.
        if (changeText) record.buttonText.Load(button->text);
    }
}

void PanelSkinTemplate::Describe(Schema<PanelSkinTemplate>& schema)
{
    schema.Field("panelSkinTypes", &PanelSkinTemplate::panelSkinTypes)
        .Field("changeSprite", &PanelSkinTemplate::changeSprite)
        .Field("changeColor", &PanelSkinTemplate::changeColor)
        .Field("changeText", &PanelSkinTemplate::changeText);
}

// Works as the button's `Write` does, with two images and no state colours. The panel's text goes
// into a member called `buttonText` here too.
void PanelSkinTemplate::Write(UIConfig& skin)
{
    const Ref<Panel> panel = GetComponent<Panel>();
    for (const PanelSkinType key : panelSkinTypes) {
        PanelSkin& record = *skin.GetPanelSkin(key, true);
        LoadParts({{record.backgroundImageSettings, panel->background}, {record.frameSettings, panel->frame}},
                  changeSprite, changeColor);
        if (changeText) record.buttonText.Load(panel->text);
    }
}

void ImageSkinTemplate::Describe(Schema<ImageSkinTemplate>& schema)
{
    schema.Field("imageSkinTypes", &ImageSkinTemplate::imageSkinTypes)
        .Field("changeSprite", &ImageSkinTemplate::changeSprite)
        .Field("changeColor", &ImageSkinTemplate::changeColor)
        .Field("languageDependent", &ImageSkinTemplate::languageDependent)
        .Field("languageSpriteType", &ImageSkinTemplate::languageSpriteType);
}

void ImageSkinTemplate::Write(UIConfig& skin)
{
    // Worked out once for all keys. While the language manager is absent or not yet initialised,
    // the template's own picture is what gets stored; a later `Refresh` tests again.
    const bool localised = languageDependent && M::LGM() && M::LGM()->Initialized();
    for (const ImageSkinType key : imageSkinTypes) {
        ImageSkin& record = *skin.GetImageSkin(key, true);
        // An image record is itself the settings of one image, so it is the only part in the list.
        LoadParts({{record, GetComponent<qs::Image>()}}, changeSprite, changeColor);
        // Has to follow `LoadParts`, which would otherwise put the template's own picture back
        // over the language's. `SetSprite` ignores an empty picture and sets the record's
        // `changeSprite` itself, so a language picture is stored even when the template's own flag
        // is off.
        if (localised) record.SetSprite(M::LGM()->GetSpriteByType(languageSpriteType, C::LANGUAGE()));
    }
}

void TextSkinTemplate::LanguageFontVariant::Describe(Schema<LanguageFontVariant>& schema)
{
    schema.Field("language", &LanguageFontVariant::language)
        .Field("size", &LanguageFontVariant::size)
        .Field("style", &LanguageFontVariant::style);
}

void TextSkinTemplate::Describe(Schema<TextSkinTemplate>& schema)
{
    schema.Field("textSkinTypes", &TextSkinTemplate::textSkinTypes)
        .Field("languageDependent", &TextSkinTemplate::languageDependent)
        .Field("languageVariants", &TextSkinTemplate::languageVariants);
}

// Starts each key from the text's own font, size, style, colour and outline, then lays the current
// language's variant over it. Loading first matters on `Refresh`: a size written for the previous
// language gives way to the text's own before the variants are tried.
void TextSkinTemplate::Write(UIConfig& skin)
{
    for (const TextSkinType key : textSkinTypes) {
        TextSkin& record = *skin.GetTextSkin(key, true);
        record.Load(GetComponent<qs::Text>());
        if (!languageDependent) continue;
        for (const LanguageFontVariant& variant : languageVariants) {
            // The loop goes on after a match, so two variants of the current language with sizes
            // 16 and 18, in that order, leave 18 in the record.
            if (variant.language != C::LANGUAGE()) continue;
            // The language's font, when there is one; without it the text keeps its own.
            record.textFont = M::LGM() ? M::LGM()->LanguageFont() : nullptr;
            // Size and style are replaced together, so a variant that is to change only the style
            // must repeat the size.
            record.textSize = variant.size;
            record.style = variant.style;
        }
    }
}

void SliderSkinTemplate::Describe(Schema<SliderSkinTemplate>& schema)
{
    schema.Field("sliderSkinTypes", &SliderSkinTemplate::sliderSkinTypes)
        .Field("changeSliderType", &SliderSkinTemplate::changeSliderType);
}

// No flag guards the four images, which are loaded for each key; `changeSliderType` governs only
// the fill settings.
void SliderSkinTemplate::Write(UIConfig& skin)
{
    const Ref<Slider> slider = GetComponent<Slider>();
    for (const SliderSkinType key : sliderSkinTypes) {
        SliderSkin& record = *skin.GetSliderSkin(key, true);
        record.background.Load(slider->background);
        record.foreground.Load(slider->foreground);
        record.handle.Load(slider->handle);
        record.fill.Load(slider->fill);
        // The fill settings are read from the fill image, so they need one. When they are skipped,
        // the record's `changeSliderType` stays as it was.
        if (!changeSliderType || !slider->fill) continue;
        record.changeSliderType = true;
        record.fillMethod = slider->fill->GetFillMethod();
        record.fillOrigin = slider->fill->FillOrigin();
        record.clockwise = slider->fill->IsFillClockwise();
    }
}

void ScrollbarSkinTemplate::Describe(Schema<ScrollbarSkinTemplate>& schema)
{
    schema.Field("scrollbarSkinTypes", &ScrollbarSkinTemplate::scrollbarSkinTypes);
}

void ScrollbarSkinTemplate::Write(UIConfig& skin)
{
    const Ref<Scrollbar> scrollbar = GetComponent<Scrollbar>();
    for (const ScrollbarSkinType key : scrollbarSkinTypes) {
        ScrollbarSkin& record = *skin.GetScrollbarkin(key, true);
        record.background.Load(scrollbar->background);
        record.handle.Load(scrollbar->handle);
    }
}

void CheckboxSkinTemplate::Describe(Schema<CheckboxSkinTemplate>& schema)
{
    schema.Field("checkboxSkinTypes", &CheckboxSkinTemplate::checkboxSkinTypes);
}

void CheckboxSkinTemplate::Write(UIConfig& skin)
{
    const Ref<Checkbox> checkbox = GetComponent<Checkbox>();
    for (const CheckboxSkinType key : checkboxSkinTypes) {
        CheckboxSkin& record = *skin.GetCheckboxSkin(key, true);
        record.background.Load(checkbox->background);
        record.frame.Load(checkbox->frame);
        record.checkmark.Load(checkbox->checkmark);
    }
}

void AnimationSkinTemplate::Describe(Schema<AnimationSkinTemplate>& schema)
{
    schema.Field("animationSkinTypes", &AnimationSkinTemplate::animationSkinTypes);
}

// Builds the frame list once, then assigns a copy to each key, which replaces the whole list
// stored there instead of adding to it.
void AnimationSkinTemplate::Write(UIConfig& skin)
{
    AnimationSkin frames;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        const Ref<qs::Image> image = child->GetComponent<qs::Image>();
        // A child without an image still takes its place, so positions match the children: if the
        // second of three has none, the list is picture, null, picture, and the third stays at
        // index 2.
        frames.push_back(image ? image->GetPicture() : nullptr);
    }
    for (const AnimationSkinType key : animationSkinTypes) *skin.GetAnimationSkin(key, true) = frames;
}

} // namespace qs::Root
