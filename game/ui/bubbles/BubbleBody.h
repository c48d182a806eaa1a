#pragma once

#include "engine/ui/Text.h"
#include "game/ui/bubbles/Bubble.h"

namespace qs {

class BubbleHeartContainer;
class Image;
class Tween;

/// The visible parts of a bubble, and their layout for each type: which are shown, how large the body is for its
/// content, and where the tip points. Sizes are in the canvas's units.
class BubbleBody : public Component {
public:
    using Pictures = std::vector<Asset<Picture>>;

    static void Describe(Schema<BubbleBody>& schema);

    /// Of the click area, and for keeping bubbles apart.
    Vec2 Size() const { return bubbleSize; }

    void Reset();
    void SetText(const std::string& text);
    void SetItems(const Pictures& pictures);
    void ReplaceItem(int index, Asset<Picture> picture);
    void ShowThought(Asset<Picture> picture);
    /// Keeps the text readable in a body that is mirrored so.
    void CounterMirror(Vec2 mirror);

    /// Whether the text was measured in another font than it now has.
    bool HasFontChanged() const { return textT->GetTextStyle() != measuredStyle; }
    /// Fits the text's rectangle around it, wrapped at `textRectWidth`.
    void UpdateSize();
    void Arrange(Bubble::BubbleType type, Bubble::TipType tip, const Pictures& pictures, float mood);
    /// At a speaker that far to the right of the middle.
    void AimTip(float offset);

    void SetFillColor(Color color);
    void EnableMasks(bool enable);

    // The two halves of a combination.
    Tween& SlideInAddedItem(Asset<Picture> picture, float seconds);
    Tween& FadeInResult(float seconds);

    Ref<RectTransform> backgroundsRT, itemsRT, compoundItemsRT, heartsLayoutRT, tutorialButtonsContainerRT;
    Ref<Image> rectangularI, roundedRI, iconRI, leftItemRI, rightItemRI;
    Ref<Text> textT, signT;
    /// A fill mask holds its picture as its only child; each straight tip holds its mask likewise.
    Ref<RectTransform> rectangularMaskRT;
    Ref<RectTransform> tipSimpleRT, tipSimpleLongRT, tipJaggedRT, tipLongRightRT, mindTipRT;
    std::vector<Ref<BubbleHeartContainer>> heartContainers;
    /// Points at what a tutorial speaks of; no layout shows it.
    Ref<RectTransform> tutorialArrowRT;

private:
    void OnCreated() override;

    void ShowParts(Bubble::BubbleType type, bool hasPictures);
    void ChooseTip(Bubble::BubbleType type);
    Vec2 ContentSize(bool hasPictures) const;
    /// Sizes the background, `lift` above the point, and the body that holds it.
    void SetBackground(Vec2 size, float lift, float extraHeight = 0);
    void ArrangeThought(Asset<Picture> first);
    void ArrangeCompound(Asset<Picture> first);
    void ArrangeQuestion();
    void ArrangeHearts(float mood);
    std::array<Ref<RectTransform>, 5> FillMasks() const;
    void UpdateMasksSize(float mood);
    void ShowItem(Ref<Image> slot, Asset<Picture> picture) const;

    Asset<Picture> normalBackground, mindBackground;
    /// Of the text and of the sign.
    Asset<Font> font;
    int fontSize = 25;
    /// Where an added item starts its slide onto the first.
    Vec3 rightItemOriginalPosition{0};
    Color fillColor;
    float iconsScale = 0.75f;
    float textRectWidth = 300;
    float globalWidthOffset = -9;
    Vec2 globalMargin{28, 28};
    Vec2 textMargin{14, 6};
    Vec2 mindMargin{50, 100};
    float tipMinMarginX = 35;
    float mindTipMinMarginX = 20;
    float mindTipMarginY = 10;
    float heartsOverlapping = 27;

    Vec2 bubbleSize{104, 96};
    float tipMarginY = 10;
    Bubble::TipType tipType = Bubble::TipType::Simple;
    Ref<RectTransform> tipRT;
    std::vector<Ref<Image>> items;
    TextStyle measuredStyle;
};

} // namespace qs
