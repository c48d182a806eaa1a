#pragma once

#include "game/simulation/operatives/OperativeTarget.h"

#include <array>
#include <set>

namespace qs {

class Critter;
class Customer;
class SideObjective;

enum class BonusType { Critter, AllClean, FullOrder, Combo, QuickService, InARow };

/// The result of a level's gameplay: score, stars, bonuses and the critter. It outlives the location, so that the
/// summary and the map can read the last result.
class GameplayManager : public Component {
public:
    using BonusType = qs::BonusType;

    // Indices into `CoinsEarned`.
    static constexpr int STAR_1_DIAMOND_INDEX = 0, STAR_2_DIAMOND_INDEX = 1, STAR_3_DIAMOND_INDEX = 2;
    static constexpr int CRITTER_DIAMOND_INDEX = 3, SIDE_OBJECTIVE_DIAMOND_INDEX = 4;

    /// At the start of a level.
    void Init();
    void Clear();
    /// At the start of its gameplay timeline.
    void Activate();
    /// At the end of that, which hands the result to the profile.
    void FinishGameplay(const std::string& levelName, bool wasInterrupted);
    void SetAsInterrupted() { interrupted = true; }
    void SwitchVFX(bool value) { useVFX = value; }
    /// Time for the last effects to play out before the outro.
    float GetGameplayEndDelay() const;

    void AddScore(int amount, Ref<SceneObject> scoreSource, bool showLabel);
    void AddScore(Ref<Customer> customer);
    int GetCustomerValue(Ref<Customer> customer) const;
    void EarnBonus(BonusType bonusType, const std::string& message, int amount, int seriesSize,
                   Ref<SceneObject> bonusSource);

    /// An interaction begins: one of another kind ends the series.
    void CheckInteractionSeries(InteractionType interactionType);
    /// An interaction has been carried through, and counts in the series.
    void CheckSeriesBonus(InteractionType interactionType);
    void SetCleaningFlag() { anythingWasCleaned = true; }

    /// Chooses, by their objects' names, where the critter may appear.
    void CritterSetup(const std::vector<std::string>& names, bool showAtOnce, bool neverHide);
    void CritterSetup(const std::set<std::string>& names, bool showAtOnce, bool neverHide);
    /// The names separated by single spaces.
    void CritterSetup(const std::string& names, bool showAtOnce, bool neverHide);
    void OnCritterClicked();

    bool IsActive() const { return active; }
    bool Interrupted() const { return interrupted; }
    bool CritterFound() const { return critterFound; }
    /// The rewards that this play won for the first time.
    const std::array<bool, 5>& CoinsEarned() const { return coinsEarned; }
    /// The coins that this play added to the profile.
    int CoinsCount() const { return coinsCount; }

    int score = 0;
    int starsReached = 0;
    int star1Treshold = 0, star2Treshold = 0, star3Treshold = 0;
    int currentDifficulty = 0;
    Ref<SideObjective> currentSideObjective;
    std::vector<Ref<Critter>> enabledCritters;
    /// Whether the summary has opened since the level began.
    bool seenSummary = false;
    /// Flying coins and stars, bonus labels and the pause before the outro.
    bool useVFX = true;

private:
    void Update() override;

    void ReadThresholds();
    void MarkNewItems() const;
    void CheckStars();
    void ReachStar();
    void CheckAllClean();
    void CloseSideObjective(bool atOnce);

    bool active = false;
    bool interrupted = false;
    std::array<bool, 5> coinsEarned{};
    int coinsCount = 0;

    InteractionType seriesType = InteractionType::Default;
    int seriesCounter = 0;
    bool anythingWasCleaned = false;

    std::vector<Ref<Critter>> critters;
    Ref<Critter> currentCritter;
    /// Seconds since the critter last came or went.
    float critterTimer = 0;
    bool critterFound = false;
    bool instantShow = false, dontHide = false;
};

} // namespace qs
