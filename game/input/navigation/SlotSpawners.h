#pragma once

#include "engine/scene/Component.h"

// These give slots to the entries that a popup makes at run time, and link them without wrapping round.
namespace qs {

class AchievementsPopupRow;
class ScenePreviewSlot;
class SelectableSlot;

/// Gives each entry of a list its slots, then links them.
template <class Entry> class ISelectableSlotSpawner {
public:
    using List = std::vector<Ref<Entry>>;

    virtual ~ISelectableSlotSpawner() = default;
    virtual void SpawnSlots(const List& list) = 0;
    virtual void AssignNeighbours(const List& list) = 0;
};

/// Two rows, the intros above the outros, a column for each preview.
class ScenePreviewSelectableSlotSpawner : public ISelectableSlotSpawner<ScenePreviewSlot> {
public:
    void SpawnSlots(const List& previewSlots) override;
    void AssignNeighbours(const List& previewSlots) override;

    /// A slot with a button to select, and no frame; nothing for none.
    static void AddSlot(Ref<Component> component);
    /// The slots of the preview's two buttons, each none where it has none.
    static void GetSelectableSlots(Ref<ScenePreviewSlot> previewSlot, Ref<SelectableSlot>& introSlot,
                                   Ref<SelectableSlot>& outroSlot);
    static void AssignNeighbour(Ref<SelectableSlot> intro, Ref<SelectableSlot> outro, Ref<ScenePreviewSlot> previous);
};

/// One column.
class AchievementsSelectableSlotSpawner : public ISelectableSlotSpawner<AchievementsPopupRow> {
public:
    void SpawnSlots(const List& rows) override;
    void AssignNeighbours(const List& rows) override;

    /// A slot that shows the row's own frame; nothing for none.
    static void AddSlot(Ref<AchievementsPopupRow> component);
};

} // namespace qs
