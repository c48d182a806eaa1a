/*
 * Checks the player profiles: the text form of a slot, what is recovered from damaged or odd text,
 * and how plays change stars, coins, unlocked levels and the current level. Most tests go through
 * the running profile manager, M::PP(), and some use a ProfileSlot on its own to look at Encode
 * and Decode. Profiles lie in the preferences under numbered keys, so a test can plant text there
 * before Boot or read back what was stored. Quit and Boot in turn show what survives a restart.
 */
#include "tests/game/GameTest.h"

#include "engine/platform/Preferences.h"
#include "game/core/C.h"
#include "game/data/PlayerProfile.h"
#include "game/level/TimelineType.h"
#include "game/simulation/scoring/GameplayManager.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProfileTest : public GameTest {
protected:
    /// Records a play as the end of a gameplay does, and gives the coins it earned.
    static int Finish(const std::string& level, int difficulty, int stars, int score = 100)
    {
        // Difficulty, stars and score must be set before HandleScore, which takes just the level
        // and gets the rest from the managers.
        M::PP()->SetCurrentDifficulty(difficulty);
        M::GM()->starsReached = stars;
        M::GM()->score = score;
        // HandleScore hands back the coins through this variable; it starts at 0 for plays that
        // earn nothing.
        int coins = 0;
        M::PP()->HandleScore(level, coins);
        M::PP()->CompleteLevel(level, false);
        return coins;
    }

    static void AddPlayers(std::initializer_list<const char*> names)
    {
        for (const char* name : names) M::PP()->AddSlot(name);
        M::PP()->Save();
    }
};

TEST_F(ProfileTest, TheStoredTextHasItsFixedLayout)
{
    Boot();
    // Quotes and backslashes are dropped from the name rather than escaped, so this one is stored
    // as abc.
    ProfileSlot slot("a\"b\\c");
    slot.levels.clear();
    slot.levels["1_1"].unlocked = true;
    slot.achievements["Waffles"] = 2;
    slot.seenUITutorials = {"map", "shop"};

    // The text is compared byte for byte. A map has a comma after each entry, the last one
    // included, while a list has none after its last; an empty list still keeps its line break.
    EXPECT_EQ(slot.Encode(),
              "{\n\"name\": \"abc\",\n\"showHints\": 1,\n\"difficulty\": 1,\n\"currentLevel\": \"1_1\",\n"
              "\"coins\": 0,\n\"visitedOperativeTargets\": [\n],\n\"seenUITutorials\": [\n\"map\",\n\"shop\"],\n"
              "\"discoveredLocations\": [\n],\n\"purchasedCollectibles\": [\n],\n"
              "\"introIsWatched\": 0,\n\"outroIsWatched\": 0,\n\"cheapestCollectiblePrice\": 999,\n"
              "\"achievements\": \n{\n\"Waffles\": 2,\n}\n,\n"
              "\"seenAchievements\": [\n],\n\"unlockedAchievements\": [\n],\n\"trophies\": [\n],\n"
              "\"levels\": \n{\n\"1_1\": {\n\"bestScore\": 0,\n\"stars\": [\n-1,\n-1,\n-1],\n"
              "\"racoon\": -1,\n\"diamond\": -1,\n\"completed\": 0,\n\"unlocked\": 1,\n"
              "\"unlockAnimationPlayed\": 0,\n\"products\": [\n],\n\"upgrades\": [\n],\n"
              "\"introWatched\": 0,\n\"outroWatched\": 0\n}\n,\n}\n\n}\n");
    slot.achievements.clear();
    EXPECT_THAT(slot.Encode(), HasSubstr("\"achievements\": \n{\n\n}\n,\n"));
}

TEST_F(ProfileTest, ProgressSurvivesARestart)
{
    Boot();
    AddPlayers({"Åse 海"});
    // The new player comes after the blank one that Boot provides, so the last slot is the one to
    // play with.
    M::PP()->SelectLastSlot();
    Finish("1_1", 2, 2, 750);
    M::PP()->PurchaseCollectible("Lamp");
    // Watched at 2 and then at 1: the higher value must stay, as the outroWatched check at the end
    // shows.
    M::PP()->SetCutsceneAsWatched("1_1", TimelineType::Outro, 2, 0);
    M::PP()->SetCutsceneAsWatched("1_1", TimelineType::Outro, 1, 0);
    const std::string before = M::PP()->GetSelectedSlot().Encode();

    Quit();
    Boot();
    EXPECT_THAT(M::PP()->GetSlotsNames(), ElementsAre("#blank_slot_name", "Åse 海"));
    EXPECT_EQ(M::PP()->GetSelectedSlot().Encode(), before);
    EXPECT_EQ(M::PP()->GetCurrentLevel(), "1_2");
    EXPECT_EQ(M::PP()->GetLevelData("1_1")->bestScore, 750);
    EXPECT_EQ(M::PP()->GetLevelData("1_1")->outroWatched, 2);
}

