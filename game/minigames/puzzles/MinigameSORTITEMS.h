#pragma once

#include "game/minigames/MinigamePopup.h"

namespace qs {

/// A puzzle of items to be clicked in the order of their list. Each glides to its slot, and one that arrives out of
/// turn sends them all back.
class MinigameSORTITEMS : public MinigamePopup {
public:
    static void Describe(Schema<MinigameSORTITEMS>& schema);

    void OnInit(const Names& actors, const std::string& animationName, const std::string& rowText) override;
    void OnButtonUp(Ref<MinigameElementButton> item) override;

    /// An item has arrived at its slot.
    void CheckButtons();
    /// An item is back at its start.
    void OnItemReset() { inputLocked = false; }
    void LockInput(bool locked) { inputLocked = locked; }

    std::vector<Ref<MinigameElementButton>> elementButtons;
    /// One for each item.
    std::vector<Ref<SceneObject>> slots;

private:
    struct Element {
        Ref<MinigameElementButton> button;
        Vec3 originPosition{0}, targetPosition{0};
        bool placed = false;
    };

    void LayOut();
    void ResetGame();
    void Glide(const Element& element, Vec3 destination, void (MinigameSORTITEMS::*onArrival)());

    std::vector<Element> elements;
    bool inputLocked = false;
};

} // namespace qs
