/*
 * Plays short scripted levels at the fair and checks the points, bonuses, stars and coins that
 * come out, along with the clickable critter and hidden objects. Balance values are set before
 * Begin starts the level; Await then returns a guest at a given step and Work carries out the
 * named clicks. Tests that look at bonuses subscribe after Begin through the shared fixture.
 */
#include "game/data/BalanceManager.h"
#include "game/data/PlayerProfile.h"
#include "game/simulation/scoring/Critter.h"
#include "game/simulation/scoring/HiddenObject.h"
#include "tests/game/simulation/FairTest.h"

namespace qs {
namespace {

using Step = Customer::Action;
using testing::ElementsAre;

class ScoringTest : public FairTest {
protected:
    /// From now on, notes each bonus with its amount.
    void NoteBonuses()
    {
        // ScoreAdded has to be raised ahead of its BonusEarned, since the second handler reads the
        // amount the first one stored; otherwise a bonus would be noted with the previous amount.
        M::EM()->ScoreAdded.Add([this](int amount) { lastAmount = amount; });
        M::EM()->BonusEarned.Add(
            [this](BonusType type, int) { bonuses.push_back(EnumName(type) + " " + std::to_string(lastAmount)); });
    }

    std::vector<std::string> bonuses;
    int lastAmount = 0;
};

TEST_F(ScoringTest, ACustomersValueIsExactInSinglePrecision)
{
    Set("BalanceManager.scorePerItem=10");
    Set("BalanceManager.scorePerHeart=20");
    Set("BalanceManager.orderSequenceScoreMultiplierIncrement=0.5");
    // The & splits the visit into two orders: 3 items at 10, then 1 item at 10 * 1.5, so the items
    // give 45. Hearts count in half steps: 4.3 becomes 4.5, and 45 + 4.5 * 20 = 135, while 2.9
    // becomes 3 and gives 105.
    Begin("ORDER | 0 | Granny | TABLE | Coffee Cake Cake & Coffee");
    const Ref<Customer> granny = Await("Granny", Step::Think);

    for (const auto& [satisfaction, value] : {std::pair(4.3f, 135), {5.0f, 145}, {2.9f, 105}, {0.0f, 45}}) {
        granny->SetSatisfaction(satisfaction);
        EXPECT_EQ(M::GM()->GetCustomerValue(granny), value) << satisfaction;
    }
}

TEST_F(ScoringTest, AFullOrderAddsAHeartOnlyToAFullOne)
{
    Begin("ORDER | 0 | Granny | Table1 | Coffee Bun\nORDER | 0 | Fisher | Table2 | Coffee Bun");
    Work("Coffee Coffee Bun Bun");
    // 3.8 gains a whole heart but 3.5 gains just half a one. Satisfaction is set right before the
    // serving click, so earlier waiting cannot blur the figures.
    for (const auto& [name, before, after] : {std::tuple("Granny", 3.8f, 4.8f), {"Fisher", 3.5f, 4.0f}}) {
        const Ref<Customer> guest = Await(name, Step::Order);
        guest->SetSatisfaction(before);
        Work(guest->orderTarget->Name());
        EXPECT_FLOAT_EQ(guest->satisfaction, after);
    }
}

TEST_F(ScoringTest, ServiceEarnsItsBonusesAndOneVisitToTheRegisterACombo)
{
    Set("BalanceManager.quickServiceTime=6");
    Begin(R"(ORDER | 0 | Granny | Line1 | Coffee Cake
             ORDER | 0 | Fisher | Counter | Coffee
             ORDER | 0 | Student | Table2 | Coffee)");
    NoteBonuses();
    Work("Coffee Coffee Coffee Cake");
    Await("Student", Step::Order);
    Work("Line1 Counter");
    // Granny's two items come in one visit and earn FullOrder. Fisher's single item does not, but
    // his serving directly follows hers and counts as in a row.
    EXPECT_THAT(bonuses, ElementsAre("FullOrder 15", "QuickService 15", "InARow 10", "QuickService 15"));

    bonuses.clear();
    RunFor(6s);
    Work("Bun Table2");
    EXPECT_THAT(bonuses, ElementsAre()) << "too late, and the bun broke the series";

    ASSERT_TRUE(RunUntil([] { return Guest("Student")->currentTarget->Name() == "PayQueue"; }));
    Work("Register");
    // Three guests have been served by now; paying in one visit gives two combos, the second worth
    // twice the first.
    EXPECT_THAT(bonuses, ElementsAre("Combo 10", "Combo 20"));
}

TEST_F(ScoringTest, APaymentThatTakesNoTimeIsTakenOnce)
{
    Set("BalanceConfig.checkoutTime=0");
    Begin("ORDER | 0 | Granny | CASH");
    const int value = M::GM()->GetCustomerValue(Await("Granny", Step::Checkout));
    Work("Register");
    EXPECT_NEAR(M::GM()->score, value, 1);
}

TEST_F(ScoringTest, StarsComeInOrderAndTheResultGoesToTheProfile)
{
    Begin(Fair("ENDLEVEL | 8", true));
    NoteBonuses();
    std::vector<int> stars;
    M::EM()->StarReached.Add([&](int count) { stars.push_back(count); });
    // One addition that passes two thresholds must raise a star event for each, lowest first. The
    // third star comes only after the table has been cleaned.
    M::GM()->AddScore(250, {}, false);
    EXPECT_THAT(stars, ElementsAre(1, 2));

    Get<OrderTarget>("Table1")->SetDirty(true);
    Click("Table1");
    ASSERT_TRUE(RunUntil([] { return !M::GM()->IsActive(); }));
    EXPECT_THAT(bonuses, ElementsAre("AllClean 50"));
    EXPECT_THAT(stars, ElementsAre(1, 2, 3));
    EXPECT_THAT(M::GM()->CoinsEarned(), ElementsAre(true, true, true, false, false));
    EXPECT_EQ(M::GM()->CoinsCount(), 3);
}

TEST_F(ScoringTest, TheCritterComesAndGoesAndPaysOnce)
{
    TestLevel level = Fair("");
    level.critter = "Crab1 | x";
    Begin(level);
    NoteBonuses();
    const Ref<Critter> crab = Get<Critter>("Crab1");
    for (const bool visible : {true, false, true}) ASSERT_TRUE(RunUntil([&] { return crab->visible == visible; }, 30s));

    RunFor(0.5s);
    ASSERT_TRUE(Play("click Crab1"));
    // A second report of the same click, made directly, must not add another bonus.
    M::GM()->OnCritterClicked();
    EXPECT_THAT(bonuses, ElementsAre("Critter 100"));
    RunFor(1s);
    EXPECT_FALSE(RunUntil([&] { return crab->visible; }, 30s));

    ASSERT_TRUE(Play("click Shell"));
    EXPECT_FALSE(FindObject("Shell"));
}

TEST_F(ScoringTest, TheCritterCanBeNamedInOneText)
{
    Begin(Fair(""));
    const Ref<Critter> crab = Get<Critter>("Crab1");
    M::GM()->CritterSetup(std::string("Nowhere Crab1"), true, false);
    EXPECT_TRUE(RunUntil([&] { return crab->visible; }, 2s)) << "shown at once";
}

TEST_F(ScoringTest, ACritterMovedElsewhereByTheScriptLeavesNoneBehind)
{
    TestLevel level = Fair("");
    level.critter = "Crab1 | x";
    Begin(level);
    const Ref<Critter> first = Get<Critter>("Crab1"), second = Get<Critter>("Crab2");
    ASSERT_TRUE(RunUntil([&] { return first->visible; }, 30s));

    M::GM()->CritterSetup(std::vector<std::string>{"Crab2"}, true, false);
    ASSERT_TRUE(RunUntil([&] { return second->visible; }, 2s));
    // The two may overlap for a moment: the second crab is awaited first, and the first then has 3
    // seconds to go.
    EXPECT_TRUE(RunUntil([&] { return !first->visible; }, 3s)) << "one critter at a time";
}

TEST_F(ScoringTest, AHiddenObjectThatCannotBePressedIsReportedAndTheLevelGoesOn)
{
    Begin(Fair(""));
    SceneObject::Create("Pebble", FindObject("9_fair"))->AddComponent<HiddenObject>();
    RunFor(0.5s);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("Pebble (HiddenObject) has no click callback"));
    ASSERT_TRUE(Play("click Shell"));
    EXPECT_FALSE(FindObject("Shell"));
}

} // namespace
} // namespace qs