TEST_F(ProfileTest, ADamagedTextIsReportedAndSetAside)
{
    // The closing brace is missing, which makes the whole text unreadable, not just one value.
    const std::string damaged = R"({"name": "Ida", "coins": 4)";
    Preferences::SetText("PlayerProfile0", damaged);
    Preferences::SetText("PlayerProfile1", R"({"name": "Ole"})");
    // There are only two slots, so this index points past the end. The start must still select a
    // usable one, which the check of level 1_1 relies on.
    Preferences::SetInt("selectedSlot", 7);
    Boot();

    // The pattern allows a single line, so the intact second profile must not be reported as well.
    EXPECT_THAT(TakeWarnings(), testing::MatchesRegex("The saved profile \"PlayerProfile0\" is damaged[^\n]*\n"));
    EXPECT_THAT(M::PP()->GetSlotsNames(), ElementsAre("#blank_slot_name", "Ole"));
    EXPECT_TRUE(M::PP()->IsLevelUnlocked("1_1"));
    // The damaged text is kept under a key of its own, because a blank player now takes the place
    // of PlayerProfile0.
    EXPECT_EQ(Preferences::GetText("PlayerProfile0.damaged"), damaged);
}

TEST_F(ProfileTest, UnusableValuesTakeTheirDefaultsAndTheRestIsKept)
{
    Boot();
    ProfileSlot slot;
    // Decode succeeds although many values don't fit. Numbers and text are converted where
    // possible: 7 becomes "7", 2.5 becomes 2 and "12" becomes 12. 1e20 is too large for an int and
    // falls back to 0, and a list given as a price falls back to 999. One bad element empties the
    // whole trophies list, and the repeated location is kept once.
    ASSERT_TRUE(slot.Decode(R"({"name": 7, "difficulty": 2.5, "coins": "12", "showHints": 0, "introIsWatched": 1e20,
        "cheapestCollectiblePrice": [], "trophies": [1, {}], "discoveredLocations": ["a", "a"], "achievements": {"Gone": 3},
        "levels": {"1_1": {"stars": [2], "completed": 1}, "1_2": 5}})"));

    EXPECT_EQ(std::tie(slot.name, slot.difficulty, slot.coins, slot.showHints), std::tuple("7", 2, 12, false));
    EXPECT_EQ(std::tie(slot.introIsWatched, slot.cheapestCollectiblePrice), std::tuple(0, 999));
    EXPECT_THAT(slot.trophies, testing::IsEmpty());
    EXPECT_THAT(slot.discoveredLocations, ElementsAre("a"));
    EXPECT_FALSE(slot.achievements.contains("Gone"));
    // 1_2 is a number instead of a record and is left out, while its neighbour is kept with its
    // missing stars filled up with -1.
    EXPECT_EQ(slot.levels.size(), 1u);
    EXPECT_THAT(slot.levels.at("1_1").stars, ElementsAre(2, -1, -1));
    EXPECT_THAT(TakeProblems(),
                testing::AllOf(HasSubstr("cheapestCollectiblePrice"), HasSubstr("Error casting LevelData")));
}

