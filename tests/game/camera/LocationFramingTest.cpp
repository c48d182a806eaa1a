/*
 * Checks on four levels and eight window shapes that no station is cut off or covered and that
 * guests fit below the upper edge. Stations and GuestTops collect areas and heights in world
 * units, Frame turns the camera's view and the HUD's screen rectangle into the same units, and the
 * test compares them. The lists are taken once per level, before the window changes, since they
 * hold world positions.
 */
#include "tests/game/GameTest.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"
#include "game/input/navigation/SelectableStation.h"
#include "game/menus/IngameMenu.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/paths/Node.h"
#include "game/simulation/targets/QueueTarget.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HUD.h"

namespace qs {
namespace {

/// How far above his feet a guest's figure and the hearts over his head reach.
constexpr float guestHeight = 3.2f;

class LocationFramingTest : public GameTest {
protected:
    /// What a player sees of the world, and the part of it under the HUD, at the window's shape.
    struct View {
        Rect shown, hud;
    };

    View Frame(int width, int height)
    {
        // The new window size gets some frames to reach the camera and HUD before the framing is
        // computed, and the HUD gets more before its rectangle is read.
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
    static std::vector<std::pair<std::string, Rect>> Stations()
    {
        std::vector<std::pair<std::string, Rect>> found;
        for (const Ref<SelectableStation>& station : FindAll<SelectableStation>()) {
            // A station without a collider has no area to compare and is left out.
            if (const Ref<Collider> area = station->Object()->GetComponent<Collider>())
                found.emplace_back(station->Object()->Name(), area->Bounds());
        }
        return found;
    }

    /// Every spot where a guest waits or is served, with the height that he reaches there.
    static std::vector<std::pair<std::string, float>> GuestTops()
    {
        std::vector<std::pair<std::string, float>> found;
        const auto add = [&](const Ref<PathTarget>& spot) {
            // A spot without a node has no known height and is skipped. A node at height 1 gives 1
            // + 3.2 = 4.2.
            if (spot->node)
                found.emplace_back(spot->Object()->Name(), spot->node->Object()->Position2D().y + guestHeight);
        };
        for (const Ref<QueueTarget>& spot : FindAll<QueueTarget>()) add(spot);
        for (const Ref<FollowerTarget>& spot : FindAll<FollowerTarget>()) add(spot);
        return found;
    }

    static bool Inside(const Rect& inner, const Rect& outer)
    {
        // Two opposite corners are enough, as the rectangles have upright sides.
        return outer.Contains(inner.min) && outer.Contains(inner.max);
    }
};

TEST_F(LocationFramingTest, EveryStationIsOnScreenAndClearOfTheHudAndNoGuestIsCutAtTheTop)
{
    // 1599 and 1601 by 1010 straddle the shape at which the HUD changes its layout.
    const std::pair<int, int> shapes[] = {{1024, 768}, {1080, 720}, {1599, 1010}, {1601, 1010},
                                          {1280, 800}, {1280, 720}, {1440, 720},  {2960, 1440}};
    for (const char* level : {"1_5", "3_4", "5_2", "5_3"}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        RunFor(2s);
        const auto stations = Stations();
        const auto guests = GuestTops();
        // Empty lists would let the loops below pass without checking a thing.
        ASSERT_GT(stations.size(), 5u);
        ASSERT_GT(guests.size(), 10u);
        for (const auto& [width, height] : shapes) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            const View view = Frame(width, height);
            for (const auto& [name, area] : stations) {
                EXPECT_TRUE(Inside(area, view.shown)) << name << " is cut by the edge of the screen";
                EXPECT_FALSE(area.Overlaps(view.hud)) << name << " is under the HUD";
            }
            for (const auto& [name, top] : guests) EXPECT_LE(top, view.shown.max.y) << "a guest at " << name;
        }
    }
}

} // namespace
} // namespace qs
