/*
 * Runs a menu tutorial from its trigger to its last step. OnEnabled applies the project's
 * overrides, subscribes to the trigger and arms the sequence; a hub event starts a delay, after
 * which the conditions are checked and the current step is played. While a step is open, Update
 * keeps it in place, and closing it plays the next one or records the sequence in the profile. The
 * flag `seen` holds back new starts, and currentEventIndex says which step is open or next.
 */
#include "game/menus/tutorials/UITutorialSequence.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/input/InputManager.h"
#include "game/menus/tutorials/UITutorialConfig.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

const Registration<UITutorialSequence> registration("UITutorialSequence");

bool IsOnScreen(Ref<Button> button) { return button && button->Object()->IsActiveInScene(); }

} // namespace

void UITutorialSequence::Describe(Schema<UITutorialSequence>& schema)
{
    schema.Field("customID", &UITutorialSequence::customID)
        .Field("triggerEvent", &UITutorialSequence::triggerEvent)
        .Field("triggerDelay", &UITutorialSequence::triggerDelay)
        .Field("triggerConditions", &UITutorialSequence::triggerConditions)
        .Field("tutorialEvents", &UITutorialSequence::tutorialEvents)
        .Field("lifeTime", &UITutorialSequence::lifeTime)
        .Operation("CloseCurrentEvent", &UITutorialSequence::CloseCurrentEvent)
        .Operation("OnMouseClick", &UITutorialSequence::OnMouseClick);
}

std::string UITutorialSequence::GetSequeneID() const
{
    if (!customID.empty()) return customID;
    // An object Shop with the condition LevelComplete, argument L1 and value true gives
    // ShopLevelCompleteL1True. Renaming the object or changing its conditions changes the key, and
    // a profile that has seen the tutorial is then not recognised.
    std::string id = Name();
    for (const UITutorialCondition& condition : triggerConditions) {
        id += fmt::format("{}{}{}", EnumName(condition.conditionType), condition.argument,
                          condition.value ? "True" : "False");
    }
    return id;
}

// Subscribing and unsubscribing both go through here, so triggerEvent must not change in between.
// The two cases without a hub event never call `use`.
template <class F> void UITutorialSequence::WithTriggerEvent(F use) const
{
    EventManager& hub = *M::EM();
    switch (triggerEvent) {
    case EventType::ContentLoaded: return use(hub.ContentLoaded);
    case EventType::MLTransitionAnimationEnded: return use(hub.MLTransitionAnimationEnded);
    case EventType::CollectiblePurchased: return use(hub.CollectiblePurchased);
    case EventType::CollectibleUnlocked: return use(hub.CollectibleUnlocked);
    case EventType::MenuShown: return use(hub.MenuShown);
    case EventType::MenuTransitionEnded: return use(hub.MenuTransitionEnded);
    case EventType::MenuBackgroundShown: return use(hub.MenuBackgroundShown);
    case EventType::LocationMarkerStateShown: return use(hub.LocationMarkerStateShown);
    case EventType::UITutorialSequenceFinished: return use(hub.UITutorialSequenceFinished);
    case EventType::None:
    case EventType::CloseButtonEnabled: return;
    }
}

void UITutorialSequence::OnEnabled()
{
    // Its scene may have been opened by itself, or the game may still be starting.
    if (!M::CFG() || !M::UI() || !M::UI()->Initialized()) return;
    if (const Ref<UITutorialConfig> config = M::CFG()->uiTutorialConfig; config && !config->Initialized()) return;
    // Once only, and before subscribing: the overrides may replace both triggerEvent and the
    // conditions from which the id for their lookup is built.
    if (!std::exchange(initialized, true)) ApplyOverrides();

    M::EM()->PlayerProfileSelected.AddOnce(this, &UITutorialSequence::StartAfresh);
    WithTriggerEvent([this](auto& event) { event.AddOnce(this, &UITutorialSequence::OnTriggered); });
    Arm();
}

void UITutorialSequence::OnDisabled()
{
    seen = true;
    // When the game is shutting down there is nothing left to tidy.
    if (!initialized || !M::EM() || !M::UI() || !M::IN()) return;
    WithTriggerEvent([this](auto& event) { event.RemoveAll(this); });
    // Drops a pending delay. currentEventIndex stays, so a sequence hidden at index 1 goes on from
    // index 1 when it next starts.
    StopAllRoutines();
    // An open step goes too: its blocker would otherwise stay over the screen with nothing left to close it.
    TakeDownEvent();
}

void UITutorialSequence::ApplyOverrides()
{
    const Ref<UITutorialConfig> config = M::CFG()->uiTutorialConfig;
    const UITutorialConfig::SequenceParams* params = config ? config->GetSequenceParams(GetSequeneID()) : nullptr;
    if (!params) return;
    if (params->overrideTriggerEvent) triggerEvent = params->triggerEvent;
    if (params->overrideTriggerConditions) triggerConditions = params->triggerConditions;
    if (params->overrideTutorialEvents) tutorialEvents = params->tutorialEvents;
}

