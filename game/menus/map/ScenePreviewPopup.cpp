/*
 * Builds a horizontal strip of level slots and gives them their miniatures each time it opens.
 * Open hides the strip and starts Refresh, which makes the slots the first time, waits for the
 * pictures, updates the slots and shows the strip; Rewind then waits a frame and sets the position
 * and selection. Close drops the pictures, so the next opening loads them again. ComeBackTo leaves
 * a scene button that the next SelectLatestScene uses up.
 */
#include "game/menus/map/ScenePreviewPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/ScrollArea.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/input/InputManager.h"
#include "game/input/navigation/SelectableMap.h"
#include "game/input/navigation/SlotSpawners.h"
#include "game/menus/map/MapLevels.h"
#include "game/menus/map/ScenePreviewSlot.h"
#include "game/ui/controls/Button.h"

namespace qs {

namespace {
const Registration<ScenePreviewPopup, Popup> registration("ScenePreviewPopup");
}

void ScenePreviewPopup::Describe(Schema<ScenePreviewPopup>& schema)
{
    schema.Field("slotsParentTransform", &ScenePreviewPopup::slotsParentTransform)
        .Field("contentTransform", &ScenePreviewPopup::contentTransform)
        .Field("slotTemplate", &ScenePreviewPopup::slotTemplate)
        .Field("scrollLeftButton", &ScenePreviewPopup::scrollLeftButton)
        .Field("scrollRightButton", &ScenePreviewPopup::scrollRightButton)
        .Field("scrollSpeed", &ScenePreviewPopup::scrollSpeed);
}

void ScenePreviewPopup::Init()
{
    Popup::Init();
    scrollRect = FindInChildren<ScrollArea>(Include::Inactive);
    scrollLeftButton->onClick.AddOnce(this, &ScenePreviewPopup::ScrollLeft);
    scrollRightButton->onClick.AddOnce(this, &ScenePreviewPopup::ScrollRight);
}

void ScenePreviewPopup::Open()
{
    contentTransform->SetActive(false);
    Popup::Open();
    StartRoutine(Refresh());
}

void ScenePreviewPopup::Close()
{
    // The popup's own list is emptied before the bundle that the pictures come from is unloaded.
    sceneMiniatures.clear();
    M::MM()->UnloadLevelMiniaturesAssetBundle();
    Popup::Close();
}

Routine ScenePreviewPopup::Refresh()
{
    // The exchange returns the old flag: false the first time, so Populate runs, and true from
    // then on.
    if (!std::exchange(populated, true)) Populate();
    const MainManager::PicturesSetter keep = [this](const auto& pictures) { sceneMiniatures = pictures; };
    co_await M::MM()->LoadLevelMiniatures(keep);
    for (const Ref<ScenePreviewSlot>& slot : slots) slot->UpdateState(sceneMiniatures);
    contentTransform->SetActive(true);
    StartRoutine(Rewind());
}

void ScenePreviewPopup::Populate()
{
    AddSlot(ScenePreviewSlot::prologue);
    for (const auto& [level, record] : M::PP()->GetLevels()) AddSlot(level);
    AddSlot(ScenePreviewSlot::epilogue);
    ScenePreviewSelectableSlotSpawner spawner;
    spawner.SpawnSlots(slots);
    spawner.AssignNeighbours(slots);
}

void ScenePreviewPopup::AddSlot(const std::string& levelName)
{
    // A level without a row gets no slot. ScenePreviewSlot::ShowScene looks the row up with no
    // test of its own and relies on this.
    if (!FindLevelRow(levelName)) return;
    slots.push_back(Instantiate(slotTemplate, slotsParentTransform)->GetComponent<ScenePreviewSlot>());
    slots.back()->Init(levelName);
}

Routine ScenePreviewPopup::Rewind()
{
    // The strip has its length only when it has been laid out.
    co_await NextFrame();
    scrollRect->StopMovement();
    scrollRect->SetNormalizedPosition(horizontalAxis, 0);
    SelectLatestScene();
}

void ScenePreviewPopup::SelectLatestScene()
{
    // The exchange uses the replayed scene up, so an opening that follows no replay goes by the
    // previous level instead.
    const Ref<SceneObject> scene = std::exchange(replayed, nullptr);
    const Ref<ScenePreviewSlot> latest =
        scene ? scene->FindInParents<ScenePreviewSlot>()
              : GetSlotByLevel(PlayerProfile::GetPreviousLevel(M::PP()->GetCurrentLevel()));
    // The previous level may have no slot, and then the strip stays at its start.
    if (!FindInChildren<SelectableMap>() || !latest) return;
    MoveSelectionTo(scene ? scene : latest->IntroButton()->Object());
    if (!M::IN()->IsControllerInUse()) return;
    // With five slots, the third has index 2 out of a highest 4, which puts the strip at 0.5.
    const float place =
        InverseLerp(0, static_cast<float>(Count(slots) - 1), static_cast<float>(IndexOf(slots, latest)));
    scrollRect->SetNormalizedPosition(horizontalAxis, place);
}

void ScenePreviewPopup::SetScrollRectVelocity(float velocity) { scrollRect->SetVelocity({velocity, 0}); }

void ScenePreviewPopup::GlideBy(float distance)
{
    // With the default scrollSpeed, a glide that needs 500 still gets 2000, and one that needs
    // 3000 gets 3000. The sign is put back from the distance afterwards.
    const float speed = std::max(scrollSpeed, std::abs(scrollRect->SpeedToGlide(distance)));
    SetScrollRectVelocity(distance < 0 ? -speed : speed);
}

Ref<ScenePreviewSlot> ScenePreviewPopup::GetSlotByLevel(const std::string& levelName) const
{
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return slot->LevelName() == levelName; });
    return found == slots.end() ? nullptr : *found;
}

} // namespace qs
