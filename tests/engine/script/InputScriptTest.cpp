/*
 * Checks scripts that play pointer, key and wait steps against a running scene. Constructing a
 * script parses it and throws on a malformed step, while a step that can't be carried out fails
 * during Play, whose result carries the message. Both kinds of message begin with the file and
 * line of the step. Log lines, included files and cameras are set up by the tests, since steps can
 * depend on each of them.
 */
#include "app/script/InputScript.h"

#include "engine/assets/Content.h"
#include "engine/input/Input.h"
#include "tests/engine/ui/UITest.h"

#include <fstream>

namespace qs {
namespace {

using testing::HasSubstr;

class InputScriptTest : public UITest {
protected:
    void Log(const std::string& text)
    {
        // Appends, so earlier lines stay as they would in a running game. The stream is a
        // temporary that closes at the end of the statement, so the text is in the file before the
        // next script plays.
        std::filesystem::create_directories(UserFolder() / "log");
        std::ofstream(UserFolder() / "log" / "log.csv", std::ios::app) << text;
    }
};

TEST_F(InputScriptTest, AMalformedStepIsRefusedBeforeAnythingIsPlayed)
{
    for (const std::string step :
         {"jump", "wait soon", "wait -1", "click", "key hyper", "key a sideways", "pad z", "stick 1", "focus",
          "resize 100", "release A", "until", "repeat key a", "repeat jump until Landed", "include nothing.steps"}) {
        EXPECT_THAT([&] { InputScript("# Comment\nwait 1\n" + step + " # why", "a.script"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("a.script:3: " + step + ": ")));
    }
}

TEST_F(InputScriptTest, AMissingTargetFailsItsStep)
{
    LoadCanvas("- {name: Hidden, active: false}\n- {name: Far, rect: center, position: [5000, 0]}");
    EXPECT_STREQ(Play("wait 0\nclick Nothing").message(), "script:2: click Nothing: there is no such object");
    EXPECT_THAT(Play("tap Hidden").message(), HasSubstr("Canvas/Hidden is not active"));
    EXPECT_THAT(Play("move Far").message(), HasSubstr("Canvas/Far is not on screen"));
}

TEST_F(InputScriptTest, UntilReadsEachNewLineOnce)
{
    Log("1;Paid in an earlier run\n");
    EXPECT_FALSE(Play("until Paid within 0.1"));

    // The last entry has no line break yet. It must not count as logged, so the later wait for
    // "Lef" runs out.
    Log("2;Paid #1\n3;Left\n4;Paid\n5;Lef");
    // The quotes keep the # from starting a comment.
    EXPECT_TRUE(Play("until \"Paid #1\"\nuntil Paid"));
    const float start = Time::RealNow();
    EXPECT_THAT(Play("until Lef within 2").message(), HasSubstr("not logged within 2 s"));
    EXPECT_NEAR(Time::RealNow() - start, 2, frameTime);
}

TEST_F(InputScriptTest, AnIncludedFileIsFoundBesideItsIncluderAndNamedInFailures)
{
    WriteContent("outer.script", "include parts/middle.steps");
    // The path is relative to parts, where this file lies, not to the outer script.
    WriteContent("parts/middle.steps", "include inner.steps");
    WriteContent("parts/inner.steps", "wait 0\nclick Nothing");
    const std::string include = "include " + (ScratchFolder() / "content/outer.script").string();
    EXPECT_THAT(Play(include).message(), HasSubstr("parts/inner.steps:2: click Nothing"));

    // Closes a circle from outer through middle and inner back to outer. The path reaches outer by
    // way of "..", so it must be recognised under a different spelling, and already while parsing.
    WriteContent("parts/inner.steps", "include ../outer.script");
    EXPECT_THAT([&] { InputScript(include, "a.script"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("outer.script includes itself")));
}

TEST_F(InputScriptTest, FindsWorldObjectsThroughTheCameraThatShowsThem)
{
    LoadCanvas("- {name: Window, rect: {anchor: top-left, size: [400, 200]}, components: [RawImage: {camera: Inset}]}\n"
               "- {name: Inset, components: [Camera: {size: 1, textureSize: [100, 50], layers: [Inset]}]}");
    LoadScene(R"(
- {name: Crate, position: [1, 1], components: [BoxCollider: {offset: [1, 0]}]}
- {name: Key, layer: Inset, position: [101, 0.5]})");
    FindObject("Inset")->SetPosition(Vec2(100, 0));

    ASSERT_TRUE(Play("move Crate"));
    // The aim is the collider's centre, (1, 1) + (1, 0) = (2, 1). At 100 pixels a unit from the
    // screen's centre (960, 540), that is (1160, 640).
    EXPECT_EQ(Input::PointerPosition(), Vec2(1160, 640));
    ASSERT_TRUE(Play("move Key"));
    // The window's centre is (200, 980), and its 200 pixels show 2 units of height. Key is (1,
    // 0.5) from the inset camera, so it appears 100 pixels right and 50 up.
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 1030));
}

TEST_F(InputScriptTest, DumpListsWhatShows)
{
    // Just the label is expected: Faded has no opacity, and ScrolledAway lies outside the mask of
    // its parent.
    LoadCanvas(R"(
- {name: Label, rect: {anchor: top-left, size: [200, 50]}, components: [Text: "A \"big\"\nday"]}
- {name: Faded, components: [CanvasGroup: {alpha: 0}, Image]}
- name: Window
  components: [Mask]
  children: [{name: ScrolledAway, position: [0, 200], components: [Image]}])");
    // Nothing here creates the folder "new", so the dump has to.
    const std::filesystem::path file = ScratchFolder() / "new" / "screen.json";
    ASSERT_TRUE(Play("dump " + file.string()));
    EXPECT_EQ(ReadFile(file), R"([
  {"path": "Canvas/Label", "rect": [0, 0, 200, 50], "text": "A \"big\"\u000aday"}
]
)");
}

} // namespace
} // namespace qs
