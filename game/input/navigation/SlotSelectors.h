#pragma once

#include "engine/scene/Component.h"

#include <memory>

// A selector on a map's object chooses, through its getter, the slot that is selected when the map becomes active.
namespace qs {

class SelectableMap;
class SelectableSlot;

/// Chooses a slot of a map. None leaves the map's current slot as it is.
class ISelectableSlotGetter {
public:
    virtual ~ISelectableSlotGetter() = default;
    virtual Ref<SelectableSlot> GetSlot(Ref<SelectableMap> map) const = 0;
};

/// The slot that was selected last.
struct CurrentSelectableSlotGetter : ISelectableSlotGetter {
    Ref<SelectableSlot> GetSlot(Ref<SelectableMap> map) const override;
};

/// The initial slot, or else the first active one south of it.
struct FirstActiveSouthernNeighbourSelectableSlotGetter : ISelectableSlotGetter {
    Ref<SelectableSlot> GetSlot(Ref<SelectableMap> map) const override;
};

/// The initial slot, or else the first active one that its links lead to.
struct FirstActiveSlotGetter : ISelectableSlotGetter {
    Ref<SelectableSlot> GetSlot(Ref<SelectableMap> map) const override;
};

/// The location popup's button for the player's current level.
struct CurrentLevelButtonSelectableSlotGetter : ISelectableSlotGetter {
    Ref<SelectableSlot> GetSlot(Ref<SelectableMap> map) const override;
};

/// The marker of the location of the player's current level.
struct CurrentLocationMarkerSelectableSlotGetter : ISelectableSlotGetter {
    Ref<SelectableSlot> GetSlot(Ref<SelectableMap> map) const override;
};

/// This plain kind keeps the slot that was selected last; each kind below names its own getter.
class SelectableSlotSelector : public Component {
public:
    /// Through the getter, made on first use.
    Ref<SelectableSlot> GetSlotFromMap(Ref<SelectableMap> map);
    virtual std::shared_ptr<ISelectableSlotGetter> GetSlotGetter() const;

private:
    std::shared_ptr<ISelectableSlotGetter> slotGetter;
};

class FirstActiveSNeighbourSelectableSlotSelector : public SelectableSlotSelector {
public:
    std::shared_ptr<ISelectableSlotGetter> GetSlotGetter() const override;
};

class FirstActiveSlotSelector : public SelectableSlotSelector {
public:
    std::shared_ptr<ISelectableSlotGetter> GetSlotGetter() const override;
};

class CurrentLevelButtonSelectableSlotSelector : public SelectableSlotSelector {
public:
    std::shared_ptr<ISelectableSlotGetter> GetSlotGetter() const override;
};

class CurrentLocationMarkerSelectableSlotSelector : public SelectableSlotSelector {
public:
    std::shared_ptr<ISelectableSlotGetter> GetSlotGetter() const override;
};

} // namespace qs
