#include "tests/game/menus/MapTest.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Content.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/LevelSheet.h"
#include "game/menus/map/LevelButton.h"
#include "game/menus/map/LevelMenuBackground.h"
#include "game/menus/map/MapMenu.h"
#include "game/menus/map/ScenePreviewSlot.h"
#include "game/ui/controls/Button.h"

#include <fmt/format.h>

namespace qs {
namespace {

using testing::HasSubstr;
using testing::Not;
using Skin = Root::ButtonSkinType;

// Inactive objects are searched as well, so the skin can be read from a button that is hidden at
// the moment.
Skin SkinOf(const std::string& path)
{
    return FindObject(path, Include::Inactive)->GetComponent<Root::SkinableButton>()->skinType;
}

// Goes by scale, so a star counts from the first moment of its growth and not only at full size.
bool IsRevealed(const std::string& reward) { return FindObject(reward)->LocalScale().x > 0; }

TEST_F(MapTest, AScoreIsCountedOnceAndThenUnlocksTheNextLevel)
{
    StandIn("1_1");
    OpenMapAt("1_1");
    EXPECT_FALSE(IsShown("Pavilion/Sign/Pin"));
    EXPECT_FALSE(IsShown("Pastimes/Room"));
    Click({"Cafe/Sign/Pin"});
    EXPECT_EQ(Briefed(), "1_1");
    EXPECT_FALSE(IsShown("LocationPopup"));

    // The default score of 250 against the thresholds 100, 200 and 300 earns two stars, which is
    // why Star2 is awaited below and Star3 is not.
    Win();
    // After 0.3 s the map still shows the state from before the win. The stars and the unlocking
    // of level 2 only come within the next 4 s.
    RunFor(0.3s);
    EXPECT_FALSE(IsRevealed("Level1/Star1"));
    EXPECT_EQ(SkinOf("Level2/Tile"), Skin::levelButtonLocked);
    RunFor(4s);
    EXPECT_TRUE(IsRevealed("Level1/Star2"));
    EXPECT_FALSE(IsRevealed("Level1/Star3"));
    EXPECT_EQ(SkinOf("Level2/Tile"), Skin::levelButtonCurrent);
    EXPECT_FALSE(IsShown("Level2/Tile/Lock"));
    EXPECT_TRUE(M::PP()->GetLevelData("1_2")->unlockAnimationPlayed);

    // Level 3 is still locked, so the click opens no briefing but a message, which has to be
    // confirmed before another tile can be clicked.
    Click({"Level3/Tile"});
    EXPECT_EQ(Briefed(), "");
    Click({"Confirmation/Panel/Content/Answers/Confirm", "Level1/Tile"});
    EXPECT_EQ(SkinOf("Level1/Tile"), Skin::levelButtonSelected);
    EXPECT_EQ(TextOf("Briefing/Panel/Content/Sheet/Results/Score"), "250");
    EXPECT_TRUE(IsShown("Results/Star2/Won"));
    EXPECT_FALSE(IsShown("Results/Star3/Won"));
    Click({"Briefing/Panel/Close"});
    // Level 1 goes back to unlocked and not to current, since level 2 is the current one by now.
    EXPECT_EQ(SkinOf("Level1/Tile"), Skin::levelButtonUnlocked);
    EXPECT_TRUE(IsRevealed("Level1/Star2"));
}

TEST_F(MapTest, TheLevelBarOpensOnTheFurthestPageAndKeepsALockedMysteryHidden)
{
    OpenMapAt("1_5");
    Click({"Cafe/Sign/Pin"});
    // Level1 to Level4 are places on the page, not level numbers. With four to a page, level 5
    // stands in the first place of the second page, and level 4 in the last place of the first.
    EXPECT_EQ(TextOf("Level1/Tile/Number"), "5");
    EXPECT_FALSE(IsShown("Level2"));
    EXPECT_FALSE(IsShown("Mystery1"));
    EXPECT_FALSE(IsUsable("LocationPopup/Panel/Next"));
    Click({"LocationPopup/Panel/Previous"});
    EXPECT_EQ(TextOf("Level4/Tile/Number"), "4");
    EXPECT_FALSE(IsUsable("LocationPopup/Panel/Previous"));

    // One press closes the bar and the chapter plate together; the next leaves.
    ASSERT_TRUE(Play("key escape\nwait 0.5"));
    EXPECT_FALSE(IsShown("LocationPopup") || IsShown("Chapter"));
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MapMenu);
    ASSERT_TRUE(Play("key escape"));
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MainMenu);
}

