/*
 * Counts the times a slider reaches the end opposite to the last one, shows how many are left and
 * finishes at the required number.
 */
#include "game/minigames/action/MinigameSlide.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace qs {
namespace {
const Registration<MinigameSlide, Minigame> registration("MinigameSlide");
}

void MinigameSlide::Describe(Schema<MinigameSlide>& schema)
{
    schema.Field("requiredSlides", &MinigameSlide::requiredSlides)
        .Field("counterDisplay", &MinigameSlide::counterDisplay)
        .Operation("CheckCounter", &MinigameSlide::CheckCounter);
}

void MinigameSlide::OnMinigameStart()
{
    Minigame::OnMinigameStart();
    slidesDone = 0;
    previousExtremumIsMax = false;
    if (!counterDisplay) return;
    // Kept once, since ReachEnd overwrites the label and a later start must restore it.
    if (!authoredCounterText) authoredCounterText = counterDisplay->GetText();
    counterDisplay->SetText(*authoredCounterText);
}

void MinigameSlide::ReachEnd(bool maximum)
{
    // The same end reported twice counts once, and a minimum before the first maximum does not
    // count. Three slides are maximum, minimum, maximum, and the label shows "x 2" after the
    // first.
    if (std::exchange(previousExtremumIsMax, maximum) == maximum) return;
    ++slidesDone;
    if (counterDisplay) counterDisplay->SetText("x " + std::to_string(requiredSlides - slidesDone));
    CheckCounter();
}

void MinigameSlide::CheckCounter()
{
    if (slidesDone >= requiredSlides) OnMinigameFinish();
}

} // namespace qs
