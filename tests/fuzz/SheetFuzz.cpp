// A worksheet read as each kind of sheet the game has, and its cells through the parsers that read them further.
#include "engine/assets/Json.h"
#include "game/core/JsonValues.h"
#include "game/data/BalanceSheet.h"
#include "game/data/LevelColumnSheets.h"
#include "game/data/LevelSheet.h"
#include "game/data/RandomExpr.h"
#include "game/data/Sheet.h"
#include "game/data/SheetReader.h"
#include "game/data/TimelineSheet.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qs::fuzz::BootGame();
    return 0;
}

// Each sheet is read only for the sake of reading it: results are dropped, and a crash or an
// escaping exception is what the fuzzer reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qs;
    const std::string json(fuzz::Text(data, size));
    const SheetText text{json, "Fuzz/fuzz.json"};
    Sheet(text, "Fuzz");
    MainSheet(text, "Fuzz");
    LevelSheet(text, "Fuzz");
    BalanceSheet(text, "Fuzz");
    TimelineSheet timeline;
    SheetReader::LoadSheet(text, timeline);
    const ChanceSheet chances(text, "2", "Fuzz");
    for (const std::string name : {"a", "b", "Nobody"}) chances.GetRandom(name);
    OrderTargetsSheet(text, "2");
    CritterSheet(text, "2");
    LevelModifiersSheet(text, "2");
    OrderSheet(text, "2");

    // The sheets above get the input even when it is not JSON; only the pass over the cells needs
    // it parsed.
    const std::optional<Json> parsed = C::DeserializeJson(json);
    if (!parsed) return 0;
    for (const Json& row : (*parsed)["values"].Items()) {
        for (const Json& cell : row.Items()) {
            // A cell without text goes on as an empty string, so the parsers meet that too.
            const std::string value = C::TextOf(cell).value_or("");
            Vec3 place;
            TimelineSheet::TryParseLocation(value, place);
            TimelineSheet::ParseDelay(value);
            ChanceSheet::ParseMacro(value);
            // This error is the parser's normal answer to a bad expression. Other exceptions, and
            // whatever the three calls above throw, escape and end the run.
            try {
                RandomExprParser::Parse(value).Random();
            } catch (const RandomExprParser::Error&) {
            }
        }
    }
    return 0;
}
