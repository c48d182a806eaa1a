#pragma once

#include "engine/scene/Component.h"

// A selector on a map's object chooses the slot that is selected when the map becomes active.
namespace qs {

class SelectableMap;
class SelectableSlot;

/// This plain kind keeps the slot that was selected last.
class SelectableSlotSelector : public Component {
public:
    /// None leaves the map's current slot as it is.
    virtual Ref<SelectableSlot> GetSlotFromMap(Ref<SelectableMap> map) const;
};

/// The initial slot, or else the first active one south of it.
class FirstActiveSNeighbourSelectableSlotSelector : public SelectableSlotSelector {
public:
    Ref<SelectableSlot> GetSlotFromMap(Ref<SelectableMap> map) const override;
};

/// The initial slot, or else the first active one that its links lead to.
class FirstActiveSlotSelector : public SelectableSlotSelector {
public:
    Ref<SelectableSlot> GetSlotFromMap(Ref<SelectableMap> map) const override;
};

/// The location popup's button for the player's current level.
class CurrentLevelButtonSelectableSlotSelector : public SelectableSlotSelector {
public:
    Ref<SelectableSlot> GetSlotFromMap(Ref<SelectableMap> map) const override;
};

/// The marker of the location of the player's current level.
class CurrentLocationMarkerSelectableSlotSelector : public SelectableSlotSelector {
public:
    Ref<SelectableSlot> GetSlotFromMap(Ref<SelectableMap> map) const override;
};

} // namespace qs
