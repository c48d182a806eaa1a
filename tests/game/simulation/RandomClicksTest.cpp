/*
 * Plays a crowded level by clicking on whatever is there, driven by a seed, and checks that it
 * ends, that guests were served and that nothing stays reserved, locked or at work afterwards. The
 * rows mix tables, boats, the hut, the till and the simple services, so that their visits overlap.
 * The test loop clicks when Maren has run out of targets, now and then also while she is busy, and
 * moves the game on in between.
 */
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "game/input/InputManager.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/operatives/ProgressPoint.h"
#include "game/simulation/targets/OrderTargetBoat.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "tests/game/simulation/FairTest.h"

#include <random>

namespace qs {
namespace {

class RandomClicksTest : public FairTest, public testing::WithParamInterface<int> {
protected:
    static TestLevel CrowdedFair()
    {
        const char* const wave[] = {"ORDER | 1 | Granny Hiker | TABLE | Coffee",
                                    "ORDER | 2 | Fisher | BOAT(key=RedKey) | Coffee",
                                    "ORDER | 1 | Student | TABLE&CLOTHES&CASH(obt=Fill) | any & any & any",
                                    "SIMPLE_SERVICE | 1 | Tourist | Deckchair(dlg,tgt=TABLE)",
                                    "ORDER | 2 | Tourist | Counter | any Pie",
                                    "ORDER | 1 | Hiker Fisher | BOAT(key=BlueKey)",
                                    "SIMPLE_SERVICE | 2 | Student | Shower",
                                    "ORDER | 1 | Granny | CLOTHES | any",
                                    "ORDER | 6 | Fisher Hiker Student | Table2 | Bun"};
        std::string rows = R"(SPAWN | 0 | Berit | Entrance
                              INIT_SC | 0 | Berit | Entrance
                              ORDER | 0 | Berit | Counter(rnw=3) | any
                              ORDER | 0 | Tourist | CASH(fac) | Coffee
                              ORDER | 0 | Student Granny | Table1(rnw) | Bun)";
        // Eight rounds of nine rows make 72, after the five that open the level.
        for (int i = 0; i < 8; ++i) {
            for (const char* row : wave) rows += std::string("\n") + row;
        }
        // The true lets the level end by itself once the crowd is through, which the test waits
        // for.
        TestLevel level = Fair(rows, true);
        level.orders = "Coffee | 4any\nBun | 4any\nCake | any\nWaffle | any\nTea | any\nCoffeeCream | any";
        level.modifiers = "gameplaySpeed@Maren | 10\ngameplaySpeed@Jonas | 6\nworkTime | -0.3";
        // However it goes, an outro follows in which time runs on.
        level.stars = {0, 1, 2};
        level.outro = "#event | #delay\nENDLEVEL | 600";
        level.critter = "Crab1 | x";
        return level;
    }

    /// On anything that can be clicked, bubbles too; now and then it throws something away instead.
    void ClickAtRandom()
    {
        std::vector<Ref<SceneObject>> things;
        for (const Ref<Collider>& collider : FindAll<Collider>()) {
            if (collider->IsEnabled()) things.push_back(collider->Object());
        }
        for (const Ref<Bubble>& bubble : FindAll<Bubble>()) things.push_back(bubble->Object());
        M::IN()->CallMouseEvent(things[Roll(Count(things))], ActionButtonEventType::ButtonUp);

        bool flying = false;
        // One roll in three, and just with a full tray, so place 0 holds a real item and not a
        // ghost. The roll comes first and is used up whether or not the tray is full.
        if (Roll(3) == 0 && !Maren()->HasRoom()) Maren()->RemoveInventoryItem(Maren()->GetGhostItem(0, flying));
    }

    // Gives 0 to count - 1, so count must be above zero. A plain remainder gives the same result
    // with any standard library, which the standard distributions do not promise.
    int Roll(int count) { return static_cast<int>(dice() % static_cast<unsigned>(count)); }

    // Kept apart from the game's own Random, so that choosing clicks does not shift what the game
    // draws.
    std::mt19937 dice{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomClicksTest, NeitherFaultsNorStalls)
{
    // Seeded before Begin, so that whatever is drawn while the level starts is repeatable too.
    Random::Seed(GetParam());
    Begin(CrowdedFair());
    Get<ProgressPoint>("Sandcastle")->Show(true);
    int served = 0;
    M::EM()->OrderComplete.Add([&](Ref<Order>, bool success) { served += success; });

    // Mostly at the pace at which the work gets done, so that clicks still meet the crowd they were aimed at.
    const float deadline = Time::Now() + 600;
    int clicks = 0;
    while (M::GM()->IsActive() && Time::Now() < deadline) {
        // The roll happens just when she has something to do, and about one such pass in 200 adds
        // a click to her schedule.
        if (!Maren()->HasyAnyTargetInSchedule() || Roll(200) == 0) {
            ClickAtRandom();
            ++clicks;
        }
        RunFrames();
    }
    EXPECT_FALSE(M::GM()->IsActive()) << "the level never ended";
    // A level that ended early or served hardly anyone would pass the checks on leftovers, so
    // these floors make sure that there was real play.
    EXPECT_GT(clicks, 400);
    EXPECT_GT(served, 5);

    // Time runs on in the outro, so walks and services under way can finish before the search for
    // leftovers.
    RunFor(10s);
    for (const Ref<CustomerTarget>& target : FindAll<CustomerTarget>()) {
        // Berit keeps her place, and whoever still waits for a shower is let go where he stands.
        const bool keepsIt = target->customer && (target->customer->Name() == "Berit" || target->Name() == "Shower");
        EXPECT_TRUE(!target->IsReserved() || keepsIt) << target->Path();
    }
    for (const Ref<OperativeTarget>& target : FindAll<OperativeTarget>()) {
        EXPECT_FALSE(target->IsWorking() || target->IsBlinking()) << target->Path();
    }
    EXPECT_FALSE(Maren()->targetLock || Jonas()->targetLock);
    EXPECT_FALSE(Find<Follower>());
}

// The end of the range is left out, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomClicksTest, testing::Range(1, 6));

} // namespace
} // namespace qs
