#pragma once

#include "game/minigames/Minigame.h"

#include <optional>

namespace qs {

class Text;

/// A slider is worked from end to end a number of times, the first time to its maximum.
class MinigameSlide : public Minigame {
public:
    static void Describe(Schema<MinigameSlide>& schema);

    void OnMinigameStart() override;
    void OnSliderMaxValue(Ref<MinigameElementSlider>) override { ReachEnd(true); }
    void OnSliderMinValue(Ref<MinigameElementSlider>) override { ReachEnd(false); }
    /// Finishes when no slide is left to do.
    void CheckCounter();

    int requiredSlides = 1;
    /// Optional. It keeps its authored text until the first slide.
    Ref<Text> counterDisplay;

private:
    void ReachEnd(bool maximum);

    int slidesDone = 0;
    bool previousExtremumIsMax = false;
    std::optional<std::string> authoredCounterText;
};

} // namespace qs
