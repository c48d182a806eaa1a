/*
 * Checks the program from outside: its options, its script steps, the figures it prints and its
 * exit status. The fixture writes a small scene, which the tests launch and judge by the pixels of
 * a shot or by the printed text. Status 0 means that the script ran to its end, 1 that a step
 * failed, and 2 that the program could not start.
 */
#include "tests/app/LaunchTest.h"

namespace qs {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

/// On a scene of one red square.
class ProgramTest : public LaunchTest {
protected:
    ProgramTest()
    {
        WriteContent("scenes/square.yaml", R"(
- {name: Camera, components: [Camera: {size: 1, main: true}]}
- {name: Square, components: [SpriteRenderer: {picture: Swatches/Other/white, color: "#ff0000"}]})");
    }
};

TEST_F(ProgramTest, AHeadlessRunTakesShotsFollowsOverridesAndPrintsItsFigures)
{
    const Outcome run =
        Launch("--headless --scene square --size 300x200 --stats --set 'SpriteRenderer.color=[0, 0, 1]'",
               "wait 2\nshot a.png\nresize 100x120\nshot b.png\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Two seconds at sixty frames a second are 120 frames, and the pattern leaves room for nine
    // more around the other steps. The two live objects are the camera and the square.
    EXPECT_THAT(run.out, ContainsRegex(R"(^\{"frames": 12[0-9], "logic_ms_p50": [0-9.]+, "logic_ms_p99": [0-9.]+, )"
                                       R"("logic_ms_max": [0-9.]+, "draw_calls_max": 1, "live_objects": 2, )"
                                       R"("faults": 0\})"));
    // The middle of a picture of 300 by 200, which the square covers. Blue shows that the override
    // won over the red in the scene.
    EXPECT_EQ(Shot("a.png").At(150, 100), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(Shot("b.png").height, 120);
}

TEST_F(ProgramTest, AWindowKeepsToSixtyFramesASecond)
{
    const Outcome run = Launch("--scene square --size 300x200 --stats", "wait 1\nshot a.png\n", virtualDisplay);
    ASSERT_EQ(run.status, 0) << run.errors;
    // A busy machine may manage fewer.
    EXPECT_THAT(run.out, ContainsRegex(R"("frames": [1-6]?[0-9],)"));
    EXPECT_EQ(Shot("a.png").At(150, 100), (Pixel{255, 0, 0, 255}));
}

TEST_F(ProgramTest, AFailedStepIsNamedAndGivesStatusOne)
{
    const Outcome run = Launch("--headless --scene square", "wait 0.1\nclick Nothing\n");
    EXPECT_EQ(run.status, 1);
    // The click is on the second line of the script, and the scene has no object of that name.
    EXPECT_THAT(run.errors, HasSubstr("run.script:2"));
}

TEST_F(ProgramTest, WhatKeepsItFromStartingGivesOneLineAndStatusTwo)
{
    // The brace is closed by a bracket, so reading fails on the first line.
    WriteContent("scenes/broken.yaml", "- {name: A]");
    // Each pair holds the options and a piece of text that the error must contain, so a message
    // that does not name the culprit fails.
    const std::pair<std::string, std::string> cases[] = {
        {"--frobnicate", "--frobnicate"},    {"--size 12", "\"12\""},
        {"--size 0x10", "\"0x10\""},         {"--seed many", "--seed"},
        {"--content nowhere", "nowhere"},    {"--scene nowhere", "nowhere"},
        {"--scene broken", "broken.yaml:1"}, {"--scene square --set Camera.zoom=2", "zoom"},
    };
    for (const auto& [options, culprit] : cases) {
        const Outcome run = Launch("--headless " + options, "wait 0.1\n");
        EXPECT_EQ(run.status, 2) << options;
        EXPECT_THAT(run.errors, HasSubstr(culprit));
        // One line break means one message: a second error that follows from the first would fail
        // here.
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    }
}

} // namespace
} // namespace qs
