#pragma once

#include "engine/scene/Signal.h"
#include "game/core/ContentType.h"
#include "game/menus/tutorials/UITutorialCondition.h"
#include "game/menus/tutorials/UITutorialEvent.h"

namespace qs {

/// Explains a menu in a few steps, once for each profile. While it is enabled it waits for its trigger, and starts if
/// all its conditions hold a delay later. Leaving the content ends it, and it counts as seen.
class UITutorialSequence : public Component {
public:
    using UITutorialCondition = qs::UITutorialCondition;

    /// An event of the hub, but for two: `None` is the enabling itself, without the delay, and `CloseButtonEnabled` is
    /// a step's close button having become active.
    enum class EventType {
        None,
        ContentLoaded,
        MLTransitionAnimationEnded,
        CollectiblePurchased,
        CollectibleUnlocked,
        MenuShown,
        MenuTransitionEnded,
        MenuBackgroundShown,
        LocationMarkerStateShown,
        CloseButtonEnabled,
        UITutorialSequenceFinished,
    };

    static void Describe(Schema<UITutorialSequence>& schema);

    /// The key in the profile: the custom id, or else the object's name followed by the conditions.
    std::string GetSequeneID() const;
    /// Goes on to the next step, if there is one and it is not disabled, and otherwise finishes.
    void CloseCurrentEvent(bool disableNextEvent);
    void GoOn() { CloseCurrentEvent(false); }
    /// Closes a step that has no control of its own, once it has had its time.
    void OnMouseClick();
    /// Null unless a step is shown.
    UITutorialEvent* OpenEvent();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;

    void ApplyOverrides();
    /// Starts over, for whichever profile is selected.
    void Arm();
    void StartAfresh();
    bool IsSeen() const;
    template <class F> void WithTriggerEvent(F use) const;
    void OnTriggered();
    Routine PlayAfterDelay();
    bool CheckConditions() const;
    void WatchCloseButtons();
    void PlayCurrentEvent();
    void KeepEventUp(UITutorialEvent& event);
    void TakeDownEvent();
    void Finish();

    std::string customID;
    EventType triggerEvent = EventType::None;
    /// Seconds of game time.
    float triggerDelay = 0;
    /// None never hold.
    std::vector<UITutorialCondition> triggerConditions;
    std::vector<UITutorialEvent> tutorialEvents;
    float lifeTime = 1;

    bool initialized = false;
    /// Not to be started, or already started by a close button.
    bool seen = true;
    int currentEventIndex = 0;
    ContentType initialContent = ContentType::None;
    /// Since the step opened.
    float timer = 0;
};

} // namespace qs
