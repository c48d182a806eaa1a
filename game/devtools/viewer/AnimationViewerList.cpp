/*
 * Builds and runs one row of the animation viewer. `SetSubject` stores what the viewer writes to
 * its preferences, `Fill` then makes a cell for each clip of the skeleton, and `Filter` hides and
 * shows these cells by name. Each update reads the two arrows and tells a tap, which turns a page
 * on release, from a hold, which scrolls.
 */
#include "game/devtools/viewer/AnimationViewerList.h"

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollArea.h"
#include "game/ui/controls/Button.h"

namespace qs {

namespace {

const Registration<AnimationViewerSlot> slotRegistration("AnimationViewerSlot");
const Registration<AnimationViewerList> listRegistration("AnimationViewerList");

/// Seconds after which a tap has become a hold.
constexpr float clickTimerThreshold = 0.25f;

} // namespace

void AnimationViewerSlot::Describe(Schema<AnimationViewerSlot>& schema)
{
    schema.Field("skeletonGraphic", &AnimationViewerSlot::skeletonGraphic)
        .Field("animationName", &AnimationViewerSlot::animationName)
        .Field("copyButton", &AnimationViewerSlot::copyButton);
}

void AnimationViewerSlot::OnCreated()
{
    copyButton->onClick.Add(this, &AnimationViewerSlot::CopyAnimationNameToClipboard);
}

void AnimationViewerSlot::SetAnimation(Asset<SkeletonData> skeleton, const std::string& look,
                                       const std::string& animation) const
{
    // The skeleton goes first, because look and animation are names to be found in it.
    skeletonGraphic->SetSkeletonData(std::move(skeleton));
    skeletonGraphic->SetLook(look);
    // The viewer pauses the game while it is open; real time keeps the animations moving.
    skeletonGraphic->SetTimeMode(TimeMode::Real);
    skeletonGraphic->SetAnimation(animation, true);
    // The label is the only place where the cell keeps the name. Filtering and copying read it
    // back from there, so it must show the name unaltered.
    animationName->SetText(animation);
}

const std::string& AnimationViewerSlot::AnimationName() const { return animationName->GetText(); }

void AnimationViewerSlot::CopyAnimationNameToClipboard() const { Device::SetClipboardText(AnimationName()); }

void AnimationViewerList::Describe(Schema<AnimationViewerList>& schema)
{
    schema.Field("scrollArea", &AnimationViewerList::scrollArea)
        .Field("closeButton", &AnimationViewerList::closeButton)
        .Field("forwardButton", &AnimationViewerList::forwardButton)
        .Field("rewindButton", &AnimationViewerList::rewindButton)
        .Field("title", &AnimationViewerList::title)
        .Field("scrollVelocity", &AnimationViewerList::scrollVelocity);
}

void AnimationViewerList::SetSubject(const std::string& actor, int skeletonIndex)
{
    actorName = actor;
    skeletonName = std::to_string(skeletonIndex);
    title->SetText(actor);
}

void AnimationViewerList::Fill(Ref<SceneObject> slotTemplate, Asset<SkeletonData> skeleton, const std::string& look)
{
    // Leaves the row without cells, but it still has its title and can be closed.
    if (!skeleton) return;
    for (const SkeletonClip& animation : skeleton->Animations()) {
        const Ref<SceneObject> cell = Instantiate(slotTemplate, scrollArea->GetContent()->Object());
        cell->SetName(animation.name);
        slots.push_back(cell->GetComponent<AnimationViewerSlot>());
        slots.back()->SetAnimation(skeleton, look, animation.name);
    }
}

void AnimationViewerList::Filter(const std::string& text) const
{
    for (const Ref<AnimationViewerSlot> slot : slots) {
        // Both sides are lowered, so "RUN" finds "walk_to_Run".
        slot->Object()->SetActive(Contains(ToLower(slot->AnimationName()), ToLower(text)));
    }
}

void AnimationViewerList::TurnPage(int direction) const
{
    const Ref<RectTransform> cells = scrollArea->GetContent();
    // A page is the visible width. In a viewport 800 wide, -1 shifts the cells 800 to the left and
    // so brings the following ones into view.
    const float page = scrollArea->Viewport()->Width() * static_cast<float>(direction);
    cells->SetAnchoredPosition(cells->AnchoredPosition() + Vec2(page, 0));
}

void AnimationViewerList::Update()
{
    // If both arrows are down, forward wins.
    const int direction = forwardButton->IsDown() ? -1 : rewindButton->IsDown() ? 1 : 0;
    if (direction == 0) {
        // The frame of the release has no direction of its own, so the page turns the way last
        // held. Released after 0.1 seconds, the arrow turns a page; after 0.3 it has already
        // scrolled and turns none. With no press the timer is 0 and nothing happens.
        if (clickTimer > 0 && clickTimer < clickTimerThreshold) TurnPage(previousDirection);
        clickTimer = 0;
        return;
    }
    previousDirection = direction;
    clickTimer += Time::RealDelta();
    // Set anew in each frame of the hold, so the speed stays constant. Forward at the default of
    // 100 gives -100, in line with the sign that `TurnPage` uses.
    if (clickTimer >= clickTimerThreshold) scrollArea->SetVelocity({static_cast<float>(direction) * scrollVelocity, 0});
}

} // namespace qs
