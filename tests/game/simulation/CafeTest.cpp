#include "engine/base/Strings.h"
#include "game/level/Timeline.h"
#include "game/simulation/production/ItemCooker.h"
#include "tests/game/simulation/FairTest.h"

namespace qs {
namespace {

using Step = Customer::Action;

/// The parameter is the step of an input script that works the game: with a mouse or with a finger.
class CafeTest : public FairTest, public testing::WithParamInterface<const char*> {
protected:
    void PointAt(std::string_view names)
    {
        for (const std::string& name : SplitWords(names)) ASSERT_TRUE(Play(GetParam() + (" " + name)));
        Work("");
    }
};

TEST_P(CafeTest, EveryStationAndPlaceCanBeReachedAndUsed)
{
    TestLevel level = Fair(R"(ORDER | 0 | Granny Hiker | Table1 | Coffee Cake
                              ORDER | 0 | Fisher | Table2 | Tea
                              ORDER | 0 | Student Tourist | Table3 | WaffleBerries
                              ORDER | 0 | Tourist | Table4 | Bun
                              ORDER | 0 | Berit | Counter | CoffeeCream)");
    level.location = "1_cafe";
    level.modifiers = "satisfactionDropSpeed | -0.06";
    Begin(level);
    int paid = 0;
    M::EM()->CustomerPaid.Add([&] { ++paid; });

    PointAt("Coffee Tea Cake Bun WaffleIron");
    Await("Tourist", Step::Order);
    PointAt("Table1 Table2 Table4");
    ASSERT_EQ(Get<ItemCooker>("WaffleIron")->currentSate, CookerState::Done);
    PointAt("WaffleIron Berries Cream Coffee");
    EXPECT_EQ(Tray(), "WaffleBerries CoffeeCream");
    PointAt("Table3 Counter");

    RunFor(12s);
    PointAt("PayLine2 Register Register");
    EXPECT_EQ(paid, 5);
    PointAt("Table1 Table2 Table3 Table4");
    for (const Ref<OrderTarget>& place : FindAll<OrderTarget>()) {
        EXPECT_FALSE(place->isDirty || place->IsReserved()) << place->Name();
    }
}

// In the wait between the day's end and its outro, even after a pause, Maren takes no more orders: they would walk her
// out of her place in the story.
TEST_P(CafeTest, StationsTakeNoOrdersOnceTheDayIsOver)
{
    TestLevel level = Fair("ENDLEVEL | 1", true);
    level.location = "1_cafe";
    level.outro = "#event | #delay | #duration | #actor | #place | #arg\nTEXT | 3";
    Begin(level);
    M::GM()->score = 1000;
    ASSERT_TRUE(RunUntil([] { return !M::GM()->IsActive(); }, 5s));
    M::LM()->PauseGame(false);
    M::LM()->PauseGame(true);
    ASSERT_TRUE(Play(GetParam() + std::string(" Coffee")));
    ASSERT_TRUE(
        RunUntil([] { return M::LM()->currentTimeline && M::LM()->currentTimeline->type == TimelineType::Outro; }, 5s));
    RunFor(2s);
    EXPECT_EQ(Tray(), "");
    EXPECT_FALSE(Maren()->IsBusy());
}

INSTANTIATE_TEST_SUITE_P(Pointers, CafeTest, testing::Values("click", "tap"));

} // namespace
} // namespace qs
