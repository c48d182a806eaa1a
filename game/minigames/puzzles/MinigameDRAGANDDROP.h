#pragma once

#include "game/minigames/MinigamePopup.h"

namespace qs {

class ClickCallback;

/// A puzzle in which each element is dragged to the slot of the same index; elements beyond the slots are decoys.
/// A click target on the puzzle's own object covers the board, and keeps hold of an element that the pointer outruns.
class MinigameDRAGANDDROP : public MinigamePopup {
public:
    /// Which elements go back to their start after a wrong drop.
    enum class ResetPositionMode { None, ElementsWithoutSlots, ElementsWithSlots, AllAlements };
    enum class VictoryCondition { PlaceAllElements, FillAllSlots };
    /// Whether an element's pivot jumps to the pointer, or the element is held where it was taken.
    enum class DragType { Pivot, Offset };

    static void Describe(Schema<MinigameDRAGANDDROP>& schema);

    void OnInit(const Names& actors, const std::string& animationName, const std::string& rowText) override;
    void OnButtonDown(Ref<MinigameElementButton> button) override;
    void OnButtonHold(Ref<MinigameElementButton> button) override;
    void OnButtonUp(Ref<MinigameElementButton>) override { Drop(); }

    // For a scene to bind to `onFailedAttempt`.
    void HideActiveElement(Ref<SceneObject> object) { object->SetActive(false); }
    void ShowActiveElementWithDelay(Ref<SceneObject> object) { StartRoutine(ShowLater(object)); }

    std::vector<Ref<MinigameElementButton>> elementButtons;
    /// Each may have the children "ElementPivot", where its element comes to rest, and "Highlight".
    std::vector<Ref<SceneObject>> slots;
    float acceptanceAreaRadius = 0.1f;
    float failedAttemptDelay = 1;
    float successDelay = 1;
    float originalScale = 1, upScale = 1;
    /// Kept between a dragged element and the edge of the popup.
    float padding = 0.1f;
    /// Between two loose elements, in the order they were last taken.
    float zShift = -0.01f;
    ResetPositionMode resetPositionMode = ResetPositionMode::None;
    VictoryCondition victoryCondition = VictoryCondition::PlaceAllElements;
    DragType dragType = DragType::Pivot;
    /// An element was dropped on another's slot. It carries the element's path, by which a listener receives the
    /// object.
    Signal<std::string> onFailedAttempt;

private:
    struct Slot {
        Ref<SceneObject> slotGO, elementPivot, highlightGO;
        bool filled = false;

        void Highlight(bool on) const;
        Vec3 RestingPlace() const;
    };

    struct Element {
        Ref<MinigameElementButton> button;
        Ref<SceneObject> object;
        Vec3 originPosition{0};
        /// Null for a decoy.
        Slot* slot = nullptr;
        bool placed = false;
    };

    void ListenToArea();
    void LayOut();
    /// The one being dragged, which is always the last.
    Element* ActiveElement() { return dragging ? &elements.back() : nullptr; }
    Slot* MatchingSlot(const Element& element);

    void DragTo(Vec2 pointer);
    void ShowHover(const Element& element);
    void Drop();
    bool ReturnsToOrigin(const Element& element) const;
    bool IsWon() const;
    Routine ShowLater(Ref<SceneObject> object);

    Ref<ClickCallback> areaClickCallback;
    std::vector<Slot> slotStates;
    /// The one taken last is at the end.
    std::vector<Element> elements;
    bool dragging = false;
    Vec2 previousMousePosition{0};
};

} // namespace qs
