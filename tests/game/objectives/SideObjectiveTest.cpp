/*
 * Wins and loses the kinds of side objective in a table, then looks at how progress, countdowns,
 * reward and diamond are shown and paid. BeginWith writes the objective into the level as a
 * component, and Begin has to run before Objective or Panel is read. In the table tests, Wins
 * feeds a play to Do word by word, ends the gameplay from code and asks the objective for its
 * verdict. The other tests set up one objective each and watch the panel's ring, the score or a
 * slider.
 */
#include "game/objectives/SideObjective.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/PlayerProfile.h"
#include "game/input/InputManager.h"
#include "game/level/stage/Stageable.h"
#include "game/menus/IngameMenu.h"
#include "game/simulation/actors/ClickableActor.h"
#include "game/simulation/operatives/ProgressPoint.h"
#include "game/simulation/production/Stocker.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/ObjectivesUI.h"
#include "tests/game/simulation/FairTest.h"

#include <fmt/format.h>

namespace qs {

namespace {

using Action = Customer::Action;

class SideObjectiveTest : public FairTest {
protected:
    void BeginWith(const std::string& objective, const std::string& rows = {}, bool ends = false)
    {
        TestLevel level = Fair(rows, ends);
        // Replaces the level that Fair filled in with one whose single component is the objective,
        // given as "Type: {field: value}".
        level.level = "{name: Level, components: [" + objective + "]}";
        Begin(level);
    }

