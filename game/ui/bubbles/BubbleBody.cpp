/*
 * Turns a bubble's content into a sized and arranged body. `SetText` and `SetItems` measure the
 * content first; `Arrange` then chooses the parts and the tip, sizes the background around that
 * content and fits the click area to the result. `AimTip` comes after it, because it moves the tip
 * chosen there within the width set there. `tipRT`, `tipMarginY` and `bubbleSize` pass the results
 * from one step to the next, so content that changes later needs another `Arrange` before the body
 * fits it.
 */
#include "game/ui/bubbles/BubbleBody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/ui/bubbles/BubbleHeartContainer.h"
#include "game/ui/controls/Image.h"

namespace qs {
namespace {

const Registration<BubbleBody> registration("BubbleBody");

using enum Bubble::BubbleType;
using TipType = Bubble::TipType;

/// How far a tip reaches up into the background.
constexpr float tipOverlap = 12.5f;
constexpr float itemSpacing = 4;
constexpr int itemsPerRow = 2;
constexpr float fullMood = 5;
/// The share of the satisfaction that the tip shows; the body shows the rest.
constexpr float tipShare = 0.1f;
/// The body's fill always reaches up to where the tip's ends.
constexpr float leastBodyFill = 11;

bool IsQuestion(Bubble::BubbleType type) { return type == TutorialQuestion || type == TutorialQuestionNoTip; }

template <class Part> void Show(const Ref<Part>& part, bool shown) { part->Object()->SetActive(shown); }

Ref<RectTransform> OnlyChild(Ref<RectTransform> rect) { return RectTransform::Of(rect->Object()->Child(0)); }

/// Shows a picture of that size up to a height.
void SetFill(Ref<RectTransform> mask, Vec2 size, float height)
{
    // The mask is cut to the height while its picture keeps the full size, so the picture is
    // cropped and not squashed. The cap matters for a full body, whose height comes with
    // `leastBodyFill` added on top.
    mask->SetSize({size.x, std::min(size.y, height)});
    OnlyChild(mask)->SetSize(size);
}

} // namespace

void BubbleBody::Describe(Schema<BubbleBody>& schema)
{
    schema.Field("backgroundsRT", &BubbleBody::backgroundsRT)
        .Field("itemsRT", &BubbleBody::itemsRT)
        .Field("compoundItemsRT", &BubbleBody::compoundItemsRT)
        .Field("heartsLayoutRT", &BubbleBody::heartsLayoutRT)
        .Field("tutorialButtonsContainerRT", &BubbleBody::tutorialButtonsContainerRT)
        .Field("rectangularI", &BubbleBody::rectangularI)
        .Field("roundedRI", &BubbleBody::roundedRI)
        .Field("iconRI", &BubbleBody::iconRI)
        .Field("leftItemRI", &BubbleBody::leftItemRI)
        .Field("rightItemRI", &BubbleBody::rightItemRI)
        .Field("textT", &BubbleBody::textT)
        .Field("signT", &BubbleBody::signT)
        .Field("rectangularMaskRT", &BubbleBody::rectangularMaskRT)
        .Field("tipSimpleRT", &BubbleBody::tipSimpleRT)
        .Field("tipSimpleLongRT", &BubbleBody::tipSimpleLongRT)
        .Field("tipJaggedRT", &BubbleBody::tipJaggedRT)
        .Field("tipLongRightRT", &BubbleBody::tipLongRightRT)
        .Field("mindTipRT", &BubbleBody::mindTipRT)
        .Field("heartContainers", &BubbleBody::heartContainers)
        .Field("tutorialArrowRT", &BubbleBody::tutorialArrowRT)
        .Field("font", &BubbleBody::font)
        .Field("fontSize", &BubbleBody::fontSize)
        .Field("rightItemOriginalPosition", &BubbleBody::rightItemOriginalPosition)
        .Field("normalBackground", &BubbleBody::normalBackground)
        .Field("mindBackground", &BubbleBody::mindBackground)
        .Field("fillColor", &BubbleBody::fillColor)
        .Field("iconsScale", &BubbleBody::iconsScale)
        .Field("textRectWidth", &BubbleBody::textRectWidth)
        .Field("globalWidthOffset", &BubbleBody::globalWidthOffset)
        .Field("globalMargin", &BubbleBody::globalMargin)
        .Field("textMargin", &BubbleBody::textMargin)
        .Field("mindMargin", &BubbleBody::mindMargin)
        .Field("tipMinMarginX", &BubbleBody::tipMinMarginX)
        .Field("mindTipMinMarginX", &BubbleBody::mindTipMinMarginX)
        .Field("mindTipMarginY", &BubbleBody::mindTipMarginY)
        .Field("heartsOverlapping", &BubbleBody::heartsOverlapping);
}

void BubbleBody::OnCreated()
{
    for (const Ref<Text>& text : {textT, signT}) {
        text->SetFont(font);
        text->SetFontSize(fontSize);
    }
    SetFillColor(fillColor);
    for (const Ref<BubbleHeartContainer>& heart : heartContainers) heart->Init();
}

// Also leaves `tipRT` pointing at a tip, so that `AimTip` has one before the next `Arrange`. The
// text goes back to 0 because `ArrangeQuestion` adds its lift to wherever the text stands.
void BubbleBody::Reset()
{
    SetText({});
    SetItems({});
    CounterMirror(Vec2(1));
    textT->GetRect()->SetAnchoredPosition(Vec2(0));
    ChooseTip(Simple);
}

void BubbleBody::SetText(const std::string& text)
{
    textT->SetText(text);
    UpdateSize();
}

void BubbleBody::UpdateSize()
{
    // Kept for `HasFontChanged`, which compares it with the text's current style.
    measuredStyle = textT->GetTextStyle();
    // A text that fits on one line keeps its own width; a longer one wraps and takes the full width.
    const Vec2 line = TextLayout::PreferredSize(textT->GetText(), measuredStyle);
    const Vec2 size =
        line.x > textRectWidth
            ? Vec2(textRectWidth, TextLayout::PreferredSize(textT->GetText(), measuredStyle, textRectWidth).y)
            : line + Vec2(1, 0);
    textT->GetRect()->SetSize(glm::ceil(size));
}

void BubbleBody::SetItems(const Pictures& pictures)
{
    for (const Ref<SceneObject>& row : itemsRT->Object()->Children()) {
        row->SetActive(false);
        Destroy(row);
    }
    items.clear();

    Ref<SceneObject> row;
    for (const Asset<Picture>& picture : pictures) {
        // Five pictures make rows of two, two and one; an empty list makes no row.
        if (items.size() % itemsPerRow == 0) {
            row = SceneObject::Create("HGroup", itemsRT->Object());
            row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(itemSpacing);
        }
        items.push_back(SceneObject::Create("Item", row)->AddComponent<Image>());
        items.back()->SetRaycastTarget(false);
        ShowItem(items.back(), picture);
    }
    // `ContentSize` reads the size of this layout, so it has to be current before the next
    // `Arrange`.
    Layout::Rebuild(itemsRT->Object());
}

// Swaps the picture alone: the slot keeps its size and opacity, so the rows need no new layout. An
// index outside the list is ignored.
void BubbleBody::ReplaceItem(int index, Asset<Picture> picture)
{
    if (index >= 0 && index < Count(items)) items[index]->SetPicture(picture);
}

// A null picture leaves the slot transparent and without size. At a scale of 0.75, a picture of 64
// by 64 is shown at 48 by 48.
void BubbleBody::ShowItem(Ref<Image> slot, Asset<Picture> picture) const
{
    slot->SetPicture(picture);
    slot->SetAlpha(picture ? 1 : 0);
    slot->GetRect()->SetSize(picture ? picture->Size() * iconsScale : Vec2(0));
}

void BubbleBody::ShowThought(Asset<Picture> picture) { ShowItem(iconRI, picture); }

void BubbleBody::CounterMirror(Vec2 mirror)
{
    textT->Object()->SetLocalScale(mirror);
    itemsRT->Object()->SetLocalScale(mirror);
}

// The steps build on one another: the tip type is set before `ChooseTip` reads it, `ChooseTip`
// works out the `tipMarginY` that lifts the background, and the click area comes last because some
// cases still change `bubbleSize` after the background is set.
void BubbleBody::Arrange(Bubble::BubbleType type, TipType tip, const Pictures& pictures, float mood)
{
    const bool hasPictures = !pictures.empty();
    const Asset<Picture> first = hasPictures ? pictures.front() : nullptr;
    tipType = tip;
    if (tutorialArrowRT) Show(tutorialArrowRT, false);
    ShowParts(type, hasPictures);
    ChooseTip(type);
    EnableMasks(type == Fill);

    switch (type) {
    case Simple:
    case SimpleNoTip: SetBackground(ContentSize(hasPictures), tipMarginY); break;
    case Fill:
        SetBackground(ContentSize(hasPictures), tipMarginY);
        UpdateMasksSize(mood);
        break;
    case Hearts:
        SetBackground(ContentSize(hasPictures), tipMarginY, heartsOverlapping);
        ArrangeHearts(mood);
        break;
    case Mind: SetBackground(ContentSize(hasPictures) + mindMargin, mindTipMarginY); break;
    case Thought: ArrangeThought(first); break;
    case Compound: ArrangeCompound(first); break;
    case TutorialQuestion:
    case TutorialQuestionNoTip: ArrangeQuestion(); break;
    }

    const Ref<BoxCollider> clickArea = GetComponent<BoxCollider>();
    clickArea->size = bubbleSize;
    clickArea->offset = {0, bubbleSize.y / 2};
}

void BubbleBody::ShowParts(Bubble::BubbleType type, bool hasPictures)
{
    const bool holdsTextOrItems = type != Thought && type != Compound;
    // Pictures take the place of the text, except in a question, which shows its text even if it
    // has pictures.
    const bool holdsItems = holdsTextOrItems && hasPictures && !IsQuestion(type);
    Show(textT, holdsTextOrItems && !holdsItems);
    Show(itemsRT, holdsItems);
    Show(rectangularI, type != Thought);
    Show(roundedRI, type == Thought);
    Show(compoundItemsRT, type == Compound);
    Show(heartsLayoutRT, type == Hearts);
    Show(tutorialButtonsContainerRT, IsQuestion(type));
    rectangularI->SetPicture(type == Mind ? mindBackground : normalBackground);
}

void BubbleBody::ChooseTip(Bubble::BubbleType type)
{
    // Written to the field because `AimTip` reads it later: a compound bubble or a question gets
    // the plain tip whatever was asked for.
    if (type == Compound || IsQuestion(type)) tipType = TipType::Simple;
    switch (tipType) {
    case TipType::SimpleLong: tipRT = tipSimpleLongRT; break;
    case TipType::Jagged: tipRT = tipJaggedRT; break;
    case TipType::Tilt: tipRT = tipLongRightRT; break;
    case TipType::Mind: tipRT = mindTipRT; break;
    default: tipRT = tipSimpleRT; break;
    }
    // Worked out even when no tip is shown, so a bubble of type `SimpleNoTip` floats as high as
    // the same one with a tip. A tip 40 high gives 27.5.
    tipMarginY = tipRT->Height() - tipOverlap;

    const bool hasTip = type != SimpleNoTip && type != TutorialQuestionNoTip;
    for (const Ref<RectTransform>& tip : {tipSimpleRT, tipSimpleLongRT, tipJaggedRT, tipLongRightRT, mindTipRT}) {
        Show(tip, hasTip && tip == tipRT);
    }
}

void BubbleBody::AimTip(float offset)
{
    const bool isMind = tipType == TipType::Mind;
    // A body narrower than its two margins still lets the tip lean that little way towards its speaker.
    const float reach = GetComponent<RectTransform>()->Width() / 2 - (isMind ? mindTipMinMarginX : tipMinMarginX);
    // Width 200 and margin 35 give a reach of 65, so an offset of 100 stops at 65 and one of 30
    // stays 30. At width 60 the reach is -5; dividing by it and multiplying again turns an offset
    // of 30 into 5, still on the speaker's side. A reach of 0 is caught before the division.
    const float x =
        tipType == TipType::SimpleCentered || reach == 0 ? 0 : std::clamp(offset / reach, -1.0f, 1.0f) * reach;
    tipRT->SetAnchoredPosition({x, 0});
    if (isMind) tipRT->Object()->SetLocalScale({x < 0 ? -1 : 1, 1});
}

Vec2 BubbleBody::ContentSize(bool hasPictures) const
{
    return globalMargin + (hasPictures ? itemsRT->Size() : textT->GetRect()->Size() + textMargin);
}

void BubbleBody::SetBackground(Vec2 size, float lift, float extraHeight)
{
    backgroundsRT->SetAnchoredPosition({0, lift});
    backgroundsRT->SetSize(size);
    // A background of 224 by 64, lifted by 27.5 and with a width offset of -9, makes a body of 215
    // by 91.5. The extra height counts for the body but not for the background.
    bubbleSize = size + Vec2(globalWidthOffset, lift + extraHeight);
    GetComponent<RectTransform>()->SetSize(bubbleSize);
}

void BubbleBody::ArrangeThought(Asset<Picture> first)
{
    // The cloud is drawn to its edges: no width is taken off it.
    const Vec2 cloud = roundedRI->GetPicture()->Size();
    SetBackground(cloud, tipMarginY);
    bubbleSize.x = cloud.x;
    GetComponent<RectTransform>()->SetSize(bubbleSize);
    ShowThought(first);
}

void BubbleBody::ArrangeCompound(Asset<Picture> first)
{
    // A slide or fade still running would go on moving the item or changing its opacity over the
    // new layout.
    Tween::Stop(leftItemRI->Object());
    Tween::Stop(rightItemRI->Object());
    ShowItem(leftItemRI, first);
    ShowItem(rightItemRI, nullptr);

    // The empty slot keeps its room, for the item that is still to come.
    const Vec2 slot = leftItemRI->GetRect()->Size();
    // With a slot 48 wide and a sign 20 wide the pitch is 38: the items span -62 to -14 and 14 to
    // 62, which leaves 4 on either side of a sign at -10 to 10, and the container becomes 124
    // wide.
    const float pitch = (slot.x + signT->PreferredWidth()) / 2 + itemSpacing;
    leftItemRI->GetRect()->SetAnchoredPosition({-pitch, 0});
    rightItemRI->GetRect()->SetAnchoredPosition({pitch, 0});
    compoundItemsRT->SetSize({2 * pitch + slot.x, slot.y});
    SetBackground(compoundItemsRT->Size() + globalMargin, tipMarginY);
}

// Needs the layout of `ArrangeCompound`, as the slide ends where the first item lies. The tween is
// returned so that the caller can add to it what follows.
Tween& BubbleBody::SlideInAddedItem(Asset<Picture> picture, float seconds)
{
    ShowItem(rightItemRI, picture);
    rightItemRI->Object()->SetLocalPosition(rightItemOriginalPosition);
    return Tween::MoveTo(rightItemRI->Object(), leftItemRI->Object()->LocalPosition(), seconds, Tween::Space::Local)
        .Eased(Ease::OutQuad)
        .OnRealTime();
}

// Changes the opacity alone; the picture of the result is not set here. The tween belongs to the
// left item's object, the one whose tweens `ArrangeCompound` stops.
Tween& BubbleBody::FadeInResult(float seconds)
{
    leftItemRI->SetAlpha(0);
    return Tween::Value(leftItemRI->Object(), 0, 1, seconds, [this](float alpha) { leftItemRI->SetAlpha(alpha); })
        .Eased(Ease::OutQuad)
        .OnRealTime();
}

void BubbleBody::ArrangeQuestion()
{
    const float answer =
        tutorialButtonsContainerRT->Object()->FindChild("Yes/Label")->GetComponent<Text>()->PreferredHeight();
    const Vec2 holder = ContentSize(false) + mindMargin + Vec2(0, answer);
    backgroundsRT->SetSize(holder);
    bubbleSize = holder + Vec2(globalWidthOffset, 0);
    GetComponent<RectTransform>()->SetSize(bubbleSize);
    // From where it stands: each layout lifts it again, and a question is laid out twice before it shows.
    const Ref<RectTransform> text = textT->GetRect();
    text->SetAnchoredPosition(text->AnchoredPosition() + Vec2(0, answer / 2));
}

void BubbleBody::ArrangeHearts(float mood)
{
    // A mood of 3.4 shows four hearts, which get 3.4, 2.4, 1.4 and 0.4; a mood of 0 shows none.
    const int count = int(std::ceil(mood));
    for (int index = 0; index < Count(heartContainers); ++index) {
        Show(heartContainers[index], index < count);
        if (index < count) heartContainers[index]->Display(mood - float(index));
    }
    Layout::Rebuild(heartsLayoutRT->Object());
    // Widens the click area and the room kept from other bubbles, while the drawn body keeps its
    // width.
    bubbleSize.x = std::max(bubbleSize.x, heartsLayoutRT->Width());
}

// Colours the fills of the hidden tips too, so that a later change of tip needs no new colour;
// each fill keeps its own opacity.
void BubbleBody::SetFillColor(Color color)
{
    fillColor = color;
    for (const Ref<RectTransform>& mask : FillMasks()) {
        const Ref<Image> fill = OnlyChild(mask)->GetComponent<Image>();
        fill->SetColor(color.WithAlpha(fill->Alpha()));
    }
}

void BubbleBody::EnableMasks(bool enable)
{
    for (const Ref<RectTransform>& mask : FillMasks()) Show(mask, enable);
}

std::array<Ref<RectTransform>, 5> BubbleBody::FillMasks() const
{
    return {rectangularMaskRT, OnlyChild(tipSimpleRT), OnlyChild(tipSimpleLongRT), OnlyChild(tipJaggedRT),
            OnlyChild(tipLongRightRT)};
}

void BubbleBody::UpdateMasksSize(float mood)
{
    // A mood of 0.5 is a share of 0.1: the tip is just full and the body shows its least, 11. At a
    // mood of 2.5, a body 90 high fills up to 40 + 11 = 51.
    const float share = mood / fullMood;
    const Vec2 bodySize = rectangularI->GetRect()->Size();
    SetFill(rectangularMaskRT, bodySize, std::nearbyint(InverseLerp(tipShare, 1, share) * bodySize.y) + leastBodyFill);
    // The mind tip has no fill. Every straight tip fills as far as the plain one would.
    if (tipRT == mindTipRT) return;
    const Vec2 tipSize = tipSimpleRT->Size();
    SetFill(OnlyChild(tipRT), tipSize, std::nearbyint(InverseLerp(0, tipShare, share) * tipSize.y));
}

} // namespace qs
