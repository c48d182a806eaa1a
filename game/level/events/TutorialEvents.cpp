/*
 * Plays the tutorial rows of a level script: a yes-or-no question, and single hints that block
 * input until the right click. Init reads the row, Play puts things on screen or waits for a
 * cause, and Finish takes them down again and lets the script go on. The question passes its
 * answer through the level manager, where Finish reads it back. Hints share the input manager's
 * one tutorial block, so a hint that interrupts another keeps the earlier block and restores it.
 * Some hints finish for the script before they are shown, and their handlers act later.
 */
#include "game/level/events/TutorialEvents.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/localisation/LangManager.h"
#include "game/objectives/HintManager.h"
#include "game/simulation/targets/OrderTarget.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/popups/Popup.h"

namespace qs {
namespace {

const Registration<TimelineEventTUTORIAL, TimelineEvent> questionRegistration("TimelineEventTUTORIAL");
const Registration<TimelineEventTUTORIALHINT, TimelineEvent> hintRegistration("TimelineEventTUTORIALHINT");

/// In front of everything in a location.
constexpr float arrowDepth = -9;

Ref<SceneObject> ObjectNamed(const std::string& name) { return name.empty() ? nullptr : FindObject(name); }

// Reads who speaks from the row's first actor, for both kinds of event. The anchor stays null when
// the name is empty or no object is found.
struct Speaker {
    explicit Speaker(const Row& row)
    {
        const C::TimelineParams params = C::GetTimelineParams(First(row.actors), "name");
        if (const Ref<SceneObject> named = ObjectNamed(params.at("name")))
            anchor = named->GetComponent<BubbleSpeaker>();
        hasTip = !params.contains(C::DONT_USE_BUBBLE_TIP_ID);
    }

