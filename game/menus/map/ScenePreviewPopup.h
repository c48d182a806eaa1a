#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

class Picture;
class ScenePreviewSlot;
class ScrollArea;

/// The strip of the story's scenes, from the prologue to the epilogue, from which any that has been seen can be watched
/// again. It comes back when the scene is over.
class ScenePreviewPopup : public Popup {
public:
    static void Describe(Schema<ScenePreviewPopup>& schema);

    using Popup::Close;
    void Init() override;
    void Open() override;
    void Close() override;

    /// A positive one moves the strip towards its start.
    void SetScrollRectVelocity(float velocity);
    /// A push of at least the scroll buttons' own that carries the strip that far, in its units; to the right when
    /// positive.
    void GlideBy(float distance);
    Ref<ScenePreviewSlot> GetSlotByLevel(const std::string& levelName) const;
    /// The scene being replayed, on which a controller's selection is when the strip comes back.
    void ComeBackTo(Ref<SceneObject> sceneButton) { replayed = sceneButton; }
    /// In the strip's order. They are made at the first opening.
    const std::vector<Ref<ScenePreviewSlot>>& Slots() const { return slots; }

    float scrollSpeed = 2000;

private:
    void ScrollLeft() { SetScrollRectVelocity(scrollSpeed); }
    void ScrollRight() { SetScrollRectVelocity(-scrollSpeed); }
    Routine Refresh();
    void Populate();
    void AddSlot(const std::string& levelName);
    void SelectLatestScene();
    Routine Rewind();

    Ref<SceneObject> slotsParentTransform, contentTransform, slotTemplate;
    Ref<Button> scrollLeftButton, scrollRightButton;

    std::vector<Ref<ScenePreviewSlot>> slots;
    Ref<ScrollArea> scrollRect;
    Ref<SceneObject> replayed;
    bool populated = false;
    /// Held only while it is open.
    std::vector<Asset<Picture>> sceneMiniatures;
};

} // namespace qs
