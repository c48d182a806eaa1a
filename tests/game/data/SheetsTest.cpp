/*
 * Feeds tables to the readers of the game's sheets and checks the rows they give, the defaults
 * they fall back on and the warnings they leave. Tables come as JSON text, from content files or
 * through SheetJson, which builds them from rows with | between the cells. Parsers for places,
 * weighted tokens and random expressions are tested directly on strings. The balance tests then
 * follow values from sheet, configuration and level offsets up to what the running game uses.
 */
#include "tests/game/GameTest.h"

#include "engine/base/Strings.h"
#include "game/core/MainManager.h"
#include "game/data/BalanceManager.h"
#include "game/data/LevelColumnSheets.h"
#include "game/data/LevelSheet.h"
#include "game/data/PlayerProfile.h"
#include "game/data/Sheet.h"
#include "game/data/SheetReader.h"
#include "game/data/TimelineSheet.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class SheetsTest : public GameTest {
protected:
    SheetsTest() { Boot(); }
};

TEST_F(SheetsTest, LevelsAreNumberedByKindAndKeepTheirFirstPlace)
{
    const std::string columns = "#level|#type|#debug|#locations|#chapter|#enviroBefore|#enviroAfter|#storyDocument|"
                                "#gameplayDocument|#actors|#themes|#S1E|#S2E|#S3E|#S1M|#S2M|#S3M|#S1H|#S2H|#S3H\n";
    // The cells from #locations on. The double blank between a and b must not yield an empty
    // location, and the nine star values are all different, so that a mixed-up column shows.
    const std::string rest = "|a  b|||||| ||1|2|3|4|5|6|7|8|9\n";
    // 1_9 is marked in the debug column and is left out without a report. 1_8 lacks its cells and
    // is reported as row 5, counting the heading as row 1. An empty type counts as TM.
    const LevelSheet sheet(SheetJson(columns + "1_1||" + rest + "1_2|ML|" + rest + "1_9||x" + rest + "1_8||\n" +
                                     "1_3|TM|" + rest + "0_1|CS|" + rest + "1_1||" + rest),
                           "Levels");

    std::vector<std::string> read;
    for (const auto& [id, row] : sheet.rows) read.push_back(id + row.type + std::to_string(row.levelOrder));
    // Each kind has its own count and CS stays at 0. The second 1_1 replaces the first and takes
    // the number 3, after 1_1 and 1_3, but stays in front in the order of reading.
    EXPECT_THAT(read, ElementsAre("1_1TM3", "1_2ML1", "1_3TM2", "0_1CS0"));
    EXPECT_THAT(sheet.rows.at("1_2").locations, ElementsAre("a", "b"));
    // The first index is the star and the second the difficulty, so this is the second star on
    // hard, #S2H.
    EXPECT_EQ(sheet.rows.at("1_2").star()[1][2], "8");
    EXPECT_THAT(TakeProblems(), testing::StartsWith("Couldn't read LevelSheet row (5): "));
}

