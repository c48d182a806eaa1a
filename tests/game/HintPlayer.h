#pragma once

#include "tests/game/GameTest.h"

#include <optional>

namespace qs {

/// A player who does what the hints say and nothing else: one click at a time, without planning ahead, hunting for the
/// critter or minding the side objective.
struct HintPlayer {
    /// Seconds from a hint to its click. At 0 this is autoplay.
    float reaction = 0;
    /// 0 easy, 1 medium, 2 hard.
    int difficulty = 1;
    std::uint64_t seed = 1;
    /// Ignores the hints, and plays as a `SkilledPlayer`.
    bool skilled = false;
};

struct PlayResult {
    std::string ToString() const;

    /// False when the gameplay was still going on after a quarter of an hour.
    bool finished = false;
    int score = 0;
    int stars = 0;
    /// None for a level without one.
    std::optional<bool> sideObjectiveWon;
    int customers = 0;
    /// Turned away, left waiting for an order, or gone without paying.
    int lostCustomers = 0;
    float seconds = 0;
};

class HintPlayerTest : public GameTest {
protected:
    /// Launches the game afresh, with a new profile, and plays that level's gameplay to its end.
    PlayResult PlayByHints(const std::string& levelId, const HintPlayer& player = {});
};

} // namespace qs
