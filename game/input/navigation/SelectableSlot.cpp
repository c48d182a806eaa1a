/*
 * Links slots into an eight-way graph and passes input from a slot to the objects that answer for
 * it. One table of directions drives the schema, the single step to a neighbour and the listing of
 * neighbours, and the longer searches build on that step. Usability is worked out on each call,
 * while the object last selected is remembered so that it can be deselected later.
 */
#include "game/input/navigation/SelectableSlot.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/input/navigation/SelectableObject.h"
#include "game/level/LevelManager.h"

namespace qs {
namespace {

const Registration<SelectableSlot> registration("SelectableSlot");

struct Link {
    AxisDirection direction;
    const char* neighbourName;
    SelectableSlot::Slot SelectableSlot::*neighbour;
    const char* overridesName;
    std::vector<SelectableSlot::NeighbourOverride> SelectableSlot::*overrides;
};

// The order of the rows is the order in which GetAllNeighbours lists slots, and so shapes the
// order of a map's linked slots.
constexpr Link links[] = {
    {AxisDirection::N, "neighbourN", &SelectableSlot::neighbourN, "overridesN", &SelectableSlot::overridesN},
    {AxisDirection::NE, "neighbourNE", &SelectableSlot::neighbourNE, "overridesNE", &SelectableSlot::overridesNE},
    {AxisDirection::E, "neighbourE", &SelectableSlot::neighbourE, "overridesE", &SelectableSlot::overridesE},
    {AxisDirection::SE, "neighbourSE", &SelectableSlot::neighbourSE, "overridesSE", &SelectableSlot::overridesSE},
    {AxisDirection::S, "neighbourS", &SelectableSlot::neighbourS, "overridesS", &SelectableSlot::overridesS},
    {AxisDirection::SW, "neighbourSW", &SelectableSlot::neighbourSW, "overridesSW", &SelectableSlot::overridesSW},
    {AxisDirection::W, "neighbourW", &SelectableSlot::neighbourW, "overridesW", &SelectableSlot::overridesW},
    {AxisDirection::NW, "neighbourNW", &SelectableSlot::neighbourNW, "overridesNW", &SelectableSlot::overridesNW},
};

} // namespace

void SelectableSlot::NeighbourOverride::Describe(Schema<NeighbourOverride>& schema)
{
    schema.Field("levelName", &NeighbourOverride::levelName).Field("neighbourSlot", &NeighbourOverride::neighbourSlot);
}

void SelectableSlot::Describe(Schema<SelectableSlot>& schema)
{
    for (const Link& link : links) {
        schema.Field(link.neighbourName, link.neighbour).Field(link.overridesName, link.overrides);
    }
    schema.Field("selectionFrame", &SelectableSlot::selectionFrame)
        .Field("selectableObjects", &SelectableSlot::selectableObjects);
}

void SelectableSlot::OnCreated()
{
    // A list that was filled in beforehand is kept, and may name objects other than the slot's
    // own.
    if (selectableObjects.empty()) selectableObjects = GetComponents<SelectableObject>();
}

bool SelectableSlot::IsActive() const { return static_cast<bool>(GetActiveStation()); }

// The order of the list is the priority: an earlier usable object hides the later ones.
Ref<SelectableObject> SelectableSlot::GetActiveStation() const
{
    for (const Ref<SelectableObject>& candidate : selectableObjects) {
        if (candidate && candidate->CheckIfActive()) return candidate;
    }
    return nullptr;
}

Rect SelectableSlot::Bounds() const { return BoundsOf(*Object()); }

SelectableSlot::Slot SelectableSlot::GetNeighbour(AxisDirection direction) const
{
    const auto link = std::ranges::find(links, direction, &Link::direction);
    if (link == std::end(links)) return nullptr;
    // An override counts only in its level and while its slot is usable, and the first such one
    // wins. Otherwise the ordinary neighbour is returned, usable or not, so callers must check it.
    for (const auto& [levelName, slot] : this->*link->overrides) {
        if (levelName == M::LM()->LevelID() && slot && slot->IsActive()) return slot;
    }
    return this->*link->neighbour;
}

// Steps over slots that are out of use. If A leads to B and B to C, with only B out of use, a
// search from A gives C. It gives up at a slot that names itself or at an unusable one already
// passed, since a ring of those would never end.
SelectableSlot::Slot SelectableSlot::GetActiveNeighbour(AxisDirection direction) const
{
    std::vector<const SelectableSlot*> passed{this};
    while (const Slot next = passed.back()->GetNeighbour(direction)) {
        const SelectableSlot* slot = &*next;
        if (slot == passed.back()) break;
        if (slot->IsActive()) return next;
        if (Contains(passed, slot)) break;
        passed.push_back(slot);
    }
    return nullptr;
}

SelectableSlot::Slot SelectableSlot::GetExtendedActiveNeighbour(AxisDirection direction) const
{
    if (const Slot ahead = GetActiveNeighbour(direction)) return ahead;
    for (const AxisDirection side : {GetPreviousDirection(direction), GetNextDirection(direction)}) {
        const Slot beside = GetNeighbour(side);
        if (!beside) continue;
        // A usable slot to the side is taken at once. From an unusable one the search goes on in
        // the direction that was pushed, not sideways.
        if (const Slot found = beside->IsActive() ? beside : beside->GetActiveNeighbour(direction)) return found;
    }
    return nullptr;
}

// Slots out of use are listed too, so a walk over the graph can pass through them.
SelectableSlot::Slots SelectableSlot::GetAllNeighbours() const
{
    Slots neighbours;
    for (const Link& link : links) {
        const Slot neighbour = GetNeighbour(link.direction);
        if (neighbour && !Contains(neighbours, neighbour)) neighbours.push_back(neighbour);
    }
    return neighbours;
}

// Goes depth first, and ends on links that run both ways because a slot is listed before its own
// neighbours are visited. With A and B linked to each other, a start at A adds B, then A from B,
// then finds B already listed: the result is B, A.
void SelectableSlot::GetAllExtendedNeighbours(Slots& reached) const
{
    for (const Slot& neighbour : GetAllNeighbours()) {
        if (Contains(reached, neighbour)) continue;
        reached.push_back(neighbour);
        neighbour->GetAllExtendedNeighbours(reached);
    }
}

// Offers the push to the objects in order until one claims it. Unlike a button event, it is not
// limited to the active one.
bool SelectableSlot::TryHandleDirection(AxisDirection direction) const
{
    return std::ranges::any_of(selectableObjects, [direction](const Ref<SelectableObject>& candidate) {
        return candidate && candidate->TryHandleDirection(direction);
    });
}

bool SelectableSlot::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event) const
{
    const Ref<SelectableObject> active = GetActiveStation();
    return active && active->TryHandleButtonEvent(button, event);
}

Ref<SceneObject> SelectableSlot::GetInteractionObject(ActionButtonType button) const
{
    const Ref<SelectableObject> active = GetActiveStation();
    return active ? active->GetInteractionObject(button) : nullptr;
}

void SelectableSlot::Select(bool value)
{
    // Nothing usable to select: the slot stays as it stands, frame and all.
    if (value && !GetActiveStation()) return;
    // What was selected is deselected even when it has gone out of use since, or its frame and hints would stay.
    const Ref<SelectableObject> before = std::exchange(activeSelectableObject, value ? GetActiveStation() : nullptr);
    // Deselecting stops a pending select and clears the UI's selection, so for an object that is
    // selected again it has to come before Select, or it would undo it.
    if (before) before->Deselect();
    if (activeSelectableObject) activeSelectableObject->Select();
    if (selectionFrame) selectionFrame->SetActive(static_cast<bool>(activeSelectableObject));
}

} // namespace qs
