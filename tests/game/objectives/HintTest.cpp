/*
 * Checks what the hint arrow points at, when it comes up and when it goes, using short fair
 * scripts. A test begins its script, does some work if the case needs it, and then opens the
 * satisfaction thresholds with HintAtOnce, so that it need not wait for a guest to grow impatient.
 * Hinted reads the arrow, NextHint runs the game until it shows, and FollowHints obeys it until it
 * stays away, which turns a whole visit into one line of names.
 */
#include "engine/base/Strings.h"
#include "game/data/PlayerProfile.h"
#include "game/objectives/HintManager.h"
#include "game/objectives/hints/HintPointer.h"
#include "game/objectives/hints/RecipeCheck.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/production/ItemMaker.h"
#include "tests/game/simulation/FairTest.h"

namespace qs {

namespace {

using Action = Customer::Action;

class HintTest : public FairTest {
protected:
    // Puts the threshold at full satisfaction, so even a guest who has lost none is due for a
    // hint.
    static void HintAtOnce() { M::HM()->satisfactionThresholds = {{0, Customer::MAX_SATISFACTION}}; }

    /// The name of what the arrow is on; empty while it is hidden.
    static std::string Hinted()
    {
        const Ref<HintPointer> pointer = M::HM()->Pointer();
        return pointer->IsActive() ? pointer->currentHintTarget->Name() : "";
    }

    std::string NextHint(Duration limit = 30s)
    {
        return RunUntil([] { return !Hinted().empty(); }, limit) ? Hinted() : "";
    }

