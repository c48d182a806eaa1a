/*
 * Runs one speech bubble: its content, its tip, its place, its opening and its closing. Setters
 * hand content to the BubbleBody on the same object and, once the first frame has passed,
 * rearrange it and play the opening again. Separate ramps drive alpha, width and height, while the
 * sign of the scale carries a flip. The level's BubbleCanvas is asked to align the bubbles when a
 * height changes; SetPositions takes the target, and Update glides there.
 */
#include "game/ui/bubbles/Bubble.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/M.h"
#include "game/simulation/customers/Customer.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleBody.h"
#include "game/ui/bubbles/BubbleCanvas.h"

namespace qs {
namespace {

const Registration<Bubble> registration("Bubble");

/// The share of its width and height at which a bubble starts to open, and ends closing.
constexpr Vec2 closedScale{0.6f, 0.3f};
constexpr float reopenTime = 0.25f, slideTime = 0.5f, slideDelay = 0.01f, resultFadeTime = 0.35f;
/// In one `alignTime` a glide covers all but e to the minus this of its way.
constexpr float glideRate = 12;

} // namespace

void Bubble::Describe(Schema<Bubble>& schema)
{
    schema.Field("thoughtDelayBetweenSprites", &Bubble::thoughtDelayBetweenSprites)
        .Field("showTime", &Bubble::showTime)
        .Field("alignTime", &Bubble::alignTime)
        .Operation("TutorialYes", &Bubble::TutorialYes)
        .Operation("TutorialNo", &Bubble::TutorialNo);
}

Bubble::BubbleType Bubble::GetBubbleTypeFromString(const std::string& text, BubbleType defaultType)
{
    // A number is taken as the type's value, other text as its name. A number outside the range,
    // such as "-1", is tried as a name too and ends at the default.
    const std::optional<int> number = ParseInt(text);
    if (number && *number >= 0 && *number <= int(BubbleType::TutorialQuestionNoTip)) return BubbleType(*number);
    return EnumFromName<BubbleType>(text).value_or(defaultType);
}

bool Bubble::AlmostEqual(Vec3 a, Vec3 b, float precision)
{
    const Vec3 difference = glm::abs(a - b);
    // The largest difference on one axis decides, not the distance: 0.008 on all three axes passes
    // at 0.01, though the points lie about 0.014 apart.
    return std::max({difference.x, difference.y, difference.z}) <= precision;
}

Ref<BubbleBody> Bubble::Body() const
{
    if (!body || body->Object() != Object()) body = GetComponent<BubbleBody>();
    return body;
}

// The level's canvas, also for a bubble shown on another: it is the one whose list and answers a bubble keeps.
Ref<BubbleCanvas> Bubble::Canvas() const { return M::UI()->bubbleCanvas; }

Vec2 Bubble::GetSize() const { return Body()->Size(); }

void Bubble::TutorialYes() { Canvas()->TutorialYes(); }

void Bubble::TutorialNo() { Canvas()->TutorialNo(); }

void Bubble::Reset()
{
    Tween::Stop(Object());
    sprites.clear();
    updatedItem = nullptr;
    Object()->SetLocalScale(1);
    Body()->Reset();
}

void Bubble::SetType(BubbleType value)
{
    type = value;
    UpdateByType();
}

void Bubble::SetText(const std::string& text)
{
    sprites.clear();
    Body()->SetText(text);
    Refresh();
}

void Bubble::SetSprites(const std::vector<Asset<Picture>>& pictures)
{
    // An empty list changes nothing, so the old content stays.
    if (pictures.empty()) return;
    sprites = pictures;
    Body()->SetItems(sprites);
    Refresh();
}

/// New content in a bubble that is on show makes it pop open again.
void Bubble::Refresh()
{
    // Before the first frame the content is just stored; OnFirstFrame does the opening.
    if (!initialized) return;
    UpdateByType();
    ShowBubble();
    Canvas()->AlignBubbles(true);
}

void Bubble::ReplaceItemSprite(Asset<Picture> newSprite, int itemIndex) { Body()->ReplaceItem(itemIndex, newSprite); }

void Bubble::UpdateMoodValue(Ref<Customer> customer)
{
    if (customer) UpdateMoodValue(customer->satisfaction);
}

void Bubble::UpdateMoodValue(float value)
{
    // Stored before the tests, so a value that comes too early or under another type still counts
    // at the next UpdateByType.
    mood = value;
    if (!initialized || mood == arrangedMood) return;
    if (type == BubbleType::Hearts || type == BubbleType::Fill) UpdateByType();
}

void Bubble::SetFillColor(Color color) { Body()->SetFillColor(color); }

void Bubble::EnableMasks(bool enable) { Body()->EnableMasks(enable); }

void Bubble::UpdateByType()
{
    Body()->Arrange(type, tipType, sprites, mood);
    arrangedMood = mood;
    UpdateTipPosition();
    thoughtIndex = 0;
    timeLeftForChange = thoughtDelayBetweenSprites;
}

void Bubble::FlipH() { Flip({-1, 1}); }

void Bubble::FlipV() { Flip({1, -1}); }

void Bubble::Flip(Vec2 mirror)
{
    // Multiplying lets a second flip undo the first. The body is given the resulting signs, not
    // those of this one flip.
    Object()->SetLocalScale(Object()->LocalScale() * mirror);
    Body()->CounterMirror(glm::sign(Object()->LocalScale()));
}

void Bubble::Activate()
{
    SetAlpha(0);
    UpdateByType();
    ShowBubble();
}

void Bubble::OnFirstFrame()
{
    SetAlpha(0);
    ShowBubble();
    initialized = true;
}

void Bubble::ShowBubble()
{
    // New content does not bring back a bubble that is closing; Reopen does.
    if (isHiding) return;
    Object()->SetActive(true);
    Tween::Stop(Object(), Tween::Kind::Value);
    // Alpha goes on from where it stands, so a visible bubble does not blink, while the size
    // starts over from closedScale.
    Ramp(globalAlpha, 1, showTime, &Bubble::SetAlpha);
    Ramp(closedScale.x, 1, showTime, &Bubble::SetWidth).Eased(Ease::InBack);
    Ramp(closedScale.y, 1, showTime, &Bubble::SetHeight).Eased(Ease::OutBack);
}

void Bubble::HideBubble()
{
    if (std::exchange(isHiding, true)) return;
    Tween::Stop(Object());
    // Taken off the list before aligning, so that the layout no longer counts it while it closes.
    std::erase(Canvas()->bubbles, Ref(this));
    Canvas()->AlignBubbles(false);

    Ramp(globalAlpha, 0, showTime, &Bubble::SetAlpha).Then([this] { Remove(); });
    Ramp(1, closedScale.x, showTime, &Bubble::SetWidth).Eased(Ease::OutBack);
    Ramp(1, closedScale.y, showTime, &Bubble::SetHeight).Eased(Ease::InBack);
}

void Bubble::Remove()
{
    Deactivate();
    Canvas()->AlignBubbles(false);
}

Tween& Bubble::Ramp(float from, float to, float seconds, void (Bubble::*step)(float))
{
    return Tween::Value(Object(), from, to, seconds, [this, step](float value) { (this->*step)(value); }).OnRealTime();
}

void Bubble::SetAlpha(float alpha)
{
    globalAlpha = alpha;
    GetComponent<CanvasGroup>()->SetAlpha(alpha);
}

void Bubble::SetWidth(float share)
{
    const Vec2 scale = Object()->LocalScale();
    // copysign keeps a flip: a share of 0.6 on a width of -1 gives -0.6.
    Object()->SetLocalScale({std::copysign(share, scale.x), scale.y});
}

void Bubble::SetHeight(float share)
{
    const Vec2 scale = Object()->LocalScale();
    Object()->SetLocalScale({scale.x, std::copysign(share, scale.y)});
    // Each step of the height aligns the bubbles again, so the layout follows as this one grows or
    // shrinks.
    Canvas()->AlignBubbles(false);
}

void Bubble::SetPositions(Vec3 bubblePosition, Vec3 characterPosition)
{
    if (IsDestroyed()) return;
    targetLocalPosition = bubblePosition;
    characterLocalPosition = characterPosition;
    // An inactive bubble jumps to its place; an active one glides there in Update.
    if (!Object()->IsActiveSelf()) Object()->SetLocalPosition(bubblePosition);
    UpdateTipPosition();
}

void Bubble::UpdateTipPosition()
{
    const float offset = characterLocalPosition.x - Object()->LocalPosition().x;
    // In a mirrored bubble the x axis runs backwards, so a character 60 to the right is at -60 for
    // the body.
    Body()->AimTip(Object()->LocalScale().x < 0 ? -offset : offset);
}

void Bubble::Update()
{
    if (type == BubbleType::Thought) CycleThought();
    Glide();
    // Only a plain bubble's text follows a change of font; the others keep the size they were shown at.
    if ((type == BubbleType::Simple || type == BubbleType::SimpleNoTip) && Body()->HasFontChanged()) {
        Body()->UpdateSize();
        UpdateByType();
        Canvas()->AlignBubbles(true);
    }
}

void Bubble::CycleThought()
{
    timeLeftForChange -= Time::Delta();
    if (timeLeftForChange > 0 || sprites.empty()) return;
    timeLeftForChange = thoughtDelayBetweenSprites;
    thoughtIndex = (thoughtIndex + 1) % Count(sprites);
    Body()->ShowThought(sprites[thoughtIndex]);
}

void Bubble::Glide()
{
    const Vec3 position = Object()->LocalPosition();
    if (AlmostEqual(position, targetLocalPosition, 0.01f)) return;
    Object()->SetLocalPosition(
        Lerp(targetLocalPosition, position, std::exp(-glideRate * Time::RealDelta() / alignTime)));
    // The exponential above is the share of the way still left, which makes the glide independent
    // of the frame rate. With an alignTime of 0.5 and a frame of 0.025 seconds it is exp(-0.6), so
    // about 45% is covered. The tip is aimed anew because the bubble has moved and the character
    // has not.
    UpdateTipPosition();
}

void Bubble::AddCompoundItem(Asset<Picture> addedItem, Asset<Picture> result, bool closeAfterwards)
{
    closeAfterCombine = closeAfterwards;
    if (type == BubbleType::Compound && addedItem && result) {
        // A combination that is still sliding shows its result at once.
        if (updatedItem) sprites = {updatedItem};
        // Marks the combination as under way until SetUpdatedItem takes it. If C is still pending
        // when an item with result E arrives, C becomes the sole sprite and E the pending result.
        updatedItem = result;
        UpdateByType();
        Reopen();
        Body()->SlideInAddedItem(addedItem, slideTime).Delayed(slideDelay).Then([this] { SetUpdatedItem(); });
    }
    Canvas()->AlignBubbles(false);
}

void Bubble::SetUpdatedItem()
{
    // The exchange clears the pending result, so the next item finds no combination under way.
    sprites = {std::exchange(updatedItem, nullptr)};
    UpdateByType();
    Reopen();
    Body()->FadeInResult(resultFadeTime).Then([this] {
        if (closeAfterCombine) HideBubble();
    });
}

/// Brings it fully open from wherever its opening or closing has got to.
void Bubble::Reopen()
{
    // This stops the ramps of a closing as well, whose end would remove the bubble.
    Tween::Stop(Object(), Tween::Kind::Value);
    isHiding = false;
    SetAlpha(1);
    // The signs can be dropped here because SetWidth and SetHeight put them back.
    const Vec2 scale = glm::abs(Object()->LocalScale());
    Ramp(scale.x, 1, reopenTime, &Bubble::SetWidth);
    Ramp(scale.y, 1, reopenTime, &Bubble::SetHeight);
}

} // namespace qs
