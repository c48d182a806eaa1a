#include "game/ui/popups/ScrollableListPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scrollbar.h"

namespace qs {

namespace {

const Registration<ScrollableListPopup, Popup> registration("ScrollableListPopup");

constexpr float rowsPerPress = 4;

} // namespace

void ScrollableListPopup::Describe(Schema<ScrollableListPopup>& schema)
{
    schema.Field("scrollbar", &ScrollableListPopup::scrollbar)
        .Field("scrollTime", &ScrollableListPopup::scrollTime)
        .Field("nextButton", &ScrollableListPopup::nextButton)
        .Field("prevButton", &ScrollableListPopup::prevButton)
        .Field("rowTemplate", &ScrollableListPopup::rowTemplate);
}

void ScrollableListPopup::OnFirstFrame()
{
    Popup::OnFirstFrame();
    // A list that is only ever dragged has no buttons.
    if (!nextButton || !prevButton) return;
    nextButton->onClick.Add(this, &ScrollableListPopup::OnNextButtonTouchEnd);
    prevButton->onClick.Add(this, &ScrollableListPopup::OnPrevButtonTouchEnd);
    // The player may also drag the list or turn the wheel.
    scrollbar->onValueChanged.Add(this, [this] {
        if (!scrolling.IsRunning()) UpdateButtons();
    });
}

void ScrollableListPopup::OnNextButtonTouchEnd() { ScrollBy(-rowsPerPress * scrollPerRow); }

void ScrollableListPopup::OnPrevButtonTouchEnd() { ScrollBy(rowsPerPress * scrollPerRow); }

void ScrollableListPopup::UpdateButtons()
{
    nextButton->SetInteractable(scrollbar->Value() > 0);
    prevButton->SetInteractable(scrollbar->Value() < 1);
}

void ScrollableListPopup::ScrollBy(float distance)
{
    nextButton->SetInteractable(false);
    prevButton->SetInteractable(false);
    scrolling.Stop();
    scrolling = StartRoutine(ScrollTo(Clamp01(scrollbar->Value() + distance)));
}

Routine ScrollableListPopup::ScrollTo(float target)
{
    const float start = scrollbar->Value();
    // Real time: the popup mostly has the game paused, and in game time the list would stand still, its buttons dead.
    for (float elapsed = 0; start != target && elapsed < scrollTime;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        scrollbar->SetValue(Lerp(start, target, elapsed / scrollTime));
    }
    scrollbar->SetValue(target);
    UpdateButtons();
}

} // namespace qs