TEST_F(SheetsTest, BadTablesAreReportedUnderTheirNames)
{
    EXPECT_TRUE(LevelSheet(SheetJson("#level|#type"), "Doc/Levels").rows.empty());
    const std::string reported = TakeWarnings();
    EXPECT_THAT(reported, testing::StartsWith(
                              "Doc/Levels: Missing column \"#locations\"\nDoc/Levels: Missing column \"#chapter\"\n"));
    EXPECT_THAT(reported, testing::EndsWith("Doc/Levels: Unable to read data from document \"\"\n"));

    // The JSON breaks off, so two lines are expected: one from the reader with the path and one
    // from the sheet, which is left without data.
    WriteContent("Doc/en.json", R"({"values": [["#id", "#value"], ["a", )");
    EXPECT_THAT(Sheet(SheetReader::GetWWW("Doc", "en"), "Texts").rows, IsEmpty());
    EXPECT_THAT(
        TakeWarnings(),
        testing::MatchesRegex("Could not read sheet: Doc/en.json: .+\nTexts - Unable to read data from document\n"));
    // An empty file is a failed read and is reported with its path. The language fr below has no
    // file at all, and there only the sheet itself complains.
    WriteContent("Doc/de.json", "");
    EXPECT_THAT(Sheet(SheetReader::GetWWW("Doc", "de"), "Texts").rows, IsEmpty());
    EXPECT_THAT(TakeWarnings(), testing::StartsWith("Could not read sheet: Doc/de.json: "));
    EXPECT_THAT(Sheet(SheetReader::GetWWW("Doc", "fr"), "Texts").rows, IsEmpty());
    EXPECT_EQ(TakeWarnings(), "Texts - Unable to read data from document\n");

    // The comma after the last row is accepted, a row without a value gives an empty text, and the
    // later n replaces the earlier. 1e3 is stored as the text 1000. The empty row is reported as
    // row 3, with the heading as row 1.
    const Sheet texts(R"({"values": [["#id", "#value"], ["short"], [], ["n", 2.5], ["n", 1e3],]})", "Texts");
    EXPECT_THAT(texts.rows, UnorderedElementsAre(Pair("short", ""), Pair("n", "1000")));
    EXPECT_THAT(TakeProblems(), HasSubstr("Couldn't read Sheet row (3): "));
}

TEST_F(SheetsTest, OnlyAnExhaustedSheetOffersARetry)
{
    TimelineSheet sheet;
    // The error decides: the rows that come along with it are not read, and for this status no
    // popup opens.
    SheetReader::LoadSheet(R"({"error": {"status": "NOT_FOUND"}, "values": [["#event"], ["WAIT"]]})", sheet);
    EXPECT_FALSE(M::UI()->confirmationPopup->isOpen);
    EXPECT_THAT(sheet.data, IsEmpty());

    SheetReader::LoadSheet(R"({"error": {"status": "RESOURCE_EXHAUSTED"}})", sheet);
    ASSERT_TRUE(M::UI()->confirmationPopup->isOpen);
    // Confirming must bring the game as far as loading its content again.
    M::UI()->confirmationPopup->OnConfirm();
    EXPECT_TRUE(RunUntilLogged("Content loaded."));
}

TEST_F(SheetsTest, ScriptRowsSplitTheirListsAndDefaultTheirNumbers)
{
    TimelineSheet sheet;
    // Covers one odd form per cell: "1,5" is no number here and gives the default delay 0, "abc"
    // gives the default duration -1, places split at line breaks and arguments at blanks. The line
    // break inside the text becomes a blank.
    SheetReader::LoadSheet(R"({"values": [["#event", "#delay", "#duration", "#place", "#arg", "#text"],
                                          [" ACT ", "1,5", "abc", "A1\nB2", " a  b ", "\tA \n B "], [], ["X", 0.5, " 2 "]]})",
                           sheet);
    // The empty row keeps its place in the data, so the row X is found at index 2.
    ASSERT_EQ(sheet.data.size(), 3u);
    const TimelineSheet::Row& row = sheet.data[0];
    EXPECT_EQ(std::tie(row.ev, row.delay, row.duration, row.text), std::tuple("ACT", 0.0f, -1.0f, "A B"));
    EXPECT_THAT(row.places, ElementsAre("A1", "B2"));
    EXPECT_THAT(row.args, ElementsAre("a", "b"));
    EXPECT_EQ(std::tie(sheet.data[2].delay, sheet.data[2].duration), std::tuple(0.5f, 2.0f));
}

TEST(PlaceTest, APlaceIsACellOfTheStoryGridWithAnOffset)
{
    // Cells are 1.2 wide and high, and rows go downwards: b3 is one column right of A1 and two
    // rows below, at -15 + 1.2 and 22.8 - 2.4. The offset's first two numbers are hundredths with
    // y turned round, so (50:-100) adds 0.5 and 1; the third goes into z as it is. An unreadable
    // cell gives z -1, while an unreadable offset keeps the place of its cell.
    const std::tuple<const char*, bool, Vec3> cases[] = {
        {"A1", true, {-15, 22.8f, 0}},
        {"b3", true, {-13.8f, 20.4f, 0}},
        {"A1+(50:-100)", true, {-14.5f, 23.8f, 0}},
        {"A1+(0:0:-2.5)+ignored", true, {-15, 22.8f, -2.5f}},
        {"", true, {-15.6f, 23.4f, 0}},
        {"AA1", false, {-15.6f, 23.4f, -1}},
        {"A99999999999", false, {-15.6f, 23.4f, -1}},
        {"A1+(5)", false, {-15, 22.8f, 0}},
        {"A1+(", false, {-15, 22.8f, 0}},
        {"A1+(0:0:)", true, {-15, 22.8f, 0}},
        {"A1+(0:0:.5)", false, {-15, 22.8f, 0}},
        {"A1+(0:0:5.)", false, {-15, 22.8f, 0}},
    };
    for (const auto& [place, understood, expected] : cases) {
        Vec3 location;
        EXPECT_EQ(TimelineSheet::TryParseLocation(place, location), understood) << place;
        // The location is filled in even when parsing fails, so it is checked for those cases too,
        // with some room for float rounding.
        EXPECT_LT(glm::distance(location, expected), 1e-4f) << place;
    }
}

