/*
 * Feeds input in two ways and checks what Input reports frame by frame. Pointer tests raise SDL
 * events directly on the window's eventArrived signal, while key and controller tests play short
 * scripts through Play. The fixture writes the input.yaml that binds Jump and Climb before it
 * first calls Input, and the tests build on that order. The last test replaces the file and
 * restarts to have it read again.
 */
#include "engine/input/Input.h"

#include "engine/platform/Window.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Player.h"

#include <SDL.h>

namespace qs {
namespace {

class InputTest : public EngineTest {
protected:
    InputTest()
    {
        WriteContent("input.yaml", R"(
actions:
  Jump: {keys: [Space, Escape], pad: South}
axes:
  Climb: {stick: LeftY, negative: {keys: S}, positive: {keys: W, pad: Up}})");
        Input::PointerPosition();
    }

    static void Arrive(SDL_Event event) { World::Get<Window>().eventArrived.Raise(event); }

    static void Mouse(Uint32 type, int x, Uint32 device = 0)
    {
        SDL_Event event{};
        // Only the named fields matter to these tests; the designated initializer leaves the
        // others zero.
        event.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x};
        Arrive(event);
    }

    static void Finger(Uint32 type, SDL_FingerID finger, float x)
    {
        SDL_Event event{};
        event.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x};
        Arrive(event);
    }

    static std::string Spelled(ButtonState state)
    {
        // The order matters: a button that went down in this frame must be spelled "down" even if
        // it also counts as held.
        return state.down ? "down" : state.up ? "up" : state.held ? "held" : "-";
    }

    /// The pointer's state and x in the next frame.
    std::string NextPointer()
    {
        RunFrames();
        return fmt::format("{} {}", Spelled(Input::Pointer()), Input::PointerPosition().x);
    }
};

TEST_F(InputTest, ClicksWithinOneFrameAreSeenOneByOneWhereTheyHappened)
{
    // Four events arrive with no frame between them, yet each gets a frame of its own, at its own
    // x. The fifth frame shows the pointer at rest where it last was.
    for (const int x : {10, 20}) {
        Mouse(SDL_MOUSEBUTTONDOWN, x);
        Mouse(SDL_MOUSEBUTTONUP, x + 1);
    }
    for (const char* expected : {"down 10", "up 11", "down 20", "up 21", "- 21"}) EXPECT_EQ(NextPointer(), expected);
}

TEST_F(InputTest, OnlyTheFirstFingerPoints)
{
    Finger(SDL_FINGERDOWN, 7, 0.25f);
    // SDL also sends touches as mouse events under this device. If they counted here, the release
    // would end the press that finger 7 still holds.
    Mouse(SDL_MOUSEBUTTONDOWN, 320, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONUP, 320, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 8, 0.5f);
    Finger(SDL_FINGERDOWN, 9, 0.75f);
    // Finger positions are fractions of the window's width: 320 is 0.25 of 1280, and the 160 below
    // is 0.125 of it.
    EXPECT_EQ(NextPointer(), "down 320");
    EXPECT_EQ(Input::TouchCount(), 3);

    Finger(SDL_FINGERUP, 8, 0.5f);
    EXPECT_EQ(NextPointer(), "held 320");
    Finger(SDL_FINGERUP, 7, 0.125f);
    // If the pointer passed on to finger 9, it would jump to the right edge instead of staying at
    // 160.
    Finger(SDL_FINGERMOTION, 9, 1);
    EXPECT_EQ(NextPointer(), "up 160");
    EXPECT_EQ(NextPointer(), "- 160");
}

TEST_F(InputTest, ActionsAndAxesCombineKeysAndControllers)
{
    // The steps build on each other. Space and the pad button overlap, so Jump goes down once and
    // comes up only when both are released. A stick at 0.1 counts as 0, a held key outweighs the
    // stick at 0.5, and opposite directions cancel to 0.
    const struct {
        std::string step, jump;
        float climb;
    } cases[] = {
        {"key space down", "down", 0}, {"pad south down", "held", 0}, {"key space up", "held", 0},
        {"pad a up", "up", 0},         {"stick 0 0.1", "-", 0},       {"stick 0 0.5", "-", 0.5f},
        {"key s down", "-", -1},       {"stick 0 0", "-", -1},        {"pad up down", "-", 0},
    };
    for (const auto& [step, jump, climb] : cases) {
        ASSERT_TRUE(Play(step));
        EXPECT_EQ(Spelled(Input::Action("Jump")), jump) << step;
        EXPECT_NEAR(Input::Axis("Climb"), climb, 0.001) << step;
    }
}

TEST_F(InputTest, AnUnpluggedControllerLetsGo)
{
    ASSERT_TRUE(Play("stick 0 1\npad south down"));
    ASSERT_EQ(Input::ControllerCount(), 1);
    // No release is sent for the stick or the button, so Input itself has to drop their last
    // values.
    SDL_JoystickDetachVirtual(0);
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_EQ(Input::ControllerCount(), 0);
    EXPECT_FALSE(Input::Action("Jump").held);
    EXPECT_EQ(Input::Axis("Climb"), 0);
}

TEST_F(InputTest, AKeyThatWasTypedWithWorksNoAction)
{
    Input::SetTyping(true);
    ASSERT_TRUE(Play("key space down"));
    Input::SetTyping(false);
    // The key is still down after typing has ended, but a press that began as typing must not turn
    // into an action later.
    RunFrames();
    EXPECT_TRUE(Input::Keyboard(Key::Space).held);
    EXPECT_FALSE(Input::Action("Jump").held);

    Input::SetTyping(true);
    // Escape is bound to Jump as well, and unlike Space it works during typing.
    ASSERT_TRUE(Play("key escape down"));
    EXPECT_TRUE(Input::Action("Jump").down);
}

TEST_F(InputTest, MistakesAreReported)
{
    Input::Action("Duck");
    // Asking twice must yield one report, since the expected text is compared as a whole.
    Input::Action("Duck");
    EXPECT_EQ(TakeProblems(), "input.yaml has no action \"Duck\"\n");

    WriteContent("input.yaml", "actions:\n  Jump: {keys: Spacebar}");
    // The new file takes effect only after the restart, and the query below still gets an answer
    // despite the bad key name.
    Restart();
    EXPECT_FALSE(Input::Pointer().held);
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("input.yaml:2"));
    EXPECT_EQ(TakeFaults(), 1);
}

} // namespace
} // namespace qs
