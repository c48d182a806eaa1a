/*
 * Builds navigation slots on popup entries in two passes. SpawnSlots adds a slot and a selectable
 * to the entries' objects; AssignNeighbours finds those slots again through GetComponent and links
 * them, so it has to come second. Spawning adds new components at every call, so an entry should
 * go through it once.
 */
#include "game/input/navigation/SlotSpawners.h"

#include "game/input/navigation/SelectableControls.h"
#include "game/input/navigation/SelectableSlot.h"
#include "game/menus/achievements/AchievementsPopupRow.h"
#include "game/menus/map/ScenePreviewSlot.h"
#include "game/ui/controls/Button.h"

namespace qs {
namespace {

using Slot = Ref<SelectableSlot>;

template <class Kind> Slot NewSlot(Ref<Component> entry)
{
    const Slot slot = entry->Object()->AddComponent<SelectableSlot>();
    // Named outright, as the selectable joins the object after the slot.
    slot->selectableObjects = {entry->Object()->AddComponent<Kind>()};
    return slot;
}

Slot SlotOn(Ref<Component> entry) { return entry ? entry->GetComponent<SelectableSlot>() : nullptr; }

// Either of the two may be absent.
void LinkDown(Slot upper, Slot lower)
{
    // Both ends are written, so that the way back matches the way there. A missing end writes none
    // into the other, which ends the line at that point.
    if (upper) upper->neighbourS = lower;
    if (lower) lower->neighbourN = upper;
}

void LinkAcross(Slot left, Slot right)
{
    if (left) left->neighbourE = right;
    if (right) right->neighbourW = left;
}

} // namespace

void ScenePreviewSelectableSlotSpawner::SpawnSlots(const List& previewSlots)
{
    for (const Ref<ScenePreviewSlot>& preview : previewSlots) {
        AddSlot(preview->IntroButton());
        AddSlot(preview->OutroButton());
    }
}

void ScenePreviewSelectableSlotSpawner::AddSlot(Ref<Component> component)
{
    if (component) NewSlot<SelectableButton>(component);
}

void ScenePreviewSelectableSlotSpawner::GetSelectableSlots(Ref<ScenePreviewSlot> previewSlot, Slot& introSlot,
                                                           Slot& outroSlot)
{
    introSlot = outroSlot = nullptr;
    if (!previewSlot) return;
    introSlot = SlotOn(previewSlot->IntroButton());
    outroSlot = SlotOn(previewSlot->OutroButton());
}

void ScenePreviewSelectableSlotSpawner::AssignNeighbours(const List& previewSlots)
{
    Ref<ScenePreviewSlot> previous;
    for (const Ref<ScenePreviewSlot>& preview : previewSlots) {
        Slot intro, outro;
        GetSelectableSlots(preview, intro, outro);
        // The exchange passes on the preview before this one and stores this one for the next
        // round: for A and B the calls receive none, then A.
        AssignNeighbour(intro, outro, std::exchange(previous, preview));
    }
}

void ScenePreviewSelectableSlotSpawner::AssignNeighbour(Slot intro, Slot outro, Ref<ScenePreviewSlot> previous)
{
    Slot previousIntro, previousOutro;
    GetSelectableSlots(previous, previousIntro, previousOutro);
    LinkDown(intro, outro);
    LinkAcross(previousIntro, intro);
    LinkAcross(previousOutro, outro);
}

void AchievementsSelectableSlotSpawner::SpawnSlots(const List& rows)
{
    for (const Ref<AchievementsPopupRow>& row : rows) AddSlot(row);
}

void AchievementsSelectableSlotSpawner::AddSlot(Ref<AchievementsPopupRow> component)
{
    // A slot with its own frame is passed over by SelectionFrame, so the two do not show together.
    if (component) NewSlot<SelectableObject>(component)->selectionFrame = component->selectionFrame;
}

void AchievementsSelectableSlotSpawner::AssignNeighbours(const List& rows)
{
    // Three rows make two links; an empty list or a single row makes none.
    for (std::size_t i = 1; i < rows.size(); ++i) LinkDown(SlotOn(rows[i - 1]), SlotOn(rows[i]));
}

} // namespace qs