TEST_F(SheetsTest, AChanceSheetDrawsFromTheGroupsOfItsLevelByWeight)
{
    // Read for level 2. Tea has no entry there and is disabled. Pie had none in level 1 and counts
    // as new; Plum had none either, but is marked old.
    const ChanceSheet sheet(SheetJson(R"(#object | #arg | #1     | #2
                                         Cake    |      | sweets | 3*sweets
                                         Pie     |      |        | sweets fruit
                                         Plum    | old  |        | stone
                                         Tea     |      | drinks)"),
                            "2", "Orders");
    EXPECT_THAT(sheet.Disabled, ElementsAre("Tea"));
    EXPECT_THAT(sheet.NewItems, ElementsAre("Pie"));
    EXPECT_EQ(sheet.GetRandom("fruit"), "Pie");
    // Tea is the only one in this group and is disabled, so there is nothing to draw from and the
    // name itself comes back.
    EXPECT_EQ(sheet.GetRandom("drinks"), "drinks");

    int cakes = 0;
    for (int i = 0; i < 4000; ++i) cakes += sheet.GetRandom("sweets") == "Cake";
    // Cake has weight 3 and Pie 1, so three quarters of 4000 draws are expected. The margin is
    // over four standard deviations of about 27, so chance rarely fails this.
    EXPECT_NEAR(cakes, 3000, 120);

    // The star between weight and name may be missing. "2e5" is read as 2 of the group e5, not as
    // a number with an exponent, and without a number in front the whole token is the name, with
    // weight 1.
    const std::tuple<const char*, const char*, float> tokens[] = {
        {"50%*a", "a", 0.5f}, {"0.05*a", "a", 0.05f}, {".5a", "a", 0.5f}, {"2e5", "e5", 2}, {"*a", "*a", 1}};
    for (const auto& [token, group, weight] : tokens) {
        EXPECT_EQ(ChanceSheet::ParseMacro(token).group, group);
        EXPECT_FLOAT_EQ(ChanceSheet::ParseMacro(token).weight, weight) << token;
    }
}

TEST_F(SheetsTest, TheOtherPerLevelSheetsReadTheirColumnOrSayThatItIsMissing)
{
    // The same table read in two ways: for order targets L means locked, other marks leave the
    // object enabled and a missing cell disables it, while for critters any mark enables.
    const std::string objects = SheetJson("#object|#3\nA|L\nB|x\nC");
    EXPECT_THAT(OrderTargetsSheet(objects, "3").Locked, ElementsAre("A"));
    EXPECT_THAT(OrderTargetsSheet(objects, "3").Disabled, ElementsAre("C"));
    EXPECT_THAT(CritterSheet(objects, "3").Enabled, ElementsAre("A", "B"));
    // A comma may group thousands, so 1,000 is 1000, but 0.5,5 is refused. Brackets make a number
    // negative, and the empty cell of d is skipped without a warning.
    EXPECT_THAT(
        LevelModifiersSheet(SheetJson("#modifier|#3\na|1,000\nb|(2.5)\nc|abc\nd|\ne|0.5,5"), "3").levelModifiers,
        ElementsAre(Pair("a", 1000), Pair("b", -2.5f)));
    EXPECT_EQ(OrderSheet(SheetJson("#order|#pc|#3\nCake||2*sweets"), "3").ToString(), "Macro 'sweets':\n2*Cake\n");

    EXPECT_THAT(OrderTargetsSheet(objects, "4").Disabled, IsEmpty());
    EXPECT_THAT(CritterSheet(objects, "4").Enabled, IsEmpty());
    EXPECT_THAT(ChanceSheet(objects, "4", "Orders").macros, IsEmpty());
    EXPECT_EQ(TakeWarnings(), "Could not parse level modifier: abc for level: #3\n"
                              "Could not parse level modifier: 0.5,5 for level: #3\n"
                              "Could not read Order Target data for level: #4. Using default: all enabled.\n"
                              "Could not read Critter data for level: #4. Using default: all disabled.\n"
                              "Could not read Orders. Groups will not work, only direct names!\n");
}

