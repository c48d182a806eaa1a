/*
 * Replaces the timed service of a service point with one that can play a dialogue between
 * operative and customer. `ServicePoint::Attend` awaits `Interaction` after checking that the
 * customer is ordering, so `customer` and `orderTarget` are set on entry. The customer may leave
 * during the talk or the wait, which is why its presence is checked again before it is served.
 */
#include "game/simulation/operatives/SimpleServicePoint.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/localisation/LangManager.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/targets/OrderTargetSimple.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {
namespace {

const Registration<SimpleServicePoint, ServicePoint> registration("SimpleServicePoint");

/// One side of a dialogue.
struct Voice {
    bool HasLines() const { return spoken < Count(lines); }

    Ref<BubbleSpeaker> speaker;
    std::vector<std::string> lines;
    // Also the index of the next line to speak.
    int spoken = 0;
};

} // namespace

void SimpleServicePoint::Dialogue::Describe(Schema<Dialogue>& schema)
{
    schema.Field("wasUsed", &Dialogue::wasUsed)
        .Field("operativeFirst", &Dialogue::operativeFirst)
        .Field("operativeTexts", &Dialogue::operativeTexts)
        .Field("customerTexts", &Dialogue::customerTexts);
}

void SimpleServicePoint::Describe(Schema<SimpleServicePoint>& schema)
{
    schema.Field("dialogues", &SimpleServicePoint::dialogues)
        .Field("hideWhileWorking", &SimpleServicePoint::hideWhileWorking);
}

Routine SimpleServicePoint::Interaction(Ref<Operative> worker)
{
    working = true;
    customer->GroupPlayAnimation(customerBeingServedAnimation, false);
    customer->HideBubble();
    ShowOwnSprite(false);

    // The dialogue is a copy, so the talk does not depend on the list staying unchanged while it
    // runs.
    if (const std::optional<Dialogue> dialogue = TakeDialogue()) co_await Talk(worker, *dialogue);
    else co_await Seconds(M::BM()->GetValue("serveTime", Object()));

    working = false;
    // Read once, so that all the steps below agree on whether the customer stayed.
    const bool stillThere = IsCustomerOrdering();
    // `ServicePoint::Attend` does not serve a customer again once this is set.
    orderTarget->served = stillThere;
    HandlePostInteractionTarget(InteractionType::Default, false);
    PerformStageAction();
    // A spot that hid itself because its customer went stays hidden.
    if (stillThere || !IsHiddenWithoutOrder()) ShowOwnSprite(true);
    // Comes after the sprite is shown again, so that disappearing has the last word.
    if (disappearAfterInteraction) SetShownAndClickable(Object(), false);
    ScheduleUnlock();
    if (stillThere) Serve();
}

// The first unused dialogue in list order, or null when all have been used. The pointer leads into
// `dialogues` and holds only while that list is not resized.
SimpleServicePoint::Dialogue* SimpleServicePoint::GetAutoDialog()
{
    const auto unused = std::ranges::find(dialogues, false, &Dialogue::wasUsed);
    return unused == dialogues.end() ? nullptr : &*unused;
}

void SimpleServicePoint::HideBubble(Ref<BubbleSpeaker> anchor) { HideBubbleOf(anchor); }

std::optional<SimpleServicePoint::Dialogue> SimpleServicePoint::TakeDialogue()
{
    // A negative index leaves the choice to `GetAutoDialog`, if the customer allows it. An index
    // within the list picks that dialogue even if it was used before. With three dialogues, index
    // 3 gives none, and the caller waits out the serving time instead.
    const int index = customer->dialogueOptionIndex;
    Dialogue* dialogue = nullptr;
    if (index < 0 && customer->useAutoDialog) dialogue = GetAutoDialog();
    else if (index >= 0 && index < Count(dialogues)) dialogue = &dialogues[index];
    if (!dialogue) return {};
    dialogue->wasUsed = true;
    return *dialogue;
}

Routine SimpleServicePoint::Talk(Ref<Operative> worker, Dialogue dialogue)
{
    Voice turn{worker->bubbleSpeaker, dialogue.operativeTexts};
    Voice other{customer->GetComponent<BubbleSpeaker>(), dialogue.customerTexts};
    if (!dialogue.operativeFirst) std::swap(turn, other);

    // The sides alternate, and one that has run out is skipped: with three operative lines and one
    // customer line, the operative starting, the order is operative, customer, operative,
    // operative. The talk breaks off when the customer stops ordering or the order is complete.
    while (IsCustomerOrdering() && !customer->order->Complete() && (turn.HasLines() || other.HasLines())) {
        Voice& voice = turn.HasLines() ? turn : other;
        // Kept apart because the swap below exchanges what `voice` refers to; afterwards it would
        // name the other side, and the wrong bubble would be hidden.
        const Ref<BubbleSpeaker> speaker = voice.speaker;
        M::UI()->bubbleCanvas->ShowBubble(speaker, Translate(voice.lines[voice.spoken++]));
        std::swap(turn, other);
        co_await Seconds(M::BM()->ServeWithTextTime());
        HideBubble(speaker);
    }
}

// False as well for an order target of another kind.
bool SimpleServicePoint::IsHiddenWithoutOrder() const
{
    const Ref<OrderTargetSimple> spot = orderTarget.As<OrderTargetSimple>();
    return spot && spot->hideWhenNoOrder;
}

// Touches only the picture on the object itself, not those below it.
void SimpleServicePoint::ShowOwnSprite(bool show) const
{
    if (Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>(); sprite && hideWhileWorking)
        sprite->SetEnabled(show);
}

void SimpleServicePoint::UnlockNextTarget()
{
    ServicePoint::UnlockNextTarget();
    // Activating an object does not enable a collider that was switched off by itself, as
    // `SetShownAndClickable` does.
    if (Ref<Collider> collider = targetToUnlock ? targetToUnlock->GetComponent<Collider>() : nullptr) {
        collider->SetEnabled(true);
    }
}

} // namespace qs
