/*
 * Checks how Screen's size requests act on the window, first when switching to full screen and
 * back, then with a pinned size.
 */
#include "engine/platform/Window.h"

#include "tests/support/EngineTest.h"

namespace qs {
namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, FullScreenTakesTheDisplayAndGivesTheOldSizeBack)
{
    Screen::SetResolution(800, 600, false);
    Screen::SetFullScreen(true);
    EXPECT_EQ(Screen::Width(), Screen::DisplayResolution().width);
    Screen::SetFullScreen(false);
    EXPECT_EQ(Screen::Size(), Vec2(800, 600));
}

TEST_F(WindowTest, APinnedSizeIgnoresTheFullScreenSettingButCanBeTrimmed)
{
    World::Get<Window>().Pin(900, 300);
    Screen::SetResolution(1280, 720, true);
    Screen::SetResolution(1024, 576, false);
    EXPECT_FALSE(Screen::IsFullScreen());
    // Both requests exceed the pinned 900 by 300 and change nothing, while 616 by 300 below fits
    // inside it and is taken.
    EXPECT_EQ(Screen::Size(), Vec2(900, 300));
    Screen::SetResolution(616, 300, false);
    EXPECT_EQ(Screen::Size(), Vec2(616, 300));
}

} // namespace
} // namespace qs
