#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

class Scrollbar;

/// A popup with a long list, and buttons that scroll it four rows at a time.
class ScrollableListPopup : public Popup {
public:
    static void Describe(Schema<ScrollableListPopup>& schema);

    void OnFirstFrame() override;
    void OnNextButtonTouchEnd();
    void OnPrevButtonTouchEnd();
    /// Enables the buttons that have somewhere to go. Call it after filling the list.
    void UpdateButtons();

    Ref<Scrollbar> scrollbar;
    float scrollTime = 0.8f;
    Ref<Button> nextButton, prevButton;
    Ref<SceneObject> rowTemplate;
    /// How far one row moves the scrollbar.
    float scrollPerRow = 0;

private:
    void ScrollBy(float distance);
    Routine ScrollTo(float target);

    RoutineHandle scrolling;
};

} // namespace qs