/// The parameter tells whether the map keeps its animators: without them everything has to finish at once.
class MapJourneyTest : public MapTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // With true the shipped templates stay as they are; with false their animators are taken
        // out below, before the test boots the game.
        if (GetParam()) return;
        for (const char* name : {"Map/Town", "Map/Marker", "UI/Map/LevelButton", "UI/Map/MysteryButton"}) {
            const std::string path = fmt::format("templates/{}.yaml", name);
            std::string text = ReadFile(BuildFolder() / "content" / path).value();
            // Each pass swaps one animator for a component without settings, so that [Animator:
            // {controller: X}] becomes [Notification] and the list stays valid. The cut ends at
            // the first closing brace, so an animator's settings must not contain braces of their
            // own. The loop ends when no animator is left.
            for (std::size_t at; (at = text.find("Animator: {")) != text.npos;) {
                text.replace(at, text.find('}', at) + 1 - at, "Notification");
            }
            WriteContent(path, text);
        }
    }
};

TEST_P(MapJourneyTest, LeadsToAMysteryAndOnToTheNextPlace)
{
    StandIn("1_5");
    // A level of type ML gets no gameplay script, so Win presses Play and waits for the map
    // without scoring anything.
    StandIn("2_1", "ML");
    OpenMapAt("1_5");
    Click({"Cafe/Sign/Pin", "Level1/Tile"});
    Win();
    RunFor(6s);
    // Without its animation the score is done with before the mystery has a button to be found by.
    if (!GetParam()) Click({"LocationPopup/Panel/Close", "Cafe/Sign/Pin", "Mystery1/Tile"});
    EXPECT_FALSE(IsShown("LocationPopup"));
    EXPECT_EQ(SkinOf("Attic/Sign/Pin"), Skin::locationMarkerMysteryCurrent);
    Click({"Attic/Sign/Pin"});
    EXPECT_EQ(Briefed(), "2_1");
    EXPECT_FALSE(IsShown("Sheet/Results"));

    Win();
    RunFor(3s);
    EXPECT_EQ(SkinOf("Pavilion/Sign/Pin"), Skin::locationMarkerCurrent);
    EXPECT_TRUE(IsShown("Locations/NewItem"));
    Click({"Pavilion/Sign/Pin"});
    EXPECT_EQ(Briefed(), "3_1");

    // Once completed, the mystery can still be reached from the level bar of the first place,
    // which leads to its marker again.
    Click({"Briefing/Panel/Close", "Cafe/Sign/Pin", "Mystery1/Tile"});
    RunFor(3s);
    Click({"Attic/Sign/Pin"});
    EXPECT_EQ(Briefed(), "2_1");
}

// Runs the journey twice, once with the animators replaced and once with them kept.
INSTANTIATE_TEST_SUITE_P(Animators, MapJourneyTest, testing::Bool());

TEST_F(MapTest, AWaitingMysteryIsReachedInAFreshRunAndStaysWithinReach)
{
    OpenMapAt("4_1");
    EXPECT_EQ(SkinOf("Lighthouse/Sign/Pin"), Skin::locationMarkerMysteryCurrent);
    // Opening the Cafe makes the Pavilion the current marker and hides the pin of the Lighthouse.
    // Its flag still takes the click, so the mystery is not lost.
    Click({"Cafe/Sign/Pin"});
    EXPECT_EQ(SkinOf("Pavilion/Sign/Pin"), Skin::locationMarkerCurrent);
    EXPECT_FALSE(IsShown("Lighthouse/Sign/Pin"));
    Click({"Lighthouse/Sign/Flag"});
    EXPECT_EQ(Briefed(), "4_1");
}

