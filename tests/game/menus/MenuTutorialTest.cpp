/*
 * Checks how tutorial sequences start, block the input, advance and end, both for those of the
 * shipped menus and for small ones loaded from a scene text. A shown ButtonBlocker is taken as the
 * sign that a step is waiting for its click, and the profile's list of seen tutorials as the sign
 * that a sequence is done. Tests of the shipped tutorials boot with BootAs alone, since OpenMapAt
 * marks those as seen; the tests with a sequence of their own use OpenMapAt for that very reason.
 */
#include "game/input/InputManager.h"
#include "game/menus/tutorials/UITutorialSequence.h"
#include "tests/game/menus/MapTest.h"

namespace qs {
namespace {

class MenuTutorialTest : public MapTest {
protected:
    static bool IsBlocked() { return IsShown("ButtonBlocker"); }
    static bool IsSeen(const std::string& id) { return Contains(M::PP()->GetSeenUITutorials(), id); }

    void BackFromFirstLevel()
    {
        Reach("1_1");
        M::PP()->SetSeenUITutorial("Welcome");
        Show(ContentType::MapMenu);
        RunFor(1s);
        Click({"Cafe/Sign/Pin"});
        Win();
        RunFor(4s);
    }
};

TEST_F(MenuTutorialTest, EachPlayerIsTakenThroughAllTheStepsOnce)
{
    StandIn("1_1");
    BootAs("Ada");
    // Ada plays the first round and Bo the second. Cy is only added at the end and never plays.
    for (const char* nextPlayer : {"Bo", "Cy"}) {
        BackFromFirstLevel();
        Click({"MapMenu/Settings"});
        EXPECT_TRUE(IsBlocked()) << "any click ends the first step";
        // Neither click is the one that the second step asks for, so both are swallowed: no
        // settings and no briefing open.
        Click({"MapMenu/Settings", "Level1/Tile"});
        EXPECT_FALSE(IsShown("SettingsPopup"));
        EXPECT_EQ(Briefed(), "");
        Click({"Level2/Tile"});
        EXPECT_EQ(Briefed(), "1_2");
        EXPECT_TRUE(IsSeen("LevelBar"));

        Click({"Briefing/Panel/Close"});
        // Announces the map once more by hand. As the tutorial has been seen, it must not start
        // again.
        M::EM()->OnMenuShown(M::UI()->currentMenu, ContentType::MapMenu);
        RunFor(4s);
        EXPECT_FALSE(IsBlocked());

        Show(ContentType::MainMenu);
        M::PP()->AddSlot(nextPlayer);
        M::PP()->Save();
        M::PP()->SelectLastSlot();
    }
}

TEST_F(MenuTutorialTest, EscapeNeverLeavesThePlayerBlocked)
{
    StandIn("1_1");
    BootAs("Ada");
    Show(ContentType::MapMenu);
    RunFor(2s);
    ASSERT_TRUE(IsBlocked());
    // The first press takes the chapter plate away; the step stays, with its pin to press.
    ASSERT_TRUE(Play("key escape\nwait 1"));
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MapMenu);
    EXPECT_TRUE(IsBlocked() && IsShown("Cafe/Sign/Pin"));
    ASSERT_TRUE(Play("key escape\nwait 2"));
    EXPECT_FALSE(IsBlocked());
    // Escaping from a tutorial counts as having seen it, so it does not come back.
    EXPECT_TRUE(IsSeen("Welcome"));

    // This time it closes the popup that holds the step's button.
    BackFromFirstLevel();
    ASSERT_TRUE(Play("click Level1/Tile\nkey escape\nwait 1"));
    EXPECT_FALSE(IsBlocked());
}

TEST_F(MenuTutorialTest, ATargetInTheWorldIsPutBackAfterItsClick)
{
    BootAs("Ada");
    Show(ContentType::Collectibles);
    // Taken before the tutorial has had time to start, since a step may move its target while it
    // waits for the click.
    const Vec3 place = FindObject("Clutter/Sign")->Position();
    RunFor(1s);
    Click({"Room/Album"});
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::Collectibles);
    Click({"Clutter/Sign"});
    EXPECT_TRUE(IsShown("Popups/Purchase"));
    EXPECT_EQ(FindObject("Clutter/Sign")->Position(), place);
    Click({"Purchase/Panel/Content/Answers/Decline", "Clutter/Sign"});
    // The second click on the sign comes after the tutorial, which must not have run again.
    EXPECT_EQ(CountLogged("UI tutorial sequence finished"), 1);
}

