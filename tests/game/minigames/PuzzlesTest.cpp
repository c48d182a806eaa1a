/*
 * Drives single minigames by pointer, finger and timeline skips and checks where their pieces end
 * up. Start puts MINIGAME rows on the attic's timeline; Play sends input in screen pixels or by
 * object name, while positions are read back in world units. A second row behind the first shows
 * that the first has closed, or gives time to change the second before it begins. A test has to
 * take the warnings it provokes, since the fixture's destructor accepts none but those about
 * @spd:.
 */
#include "app/script/OnScreen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "game/minigames/MinigameElement.h"
#include "game/minigames/puzzles/MinigameDRAGANDDROP.h"
#include "game/minigames/puzzles/MinigameRotatePuzzle.h"
#include "game/minigames/puzzles/MinigameSORTITEMS.h"
#include "tests/game/minigames/MinigameTest.h"

#include <SDL.h>

namespace qs {
namespace {

using testing::HasSubstr;
using PuzzlesTest = MinigameTest;

TEST_F(PuzzlesTest, AScrapIsHeldWhereItWasTakenAndStaysOnTheBoard)
{
    Start(attic, Row("Photograph"));
    const Vec2 start = PlaceOf("Scrap1");
    ASSERT_TRUE(Play("press 800 540\nwait 0.1"));
    // Taking hold does not pull the scrap's centre under the pointer; the offset of the grip is
    // kept through the drag.
    EXPECT_EQ(PlaceOf("Scrap1"), start);
    EXPECT_LT(Thing("Scrap1")->Position().z, Thing("Scrap6")->Position().z);

    ASSERT_TRUE(Play("move 740 540"));
    // The pointer went 60 pixels to the left, which are 0.9 units, so a pixel is 0.015 units here.
    EXPECT_NEAR(PlaceOf("Scrap1").x, start.x - 0.9f, 0.01f);
    ASSERT_TRUE(Play("move 740 605"));
    // The pointer goes on downwards, but the scrap's lower edge is held near -3.75.
    EXPECT_NEAR(Get<Collider>("Scrap1")->Bounds().min.y, -3.75f, 0.15f);

    ASSERT_TRUE(Play("release"));
    EXPECT_EQ(PlaceOf("Scrap1"), start);
}

TEST_F(PuzzlesTest, OnlyItsOwnGapLightsUpAndTakesAScrapForGood)
{
    Start(attic, Row("Photograph"));
    std::vector<std::string> failures;
    Get<MinigameDRAGANDDROP>("Photograph")->onFailedAttempt.Add([&](const std::string& path) {
        failures.push_back(path);
    });

    ASSERT_TRUE(Play("press Scrap1\nmove Gap1"));
    EXPECT_TRUE(Shows("Gap1/Highlight"));
    ASSERT_TRUE(Play("move Gap2"));
    EXPECT_FALSE(Shows("Highlight"));
    ASSERT_TRUE(Play("release\npress Scrap3\nmove 640 500\nrelease"));
    // Of the two releases just the one over a wrong gap is reported; Scrap3 was let go at 640 500,
    // where there is no gap.
    EXPECT_THAT(failures, testing::ElementsAre(Thing("Scrap1")->Path()));

    ASSERT_TRUE(Play("press Scrap1\nmove Gap1\nrelease\npress Scrap1\nmove Gap5\nrelease"));
    EXPECT_EQ(PlaceOf("Scrap1"), PlaceOf("Gap1"));
}

TEST_F(PuzzlesTest, AScrapKeepsUpWithAPointerThatOutrunsItOverAnother)
{
    Start(attic, Row("Photograph"));
    const Vec2 other = PlaceOf("Scrap3");
    // In one step the pointer leaves the scrap it holds for another, which is then what it is over.
    ASSERT_TRUE(Play("press Scrap1\nmove Scrap3"));
    EXPECT_LT(glm::distance(PlaceOf("Scrap1"), other), 0.05f);
    ASSERT_TRUE(Play("move Gap1\nrelease"));
    EXPECT_EQ(PlaceOf("Scrap1"), PlaceOf("Gap1"));
}

TEST_F(PuzzlesTest, ThePhotographIsPutTogetherByFinger)
{
    Start(attic, Row("Photograph") + Row("Cups"));
    const auto finger = [](SDL_EventType type, const std::string& target) {
        // SDL wants touches as fractions of the window with y from the top, while PlaceOf counts y
        // from the bottom: on 1280 by 720 the point 640, 180 becomes 0.5, 0.25 and is sent as 0.5,
        // 0.75.
        const Vec2 point = OnScreen::PlaceOf(target) / Screen::Size();
        SDL_Event event{.tfinger = {.type = type, .touchId = 1, .fingerId = 7, .x = point.x, .y = 1 - point.y}};
        SDL_PushEvent(&event);
        // Only a played step takes in what the system queued.
        ASSERT_TRUE(Play("wait 0.04"));
    };
    for (const char i : std::string("123456")) {
        finger(SDL_FINGERDOWN, std::string("Scrap") + i);
        finger(SDL_FINGERMOTION, std::string("Gap") + i);
        finger(SDL_FINGERUP, std::string("Gap") + i);
        EXPECT_EQ(PlaceOf(std::string("Scrap") + i), PlaceOf(std::string("Gap") + i)) << i;
    }
    EXPECT_TRUE(RunUntil([] { return Runs("Cups"); }, 3s));
}

TEST_F(PuzzlesTest, ADecoyVanishesForAWhileAndNeedNotBePlaced)
{
    // Elements and slots pair up by their place in the two lists, so Peg belongs to Hole, and
    // Decoy, second against a single slot, has none. FillAllSlots is then met by the Peg alone.
    Start(attic, Row("Sorting"), R"(
name: Level
children:
  - name: Sorting
    position: [100, 0]
    components:
      - MinigameDRAGANDDROP:
          elementButtons: [Peg, Decoy]
          slots: [Hole]
          victoryCondition: FillAllSlots
          resetPositionMode: ElementsWithoutSlots
          onFailedAttempt: [{target: ., call: HideActiveElement}, {target: ., call: ShowActiveElementWithDelay}]
      - ClickCallback
      - BoxCollider: {size: 5}
    children:
      - {name: Hole, children: [{name: ElementPivot, position: [0, 0.5]}]}
      - {name: Peg, template: Minigames/Button, position: [-1.5, 0, -1]}
      - {name: Decoy, template: Minigames/Button, position: [1.5, 0, -1]}
)");
    int successes = 0;
    Get<Minigame>("Sorting")->onSuccess.Add([&] { ++successes; });

    ASSERT_TRUE(Play("press Decoy\nmove Hole\nrelease"));
    EXPECT_FALSE(Shows("Decoy"));
    RunFor(1.1s);
    EXPECT_TRUE(Shows("Decoy"));
    // Back at its start: the parent's 100 plus its own 1.5.
    EXPECT_EQ(PlaceOf("Decoy"), Vec2(101.5f, 0));

    ASSERT_TRUE(Play("press Peg\nmove 560 300\nrelease"));
    // ElementsWithoutSlots sends the Decoy back but lets the Peg lie where it was dropped, as the
    // Peg has a slot.
    EXPECT_GT(PlaceOf("Peg").y, 0.5f);
    ASSERT_TRUE(Play("press Peg\nmove Hole\nrelease"));
    EXPECT_EQ(PlaceOf("Peg"), PlaceOf("ElementPivot"));
    EXPECT_EQ(successes, 1);

    // In the pause between the win and the closing.
    SkipToBreak();
    EXPECT_EQ(successes, 1);
}

TEST_F(PuzzlesTest, ATileTurnsTowardsTheClickedSideOneAtATime)
{
    Start(attic, Row("Chart"));
    for (const char* tile : {"Tile1", "Tile2"}) Thing(tile)->SetLocalAngle(180);

    // A click to the right of Tile1's middle turns it from 180 to 90, and one to the left, at 450,
    // back to 180. The click on Tile2 comes during the first turn and is dropped.
    ASSERT_TRUE(Play("click 540 247\nclick Tile2\nwait 0.3"));
    EXPECT_EQ(Thing("Tile1")->LocalAngle(), 90);
    EXPECT_EQ(Thing("Tile2")->LocalAngle(), 180);
    ASSERT_TRUE(Play("click 450 247\nwait 0.3"));
    EXPECT_EQ(Thing("Tile1")->LocalAngle(), 180);

    // A drag of a little over a quarter, whose release is no click.
    ASSERT_TRUE(Play("press 690 247\nmove 630 200\nrelease\nwait 0.3"));
    EXPECT_EQ(Thing("Tile2")->LocalAngle(), 270);
}

TEST_F(PuzzlesTest, TilesShareAStartAngleOnlyWhenTheyMust)
{
    Set("MinigameRotatePuzzle.rotationIncrement=60");
    Set("MinigameRotatePuzzle.allowedRotationRepetitions=1");
    Start(attic, Row("Chart") + "BREAK\n" + Row("Chart"));
    const Ref<MinigameRotatePuzzle> chart = Get<MinigameRotatePuzzle>("Chart");
    std::map<float, int> uses;
    for (const auto& tile : chart->elementButtons) ++uses[tile->Object()->LocalAngle()];
    // No turn and a whole turn look the same.
    for (const auto& [angle, count] : uses) EXPECT_LE(count, angle == 0 ? 2 : 1) << angle;
    EXPECT_EQ(TakeWarnings(), "");

    // Steps of 180 leave too few angles for the tiles with one use each. The second row shuffles
    // the chart anew, and that is when the changed step takes effect.
    chart->rotationIncrement = 180;
    SkipToBreak();
    RunFrames(3);
    EXPECT_THAT(TakeWarnings(), HasSubstr("Chart : too many elements to solve random rotation with given parameters"));
}

TEST_F(PuzzlesTest, AChartWithoutAStepAngleIsReportedAndPassedOver)
{
    Set("MinigameRotatePuzzle.rotationIncrement=0");
    Start(attic, Row("Chart"));
    EXPECT_THAT(TakeWarnings(), HasSubstr("Chart : rotationIncrement has to be greater than 0"));
    EXPECT_FALSE(Runs("Chart"));
}

TEST_F(PuzzlesTest, ACupOutOfTurnSendsThemAllBack)
{
    Start(attic, Row("Cups"));
    const Vec2 first = PlaceOf("Cup1"), second = PlaceOf("Cup2"), third = PlaceOf("Cup3");
    ASSERT_TRUE(Play("click Cup1\nclick Cup2\nwait 0.5"));
    EXPECT_EQ(PlaceOf("Cup1"), PlaceOf("Cups/Place1"));
    EXPECT_EQ(PlaceOf("Cup2"), second) << "clicked while the first was moving";

    // By now Cup1 has arrived, so this click is taken, and being out of turn it sends Cup1 home
    // along with Cup3.
    ASSERT_TRUE(Play("click Cup3\nwait 1"));
    EXPECT_EQ(PlaceOf("Cup1"), first);
    EXPECT_EQ(PlaceOf("Cup3"), third);
    ASSERT_TRUE(Play("click Cup1\nwait 0.5"));
    EXPECT_EQ(PlaceOf("Cup1"), PlaceOf("Cups/Place1"));
}

TEST_F(PuzzlesTest, CupsWithoutAPlaceAreReportedAndLeftOut)
{
    Start(attic, Row("Padlock") + Row("Cups"));
    // The slots have to be cut before Cups begins, hence the Padlock in front of it. With one slot
    // left, Cup1 is the whole order and wins the game, while a click on Cup4 merely warns.
    Get<MinigameSORTITEMS>("Cups")->slots.resize(1);
    ASSERT_TRUE(Play("click Padlock/Spot\nwait 0.5\nclick Cup4\nclick Cup1\nwait 1.5"));
    EXPECT_THAT(TakeWarnings(), testing::AllOf(HasSubstr("fewer slots"), HasSubstr("Cup4 is not one of the items")));
    EXPECT_FALSE(Runs("Cups"));
}

} // namespace
} // namespace qs