    // Looked up on each call, as a test that quits and begins again gets another objective.
    static Ref<SideObjective> Objective() { return M::GM()->currentSideObjective; }
    static Ref<ObjectivesUI> Panel() { return M::UI()->gamePlayMenu->objectives; }
};

/// One kind, with a play that wins it and one that comes close but loses. Plays are words, as `KindTest::Do` reads
/// them.
struct Kind {
    // Serves as the component's type in the level and as the test's name, so it must match the
    // type exactly and occur once.
    const char* name;
    // Goes between the braces of the component; empty leaves the defaults.
    const char* fields;
    const char* rows;
    const char* winning;
    const char* losing;
};

constexpr char grannyAtCounter[] = "ORDER | | Granny | Counter | Coffee Bun";
constexpr char twoAtCounter[] = "ORDER | | Granny | Counter | Coffee\nORDER | 1 | Hiker | Table1 | Bun";
constexpr char twoServices[] = "SIMPLE_SERVICE | | Granny | Deckchair\nSIMPLE_SERVICE | | Hiker | Shower";

// Losing plays miss by one detail. In the row of interactions, the second and third cleaning in a
// row count, which makes 2; two, a break and one more make 1. The Kettle may stand for 18 seconds
// since just the Waffle is watched. Combos of 1, 2, 1 are two bonuses, while 1, 2, 3 is one that
// grows. A click on the Bakery is no move of Maren's: it leaves her rest of 5 seconds whole, and
// it does not stop the countdown of 4, which 2 and 2.5 seconds then exceed.
const Kind kinds[] = {
    {"DontFailOrderSideObjective", "customerNames: [Gran]", twoAtCounter, "?Hiker Hiker=0", "?Granny Granny=0"},
    {"DontServeCustomersSideObjective", "customerNames: [Gran, anny, Fisher]", twoAtCounter, "?Hiker Bun Table1",
     "?Granny Coffee Counter"},
    {"SideObjectiveChangeStageBeforeTimeout",
     "stageableName: Sandcastle, triggerStageIndex: 1, resetStageIndex: 3, firstInteractionTimeout: 3, timeout: 9", "",
     "+5 stage:1 +2 show Sandcastle +5", "stage:1 +2 Coffee +2"},
    {"SideObjectiveCleanTableBeforeTimeout", "tableNames: [Table1], firstInteractionTimeout: 2, timeout: 6", "",
     "dirty:Table2 +3 dirty:Table1 +1 Table1 +7 dirty:Table1 +5", "dirty:Table1 +1 Table1 dirty:Table1 +7"},
    {"SideObjectiveDoNInteractionsInARow", "interactionType: Cleaning, minimumSeriesLength: 2, goal: 2", "",
     "dirty:Table1 Table1 dirty:Table1 Table1 dirty:Table1 Table1",
     "dirty:Table1 Table1 dirty:Table1 Table1 Coffee Coffee dirty:Table1 Table1"},
    {"SideObjectiveDontBurnItems", "cookerNames: [Iron, Kettle], itemNames: [Waffle]", "", "Kettle Iron +6 Iron +12",
     "Iron +16"},
    {"SideObjectiveDontCheckoutWithLessThanNHearts", "minimumHearts: 3", grannyAtCounter,
     "?Granny Coffee Bun Counter $Granny Granny=2.4 Register",
     "?Granny Coffee Bun Counter $Granny Granny=1.9 Register"},
    {"SideObjectiveDontGetLessThanNHearts", "minimumHearts: 2", grannyAtCounter, "?Granny Granny=1.5",
     "?Granny Granny=0.9"},
    {"SideObjectiveDontWasteItems", "", "", "Coffee", "Coffee +1 waste +1"},
    {"SideObjectiveFillNProgressBars", "progressBarNames: [Sandcastle]", "", "Sandcastle", "Coffee +5"},
    {"SideObjectiveFullOrdersOnly", "", grannyAtCounter, "?Granny Counter Coffee Bun Counter",
     "?Granny Coffee Counter"},
    {"SideObjectiveHOPA", "", "", "find", "Coffee"},
    {"SideObjectiveMinimumStockerValue", "minimumValue: 1, stockerNames: [Bun]", "", "Cake Cake Bun", "stock:1 Bun"},
    {"SideObjectiveMoveBeforeTimeout", "firstInteractionTimeout: 2, timeout: 4", "", "+1 Coffee +3 Bun +3",
     "Coffee +2 Bakery +2.5"},
    {"SideObjectivePickUpNItems", "itemName: Coffee, goal: 2", "", "Coffee Coffee", "Coffee Bun"},
    {"SideObjectiveReachTarget", "targetName: Bakery, operativeRole: Helper1", "", "Bakery", "Coffee BlueKey"},
    {"SideObjectiveRestockNStockers", "stockerName: Cake", "", "Bakery +2", "Bun +4"},
    {"SideObjectiveServeCharacterNTimes", "customerName: Berit",
     "INIT_SC | | Berit | Table2\nORDER | | Berit | Table2 | Bun\nORDER | | Granny | Counter | Coffee", "+5 Bun Table2",
     "?Granny Coffee Counter"},
    {"SideObjectiveServeNItems", "itemNames: [Coffee], goal: 2", "ORDER | | Granny | Counter | Coffee Coffee Bun",
     "?Granny Coffee Coffee Counter", "?Granny Coffee Bun Counter"},
    {"SideObjectiveServeNSimpleServices", "places: [Deckchair]", twoServices, "+8 Deckchair +2", "+8 Shower +2"},
    {"SideObjectiveServeWithSatisfaction", "targetSatisfaction: 4", grannyAtCounter,
     "?Granny Coffee Bun Counter $Granny Granny=4.5 Register",
     "?Granny Coffee Bun Counter $Granny Granny=3.9 Register"},
    {"SideObjectiveStopActorFromReachingTarget", "actorName: Jonas", "", "arrives:Maren", "arrives:Jonas"},
    {"SideObjectivesEarnNBonusesOfType", "bonusType: Combo, goal: 2", "", "combo:1 combo:2 combo:1",
     "combo:1 combo:2 combo:3"},
    {"StandStillSideObjective", "operativeNames: [Maren], timeout: 5", "", "Coffee Bakery +5", "Coffee +3 Coffee +3"},
};

class KindTest : public SideObjectiveTest, public testing::WithParamInterface<Kind> {
protected:
    void Do(const std::string& word)
    {
        // A word with neither sign stays in one piece, so verb and argument are both the whole
        // word, and unless it is a verb such as "waste" it ends up in Work as a click.
        const std::vector<std::string> pair = Split(word, Contains(word, "=") ? '=' : ':');
        const std::string &verb = pair.front(), &argument = pair.back();
        // The signs in front are tested first, then "=", whose left side is a guest's name and not
        // a verb. stof reads the plus along with the number, so "+2.5" runs for 2.5 seconds.
        if (word[0] == '+') RunFor(Duration(std::stof(word)));
        else if (word[0] == '?') Await(word.substr(1), Action::Order);
        else if (word[0] == '$') Await(word.substr(1), Action::Checkout);
        else if (Contains(word, "=")) Guest(verb)->SetSatisfaction(std::stof(argument));
        else if (verb == "dirty") Get<OrderTarget>(argument)->SetDirty(true);
        else if (verb == "stage") Get<Stageable>("Sandcastle")->SetStage(std::stoi(argument));
        else if (verb == "show") Get<ProgressPoint>("Sandcastle")->Show(true);
        else if (verb == "stock") Get<Stocker>("Bun")->SetCounter(std::stoi(argument));
        else if (verb == "waste") ASSERT_TRUE(Play("click Slot_01"));
        else if (verb == "find") M::IN()->CallMouseEvent(FindObject("Shell"), ActionButtonEventType::ButtonDown);
        else if (verb == "combo") M::EM()->OnBonusEarned(BonusType::Combo, std::stoi(argument));
        else if (verb == "arrives")
            M::EM()->OnClickableActorReachedTarget(FindObject(argument)->AddComponent<ClickableActor>(), nullptr);
        else Work(word);
        // Gives the objective time to notice the word before the next one changes things again.
        RunFrames(2);
    }

