/*
 * Draws one inventory slot and lets a press throw its item away after a short delay. Refresh
 * stores the item and the ghost flag, which the press handler reads to decide whether there is
 * anything to remove. An accepted press starts a routine that shows the cancel mark, waits, then
 * takes the item from the carrier and reports it as wasted. The routine leaves the slot's picture
 * alone; that changes on a later Refresh.
 */
#include "game/ui/hud/ItemView.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/input/InputManager.h"
#include "game/level/LevelManager.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/production/Item.h"
#include "game/ui/controls/Button.h"

namespace qs {

namespace {

const Registration<ItemView> registration("ItemView");

constexpr float ghostAlpha = 0.5f;
constexpr float throwAwayTime = 0.75f;
constexpr float cancelMarkPunch = 1.5f;

} // namespace

void ItemView::Describe(Schema<ItemView>& schema) { schema.Field("cancelMark", &ItemView::cancelMark); }

void ItemView::OnFirstFrame()
{
    Ref<Button> button = GetComponent<Button>();
    if (!button) button = Object()->AddComponent<Root::Button>();
    button->onClick.Add(this, &ItemView::RemoveInventoryItem);
    Clear();
}

void ItemView::Refresh(Ref<Item> it, bool ghost)
{
    currentItem = it;
    isGhost = ghost;
    const Asset<Picture> picture = it ? it->GetInventorySprite() : nullptr;
    if (!picture) {
        // The member is emptied as the object goes, so the next item with a picture gets a new
        // image.
        if (itemImage) Destroy(std::exchange(itemImage, {})->Object());
        return;
    }
    if (!itemImage) itemImage = MakeItemImage();
    if (itemImage->GetPicture() != picture) itemImage->SetPicture(picture);
    itemImage->SetAlpha(ghost ? ghostAlpha : 1);
}

Ref<Image> ItemView::MakeItemImage() const
{
    // Not named after the item: scripts look for the station by that name.
    const Ref<SceneObject> holder = SceneObject::Create("Icon", Object());
    RectTransform::Of(holder)->Stretch();
    const Ref<Image> image = holder->AddComponent<Image>();
    image->SetPreserveAspect(true);
    image->SetType(Image::Type::Simple);
    return image;
}

void ItemView::RemoveInventoryItem()
{
    // Presses during the wait are dropped, so one item does not get two removals running.
    if (!currentItem || isGhost || removing.IsRunning()) return;
    if (M::IN()->TutorialBlockActive()) M::IN()->OnDeleteItemAttempt();
    else removing = StartRoutine(RemoveItem());
}

Routine ItemView::RemoveItem()
{
    // Served meanwhile, it leaves its slot to the next item, which was not the one pressed.
    const Ref<Item> pressed = currentItem;
    const Ref<SceneObject> mark = cancelMark->Object();
    mark->SetAsLastSibling();
    mark->SetActive(true);
    DoPulse(mark, throwAwayTime);
    co_await Seconds(throwAwayTime);

    Clear();
    const Ref<Operative> carrier = M::LM()->operatives.front();
    // The item may have left the inventory during the wait, and then nothing is removed or
    // reported as wasted.
    if (!pressed || !carrier || !carrier->HasInventoryItem(pressed)) co_return;
    carrier->RemoveInventoryItem(pressed);
    M::EM()->OnItemWasted(pressed);
}

void ItemView::DoPulse(Ref<SceneObject> object, float time)
{
    // A punch cut off midway can leave an odd scale, so it goes back to 1 before the next one
    // starts.
    Tween::Stop(object);
    object->SetLocalScale(1);
    Tween::PunchScale(object, Vec2(cancelMarkPunch), time);
}

void ItemView::Clear() { cancelMark->Object()->SetActive(false); }

} // namespace qs