// Once a hang: each record searched the records before it, which took half a minute over this.
TEST_F(ProfileTest, AProfileOfManyLevelsIsReadAtOnce)
{
    Boot();
    std::string text = R"({"levels": {)";
    // Doubled braces stand for single ones in fmt. Each record ends in a comma, the last one too,
    // which Decode accepts.
    for (int i = 0; i < 100'000; ++i) text += fmt::format(R"("9_{}": {{"bestScore": {}}},)", i, i);
    text += "}}";

    ProfileSlot slot;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(slot.Decode(text));
    // A wide limit, so that a slow machine passes but a search through all earlier records for
    // each new one doesn't.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(slot.levels.size(), 100'000u);
    EXPECT_EQ(slot.levels.at("9_99999").bestScore, 99'999);
}

TEST_F(ProfileTest, AStarPaysOnceAndKeepsItsHighestDifficulty)
{
    Boot();
    // A reference, so that the checks below see what each later play does to the record.
    const LevelData& record = *M::PP()->GetLevelData("1_1");

    EXPECT_EQ(Finish("1_1", 1, 0), 0);
    EXPECT_FALSE(M::PP()->IsLevelUnlocked("1_2"));
    // The first star of a first completion shows medium, also when it was won on easy.
    EXPECT_EQ(Finish("1_1", 0, 2), 2);
    // Each star holds the difficulty it was won on, with -1 for one not won. Two stars on easy
    // would be 0 and 0, but the first is raised to 1.
    EXPECT_THAT(record.stars, ElementsAre(1, 0, -1));
    EXPECT_TRUE(M::PP()->IsLevelUnlocked("1_2"));
    // The first star was paid before, so winning it on hard earns nothing and only raises its
    // entry to 2.
    EXPECT_EQ(Finish("1_1", 2, 1), 0);
    // Only the third star is new and pays. The second rises from 0 to 1, and the first keeps its
    // 2, so the coins are 2 + 0 + 1 = 3.
    EXPECT_EQ(Finish("1_1", 1, 3), 1);
    EXPECT_THAT(record.stars, ElementsAre(2, 1, 1));
    EXPECT_EQ(M::PP()->GetCoins(), 3);

    // The play without stars is logged too, but only one of the four counts as the first
    // completion.
    EXPECT_EQ(CountLogged("Level complete."), 4);
    EXPECT_EQ(CountLogged("Coins Array;1_1;True;"), 1);
}

TEST_F(ProfileTest, CompletingALocationLeadsToTheNextAndMaySwitchHintsOff)
{
    Set("MainConfig.disableHintsAfterCertainLevel=true");
    Set("MainConfig.lastLevelWithHints=1_5");
    Boot();
    Finish("1_4", 1, 1);
    EXPECT_TRUE(M::PP()->GetCurrentShowHints());
    EXPECT_EQ(M::PP()->GetLocationTransition().to, "");

    // 1_5 is the last level of its location, so this play sets a transition, and it is also the
    // level after which hints go off.
    Finish("1_5", 1, 1);
    EXPECT_FALSE(M::PP()->GetCurrentShowHints());
    EXPECT_EQ(M::PP()->GetLocationTransition().from + ">" + M::PP()->GetLocationTransition().to, "1_5>2_1");

    // Playing an earlier level again must not move the current level back.
    Finish("1_4", 1, 1);
    EXPECT_EQ(M::PP()->GetCurrentLevel(), "2_1");
    // Numbers run on across locations: 1_1 to 1_5 come first, so 2_1 is number 6, and the way back
    // gives the same level.
    EXPECT_EQ(PlayerProfile::GetLevelByNumber(PlayerProfile::GetLevelNumber("2_1")), "2_1");
    EXPECT_EQ(PlayerProfile::GetLevelNumber("2_1"), 6);
}

TEST_F(ProfileTest, AMysteryThatIsSolvedAgainIsNoFirstCompletion)
{
    Boot();
    // No score was handled before this. The true, where Finish passes false, is enough to give the
    // first star on medium.
    M::PP()->CompleteLevel("2_1", true);
    M::PP()->CompleteLevel("2_1", true);
    EXPECT_TRUE(M::PP()->IsLevelCompleted("2_1"));
    EXPECT_THAT(M::PP()->GetLevelData("2_1")->stars, ElementsAre(1, -1, -1));
    EXPECT_EQ(CountLogged("Coins Array;2_1;True;"), 1);
    EXPECT_EQ(CountLogged("Coins Array;2_1;False;"), 1);
}

TEST_F(ProfileTest, AProfileOlderThanTheLevelTableGetsTheRecordsItLacks)
{
    // This profile knows a single level. The records of 1_2 and 3_1 have to be added at the start,
    // or the plays below would have nothing to write to.
    Preferences::SetText("PlayerProfile0", R"({"levels": {"1_1": {"unlocked": 1}}})");
    Boot();
    Finish("1_1", 1, 1);
    EXPECT_TRUE(M::PP()->IsLevelUnlocked("1_2"));
    EXPECT_EQ(Finish("3_1", 1, 2), 2);
    EXPECT_TRUE(M::PP()->IsLevelCompleted("3_1"));
}

TEST_F(ProfileTest, DeletingASlotKeepsTheSelectedPlayerAndAllOtherPreferences)
{
    Boot();
    Preferences::SetFloat(C::MUSIC_VOLUME_KEY, 0.25f);
    // Together with the blank player, B, C and D fill the four slots, so the fifth name is not
    // taken. That shows below, where B is the only one left after three deletions.
    AddPlayers({"B", "C", "D", "one too many"});
    M::PP()->SelectSlot(2);

    // C was selected at index 2 and moves to index 1. The selection has to follow the player, not
    // the index.
    M::PP()->DeleteSlot(0);
    EXPECT_EQ(M::PP()->GetCurrentName(), "C");
    // Now the selected player goes. D moves up into its place and is selected; when D is deleted
    // too, nothing follows and the selection falls back to B.
    M::PP()->DeleteSlot(1);
    EXPECT_EQ(Logged("Player Profile selected").back(), "Root;Player Profile selected;Name;D");
    M::PP()->DeleteSlot(1);
    EXPECT_EQ(M::PP()->GetCurrentName(), "B");

    Quit();
    Boot();
    EXPECT_THAT(M::PP()->GetSlotsNames(), ElementsAre("B"));
    // Deleting the last player leaves a blank one, so there is still a slot to select.
    M::PP()->DeleteSlot(0);
    EXPECT_THAT(M::PP()->GetSlotsNames(), ElementsAre("#blank_slot_name"));
    EXPECT_EQ(Preferences::GetFloat(C::MUSIC_VOLUME_KEY), 0.25f);
}

TEST_F(ProfileTest, ResettingEverythingLeavesOneBlankPlayerSelectedAndStoredSo)
{
    Boot();
    AddPlayers({"B", "C"});
    M::PP()->SelectSlot(2);

    M::PP()->ResetAll();
    // The default of -1 tells a stored 0 from a key that isn't there.
    EXPECT_EQ(Preferences::GetInt("selectedSlot", -1), 0);
    EXPECT_THAT(M::PP()->GetSlotsNames(), ElementsAre("#blank_slot_name"));
    EXPECT_EQ(M::PP()->GetCurrentName(), "#blank_slot_name");
}

} // namespace
} // namespace qs
