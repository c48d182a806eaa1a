/*
 * Lets elements be dragged onto slots and finishes when the victory condition is met. A press
 * makes one element active by raising `dragging` and moving it to the end of `elements`. Holds and
 * releases, whether they come from the buttons or from the click area, then go through `DragTo`
 * and `Drop`, which act on that last element. `MatchingSlot` serves both, so the highlight during
 * a drag and the outcome of the drop follow the same distance test.
 */
#include "game/minigames/puzzles/MinigameDRAGANDDROP.h"

#include "engine/scene/Schema.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/minigames/MinigameElement.h"
#include "game/ui/ClickCallback.h"
#include "game/ui/UIManager.h"

namespace qs {
namespace {

const Registration<MinigameDRAGANDDROP, MinigamePopup> registration("MinigameDRAGANDDROP");

constexpr Vec3 inFrontOfSlot{0, 0, -0.01f};

} // namespace

void MinigameDRAGANDDROP::Describe(Schema<MinigameDRAGANDDROP>& schema)
{
    using Self = MinigameDRAGANDDROP;
    schema.Field("elementButtons", &Self::elementButtons)
        .Field("slots", &Self::slots)
        .Field("acceptanceAreaRadius", &Self::acceptanceAreaRadius)
        .Field("failedAttemptDelay", &Self::failedAttemptDelay)
        .Field("successDelay", &Self::successDelay)
        .Field("originalScale", &Self::originalScale)
        .Field("upScale", &Self::upScale)
        .Field("padding", &Self::padding)
        .Field("zShift", &Self::zShift)
        .Field("resetPositionMode", &Self::resetPositionMode)
        .Field("victoryCondition", &Self::victoryCondition)
        .Field("dragType", &Self::dragType)
        .Field("onFailedAttempt", &Self::onFailedAttempt)
        .Operation("HideActiveElement", &Self::HideActiveElement)
        .Operation("ShowActiveElementWithDelay", &Self::ShowActiveElementWithDelay);
}

void MinigameDRAGANDDROP::Slot::Highlight(bool on) const
{
    if (highlightGO) highlightGO->SetActive(on);
}

Vec3 MinigameDRAGANDDROP::Slot::RestingPlace() const
{
    // Without a pivot the element takes the slot's place with a small step in z, so that the two
    // do not share one depth.
    return elementPivot ? elementPivot->Position() : slotGO->Position() + inFrontOfSlot;
}

void MinigameDRAGANDDROP::OnInit(const Names& actors, const std::string& animationName, const std::string& rowText)
{
    closeOnClick = false;
    MinigamePopup::OnInit(actors, animationName, rowText);
    // `OnInit` can run again for another round, and registering twice would handle each event
    // twice.
    if (!areaClickCallback) ListenToArea();
    LayOut();
}

void MinigameDRAGANDDROP::ListenToArea()
{
    areaClickCallback = GetComponent<ClickCallback>();
    if (!areaClickCallback) return;
    areaClickCallback->AddAction(ActionButtonEventType::ButtonHold, this,
                                 [this] { DragTo(areaClickCallback->eventPosition); });
    areaClickCallback->AddAction(ActionButtonEventType::ButtonUp, this, &MinigameDRAGANDDROP::Drop);
}

void MinigameDRAGANDDROP::LayOut()
{
    // Elements of an earlier round go back first, because their positions are read again below as
    // origins; one still lying in its slot would otherwise take that slot as its start. They are
    // also shown again, since a listener may have hidden them.
    for (const Element& element : std::exchange(elements, {})) {
        element.object->SetPosition(element.originPosition);
        element.object->SetLocalScale(originalScale);
        element.object->SetActive(true);
    }
    dragging = false;

    slotStates.clear();
    for (const Ref<SceneObject>& slot : slots) {
        slotStates.push_back({slot, slot->FindChild("ElementPivot"), slot->FindChild("Highlight")});
        slotStates.back().Highlight(false);
    }
    // The slots are all in place by now, so the pointers taken into `slotStates` stay good; adding
    // a slot later could leave them dangling. With 3 slots and 5 buttons, elements 3 and 4 get
    // null.
    for (int i = 0; i < Count(elementButtons); ++i) {
        const Ref<SceneObject> object = elementButtons[i]->Object();
        elements.push_back(
            {elementButtons[i], object, object->Position(), i < Count(slots) ? &slotStates[i] : nullptr});
    }
}

void MinigameDRAGANDDROP::OnButtonDown(Ref<MinigameElementButton> button)
{
    if (!button) return;
    // The first travel of an `Offset` drag is measured from here.
    previousMousePosition = button->PointerPosition();
    const auto taken = std::ranges::find(elements, button, &Element::button);
    // A press is ignored while another element is held, and a placed element cannot be taken
    // again.
    if (dragging || taken == elements.end() || taken->placed) return;

    dragging = true;
    taken->object->SetLocalScale(upScale);
    // The others keep their order: taking B from A, B, C, D gives A, C, D, B. Afterwards `taken`
    // points at C, so the scale has to be set before this.
    std::rotate(taken, taken + 1, elements.end());
    for (int i = 0; i < Count(elements); ++i) {
        const Element& element = elements[i];
        if (element.placed) continue;
        // Depth is worked out from the origin, so repeated presses do not add up. With the default
        // shift and an origin z of 0, index 3 lies at -0.03. Placed elements keep their depth but
        // still count in the index.
        element.object->SetPosition(Vec3(element.object->Position2D(), element.originPosition.z + zShift * float(i)));
    }
    M::DM()->Log("elements shifted");
}

void MinigameDRAGANDDROP::OnButtonHold(Ref<MinigameElementButton> button)
{
    // Also over another element, where a quick pointer would otherwise leave the dragged one behind.
    if (button) DragTo(button->PointerPosition());
}

void MinigameDRAGANDDROP::DragTo(Vec2 pointer)
{
    const Element* element = ActiveElement();
    if (!element) return;
    const Ref<SceneObject> object = element->object;
    const Vec2 travel = pointer - previousMousePosition;
    object->SetPosition(dragType == DragType::Offset ? object->Position2D() + travel : pointer);
    // Clamped before the hover test, so that slots are matched against where the element really
    // ends up.
    M::CM()->ClampToBoundaries(object, M::UI()->GetStoryPopupCamera(ChosenPopup()), padding);
    previousMousePosition = pointer;
    ShowHover(*element);
}

void MinigameDRAGANDDROP::ShowHover(const Element& element)
{
    const Slot* slot = MatchingSlot(element);
    const bool own = slot && slot == element.slot;
    // Every other light goes out, or one left on by a pointer that jumped from there to another slot marks a place
    // the element is not over.
    for (const Slot& each : slotStates) each.Highlight(own && &each == slot);
    // Over another element's slot neither branch runs, and the scale stays as it was.
    if (own) element.object->SetLocalScale(originalScale);
    else if (!slot) element.object->SetLocalScale(upScale);
}

MinigameDRAGANDDROP::Slot* MinigameDRAGANDDROP::MatchingSlot(const Element& element)
{
    for (Slot& slot : slotStates) {
        // The first slot in range wins, not the nearest. With radius 0.1 and slots at x 0 and
        // 0.15, an element at 0.08 matches the first, so slots closer than two radii depend on
        // their order. Depth is left out, as dragging shifts it.
        if (glm::distance(slot.slotGO->Position2D(), element.object->Position2D()) <= acceptanceAreaRadius)
            return &slot;
    }
    return nullptr;
}

void MinigameDRAGANDDROP::Drop()
{
    Element* element = ActiveElement();
    if (!element) return;
    // A release may arrive from both the button and the click area; the second then finds no
    // active element and does nothing.
    dragging = false;
    Slot* slot = MatchingSlot(*element);
    if (slot) slot->Highlight(false);

    if (slot && slot == element->slot) {
        element->placed = slot->filled = true;
        element->object->SetPosition(slot->RestingPlace());
        if (IsWon()) {
            // Success is raised at once, and just the finish waits for the delay.
            RaiseSuccess();
            StartRoutine(FinishAfter(successDelay));
        }
    } else {
        if (ReturnsToOrigin(*element)) element->object->SetPosition(element->originPosition);
        element->object->SetLocalScale(originalScale);
        // A drop on open ground also ends in this branch but raises nothing. Listeners are told
        // after the position and scale are settled.
        if (slot) onFailedAttempt.Raise(element->object->Path());
    }
}

bool MinigameDRAGANDDROP::ReturnsToOrigin(const Element& element) const
{
    using enum ResetPositionMode;
    // `None` equals neither choice, so the element stays where it was dropped. Under
    // `ElementsWithSlots` a decoy stays too.
    return resetPositionMode == AllAlements ||
           resetPositionMode == (element.slot ? ElementsWithSlots : ElementsWithoutSlots);
}

bool MinigameDRAGANDDROP::IsWon() const
{
    // A decoy can never be placed, so a puzzle that has one can be won just with `FillAllSlots`.
    return victoryCondition == VictoryCondition::PlaceAllElements ? std::ranges::all_of(elements, &Element::placed)
                                                                  : std::ranges::all_of(slotStates, &Slot::filled);
}

Routine MinigameDRAGANDDROP::ShowLater(Ref<SceneObject> object)
{
    co_await Seconds(failedAttemptDelay);
    object->SetActive(true);
}

} // namespace qs