    /// Whether the objective is won when the gameplay ends after that play.
    bool Wins(const std::string& play)
    {
        const Kind& kind = GetParam();
        // Doubled braces print as single ones: the result is, for example,
        // "SideObjectiveRestockNStockers: {stockerName: Cake}".
        BeginWith(fmt::format("{}: {{{}}}", kind.name, kind.fields), kind.rows);
        for (const std::string& word : SplitWords(play)) Do(word);
        // Kinds that forbid something can be won no sooner than here, when nothing more can go
        // wrong. Whatever the verdict, the objective has to be complete afterwards.
        M::GM()->FinishGameplay("9_1", false);
        EXPECT_TRUE(Objective()->IsComplete());
        return Objective()->Success();
    }
};

TEST_P(KindTest, IsWonAndLostByItsRule)
{
    EXPECT_TRUE(Wins(GetParam().winning));
    // The losing play needs a game of its own; progress or a verdict left from the winning one
    // would spoil it.
    Quit();
    EXPECT_FALSE(Wins(GetParam().losing));
}

INSTANTIATE_TEST_SUITE_P(SideObjective, KindTest, testing::ValuesIn(kinds),
                         [](const auto& info) { return info.param.name; });

TEST_F(SideObjectiveTest, ShowsProgressPaysOnceAndEarnsTheDiamond)
{
    BeginWith("SideObjectivePickUpNItems: {itemName: Coffee, goal: 2, reward: 150, description: ui_yes}",
              "ENDLEVEL | 15", true);
    EXPECT_EQ(Panel()->body->GetText(), "Yes");
    EXPECT_TRUE(Objective()->icon);

    Work("Coffee");
    EXPECT_FLOAT_EQ(Panel()->progressBar->FillAmount(), 0.5f);
    EXPECT_EQ(M::GM()->score, 0);

    // Three coffees in all against a goal of 2: the count stops at 2 and the reward of 150 is paid
    // a single time.
    Work("Coffee Coffee");
    EXPECT_EQ(Objective()->Count(), 2);
    EXPECT_EQ(M::GM()->score, 150);

    ASSERT_TRUE(RunUntilLogged("Level complete"));
    EXPECT_EQ(M::PP()->GetLevelData("9_1")->diamond, M::GM()->currentDifficulty);
}

TEST_F(SideObjectiveTest, TheRingShowsTheCountdownEvenOneOfNoLength)
{
    BeginWith("SideObjectiveMoveBeforeTimeout: {firstInteractionTimeout: 10, timeout: 0}");
    RunFor(5s);
    EXPECT_NEAR(Panel()->progressBar->FillAmount(), 0.5f, 0.02f);
    Click("Coffee");
    // The click switches from the first countdown, half of whose 10 seconds had passed, to the one
    // of 0 seconds. The ring must read empty then instead of dividing by that length.
    EXPECT_EQ(Panel()->progressBar->FillAmount(), 0);
}

TEST_F(SideObjectiveTest, ARestGoesOnShowingOnTheRingUntilItEndsEvenOnceDecided)
{
    BeginWith("StandStillSideObjective: {operativeNames: [Maren], timeout: 4, goal: 2}");
    Work("Coffee");
    RunFor(1s);
    const float early = Panel()->progressBar->FillAmount();
    EXPECT_GT(early, 0.1f);
    Objective()->Complete(false);
    RunFor(1s);
    // One more second of 4 adds a quarter, although the verdict has already been given.
    EXPECT_NEAR(Panel()->progressBar->FillAmount(), early + 0.25f, 0.03f);
}

TEST_F(SideObjectiveTest, AStageablesSliderShowsItsCountdownFromTriggerToReset)
{
    BeginWith("SideObjectiveChangeStageBeforeTimeout: {stageableName: Sandcastle, triggerStageIndex: 1, "
              "resetStageIndex: 3, firstInteractionTimeout: 4, timeout: 4, displayTimeoutOnSlider: true}");
    const Ref<Slider> slider = Get<ProgressPoint>("Sandcastle")->progressBar;
    Get<Stageable>("Sandcastle")->SetStage(1);
    RunFor(1s);
    EXPECT_TRUE(slider->Object()->IsActiveSelf());
    // One of 4 seconds is gone and the slider shows what remains, so it stands at 0.75.
    EXPECT_NEAR(slider->Value(), 0.75f, 0.02f);

    Get<Stageable>("Sandcastle")->SetStage(3);
    RunFrames();
    EXPECT_FALSE(slider->Object()->IsActiveSelf());
}

TEST_F(SideObjectiveTest, AJobShowsOnTheRingAsItGoesAndIsHiddenWhenLost)
{
    BeginWith("SideObjectiveFillNProgressBars: {progressBarNames: [Sandcastle], progressDisplayType: Continous}");
    Click("Sandcastle");
    ASSERT_TRUE(RunUntil([] { return Get<ProgressPoint>("Sandcastle")->progress >= 0.5f; }));
    // The ring follows the job itself, so half a job shows as 0.5 although no bar has been filled
    // yet.
    EXPECT_NEAR(Panel()->progressBar->FillAmount(), 0.5f, 0.02f);

    M::GM()->FinishGameplay("9_1", false);
    // Losing switches the collider off, so the unfinished job can no longer be clicked.
    EXPECT_FALSE(Get<Collider>("Sandcastle")->IsActiveAndEnabled());
}

} // namespace

} // namespace qs