TEST_F(MapTest, AServiceLevelAtAnotherPlaceIsDiscoveredUnlessItHasNoMarker)
{
    // Adds a marker called Skerry for location 06 to the map, so that winning 5_3 has a new place
    // to discover when 6_1 becomes current.
    WriteContent("scenes/main.yaml", R"(
- {name: Title, template: Menus/Title}
- name: Map
  template: Map/Town
  overrides:
    Locations: {children: [{name: Skerry, template: Map/Marker, components: [LocationMarker: {location: "06"}]}]}
)");
    for (const char* level : {"5_3", "6_1", "7_1", "8_1"}) StandIn(level);
    OpenMapAt("5_3");
    Click({"Boathouse/Sign/Pin", "Level3/Tile"});
    Win();
    EXPECT_FALSE(IsShown("Skerry/Sign/Pin"));
    RunFor(3s);
    EXPECT_FALSE(IsShown("LocationPopup"));
    EXPECT_TRUE(IsShown("Locations/NewItem"));
    EXPECT_TRUE(M::PP()->IsLocationDiscovered("06"));

    Click({"Skerry/Sign/Pin"});
    Win();
    RunFor(1s);
    // Opening the same place again one second after the win must not disturb the progress: 7_1 is
    // still the current level afterwards.
    Click({"Skerry/Sign/Pin"});
    RunFor(3s);
    EXPECT_EQ(M::PP()->GetCurrentLevel(), "7_1");
}

TEST_F(MapTest, AnInterruptedChangeOfEnvironmentLeavesOnlyTheLastOne)
{
    OpenMapAt("1_1");
    const Ref<LevelMenuBackground> map = Find<LevelMenuBackground>();
    const Ref<SpriteRenderer> bunting = Get<SpriteRenderer>("Day/Bunting/Quay");
    map->ChangeEnvironment("Day", "chapter_3", false);
    // Half of the change: the bunting is at about half its alpha, and the wheel is midway between
    // 170 and 115 degrees, at 142.5.
    RunFor(1.25s);
    EXPECT_NEAR(bunting->Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(FindObject("Porthole/Wheel")->LocalAngle(), (170 + 115) / 2.0f, 3);

    // Starts while the first change is only half done. Both the morning and the half-shown day
    // have to be gone at the end.
    map->ChangeEnvironment("Evening", "chapter_5", false);
    RunFor(3s);
    EXPECT_FALSE(IsShown("Map/Morning"));
    EXPECT_FALSE(IsShown("Map/Day"));
    // The glow ends at its own alpha, 0x70 of 255 or about 0.44, and not at full strength.
    EXPECT_NEAR(Get<SpriteRenderer>("Evening/CafeGlow")->Alpha(), 0x70 / 255.0f, 0.001f);
    EXPECT_EQ(FindObject("Porthole/Wheel")->LocalAngle(), 60);

    // No environment has this name, so a warning is logged and the map still ends up with the
    // Regatta shown instead of nothing.
    map->ChangeEnvironment("Winter", "chapter_5", true);
    EXPECT_THAT(TakeWarnings(), HasSubstr("Enviro not found: Winter"));
    EXPECT_TRUE(IsShown("Map/Regatta"));
}

TEST_F(MapTest, AnEnvironmentFadedOutComesBackWhenTheMapIsShownAgain)
{
    OpenMapAt("1_1");
    const Ref<LevelMenuBackground> map = Find<LevelMenuBackground>();
    // Read before the change, because fading out lowers the very value that has to come back.
    const float authored = Get<SpriteRenderer>("Morning/Light")->Alpha();
    // With an alpha of zero the last check would pass even if the fade were never undone.
    ASSERT_GT(authored, 0);
    map->ChangeEnvironment("Day", "chapter_3", true);
    // Shown again, as on every return to the map: the current level asks for the morning once more.
    map->Init(ContentType::MainMenu);
    EXPECT_TRUE(IsShown("Map/Morning"));
    EXPECT_FLOAT_EQ(Get<SpriteRenderer>("Morning/Light")->Alpha(), authored);
}

TEST_F(MapTest, EveryLevelHasItsBriefingItsEnvironmentsAndItsMiniatures)
{
    OpenMapAt("");
    const auto miniatures = LoadAssetFolder<Picture>("SceneMiniatures");
    for (const auto& [id, record] : M::PP()->GetLevels()) {
        // A level of the profile without a row in the sheet makes at() throw, which fails the test
        // as well.
        const LevelSheetData& row = M::MM()->LevelSheet()->rows.at(id);
        for (const std::string& enviro : {row.enviroBefore, row.enviroAfter}) {
            Find<LevelMenuBackground>()->ChangeEnvironment(enviro, row.chapter, true);
        }
        // Splits an id such as 1_2 into chapter 1 and level 2, which relies on chapters having a
        // single digit.
        M::UI()->briefingPopup->Open(id.substr(0, 1), id.substr(2), TimelineType::Intro, true);
        for (const Ref<Text>& text : FindAll<Text>()) EXPECT_THAT(text->GetText(), Not(HasSubstr("#"))) << id;
        EXPECT_TRUE(ScenePreviewSlot::GetSceneMiniature(miniatures, id + "_intro")) << id;
        EXPECT_TRUE(ScenePreviewSlot::GetSceneMiniature(miniatures, id + "_outro")) << id;
    }

    // The briefing of the last level is still open here, and Briefed would go on returning its id.
    M::UI()->briefingPopup->Close(true);
    M::UI()->briefingPopup->Open("1", "9", TimelineType::Intro, true);
    EXPECT_THAT(TakeWarnings(), HasSubstr("Level 1_9 not declaired"));
    EXPECT_EQ(Briefed(), "");
}

TEST_F(MapTest, TheBriefingOffersAChoiceAndRunsQueuedActionsOneAFrame)
{
    OpenMapAt("1_1");
    Click({"Cafe/Sign/Pin"});
    const Ref<BriefingPopup> briefing = M::UI()->briefingPopup;
    std::string done;
    // An action queued by a running action has to wait for the next frame, so one frame yields
    // only the first word.
    briefing->EnqueueMainThreadAction([&] {
        briefing->EnqueueMainThreadAction([&] { done += "second "; });
        done += "first ";
    });
    RunFrames();
    EXPECT_EQ(done, "first ");

    briefing->ShowChoiceButtons(
        true, [&] { done += "stale "; }, [&] { done += "no"; });
    // The new Yes replaces the stale one, while the null No leaves the earlier handler in place.
    // Clicking both therefore adds "yes no".
    briefing->ShowChoiceButtons(
        true, [&] { done += "yes "; }, nullptr);
    EXPECT_FALSE(IsShown("Briefing/Panel/Content/Play"));
    Click({"Choice/Yes", "Choice/No"});
    EXPECT_EQ(done, "first second yes no");
}

TEST_F(MapTest, OnlyScenesThatWereSeenAreOffered)
{
    OpenMapAt("1_2");
    // A value of 1 makes a scene available without the mark, as for the intro of 1_2, and 2 adds
    // the mark that it was watched.
    M::PP()->GetLevelData("1_1")->introWatched = 2;
    M::PP()->GetLevelData("1_2")->introWatched = 1;
    Click({"Scenes"});
    EXPECT_TRUE(IsShown("1_1/Intro/Watched"));
    EXPECT_FALSE(IsShown("1_1/Outro/Watched"));
    EXPECT_TRUE(IsUsable("1_2/Intro"));
    EXPECT_FALSE(IsUsable("1_2/Outro"));
    EXPECT_FALSE(IsShown("0_1/Outro"));
    EXPECT_TRUE(IsShown("2_1/Intro/MysteryCurtain"));

    const float start = FindObject("Strip")->Position().x;
    Click({"ScenePreview/Panel/Content/Right"});
    EXPECT_LT(FindObject("Strip")->Position().x, start - 3);

    // A change of mind during the button's pulse.
    ASSERT_TRUE(Play("key escape\nwait 0.5\nclick Scenes\nwait 0.5\nclick 1_1/Intro\nkey escape\nwait 2"));
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MapMenu);
}