void UITutorialSequence::OnDestroyed()
{
    if (M::EM()) M::EM()->PlayerProfileSelected.RemoveAll(this);
}

void UITutorialSequence::StartAfresh()
{
    // Another player has their own way through it, also when they are chosen while its menu is hidden.
    currentEventIndex = 0;
    if (IsActiveAndEnabled()) Arm();
}

void UITutorialSequence::Arm()
{
    StopAllRoutines();
    TakeDownEvent();
    // KeepEventUp ends the sequence once the content differs from what it was here, at arming.
    initialContent = M::MM()->GetContentType();
    seen = IsSeen();
    if (!seen && triggerEvent == EventType::None && CheckConditions()) PlayCurrentEvent();
}

bool UITutorialSequence::IsSeen() const { return Contains(M::PP()->GetSeenUITutorials(), GetSequeneID()); }

void UITutorialSequence::OnTriggered()
{
    if (!seen) StartRoutine(PlayAfterDelay());
}

Routine UITutorialSequence::PlayAfterDelay()
{
    co_await Seconds(triggerDelay);
    // The state after the delay decides: with a delay of 2 seconds, a condition that held at the
    // trigger but fails 2 seconds later prevents the start.
    if (CheckConditions()) PlayCurrentEvent();
}

bool UITutorialSequence::CheckConditions() const
{
    // all_of is true for an empty list, so without the first test a sequence with no conditions
    // would start at its trigger.
    return !triggerConditions.empty() && std::ranges::all_of(triggerConditions, &UITutorialCondition::Check);
}

void UITutorialSequence::Update()
{
    // Not before the overrides are in force: it may yet be given another trigger.
    if (!initialized) return;
    if (UITutorialEvent* event = OpenEvent()) KeepEventUp(*event);
    else if (!seen && triggerEvent == EventType::CloseButtonEnabled) WatchCloseButtons();
}

void UITutorialSequence::WatchCloseButtons()
{
    if (std::ranges::none_of(tutorialEvents, IsOnScreen, &UITutorialEvent::closeButton) || !CheckConditions()) return;
    OnTriggered();
    // This is polled from Update, so without the flag each frame would start another delay. The
    // conditions are tested above because this uses up the trigger until Arm runs again.
    seen = true;
}

UITutorialEvent* UITutorialSequence::OpenEvent()
{
    // After the last step the index equals the count, so the bound is tested before the element is
    // read.
    const bool open = currentEventIndex < Count(tutorialEvents) && tutorialEvents[currentEventIndex].IsOpen();
    return open ? &tutorialEvents[currentEventIndex] : nullptr;
}

void UITutorialSequence::PlayCurrentEvent()
{
    if (currentEventIndex >= Count(tutorialEvents)) return;
    // Play must not meet an open step, and this also keeps the sequence from being listed twice in
    // UITutorialSequences.
    TakeDownEvent();
    tutorialEvents[currentEventIndex].Play(this);
    M::IN()->UITutorialSequences.push_back(this);
    timer = 0;
}

void UITutorialSequence::KeepEventUp(UITutorialEvent& event)
{
    timer += Time::Delta();
    // The map lowers the blocker at the end of each of its animations.
    if (!M::UI()->buttonBlocker->Object()->IsActiveSelf() || event.PointedObjectMoved()) {
        event.BlockOtherClicks();
        event.RefreshArrowPosition();
    }
    // Escape is not blocked, and may have closed the popup with the only button that can be clicked.
    const bool buttonGone = event.closeButton && !event.closeClickCallback && !IsOnScreen(event.closeButton);
    if (buttonGone || M::MM()->GetContentType() != initialContent) CloseCurrentEvent(true);
}

void UITutorialSequence::OnMouseClick()
{
    const UITutorialEvent* event = OpenEvent();
    // With a lifeTime of 1, a click at 0.8 seconds is ignored and one at 1.2 goes on.
    if (event && !event->closeButton && !event->closeClickCallback && timer > lifeTime) GoOn();
}

void UITutorialSequence::CloseCurrentEvent(bool disableNextEvent)
{
    // Comes before the index moves, since OpenEvent looks only at the current one. With three
    // steps, closing index 1 plays index 2, and closing index 2 makes it 3 and finishes.
    TakeDownEvent();
    if (++currentEventIndex < Count(tutorialEvents) && !disableNextEvent) PlayCurrentEvent();
    else Finish();
}

void UITutorialSequence::TakeDownEvent()
{
    if (UITutorialEvent* event = OpenEvent()) event->Close(this);
    std::erase(M::IN()->UITutorialSequences, this);
}

void UITutorialSequence::Finish()
{
    // Set before the event is raised: a sequence triggered by UITutorialSequenceFinished hears its
    // own end too and would otherwise start its delay again.
    seen = true;
    StopAllRoutines();
    M::PP()->SetSeenUITutorial(GetSequeneID());
    M::EM()->OnUITutorialSequenceFinished(GetSequeneID());
}

} // namespace qs
