/*
 * Plays one level from a fresh launch to the end of its gameplay and sums up how it went.
 * PlayByHints sets up the run, then polls until the gameplay is no longer active. The same poll
 * looks for customers and, for a skilled player, makes the clicks. Event handlers and the poll
 * fill the same two sets, from which the result takes its counts.
 */
#include "tests/game/HintPlayer.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "game/core/EventManager.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/objectives/HintManager.h"
#include "game/objectives/SideObjective.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "tests/game/SkilledPlayer.h"

#include <fmt/format.h>
#include <set>

namespace qs {

namespace {

// These are sets, so a customer who is found lost in more than one way counts once. The two events
// only report timeouts and ended orders; everyone else has to be seen by LookRound while still in
// the scene.
class CustomerCount : public Referent {
public:
    CustomerCount()
    {
        M::EM()->CustomerTimeout.Add(this, [this](Ref<OrderTarget>, Ref<Customer> customer) { lost.insert(customer); });
        M::EM()->OrderComplete.Add(this, [this](Ref<Order> order, bool served) {
            if (!served) lost.insert(order->customer);
        });
    }

    void LookRound()
    {
        for (const Ref<Customer> customer : FindAll<Customer>()) {
            all.insert(customer);
            if (customer->nextAction == Customer::Action::ForcedLeave) lost.insert(customer);
        }
    }

    std::set<Ref<Customer>> all, lost;
};

} // namespace

std::string PlayResult::ToString() const
{
    const char* objective = !sideObjectiveWon ? "none" : *sideObjectiveWon ? "won" : "lost";
    return fmt::format("score {:5}  stars {}  objective {:4}  lost {:2} of {:2} customers  {:3.0f} s{}", score, stars,
                       objective, lostCustomers, customers, seconds, finished ? "" : "  UNFINISHED");
}

PlayResult HintPlayerTest::PlayByHints(const std::string& levelId, const HintPlayer& player)
{
    // Stored preferences go before the restart, so that the new run starts without them. The
    // difficulty belongs to the player profile and is set once Boot is through.
    Preferences::DeleteAll();
    Restart(player.seed);
    Boot();
    M::PP()->SetCurrentDifficulty(player.difficulty);
    M::LM()->targetTimelineType = TimelineType::Gameplay;
    StartLevel(levelId);
    const Ref<GameplayManager> gameplay = M::GM();
    // The empty result has `finished` false, so a level that never gets going fails the caller's
    // check.
    if (!RunUntil([&] { return gameplay->IsActive(); }, 5s)) return {};

    // Not through the toggle, which would skip whatever it finds in its way.
    M::DM()->autoplay = true;
    M::HM()->hintTimeCooldown = 0;
    M::HM()->hintSpawnDelay = player.reaction;
    if (player.skilled) M::HM()->DisableHints();

    SkilledPlayer expert;
    CustomerCount customers;
    const float start = Time::Now();
    const auto isOver = [&] {
        // Looking comes before the test for the end, so that the last poll still counts whoever is
        // there.
        customers.LookRound();
        if (player.skilled) expert.Play();
        return !gameplay->IsActive();
    };
    // Running into the limit and being interrupted both count as unfinished; score and stars are
    // reported all the same.
    const bool finished = RunUntil(isOver, 900s) && !gameplay->Interrupted();

    const Ref<SideObjective> objective = gameplay->currentSideObjective;
    return {.finished = finished,
            .score = gameplay->score,
            .stars = gameplay->starsReached,
            .sideObjectiveWon = objective ? std::optional(objective->Success()) : std::nullopt,
            .customers = Count(customers.all),
            .lostCustomers = Count(customers.lost),
            .seconds = Time::Now() - start};
}

} // namespace qs