    Ref<BubbleSpeaker> anchor;
    bool hasTip = true;
};

} // namespace

void TimelineEventTUTORIAL::Init(const Row& row)
{
    // A missing argument, or one that is no number, counts as 0 rows.
    skipLines = ParseInt(First(row.args)).value_or(0);
    text = Translate(row.text);
    const Speaker speaker(row);
    bubbleSpeaker = speaker.anchor;
    if (!speaker.hasTip) bubbleType = Bubble::BubbleType::TutorialQuestionNoTip;
}

void TimelineEventTUTORIAL::Play()
{
    TimelineEvent::Play();
    // Autoplay answers No without showing a bubble, so the tutorial's rows are jumped over.
    if (M::DM()->autoplay) return Finish(false);
    bubble = M::UI()->bubbleCanvas->ShowTutorialQuestion(
        text.empty() ? Translate("tutorial_if_show_question") : text, Callback([this] { Finish(true); }),
        Callback([this] { Finish(false); }), bubbleSpeaker, bubbleType);
}

void TimelineEventTUTORIAL::Finish(bool answer)
{
    // The answer has to be stored first, because the Finish below reads it back to decide on the
    // jump.
    M::LM()->SetCurrentShowTutorial(answer);
    Finish();
}

void TimelineEventTUTORIAL::Finish()
{
    if (bubble) bubble->HideBubble();
    // An answer that was never given counts as No, which is how a skipped question comes to jump
    // too.
    if (!M::LM()->GetCurrentShowTutorial().value_or(false)) timeline->TutorialSkip(sourceRow, skipLines);
    TimelineEvent::Finish();
}

void TimelineEventTUTORIALHINT::Init(const Row& row)
{
    const C::TimelineParams hinted = C::GetTimelineParams(First(row.places), "name");
    hintedObjectName = hinted.at("name");
    if (hinted.contains(C::ROTATION_ID)) arrowRotation = ParseFloat(hinted.at(C::ROTATION_ID)).value_or(0);
    // This object is looked up now, whereas the hinted one is kept as a name until Play and so may
    // appear in the level after the row is read.
    if (hinted.contains(C::ARROW_POINT_ID)) arrowTargetObject = ObjectNamed(hinted.at(C::ARROW_POINT_ID));

    hintText = Translate(row.text);
    arg = C::GetTimelineParams(First(row.args), "arg");
    const Speaker speaker(row);
    bubbleSpeaker = speaker.anchor;
    if (!speaker.hasTip) bubbleType = Bubble::BubbleType::SimpleNoTip;
}

void TimelineEventTUTORIALHINT::Play()
{
    TimelineEvent::Play();
    hintedObject = ObjectNamed(hintedObjectName);

    // The script does not wait for a full tray or a discarded item, which may never come.
    const std::string& variant = arg.at("arg");
    // Here and in the next case the base Finish is called, not this class's own, which would run
    // the hint's teardown before it has been shown. The handler stays bound and shows the hint
    // when its cause comes.
    if (variant == INVENTORYFULL_PARAMETER) {
        M::EM()->InventoryFull.Add(this, &TimelineEventTUTORIALHINT::OnInventoryFull);
        TimelineEvent::Finish();
    } else if (variant == DELETEITEM_PARAMETER) {
        M::IN()->DeleteItemAttemptCallback.Add(this, &TimelineEventTUTORIALHINT::OnDeleteItemAttempt);
        TimelineEvent::Finish();
    } else if (variant == ORDERTARGETDIRTY_PARAMETER) {
        // No Finish here: the script waits at this row until a matching target becomes dirty and
        // the hint has been dealt with.
        M::EM()->OrderTargetSetDirty.Add(this,
                                         [this](Ref<OrderTarget> target, bool) { OnOrderTargetSetDirty(target); });
    } else {
        // With pointerOnly the object is not passed as clickable, so a click anywhere goes on, but
        // ShowArrow still points at it through the member.
        ShowHint(bubbleSpeaker, variant == POINTERONLY_PARAMETER ? nullptr : hintedObject);
    }
}

void TimelineEventTUTORIALHINT::OnInventoryFull()
{
    // Unbinds first, so that the hint appears for the first full tray only.
    M::EM()->InventoryFull.RemoveAll(this);
    ShowHint(bubbleSpeaker, hintedObject);
}

void TimelineEventTUTORIALHINT::OnDeleteItemAttempt()
{
    // Once: each further attempt would add a pointer and take this hint for the block it interrupted.
    M::IN()->DeleteItemAttemptCallback.RemoveAll(this);
    // Must be read before ShowHint, which puts this hint's own block in its place.
    previousBlocker = M::IN()->GetTutorialBlocker();
    ShowHint(nullptr, nullptr);
}

void TimelineEventTUTORIALHINT::OnOrderTargetSetDirty(Ref<OrderTarget> target)
{
    // A target of another name leaves the handler bound, so the hint goes on waiting; without
    // "obj" the first dirty target will do.
    if (arg.contains("obj") && target->Name() != arg.at("obj")) return;
    M::EM()->OrderTargetSetDirty.RemoveAll(this);
    ShowHint(nullptr, nullptr);
}

void TimelineEventTUTORIALHINT::ShowHint(Ref<BubbleSpeaker> speaker, Ref<SceneObject> clickable)
{
    const Ref<Popup> prompt = M::UI()->clickToContinueTutorialPopup;
    M::IN()->SetTutorialBlocker(this, clickable);
    if (!clickable) {
        prompt->Open();
        openedPrompt = true;
    }
    ShowArrow();
    // A hint without text is only a block and an arrow: it shows no bubble and leaves the time
    // scale as it is.
    if (hintText.empty()) return;

    bubble = M::UI()->bubbleCanvas->ShowTutorialBubble(speaker, hintText, bubbleType);
    prompt->Object()->SetPosition(bubble->Object()->Position2D());
    M::MM()->TimeScaleTutorial(true);
}

void TimelineEventTUTORIALHINT::ShowArrow()
{
    // An arrow target given in the row takes precedence over the hinted object, so the arrow may
    // point at one thing while the click is expected on another.
    const Ref<SceneObject> target = arrowTargetObject ? arrowTargetObject : hintedObject;
    if (!target || !M::HM()->hintPointerTemplate) return;
    arrowObject = Instantiate(M::HM()->hintPointerTemplate, Vec3(target->Position2D(), arrowDepth));
    // The row's rotation is added to the template's own angle: 90 in the template and 45 in the
    // row give 135.
    arrowObject->SetAngle(arrowObject->Angle() + arrowRotation);
    arrowObject->SetActive(true);
}

void TimelineEventTUTORIALHINT::Finish()
{
    M::MM()->TimeScaleTutorial(false);
    if (bubble) bubble->HideBubble();
    // A click has closed the prompt already; autoplay's press and a skip have not.
    const Ref<Popup> prompt = M::UI()->clickToContinueTutorialPopup;
    // The flag is cleared as it is read, so a second Finish cannot close a prompt that another
    // hint has opened since.
    if (std::exchange(openedPrompt, false) && prompt->StaysOpen()) prompt->Close();
    Destroy(arrowObject);
    // A hint skipped before its cause came must not turn up later in the day.
    M::EM()->OrderTargetSetDirty.RemoveAll(this);

    // A click has lifted this hint's block already, but a skip has not.
    const bool stillBlocking = M::IN()->GetTutorialBlocker().event == this;
    // Emptied as it is read, so the interrupted block is given back once only.
    const InputManager::TutorialBlocker previous = std::exchange(previousBlocker, {});
    // With no interrupted block, the empty values lift this hint's own. If that is gone already
    // and nothing was interrupted, the blocker is left alone, since it may belong to another event
    // by now.
    if (stillBlocking || previous.event || previous.object)
        M::IN()->SetTutorialBlocker(previous.event, previous.object);
    TimelineEvent::Finish();
}

} // namespace qs
