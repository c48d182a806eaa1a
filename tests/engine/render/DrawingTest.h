#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace qs {

inline void PrintTo(const Pixel& p, std::ostream* out) { *out << fmt::format("({}, {}, {})", p.r, p.g, p.b); }

MATCHER_P3(IsAbout, r, g, b, "")
{
    return std::abs(arg.r - r) <= 4 && std::abs(arg.g - g) <= 4 && std::abs(arg.b - b) <= 4;
}

/// Draws whatever a test tells it to.
class Sketch : public Renderer {
public:
    void Draw(Batch& batch) override { draw(batch); }

    std::function<void(Batch&)> draw;
};

/// A 400 by 200 screen whose main camera shows the default layer at 100 pixels to the unit.
class DrawingTest : public EngineTest {
protected:
    DrawingTest()
    {
        World::Get<Window>().Resize(400, 200);
        LoadScene("[{name: Main, components: [Camera: {size: 1, main: true, layers: [Default]}]}]");
    }

    static void Draw(std::function<void(Batch&)> draw)
    {
        SceneObject::Create("Sketch")->AddComponent<Sketch>()->draw = std::move(draw);
    }

    /// What the screen shows at a point of the world.
    static Pixel Seen(Vec2 point)
    {
        const Vec2 pixel = Camera::Main()->WorldToScreen(point);
        return Graphics::Capture().At(static_cast<int>(pixel.x), Screen::Height() - 1 - static_cast<int>(pixel.y));
    }
};

} // namespace qs
