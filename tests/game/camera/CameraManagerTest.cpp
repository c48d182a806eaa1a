/*
 * Checks the size and position that the camera gets for each mode and window shape, and how much
 * of the screen goes to the HUD. The fixture starts a level and lets it settle; a test then
 * changes the window or the config, has the framing computed anew and compares it through
 * ExpectView.
 */
#include "tests/game/level/ScriptTest.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraConfig.h"
#include "game/camera/CameraManager.h"
#include "game/menus/IngameMenu.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HUD.h"

namespace qs {
namespace {

class CameraManagerTest : public ScriptTest {
protected:
    CameraManagerTest()
    {
        StartGameplay(hold);
        RunFor(1.5s);
    }

    void Resize(int width, int height)
    {
        World::Get<Window>().Resize(width, height);
        RunFrames(3);
    }

    static void ExpectView(float size, Vec2 position)
    {
        const Ref<Camera> camera = M::CM()->MainCamera();
        EXPECT_NEAR(camera->Size(), size, 0.002f);
        EXPECT_NEAR(camera->Object()->Position().x, position.x, 0.002f);
        EXPECT_NEAR(camera->Object()->Position().y, position.y, 0.002f);
    }
};

TEST_F(CameraManagerTest, FramesGameplayForTheScreenAndPutsTheHudWhereThereIsRoom)
{
    struct Case {
        int width, height;
        float size;
        Vec2 position;
        bool hudAtLeft;
    };
    // 1601 and 1599 by 1010 lie on either side of the border, near an aspect of 1.584, where the
    // HUD changes its layout.
    const Case cases[] = {
        {1440, 720, 5.277f, {-0.771f, 0.568f}, true}, {1280, 720, 5.984f, {-0.776f, 1.2f}, true},
        {1601, 1010, 6.598f, {-0.78f, 1.747f}, true}, {1599, 1010, 6.104f, {0, 0.191f}, false},
        {1080, 720, 6.436f, {0, 0.294f}, false},      {960, 720, 7.1f, {0, 0.5f}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.width);
        Resize(test.width, test.height);
        ExpectView(test.size, test.position);
        EXPECT_EQ(Shows("HudVertical"), test.hudAtLeft);
        EXPECT_EQ(Shows("HudHorizontal"), !test.hudAtLeft);
    }
}

TEST_F(CameraManagerTest, AFullScreenBeyondTheKeyShapesGivesTheRestToTheHud)
{
    Screen::SetFullScreen(true);
    ASSERT_FLOAT_EQ(Screen::Aspect(), 16.0f / 9);
    const Ref<CameraConfig> config = M::CM()->GetCameraConfig();
    const Ref<IngameMenu> menu = M::UI()->gamePlayMenu;

    // On 1920 by 1080, a widest shape of 1720.5 leaves 199.5 columns, which the HUD gets as 200.
    config->maxGameplayAspect = {1720.5f, 1080, 5, {0, 1}};
    M::CM()->InitIngameCalculation(true);
    EXPECT_FLOAT_EQ(menu->currentHUD->Rectangle()->Width(), menu->currentHUD->OriginalWidth() + 200);
    ExpectView(5, {-1, 1});

    config->maxGameplayAspect = {3, 1};
    config->minGameplayAspect = {1920, 980.5f, 5, {0, 1}};
    config->hudOrientationBorderX = 20;
    M::CM()->InitIngameCalculation(true);
    EXPECT_FLOAT_EQ(menu->currentHUD->Rectangle()->Height(), menu->currentHUD->OriginalHeight() + 100);
    // Ten units of height fill 980.5 of the 1080 rows, so the whole screen needs a half height of
    // 5 * 1080 / 980.5, about 5.507.
    ExpectView(5 * 1080 / 980.5f, {0, 0.5f});
}

TEST_F(CameraManagerTest, FramesTheOtherModes)
{
    M::CM()->InitMenuCalculation(true);
    ExpectView(5.891f, {0, 0.883f});
    Resize(1080, 720);
    M::CM()->InitCutsceneCalculation(true);
    ExpectView(5.065f, {0, 0.969f});
    M::CM()->InitBaseCalculation(true);
    ExpectView(5.12f, {0, 0});
}

TEST_F(CameraManagerTest, AReplacedMoveCallsBackWhenTheNewOneEndsUnderTheUpperLimit)
{
    M::CM()->GetCameraConfig()->useUpperLimit = true;
    int calls = 0;
    M::CM()->MoveSceneCamera({3, 0}, 1, 1, [&] { ++calls; });
    RunFor(0.5s);
    M::CM()->MoveSceneCamera({0, 20}, 0.5f, 1, [&] { ++calls; });
    RunFor(0.9s);
    // The first move was due 0.5 s into the second, but its callback waits until the second has
    // ended.
    EXPECT_EQ(calls, 0);
    RunFor(0.2s);
    EXPECT_EQ(calls, 2);
    // The factor 0.5 halves the 5.984 of a 1280 by 720 window. The target height of 20 is cut back
    // so that the view's upper edge stops at 8.5.
    ExpectView(2.992f, {-0.776f, 8.5f - 2.992f});
}

TEST_F(CameraManagerTest, AWindowIsHeldToTheSupportedShapesAndSurvivesHavingNoHeight)
{
    // Without a height there is no aspect to compute, yet the size must stay finite.
    Resize(1280, 0);
    EXPECT_TRUE(std::isfinite(M::CM()->MainCamera()->Size()));
    Resize(2000, 720);
    EXPECT_NEAR(Screen::Width(), 1480, 1);
    // A width of 800 allows 600 rows at most, a 4:3 shape.
    Resize(800, 900);
    EXPECT_NEAR(Screen::Height(), 600, 1);
}

} // namespace
} // namespace qs
