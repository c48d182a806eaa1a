#pragma once

#include "game/core/C.h"
#include "game/input/InputManager.h"
#include "game/level/events/ScriptRow.h"
#include "game/ui/bubbles/Bubble.h"

namespace qs {

class OrderTarget;
class Timeline;

/// Asks whether to show the tutorial. On No, or when it is skipped, the script jumps over the tutorial's rows.
class TimelineEventTUTORIAL : public TimelineEvent {
public:
    void Init(const Row& row);
    void Play() override;
    void Finish(bool answer);
    void Finish() override;

    Ref<Timeline> timeline;
    /// The tutorial's rows, counting this one.
    int skipLines = 0;

private:
    std::string text;
    Ref<BubbleSpeaker> bubbleSpeaker;
    Bubble::BubbleType bubbleType = Bubble::BubbleType::TutorialQuestion;
    Ref<Bubble> bubble;
};

/// One hint: a bubble, a pointer, and an input block that only the right click gets through. Some hints wait for
/// something to happen in the level before they appear.
class TimelineEventTUTORIALHINT : public TimelineEvent {
public:
    static constexpr std::string_view POINTERONLY_PARAMETER = "pointerOnly";
    static constexpr std::string_view INVENTORYFULL_PARAMETER = "inventoryFull";
    static constexpr std::string_view DELETEITEM_PARAMETER = "deleteInventory";
    static constexpr std::string_view ORDERTARGETDIRTY_PARAMETER = "orderTargetDirty";

    void Init(const Row& row);
    void Play() override;
    void Finish() override;

private:
    void OnInventoryFull();
    void OnDeleteItemAttempt();
    void OnOrderTargetSetDirty(Ref<OrderTarget> target);
    /// Without a clickable object, any click goes on.
    void ShowHint(Ref<BubbleSpeaker> speaker, Ref<SceneObject> clickable);
    void ShowArrow();

    std::string hintedObjectName, hintText;
    C::TimelineParams arg;
    Ref<BubbleSpeaker> bubbleSpeaker;
    Bubble::BubbleType bubbleType = Bubble::BubbleType::Simple;
    float arrowRotation = 0;
    Ref<SceneObject> arrowTargetObject;

    Ref<SceneObject> hintedObject, arrowObject;
    Ref<Bubble> bubble;
    /// This hint asked for a click anywhere, and the prompt saying so is its own to take down.
    bool openedPrompt = false;
    /// The block that this hint interrupted.
    InputManager::TutorialBlocker previousBlocker;
};

} // namespace qs