TEST(RandomExprTest, TheTextFormGivesANormalisedTreeOrSaysWhereItFails)
{
    // Weights are divided by their sum on each level of brackets: 50% and 1.5 add up to 2 and give
    // 0.25 and 0.75, while b and c share their bracket equally. The number after @ in an error is
    // the position where parsing stopped.
    const std::pair<std::string, const char*> cases[] = {
        {"3*apple 1pear", "(0.75*apple 0.25*pear)"},
        {"50%a 1.5f[b\tc]", "(0.25*a 0.75*(0.5*b 0.5*c))"},
        {"( a", "No matching brackets () @3"},
        {"  ", "Empty @2"},
        {"5", "Empty @1"},
        // Once a stack overflow.
        {std::string(100'000, '('), "Brackets nested too deeply @64"},
    };
    for (const auto& [text, expected] : cases) {
        // A case expects either a tree or an error text. If parsing succeeds where an error is
        // expected, the tree differs from that text and the case still fails.
        try {
            EXPECT_EQ(RandomExprParser::Parse(text).ToString(), expected) << text;
        } catch (const RandomExprParser::Error& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
}

using BalanceTest = GameTest;

TEST_F(BalanceTest, TunablesFollowTheDifficultyAndALevelsOffsetsEndWithIt)
{
    WriteSheet("MainSheets/Balance", "#parameter|#easy|#medium|#hard\nsatisfactionDropSpeed|1|2|3");
    Set("BalanceConfig.serveTime=2");
    Set("BalanceManager.scorePerItem=10");
    Boot();
    const Ref<BalanceManager> balance = M::BM();

    // Pairs of difficulty and expected speed. Difficulty 5 has no column and gets the medium value
    // 2, which is also the base for the offsets below.
    for (const auto& [difficulty, speed] : {std::pair(0, 1), {2, 3}, {5, 2}}) {
        M::PP()->SetCurrentDifficulty(difficulty);
        balance->Init();
        EXPECT_EQ(balance->SatisfactionDropSpeed(), speed);
    }

    balance->AddModifiers({{"satisfactionDropSpeed", 0.5f}});
    // A second set replaces the first instead of adding to it: the speed becomes 2 + 0.5 and not
    // 3.
    balance->AddModifiers({{"satisfactionDropSpeed", 0.5f},
                           {"scorePerItem", 5},
                           {"serveTime", 1},
                           {"serveTime@Bar", 0.5f},
                           {"gameplaySpeed", 7}});
    EXPECT_EQ(balance->SatisfactionDropSpeed(), 2.5f);
    EXPECT_EQ(balance->ScorePerItem(), 15);
    // The general offset and the one for this station add up: 2 + 1 + 0.5. Sink has none of its
    // own and stays at 3.
    EXPECT_EQ(balance->GetValue("serveTime", "Bar"), 3.5f);
    EXPECT_EQ(balance->GetValue("serveTime", "Sink"), 3);
    EXPECT_EQ(balance->GetValue("gameplaySpeed", "Bar"), 0);

    // Init drops the offsets, so one level's changes don't reach the next: the score is back to 10
    // and the time to 2.
    balance->Init();
    EXPECT_EQ(balance->ScorePerItem(), 10);
    EXPECT_EQ(balance->GetValue("serveTime", "Bar"), 2);
}

TEST_F(BalanceTest, ALevelOffersTheOffsetsOfItsOwnColumnAndAppliesThem)
{
    Set("BalanceConfig.serveTime=2");
    StartLevel(TestLevel{.intro = "#event|#delay\nTEXT|100", .modifiers = "serveTime | 0.5\nserveTime@Bar | 1"});

    // Stops the test here if there are no offsets, as the next line dereferences them.
    ASSERT_TRUE(M::LM()->LevelModifiers());
    EXPECT_THAT(*M::LM()->LevelModifiers(), ElementsAre(Pair("serveTime", 0.5f), Pair("serveTime@Bar", 1)));
    // Nothing here calls AddModifiers, so starting the level must have applied them: 2 + 0.5 + 1.
    EXPECT_EQ(M::BM()->GetValue("serveTime", "Bar"), 3.5f);
}

} // namespace
} // namespace qs
