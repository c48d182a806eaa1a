#include "game/input/navigation/SlotSpawners.h"

#include "game/input/navigation/SelectableControls.h"
#include "game/input/navigation/SelectableSlot.h"
#include "game/menus/achievements/AchievementsPopupRow.h"
#include "game/menus/map/ScenePreviewSlot.h"
#include "game/ui/controls/Button.h"

namespace qs {
namespace {

using Slot = Ref<SelectableSlot>;

template <class Kind> Slot AddSlot(Ref<Component> entry)
{
    if (!entry) return nullptr;
    const Slot slot = entry->Object()->AddComponent<SelectableSlot>();
    slot->selectableObjects = {entry->Object()->AddComponent<Kind>()};
    return slot;
}

Slot SlotOn(Ref<Component> entry) { return entry ? entry->GetComponent<SelectableSlot>() : nullptr; }

// Either of the two may be absent.
void LinkDown(Slot upper, Slot lower)
{
    if (upper) upper->neighbourS = lower;
    if (lower) lower->neighbourN = upper;
}

void LinkAcross(Slot left, Slot right)
{
    if (left) left->neighbourE = right;
    if (right) right->neighbourW = left;
}

} // namespace

void ScenePreviewSelectableSlotSpawner::SpawnSlots(const Previews& previews)
{
    for (const Ref<ScenePreviewSlot>& preview : previews) {
        AddSlot<SelectableButton>(preview->IntroButton());
        AddSlot<SelectableButton>(preview->OutroButton());
    }
}

void ScenePreviewSelectableSlotSpawner::AssignNeighbours(const Previews& previews)
{
    Slot previousIntro, previousOutro;
    for (const Ref<ScenePreviewSlot>& preview : previews) {
        const Slot intro = SlotOn(preview->IntroButton()), outro = SlotOn(preview->OutroButton());
        LinkDown(intro, outro);
        LinkAcross(std::exchange(previousIntro, intro), intro);
        LinkAcross(std::exchange(previousOutro, outro), outro);
    }
}

void AchievementsSelectableSlotSpawner::SpawnSlots(const Rows& rows)
{
    for (const Ref<AchievementsPopupRow>& row : rows) {
        if (const Slot slot = AddSlot<SelectableObject>(row)) slot->selectionFrame = row->selectionFrame;
    }
}

void AchievementsSelectableSlotSpawner::AssignNeighbours(const Rows& rows)
{
    for (std::size_t i = 1; i < rows.size(); ++i) LinkDown(SlotOn(rows[i - 1]), SlotOn(rows[i]));
}

} // namespace qs
