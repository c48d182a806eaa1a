/*
 * Shows one tutorial step and takes it away again. Play puts up the bubble and arrow, hooks the
 * sequence's GoOn to the closing control and raises the click blocker; Close undoes this, so an
 * open step has to be closed before it is played again. In between, the sequence polls
 * PointedObjectMoved and has the blocker and arrow refreshed when needed.
 */
#include "game/menus/tutorials/UITutorialEvent.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/core/M.h"
#include "game/localisation/LangManager.h"
#include "game/menus/tutorials/UITutorialSequence.h"
#include "game/objectives/HintManager.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/ClickCallback.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {

namespace {

constexpr float arrowDepth = -9;
/// How far in front of the blocker a click target is brought.
constexpr float targetLead = 0.1f;
// Play and Close share this pointer, so that the listener removed is the one that was added.
constexpr auto closeAction = &UITutorialSequence::GoOn;

} // namespace

void UITutorialEvent::Describe(Schema<UITutorialEvent>& schema)
{
    schema.Field("message", &UITutorialEvent::message)
        .Field("bubbleSpeaker", &UITutorialEvent::bubbleSpeaker)
        .Field("closeButton", &UITutorialEvent::closeButton)
        .Field("closeClickCallback", &UITutorialEvent::closeClickCallback)
        .Field("objectToPoint", &UITutorialEvent::objectToPoint)
        .Field("arrowRotation", &UITutorialEvent::arrowRotation);
}

void UITutorialEvent::Play(Ref<UITutorialSequence> sequence)
{
    const Ref<BubbleCanvas> canvas = M::UI()->UITutorialBubbleCanvas;
    bubble = canvas->ShowTutorialBubble(bubbleSpeaker, Translate(message), Bubble::BubbleType::SimpleNoTip);
    canvas->AlignBubbles(false);

    if (objectToPoint) {
        arrowObject = Instantiate(M::HM()->UIhintPointerTemplate, canvas->Object());
        arrowObject->SetAngle(arrowRotation);
        arrowObject->SetActive(true);
    }

    if (closeClickCallback) {
        closeClickCallback->AddAction(ActionButtonEventType::ButtonUp, &*sequence, closeAction);
        const Ref<SceneObject> target = closeClickCallback->Object();
        // Saved before the move, for Close to put back. With the blocker at z 5 the target goes to
        // z 4.9 and keeps its x and y.
        closeClickCallbackOriginalPosition = target->Position();
        target->SetPosition(Vec3(target->Position2D(), M::UI()->buttonBlocker->Object()->Position().z - targetLead));
    } else {
        ClosingButton()->onClick.Add(sequence, closeAction);
    }
    // Has to follow the move above: the position recorded here would otherwise be the old one, and
    // the lift would pass for movement.
    RefreshArrowPosition();
    BlockOtherClicks();
    open = true;
}

void UITutorialEvent::Close(Ref<UITutorialSequence> sequence)
{
    // Clearing the flag first makes a second Close do nothing.
    if (!std::exchange(open, false)) return;
    if (bubble) std::exchange(bubble, nullptr)->Remove();
    Destroy(std::exchange(arrowObject, nullptr));
    M::UI()->buttonBlocker->Hide();

    if (closeClickCallback) {
        closeClickCallback->RemoveAction(ActionButtonEventType::ButtonUp, &*sequence, closeAction);
        closeClickCallback->Object()->SetPosition(closeClickCallbackOriginalPosition);
    } else {
        ClosingButton()->onClick.Remove(&*sequence, closeAction);
    }
}

void UITutorialEvent::BlockOtherClicks() const
{
    if (closeClickCallback) M::UI()->buttonBlocker->Show(closeClickCallback);
    else M::UI()->buttonBlocker->Show(closeButton);
}

bool UITutorialEvent::PointedObjectMoved() const { return PointedPosition() != lastPointedPosition; }

void UITutorialEvent::RefreshArrowPosition()
{
    // Recorded even without an arrow, because the sequence also uses it to notice that the closing
    // control has moved.
    lastPointedPosition = PointedPosition();
    if (arrowObject && objectToPoint) arrowObject->SetPosition(Vec3(objectToPoint->Position2D(), arrowDepth));
}

Ref<Button> UITutorialEvent::ClosingButton() const
{
    return closeButton ? closeButton : M::UI()->buttonBlocker->GetButton();
}

Vec3 UITutorialEvent::PointedPosition() const
{
    // With none of the three the position stays zero, so such a step never counts as moved.
    if (objectToPoint) return objectToPoint->Position();
    if (closeButton) return closeButton->Object()->Position();
    return closeClickCallback ? closeClickCallback->Object()->Position() : Vec3(0);
}

} // namespace qs
