/*
 * Turns pointer strokes into slider progress. OnSliderDown records where pointer and value stood
 * and enlarges the handle's collider, OnSliderHold sets the value from the distance travelled
 * since then, and LetGo gives the collider its radius back. Update sinks the value in frames
 * without a hold. Reaching 1 stops both and finishes after a delay.
 */
#include "game/minigames/action/MinigameSTRUGGLE.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/minigames/MinigameElement.h"

namespace qs {
namespace {

const Registration<MinigameSTRUGGLE, Minigame> registration("MinigameSTRUGGLE");

constexpr float finishDelay = 0.5f;

using enum Slider::Direction;

float PointerAlong(const MinigameElementSlider& element)
{
    const Slider::Direction direction = element.slider->GetDirection();
    const Vec2 pointer = element.PointerPosition();
    return direction == LeftToRight || direction == RightToLeft ? pointer.x : pointer.y;
}

float ForwardSign(const Slider& slider)
{
    return slider.GetDirection() == LeftToRight || slider.GetDirection() == BottomToTop ? 1 : -1;
}

} // namespace

void MinigameSTRUGGLE::Describe(Schema<MinigameSTRUGGLE>& schema)
{
    schema.Field("dropPerSecond", &MinigameSTRUGGLE::dropPerSecond)
        .Field("dropTimeInterval", &MinigameSTRUGGLE::dropTimeInterval)
        .Field("targetDistance", &MinigameSTRUGGLE::targetDistance)
        .Field("dragRange", &MinigameSTRUGGLE::dragRange);
}

void MinigameSTRUGGLE::OnMinigameStart()
{
    Minigame::OnMinigameStart();
    complete = false;
    // Nothing sinks until a slider is pressed in this run.
    activeSlider = nullptr;
}

void MinigameSTRUGGLE::OnSliderDown(Ref<MinigameElementSlider> element)
{
    // The release of the stroke before may have gone to a popup.
    LetGo();
    grip = element->handle->GetComponent<CircleCollider>();
    if (!grip) {
        M::DM()->LogError(Name() + " : the slider's handle needs a CircleCollider");
        return;
    }
    activeSlider = element;
    // The radius saved here is the authored one because LetGo has just undone any earlier
    // enlargement.
    originalColliderRadius = std::exchange(grip->radius, targetDistance);
    dragStartCoord = PointerAlong(*element);
    valueAtDragStart = element->slider->Value();
}

void MinigameSTRUGGLE::OnSliderHold(Ref<MinigameElementSlider> element)
{
    // Once LetGo has ended a stroke, grip is empty: holding on moves nothing and no longer stops
    // the sinking until the next press.
    if (!grip || element != activeSlider || complete) return;
    drop = false;
    const float stroke = PointerAlong(*element) - dragStartCoord;
    if (stroke > dragRange) {
        LetGo();
        return;
    }

    const Ref<Slider> slider = element->slider;
    // The value is worked out from the start of the stroke, not from the last frame, and pulling
    // backwards cannot take it below that start. With a distance of 3500, a forward stroke of 175
    // pixels adds 0.05, so 0.3 becomes 0.35.
    slider->SetValue(valueAtDragStart + std::max(ForwardSign(*slider) * stroke / targetDistance, 0.0f));
    if (slider->Value() >= 1) {
        complete = true;
        StartRoutine(FinishAfter(finishDelay));
    }
}

void MinigameSTRUGGLE::LetGo()
{
    // Calling this without a stroke changes nothing, so release, stop and the next press can all
    // call it.
    if (grip) grip->radius = originalColliderRadius;
    grip = nullptr;
}

void MinigameSTRUGGLE::Update()
{
    // It sinks by frames, not by time, so under the pause menu it would unwind what the player had wound.
    const bool paused = Time::Delta() == 0;
    if (drop && !complete && !paused && activeSlider) {
        const Ref<Slider> slider = activeSlider->slider;
        if (slider->Value() >= dropPerSecond) slider->SetValue(slider->Value() - dropPerSecond * dropTimeInterval);
    }
    // Set anew each frame and cleared by OnSliderHold, so the value sinks when no hold came since
    // the last Update.
    drop = true;
}

} // namespace qs
