/*
 * Puts bubbles beside their speakers, reuses those that are switched off and keeps them apart.
 * `bubbles` is at once the list to align and the pool that `TakeBubble` searches, so a bubble
 * dropped from it is neither aligned nor taken again. Showing one runs from taking and filling it
 * to an alignment of the whole list; other requests for alignment can wait for `LateUpdate`.
 * Speaker and bubble refer to each other, and both sides have to agree before a speaker's old
 * bubble is removed.
 */
#include "game/ui/bubbles/BubbleCanvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleAlignment.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/popups/Popup.h"

#include <fmt/format.h>

namespace qs {
namespace {

const Registration<BubbleCanvas> registration("BubbleCanvas");

/// Numbers the bubbles of all canvases.
struct BubbleCounter : Service {
    int bubbleNumber = 0;
};

// Empty content matches none of the three and leaves the bubble as `Reset` left it.
void Fill(Bubble& bubble, const BubbleContent& content)
{
    if (const auto* text = std::get_if<std::string>(&content)) bubble.SetText(*text);
    if (const auto* picture = std::get_if<Asset<Picture>>(&content)) bubble.SetSprites({*picture});
    if (const auto* pictures = std::get_if<std::vector<Asset<Picture>>>(&content)) bubble.SetSprites(*pictures);
}

} // namespace

void BubbleCanvas::Describe(Schema<BubbleCanvas>& schema)
{
    schema.Field("bubbleTemplate", &BubbleCanvas::bubbleTemplate);
}

Ref<Bubble> BubbleCanvas::ShowBubble(Ref<BubbleSpeaker> speaker, const BubbleContent& content, BubbleType type,
                                     TipType tipType, bool flipH, bool flipV, bool tryTakeFromPool)
{
    // The speaker's last bubble may have gone to another speaker since.
    if (speaker && speaker->bubble && speaker->bubble->speaker == speaker) speaker->bubble->Remove();
    const Vec3 anchor = speaker ? GetLocalPointByWorldPoint(speaker->BubblePoint()) : Vec3(0);

    // The speaker's old bubble is removed before this search, so it can itself be the one that is
    // taken.
    const Ref<Bubble> bubble = TakeBubble(type, tipType, tryTakeFromPool);
    bubble->Object()->SetLocalPosition(anchor);
    bubble->SetTipType(tipType);
    // Starts it on its speaker; the alignment at the end gives it the place to glide to.
    bubble->SetPositions(anchor, anchor);
    // A compound bubble stays put: `AnchorOf` then uses its own position and not the speaker's.
    bubble->MoveWithBubbleSpeaker(type != BubbleType::Compound);
    bubble->SetSpeaker(speaker);
    if (speaker) speaker->bubble = bubble;

    Fill(*bubble, content);
    if (!std::holds_alternative<std::monostate>(content)) {
        if (flipH) bubble->FlipH();
        if (flipV) bubble->FlipV();
    }
    bubble->SetType(type);
    bubble->Activate();

    if (!Contains(bubbles, bubble)) bubbles.push_back(bubble);
    AlignBubbles(false);
    return bubble;
}

Ref<Bubble> BubbleCanvas::TakeBubble(BubbleType type, TipType tipType, bool tryTakeFromPool)
{
    // A spare has to match both type and tip; with `tryTakeFromPool` off, the search finds nothing
    // and a new bubble is made.
    const auto spare = std::ranges::find_if(bubbles, [&](const Ref<Bubble>& bubble) {
        return tryTakeFromPool && bubble && !bubble->Object()->IsActiveSelf() && bubble->type == type &&
               bubble->tipType == tipType;
    });
    const Ref<Bubble> bubble =
        spare != bubbles.end() ? *spare : Instantiate(bubbleTemplate, Object())->GetComponent<Bubble>();
    bubble->Object()->SetName(fmt::format("Bubble_{}", ++World::Get<BubbleCounter>().bubbleNumber));
    bubble->Object()->SetAsLastSibling();
    // A bubble used again forgets its last use: else a once-mirrored bubble would show its new text mirrored.
    bubble->Reset();
    // Without this, a story bubble used again for something else would still count in
    // `ShowsStoryBubble`.
    std::erase(storyBubbles, bubble);
    return bubble;
}

Ref<Bubble> BubbleCanvas::ShowStoryBubble(Ref<BubbleSpeaker> speaker, const BubbleContent& content, BubbleType type,
                                          TipType tipType, bool flipH, bool flipV)
{
    M::LM()->storyBubble = true;
    M::UI()->clickToContinuePopup->Open();
    const Ref<Bubble> bubble = ShowBubble(speaker, content, type, tipType, flipH, flipV);
    std::erase_if(storyBubbles, [](const Ref<Bubble>& old) { return !old || old->IsHiding(); });
    // Added after `ShowBubble`, which takes a reused bubble out of this list, so that it stands
    // here once.
    storyBubbles.push_back(bubble);
    return bubble;
}

bool BubbleCanvas::ShowsStoryBubble() const
{
    return std::ranges::any_of(storyBubbles, [](const Ref<Bubble>& bubble) {
        return bubble && !bubble->IsHiding() && bubble->Object()->IsActiveSelf();
    });
}

Ref<Bubble> BubbleCanvas::ShowTutorialBubble(Ref<BubbleSpeaker> speaker, const BubbleContent& content, BubbleType type)
{
    return ShowBubble(speaker, content, type);
}

Ref<Bubble> BubbleCanvas::ShowTutorialQuestion(const BubbleContent& content, std::function<void()> yes,
                                               std::function<void()> no, Ref<BubbleSpeaker> speaker, BubbleType type)
{
    // There is one pair of answers for the whole canvas: a new question replaces those of the last
    // one.
    tutorialYes = std::move(yes);
    tutorialNo = std::move(no);
    return ShowBubble(speaker, content, type);
}

void BubbleCanvas::TutorialYes() { Answer(tutorialYes); }

void BubbleCanvas::TutorialNo() { Answer(tutorialNo); }

// `action` is a copy, so it outlives the clearing of both answers. Clearing comes first so that an
// action that asks the next question keeps the answers it stores, and a second click finds nothing
// to run.
void BubbleCanvas::Answer(std::function<void()> action)
{
    tutorialYes = tutorialNo = nullptr;
    if (action) action();
}

void BubbleCanvas::ShowAllBubbles()
{
    // Goes over a copy, so that the list may change while bubbles are being shown.
    for (const Ref<Bubble>& bubble : std::vector(bubbles)) {
        if (bubble) bubble->ShowBubble();
    }
}

void BubbleCanvas::HideAllBubbles()
{
    // The list is emptied first, so bubbles that are fading out take up no room in later
    // alignments.
    for (const Ref<Bubble>& bubble : std::exchange(bubbles, {})) {
        if (bubble) bubble->HideBubble();
    }
}

void BubbleCanvas::RemoveAllBubbles()
{
    for (const Ref<Bubble>& bubble : std::exchange(bubbles, {})) {
        if (bubble) Destroy(bubble->Object());
    }
}

Vec3 BubbleCanvas::GetLocalPointByWorldPoint(Vec3 point) const
{
    // Through the viewport, which holds even in a frame in which the canvas has yet to catch up with its camera.
    const Rect canvas = RectTransform::Of(Object())->LocalRect();
    // On a canvas from -400 to 400, a viewport x of 0.25 becomes -400 + 0.25 * 800 = -200.
    return {canvas.min + M::CM()->MainCamera()->WorldToViewport(point) * canvas.Size(), 0};
}

Vec3 BubbleCanvas::AnchorOf(Ref<Bubble> bubble) const
{
    if (!bubble->CanMoveWithBubbleSpeaker()) return bubble->Object()->LocalPosition();
    // One without a speaker, or whose speaker is gone, is placed as if at the world's origin.
    return GetLocalPointByWorldPoint(bubble->speaker ? bubble->speaker->BubblePoint() : Vec3(0));
}

void BubbleCanvas::AlignBubbles(bool onLateUpdate)
{
    if (onLateUpdate) {
        // Several requests before the next `LateUpdate` end in one alignment.
        mustAlign = true;
        return;
    }

    // Cleared before the placements are made, as the three lists below are matched by index.
    std::erase(bubbles, nullptr);
    // One that waits to be used again keeps its room beside its speaker, so a speaker's next bubble stands aside
    // from it until another speaker takes it.
    std::vector<BubblePlacement> placements;
    for (const Ref<Bubble>& bubble : bubbles) placements.push_back({AnchorOf(bubble), bubble->GetSize()});
    const std::vector<Vec2> positions = AlignedBubblePositions(placements, RectTransform::Of(Object())->LocalRect());
    for (int index = 0; index < Count(bubbles); ++index) {
        bubbles[index]->SetPositions({positions[index], 0}, {placements[index].anchor, 0});
    }
}

void BubbleCanvas::LateUpdate()
{
    // The canvas takes the window's new shape only after the camera has asked for its alignment.
    const Vec2 size = RectTransform::Of(Object())->Size();
    const bool resized = std::exchange(previousSize, size) != size;
    // The exchange stands first so that the flag is cleared even when the resize alone would call
    // for the alignment.
    if (std::exchange(mustAlign, false) || resized) AlignBubbles(false);
}

} // namespace qs
