/*
 * Renders a single frame of two overlapping shapes and reads two of its pixels, to check that a
 * shape with the red debug material's colour and sorting order hides one that is nearer in depth.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "game/devtools/MaterialManager.h"
#include "tests/support/EngineTest.h"

namespace qs {
namespace {

using DebugDrawingTest = EngineTest;

TEST_F(DebugDrawingTest, ADrawingCoversWhatIsNearerFromEitherSide)
{
    LoadScene(R"([
  {name: Main, components: [Camera: {size: 1, main: true, layers: [Default]}]},
  {name: Near, position: [0, 0, -5], components: [ShapeRenderer]},
  {name: Drawing, position: [0, 0, 5], components: [ShapeRenderer]}
])");
    Get<ShapeRenderer>("Near")->AddTriangle({-2, -1}, {2, -1}, {0, 1}, {1, 1, 1, 0.5f});
    const DebugMaterial& red = MaterialManager::RED();
    const Ref<ShapeRenderer> drawing = Get<ShapeRenderer>("Drawing");
    drawing->SetSortingOrder(red.sortingOrder);
    // The two triangles are wound in opposite directions, so one of them would vanish if back
    // faces were dropped.
    drawing->AddTriangle({-0.6f, -0.5f}, {-0.1f, -0.5f}, {-0.35f, 0.5f}, red.color);
    drawing->AddTriangle({0.1f, -0.5f}, {0.35f, 0.5f}, {0.6f, -0.5f}, red.color);

    const Bitmap frame = Graphics::Capture();
    for (const float x : {-0.35f, 0.35f}) {
        const Vec2 pixel = Camera::Main()->WorldToScreen({x, 0});
        // WorldToScreen counts rows from the bottom and the bitmap from the top, hence the flip.
        EXPECT_EQ(frame.At(int(pixel.x), Screen::Height() - 1 - int(pixel.y)), (Pixel{255, 0, 0, 255})) << x;
    }
    EXPECT_EQ(&MaterialManager::RED(), &red);
}

} // namespace
} // namespace qs
