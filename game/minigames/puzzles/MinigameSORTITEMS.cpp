/*
 * Runs a puzzle in which a click on an item sends it gliding to its slot, and its arrival decides
 * whether the order so far is right. OnInit pairs items with slots in `elements`, OnButtonUp marks
 * an item placed and starts its glide, and CheckButtons, called on arrival, sends everything back,
 * starts the finish or lets the next click through. `inputLocked` is set by each glide and holds
 * off further clicks until an arrival releases it.
 */
#include "game/minigames/puzzles/MinigameSORTITEMS.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/minigames/MinigameElement.h"

namespace qs {
namespace {

const Registration<MinigameSORTITEMS, MinigamePopup> registration("MinigameSORTITEMS");

constexpr float glideTime = 0.4f;
constexpr float finishDelay = 1;
constexpr Vec3 inFrontOfSlot{0, 0, -0.01f};

} // namespace

void MinigameSORTITEMS::Describe(Schema<MinigameSORTITEMS>& schema)
{
    using Self = MinigameSORTITEMS;
    schema.Field("elementButtons", &Self::elementButtons)
        .Field("slots", &Self::slots)
        .Operation("CheckButtons", &Self::CheckButtons)
        .Operation("OnItemReset", &Self::OnItemReset)
        .Operation("LockInput", &Self::LockInput);
}

void MinigameSORTITEMS::OnInit(const Names& actors, const std::string& animationName, const std::string& rowText)
{
    closeOnClick = false;
    MinigamePopup::OnInit(actors, animationName, rowText);
    LayOut();
    inputLocked = false;
}

void MinigameSORTITEMS::LayOut()
{
    // A repeated layout first puts the items of the last one back, since the loop below records
    // wherever an item stands as its start: one left in its slot would take that as its origin.
    for (const Element& element : std::exchange(elements, {})) {
        Tween::Stop(element.button->Object());
        element.button->Object()->SetPosition(element.originPosition);
    }
    if (slots.size() < elementButtons.size()) M::DM()->LogError(Name() + " : fewer slots than items to sort");
    for (int i = 0; i < std::min(Count(elementButtons), Count(slots)); ++i) {
        const Ref<MinigameElementButton> item = elementButtons[i];
        elements.push_back({item, item->Object()->Position(), slots[i]->Position() + inFrontOfSlot});
    }
}

void MinigameSORTITEMS::OnButtonUp(Ref<MinigameElementButton> item)
{
    if (!item || inputLocked) return;
    const auto element = std::ranges::find(elements, item, &Element::button);
    if (element == elements.end()) {
        M::DM()->LogError(Name() + " : " + item->Name() + " is not one of the items to sort");
    } else if (!element->placed) {
        element->placed = true;
        Glide(*element, element->targetPosition, &MinigameSORTITEMS::CheckButtons);
    }
}

void MinigameSORTITEMS::CheckButtons()
{
    // Placed items have to come before all unplaced ones in the list: placed, placed, free is in
    // turn, while placed, free, placed sends everything back. The lock stays on while the finish
    // is waiting.
    if (!std::ranges::is_partitioned(elements, &Element::placed)) ResetGame();
    else if (std::ranges::all_of(elements, &Element::placed)) StartRoutine(FinishAfter(finishDelay));
    else inputLocked = false;
}

void MinigameSORTITEMS::ResetGame()
{
    for (Element& element : elements) {
        element.placed = false;
        Glide(element, element.originPosition, &MinigameSORTITEMS::OnItemReset);
    }
}

void MinigameSORTITEMS::Glide(const Element& element, Vec3 destination, void (MinigameSORTITEMS::*onArrival)())
{
    inputLocked = true;
    Tween::Stop(element.button->Object());
    Tween::MoveTo(element.button->Object(), destination, glideTime)
        .Eased(Ease::OutCubic)
        .Then(Callback([this, onArrival] { (this->*onArrival)(); }));
}

} // namespace qs
