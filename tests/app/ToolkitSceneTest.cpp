/*
 * Works a scene of controls by script without a window, then by xdotool in a window on a virtual
 * display, and last loads it within the test itself to look at its texts. The first two have the
 * program dump what shows and end in the same expectations, so scripted and real input must lead
 * to the same result.
 */
#include "engine/ui/Text.h"
#include "tests/app/LaunchTest.h"

namespace qs {
namespace {

/// Plays `tests/content/scenes/toolkit.yaml` through the real program.
class ToolkitSceneTest : public LaunchTest {
protected:
    /// The entry of a dump for the object whose path ends so; null when it does not show.
    Data Shown(const std::string& dump, const std::string& pathEnd) const
    {
        const Data entries = Data::Parse(Written(dump), dump);
        for (const Data& entry : entries.Items()) {
            // Only the end is compared, so a caller need not know where in the scene an object
            // hangs. If several paths end alike, the first one wins.
            if (entry["path"].AsText().ends_with(pathEnd)) return entry;
        }
        return {};
    }

    void ExpectEverythingWasUsed(const std::string& dump, const std::string& typed) const
    {
        EXPECT_EQ(Shown(dump, "Name/Typed")["text"].AsText(), typed);
        EXPECT_EQ(Shown(dump, "Bell/Label")["text"].AsText(), "Rung");
        EXPECT_EQ(Shown(dump, "Order")["text"].AsText(), "One herring");
        // The popup must have closed once the order was made; an object without an entry gives an
        // empty Data, which counts as false.
        EXPECT_FALSE(Shown(dump, "Popup"));
    }
};

TEST_F(ToolkitSceneTest, AScriptWorksItHeadless)
{
    const Outcome run = Launch("--headless --scene toolkit", R"(
        dump first.json
        click Name
        type Zoë Ж
        tap Bell
        click Open
        dump opened.json
        press Lemonade
        move 640 20
        release
        wait 1
        shot popup.png
        click Herring
        dump last.json)");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Stricter than the status: a run that ends well but prints a warning fails here.
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(Shown("opened.json", "Rows/Tea"));
    // Tea shows as soon as the popup opens, but Herring does not. The script therefore drags the
    // list up by Lemonade before it clicks Herring.
    EXPECT_FALSE(Shown("opened.json", "Rows/Herring"));
    ExpectEverythingWasUsed("last.json", "Zoë Ж");
    // The walker moves without any input, so the dumps differ by the time between them; only a
    // least distance is asked for.
    EXPECT_GT(Shown("last.json", "Walker")["rect"].AsVec4().x, Shown("first.json", "Walker")["rect"].AsVec4().x + 100);
    // No size was given, so this is the width the program chooses by itself.
    EXPECT_EQ(Shot("popup.png").width, 1280);
}

TEST_F(ToolkitSceneTest, ARealMouseAndKeyboardWorkItInAWindow)
{
    // The program waits for a line in its log, which these hands write when they are done.
    WriteContent("hands.sh", R"(
        "$@" & program=$!
        until [ -e first.json ]; do kill -0 $program || exit 9; sleep 0.1; done
        window=$(xdotool search --onlyvisible --name Quayside)
        at() { xdotool mousemove --window $window $1 $2; }
        xdotool windowfocus --sync $window
        at 103 125; xdotool click 1 type Maren
        at 569 180; xdotool click 1
        at 103 234; xdotool click 1
        at 320 180; xdotool click --repeat 8 --delay 10 5
        at 320 240; xdotool click 1
        mkdir -p user/log; echo "hands off" >> user/log/log.csv
        wait $program)");
    // The positions in hands.sh are pixels of a window of 640 by 360, so they must change along
    // with the size given here. The hands start the program in the background and wait for
    // first.json before they touch anything, and the script in turn waits for their log line
    // before it takes the last dump.
    const Outcome run = Launch("--scene toolkit --size 640x360", R"(
        wait 0.2
        dump first.json
        until hands off within 60
        wait 2
        dump last.json)",
                               virtualDisplay + " sh content/hands.sh");
    ASSERT_EQ(run.status, 0) << run.errors;
    ExpectEverythingWasUsed("last.json", "Maren");
}

TEST_F(ToolkitSceneTest, ItsTextsWrapWithinTheirCardsAndLackNoGlyph)
{
    Scenes::Load("toolkit");
    RunFrames();
    for (const std::string language : {"Russian", "Thai", "Japanese", "Vietnamese"}) {
        const Ref<Text> words = Get<Text>(language + "/Words");
        EXPECT_TRUE(Font::Default()->MissingGlyphs(words->GetText()).empty()) << language;
        // Shows that the text really wrapped; one short enough for a single line would pass the
        // next check without proving anything.
        EXPECT_GT(words->Lines().LineCount(), 1) << language;
        EXPECT_FALSE(words->Lines().Overflows()) << language;
    }
}

} // namespace
} // namespace qs