TEST_F(MenuTutorialTest, TheConfigurationReplacesATriggerByTheSequencesID)
{
    // The id is put together from the object's name and its condition: Tip, LevelComplete, 1_1 and
    // False. It has to match exactly for the configuration to apply to the sequence below.
    Set("UITutorialConfig.sequenceParamsArray=[{sequenceID: TipLevelComplete1_1False, overrideTriggerEvent: true, "
        "triggerEvent: UITutorialSequenceFinished}]");
    OpenMapAt("1_1");
    LoadScene(R"(
- name: Tip
  components:
    - UITutorialSequence:
        triggerConditions: [{conditionType: LevelComplete, argument: 1_1, value: false}]
        tutorialEvents: [{message: ui_ok}]
)");
    // Without the configured trigger such a sequence would start as soon as it is loaded.
    EXPECT_FALSE(IsBlocked());
    M::EM()->OnUITutorialSequenceFinished("Another");
    RunFor(0.5s);
    EXPECT_TRUE(IsBlocked());
    // The middle of the 1280 by 720 screen; this step names no target, so a click there ends it.
    Click({"640 360"});
    // The end of this sequence raises the same event that it listens for.
    EXPECT_FALSE(IsBlocked()) << "its own end is not to start it again";
    EXPECT_TRUE(IsSeen("TipLevelComplete1_1False"));
}

TEST_F(MenuTutorialTest, ASequenceTurnedOffTakesItsStepAndItsListeningAlong)
{
    OpenMapAt("1_1");
    LoadScene(R"(
- name: Tip
  components:
    - UITutorialSequence:
        triggerEvent: UITutorialSequenceFinished
        triggerConditions: [{conditionType: LevelComplete, argument: 1_1, value: false}]
        tutorialEvents: [{message: ui_ok}, {message: ui_ok}]
)");
    M::EM()->OnUITutorialSequenceFinished("Another");
    RunFor(0.5s);
    ASSERT_TRUE(IsBlocked());
    FindObject("Tip")->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(IsBlocked()) << "nothing would be left to click";
    EXPECT_TRUE(M::IN()->UITutorialSequences.empty());
    // The same event that started the sequence before must find nobody listening now.
    M::EM()->OnUITutorialSequenceFinished("Another");
    RunFor(0.5s);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(MenuTutorialTest, ASequenceTurnedOnAgainGoesOnFromTheStepItHadReached)
{
    OpenMapAt("1_1");
    LoadScene(R"(
- name: Tip
  components:
    - UITutorialSequence:
        triggerConditions: [{conditionType: LevelComplete, argument: 1_1, value: false}]
        tutorialEvents: [{message: ui_ok}, {message: ui_ok}]
)");
    ASSERT_TRUE(IsBlocked());
    Click({"640 360"});
    ASSERT_TRUE(IsBlocked()) << "the second step";
    const Ref<SceneObject> tip = FindObject("Tip");
    tip->SetActive(false);
    tip->SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(IsBlocked());
    // One click is enough only if the second step was resumed. Had the sequence begun anew, the
    // second step would be blocking now.
    Click({"640 360"});
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(IsSeen("TipLevelComplete1_1False"));
}

TEST_F(MenuTutorialTest, ConditionsAnswerFromTheGamesState)
{
    using enum UITutorialCondition::ConditionType;
    OpenMapAt("1_2");
    // Each row pairs a condition, whose last field is the value it asks for, with the answer
    // expected from Check. With 1_1 completed, asking for true holds. An unknown name such as 9_9
    // or Nowhere fails even when false is asked for, so a mistyped argument does not pass as not
    // completed.
    const std::pair<UITutorialCondition, bool> cases[] = {
        {{LevelComplete, "1_1", true}, true},
        {{LevelComplete, "", false}, true},
        {{LevelComplete, "[all]", false}, false},
        {{LevelComplete, "9_9", false}, false},
        {{CollectiblePurchased, "", false}, true},
        {{PreviouslyPlayedLevel, "1_1", true}, false},
        {{StoryAchievementSeen, "story_charter", false}, true},
        {{CurrentContent, "MapMenu", true}, true},
        {{SourceContent, "GamePlay", false}, true},
        {{ConfigParameterSet, "showEnvironment", false}, true},
        {{ConfigParameterSet, "debugMode", false}, false},
        {{CurrentMenu, "MapMenu", true}, true},
        {{LocationMarkerEnabled, "Cafe", true}, true},
        {{LocationMarkerEnabled, "Attic", false}, true},
        {{LocationMarkerEnabled, "Nowhere", false}, false},
        {{PopupOpen, "Chapter", true}, true},
        {{UITutorialSeen, "Welcome", false}, false},
    };
    for (const auto& [condition, holds] : cases) {
        EXPECT_EQ(condition.Check(), holds) << EnumName(condition.conditionType) << " " << condition.argument;
    }
}

} // namespace
} // namespace qs
