#include "tests/game/GameTest.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"
#include "game/input/navigation/SelectableStation.h"
#include "game/menus/IngameMenu.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HUD.h"

namespace qs {
namespace {

class LocationFramingTest : public GameTest {
protected:
    /// What a player sees of the world, and the part of it under the HUD, at the window's shape.
    struct View {
        Rect shown, hud;
    };

    View Frame(int width, int height)
    {
        World::Get<Window>().Resize(width, height);
        RunFrames(3);
        M::CM()->InitIngameCalculation(true);
        RunFrames(2);
        const Ref<Camera> camera = M::CM()->MainCamera();
        const Rect screen = M::UI()->gamePlayMenu->currentHUD->Rectangle()->ScreenRect();
        return {M::CM()->GetCameraConstraints(camera),
                {camera->ScreenToWorld(screen.min), camera->ScreenToWorld(screen.max)}};
    }

    /// Every station a player clicks, with the area that takes the click.
    static std::vector<std::pair<std::string, Rect>> Clickables()
    {
        std::vector<std::pair<std::string, Rect>> found;
        for (const Ref<SelectableStation>& station : FindAll<SelectableStation>()) {
            if (const Ref<Collider> area = station->Object()->GetComponent<Collider>())
                found.emplace_back(station->Object()->Name(), area->Bounds());
        }
        return found;
    }

    static bool Inside(const Rect& inner, const Rect& outer)
    {
        return outer.Contains(inner.min) && outer.Contains(inner.max);
    }
};

TEST_F(LocationFramingTest, EveryStationIsOnScreenAndClearOfTheHudAtEveryShape)
{
    const std::pair<int, int> shapes[] = {{1024, 768}, {1080, 720}, {1599, 1010}, {1601, 1010},
                                          {1280, 800}, {1280, 720}, {1440, 720},  {2960, 1440}};
    for (const char* level : {"3_4", "5_2", "5_3"}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        RunFor(2s);
        const auto clickables = Clickables();
        ASSERT_GT(clickables.size(), 10u);
        for (const auto& [width, height] : shapes) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            const View view = Frame(width, height);
            for (const auto& [name, room] : clickables) {
                EXPECT_TRUE(Inside(room, view.shown)) << name << " is cut by the edge of the screen";
                EXPECT_FALSE(room.Overlaps(view.hud)) << name << " is under the HUD";
            }
        }
    }
}

} // namespace
} // namespace qs