    /// Clicks whatever is pointed at until no more hints come, and tells what that was.
    std::string FollowHints()
    {
        std::vector<std::string> clicked;
        // Ends when no hint comes within NextHint's 30 seconds. The cap of 20 keeps a hint that
        // returns for ever from hanging the test. A name may be listed twice, as in "Iron Iron",
        // if the arrow left it in between.
        for (std::string name; clicked.size() < 20 && !(name = NextHint()).empty();) {
            clicked.push_back(name);
            M::HM()->Pointer()->Autoplay();
            EXPECT_TRUE(RunUntil([&] { return Hinted() != name; }, 1s)) << "the arrow stayed on " << name;
        }
        return Join(clicked, " ");
    }
};

struct Way {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* rows;
    /// Done before the hints are followed.
    const char* clicks;
    const char* hints;
};

// Hints are compared as a whole, order included. In Restock the pile of Cake starts at 0, so the
// Bakery comes before the Cake. In FullTray the Cloth and the Bun fill both places, and Slot_01
// has to be emptied before there is room for the Coffee. In FullTrayThatSomeoneWants the Bun in
// the single place is what the Hiker ordered, so it is taken to Table1 instead of being thrown
// out.
const Way ways[] = {
    {"Makers", "ORDER | | Granny | Counter | Coffee Coffee Bun", "", "Coffee Bun Coffee Counter Register"},
    {"Compound", "ORDER | | Granny | Counter | Bun CoffeeCream", "", "Cream Coffee Bun Counter Register"},
    {"Cooker", "ORDER | | Granny | Counter | Waffle", "", "Iron Iron Counter Register"},
    // Ringing the bell starts an assembly, which is pointed at without a pause: while the pie is still on its way
    // to the guest, the bell is pointed at once more.
    {"CookerLitFromAfar", "ORDER | | Granny | Counter | Pie", "", "Bell Bell Register"},
    {"Restock", "STOCKER | | Cake | | 0\nORDER | | Granny | Counter | Cake", "", "Bakery Cake Counter Register"},
    {"ItemAsInput", "ORDER | | Granny | Counter | IcedCake", "", "Cake IcedCake Counter Register"},
    {"CleaningForTheNextGuest", "ORDER | | Granny | Table2 | Bun\nORDER | 1 | Hiker | Table2 | Bun", "",
     "Bun Table2 Cloth Table2 Register Bun Table2 Register"},
    {"Key", "ORDER | | Granny | BOAT(key=RedKey) | Bun\nORDER | 20 | Hiker | BOAT(key=RedKey) | Bun", "",
     "RedKey Bun RedBoat RedBoat RedKey Register Bun RedBoat Register"},
    {"PassesOverASimpleService", "SIMPLE_SERVICE | | Granny | Deckchair\nORDER | | Hiker | Counter | Bun", "",
     "Bun Counter Register"},
    {"FullTray", "INVENTORY | | Maren | | 2\nORDER | 6 | Granny | Counter | Coffee", "Cloth Bun",
     "Slot_01 Coffee Counter Register"},
    {"FullTrayThatSomeoneWants",
     "INVENTORY | | Maren | | 1\nORDER | | Hiker | Table1(igh) | Bun\nORDER | 9 | Granny | Counter | Coffee", "Bun",
     "Table1 Coffee Counter Register"},
};

class WayTest : public HintTest, public testing::WithParamInterface<Way> {};

TEST_P(WayTest, LeadsThroughTheWholeVisit)
{
    Begin(GetParam().rows);
    RunFrames(5);
    Work(GetParam().clicks);
    HintAtOnce();
    EXPECT_EQ(FollowHints(), GetParam().hints);
}

INSTANTIATE_TEST_SUITE_P(Hint, WayTest, testing::ValuesIn(ways), [](const auto& info) { return info.param.name; });

TEST_F(HintTest, WaitsForTheThresholdThenStandsOnTheHintPoint)
{
    Begin("ORDER | | Granny | Counter | Coffee");
    // The entry with 0 is the one that applies here: the arrow has to wait until satisfaction is
    // down to 2, not come at 5. That takes a while, hence the limit of 120 seconds.
    M::HM()->satisfactionThresholds = {{1, 5}, {0, 2}};
    const Ref<Customer> granny = Await("Granny", Action::Order);
    ASSERT_EQ(NextHint(120s), "Coffee");
    EXPECT_NEAR(granny->satisfaction, 2, 0.1f);
    EXPECT_EQ(M::HM()->Pointer()->Object()->Position(), FindObject("Coffee/HintPoint")->Position());
}

TEST_F(HintTest, AStationNeverUsedComesBeforeALongerWay)
{
    Begin("ORDER | | Granny | Counter | CoffeeCream Bun");
    // With these two marked as used, the Bun is the one station still new to the player and goes
    // first. In the Compound way, where none has been used, the Cream leads and the Bun comes
    // last.
    for (const char* station : {"Coffee", "Cream"}) M::PP()->VisitOperativeTarget(station);
    HintAtOnce();
    EXPECT_EQ(NextHint(), "Bun");
}

TEST_F(HintTest, SwitchedOffTheyHideAndStayOffInTheProfile)
{
    Begin("ORDER | | Granny | Counter | Coffee");
    HintAtOnce();
    ASSERT_EQ(NextHint(), "Coffee");
    M::HM()->ToggleHints(false);
    RunFrames();
    EXPECT_EQ(NextHint(3s), "");
    EXPECT_FALSE(M::PP()->GetCurrentShowHints());
    M::HM()->ToggleHints(true);
    EXPECT_EQ(NextHint(3s), "Coffee");
}

TEST_F(HintTest, AHintOnItsWayStillComesUpAfterTheGameplayAndStays)
{
    Begin("ORDER | | Granny | Counter | Coffee");
    HintAtOnce();
    Await("Granny", Action::Order);
    RunFrames(5);
    // The hint is chosen but its pause still runs. Without this check the arrow might be up
    // already, and Clear would be tried on the wrong state.
    ASSERT_EQ(Hinted(), "");
    M::HM()->Clear();
    EXPECT_EQ(NextHint(3s), "Coffee");
    M::HM()->Clear();
    RunFor(1s);
    EXPECT_FALSE(M::HM()->Initialized());
    EXPECT_EQ(Hinted(), "Coffee");
}

TEST_F(HintTest, AHintOnItsWayGivesWayToTheClickItWouldHaveAskedFor)
{
    Begin("ORDER | | Granny | Counter | Coffee");
    HintAtOnce();
    Await("Granny", Action::Order);
    RunFrames(5);
    ASSERT_EQ(Hinted(), "");
    Click("Coffee");
    EXPECT_FALSE(RunUntil([] { return Hinted() == "Coffee"; }, 2s));
}

TEST_F(HintTest, TheStartOfAnAssemblyIsPointedAtWithoutTheUsualPause)
{
    Begin("ORDER | | Granny | Counter | CoffeeCream");
    Await("Granny", Action::Order);
    // Much longer than the one second NextHint is given below, so the hint can come in time just
    // by leaving the pause out.
    M::HM()->hintSpawnDelay = 5;
    HintAtOnce();
    EXPECT_EQ(NextHint(1s), "Cream");
}

TEST_F(HintTest, TheArrowLeavesADishThatHasBurnt)
{
    Begin("ORDER | | Granny | Counter | Waffle");
    Work("Iron");
    HintAtOnce();
    ASSERT_EQ(NextHint(), "Iron");
    EXPECT_TRUE(RunUntil([] { return Hinted().empty(); }, 12s));
}

TEST_F(HintTest, AFullTrayIsNotKeptForAGuestWhoStillWaitsForABoat)
{
    Begin(
        "INVENTORY | | Maren | | 1\nORDER | | Granny | Counter | Coffee\nORDER | | Hiker | BOAT(key=RedKey,igh) | Bun");
    Work("Bun");
    Await("Granny", Action::Order);
    HintAtOnce();
    // The Hiker wants the Bun but has no boat to be served at yet, so keeping it would block the
    // one place that Granny's Coffee needs.
    EXPECT_EQ(NextHint(), "Slot_01");
}

TEST_F(HintTest, TheArrowFollowsASlotToTheOtherHud)
{
    Begin("ORDER | | Granny | Counter | Bun");
    Work("Coffee Coffee Coffee Coffee");
    HintAtOnce();
    ASSERT_EQ(NextHint(), "Slot_01");
    ASSERT_TRUE(Play("resize 1024x768\nwait 2"));
    // Compares the objects, since the slots of both HUDs answer to the same name and a name would
    // not tell them apart.
    EXPECT_EQ(M::HM()->Pointer()->currentHintTarget->Object(), FindObject("Slot_01"));
}

TEST_F(HintTest, AnIdleStoryCustomerDoesNotKeepOthersFromHelp)
{
    Begin("INIT_SC | | Berit | Table1\nORDER | | Granny | Counter | Coffee");
    HintAtOnce();
    Await("Granny", Action::Order);
    // Makes Berit the least satisfied guest, though she has ordered nothing that a hint could help
    // with.
    Guest("Berit")->satisfaction = 1;
    EXPECT_EQ(NextHint(3s), "Coffee");
}

TEST_F(HintTest, RecipesThatGoRoundInACircleGiveNoHint)
{
    Begin("ORDER | | Granny | Counter | CoffeeCream");
    // The Cream now needs the very item it is to make, so the search for a first step has to give
    // up rather than go round for ever.
    Get<ItemMaker>("Cream")->recipes[0].input = Get<Item>("CoffeeCream");
    HintAtOnce();
    EXPECT_EQ(NextHint(10s), "");
}

TEST_F(HintTest, ARestockThatTakesAnItemIsHintedOnceThatIsInHand)
{
    Begin("STOCKER | | Cake | | 0\nORDER | | Granny | Counter | Cake");
    Get<ItemMaker>("Bakery")->recipes[0].input = Get<Item>("Cloth");
    Get<OperativeTarget>("Bakery")->operativeRole = Operative::Role::Main;
    HintAtOnce();
    EXPECT_EQ(FollowHints(), "Cloth Bakery Cake Counter Register");
}

TEST_F(HintTest, TheRecipeCheckNamesRivalsAndPilesThatNothingFills)
{
    Begin();
    const auto addRecipe = [](const char* maker, Ref<Item> output) {
        Get<ItemMaker>(maker)->recipes.push_back({{}, output});
    };
    addRecipe("Cloth", Get<Item>("Coffee"));
    // A recipe without an output must be passed over in silence: no warning below mentions it.
    addRecipe("Cloth", nullptr);
    // Causes two warnings at once: Bun and Cake now both yield Cake, and nothing is left that
    // restocks Bun.
    Get<ItemMaker>("Bun")->recipes[0].output = Get<Item>("Cake");
    CreateReceiptTree();
    EXPECT_EQ(TakeWarnings(), "Remove one of concurent recipes Cloth( , Coffee) <-> Coffee( , Coffee)\n"
                              "Concurent cooking recipes(hint fixates on one of them) Bun( , Cake) <-> Cake( , Cake)\n"
                              "There is no way to restock Bun\n");
}

} // namespace

} // namespace qs
