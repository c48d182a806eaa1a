#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Image;
class Item;

/// One slot of the inventory. Pressing it throws its item away.
class ItemView : public Component {
public:
    static void Describe(Schema<ItemView>& schema);

    /// Shows an item or nothing. A ghost is not in the inventory yet, and is drawn faintly.
    void Refresh(Ref<Item> it, bool ghost);
    void RemoveInventoryItem();
    /// Punches the object's scale up by half and back over that many seconds.
    void DoPulse(Ref<SceneObject> object, float time);
    void Clear();

    Ref<Item> CurrentItem() const { return currentItem; }
    bool IsGhost() const { return isGhost; }

private:
    void OnFirstFrame() override;
    void OnDisabled() override { Clear(); }
    Routine RemoveItem();
    Ref<Image> MakeItemImage() const;

    Ref<Image> cancelMark;
    Ref<Image> itemImage;
    Ref<Item> currentItem;
    bool isGhost = false;
    RoutineHandle removing;
};

} // namespace qs
