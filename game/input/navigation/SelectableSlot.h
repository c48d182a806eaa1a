#pragma once

#include "engine/scene/Component.h"
#include "game/input/ActionButtonEventType.h"
#include "game/input/ControllerTypes.h"

namespace qs {

class SelectableObject;

/// A node of a navigation map, on a control or a station. It may name its neighbours by compass direction; the first
/// of its selectable objects that can be used answers for it.
class SelectableSlot : public Component {
public:
    using Slot = Ref<SelectableSlot>;
    using Slots = std::vector<Slot>;

    /// Replaces a neighbour in one level.
    struct NeighbourOverride {
        static void Describe(Schema<NeighbourOverride>& schema);

        std::string levelName;
        Slot neighbourSlot;
    };

    static void Describe(Schema<SelectableSlot>& schema);

    bool IsActive() const;
    Ref<SelectableObject> GetActiveStation() const;
    /// In the world.
    Rect Bounds() const;

    /// An active override for this level, or else the plain neighbour, active or not.
    Slot GetNeighbour(AxisDirection direction) const;
    /// The first active slot along the line of neighbours in that direction.
    Slot GetActiveNeighbour(AxisDirection direction) const;
    /// The same; failing that it looks to either side, anticlockwise first.
    Slot GetExtendedActiveNeighbour(AxisDirection direction) const;
    Slots GetAllNeighbours() const;
    /// Adds every slot that can be reached from this one, depth first.
    void GetAllExtendedNeighbours(Slots& reached) const;

    bool TryHandleDirection(AxisDirection direction) const;
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event) const;
    Ref<SceneObject> GetInteractionObject(ActionButtonType button) const;
    void Select(bool value);
    /// The one that was selected with the slot, and none while the slot is not shown as selected.
    Ref<SelectableObject> SelectedObject() const { return activeSelectableObject; }

    Slot neighbourN, neighbourNE, neighbourE, neighbourSE, neighbourS, neighbourSW, neighbourW, neighbourNW;
    std::vector<NeighbourOverride> overridesN, overridesNE, overridesE, overridesSE, overridesS, overridesSW,
        overridesW, overridesNW;
    /// Shown while it is selected.
    Ref<SceneObject> selectionFrame;
    /// By default those on its own object.
    std::vector<Ref<SelectableObject>> selectableObjects;

private:
    void OnCreated() override;
    void OnDestroyed() override { Select(false); }

    Ref<SelectableObject> activeSelectableObject;
};

} // namespace qs