TEST_F(MapTest, APreviewChangesNoProgressAndComesBackToTheStrip)
{
    StandIn("1_1");
    StandIn("2_1", "ML");
    StandIn("5_3");
    OpenMapAt("");
    M::PP()->SetCurrentDifficulty(2);
    // Watching to the end is the one thing that a preview may record.
    for (auto& [id, record] : M::PP()->GetLevels()) record.introWatched = record.outroWatched = 2;
    // Taken after all the preparations, so that any difference found later comes from a preview.
    const std::string before = M::PP()->GetSelectedSlot().Encode();

    Click({"Scenes"});
    for (const char* scene : {"1_1/Outro", "2_1/Outro", "5_3/Intro", "5_3/Outro"}) {
        // Raised directly and not by a mouse click, so the button need not be scrolled into view.
        Get<Button>(scene)->onClick.Raise();
        ASSERT_TRUE(RunUntilLogged("Level Finished", 20s)) << scene;
        ASSERT_TRUE(RunUntil([] { return IsShown("ScenePreview"); }, 20s)) << scene;
        // Leaves time for a late change to the profile to happen before the comparison.
        RunFor(4s);
        EXPECT_EQ(M::PP()->GetSelectedSlot().Encode(), before) << scene;
    }
}

} // namespace
} // namespace qs
