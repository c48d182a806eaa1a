/*
 * Draws UI images through the real renderer and reads pixels back from a capture, to check
 * clipping by masks, group alpha and the parts that a filled image lights. The camera's background
 * is black, so a red value of 0 means that nothing was drawn there.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UITest.h"

namespace qs {
namespace {

using GraphicsTest = UITest;

TEST_F(GraphicsTest, MasksNestAndGroupsMultiplyAlpha)
{
    LoadCanvas(R"(
- name: Outer
  rect: {anchor: top-left, size: 200}
  components: [Mask, CanvasGroup: {alpha: 0.5}]
  children:
    - name: Inner
      rect: {anchor: top-left, size: 200, margin: 100}
      components: [Mask, CanvasGroup: {alpha: 0.5}]
      children: [{name: Sheet, rect: {size: 2000}, components: [Image]}])");
    const Bitmap shot = Graphics::Capture();
    // Outer covers 0 to 200 and Inner 100 to 300, so only 100 to 200 passes both masks. The alphas
    // give 0.5 * 0.5 * 255, about 64. The next two points each lie in just one mask.
    EXPECT_NEAR(shot.At(150, 150).r, 64, 1);
    EXPECT_EQ(shot.At(50, 150).r, 0);
    EXPECT_EQ(shot.At(250, 150).r, 0);
}

TEST_F(GraphicsTest, FillsStartAtTheirOrigins)
{
    // A tenth of the usual screen makes the 1000 unit dial 100 pixels wide, so points at 10 and 90
    // fall near its corners. For example, Radial360 from origin 2, the top, fills a clockwise
    // quarter at 0.25 and lights only the top right.
    World::Get<Window>().Resize(192, 108);
    LoadCanvas("- {name: Dial, rect: {anchor: top-left, size: 1000}, components: [Image: {type: Filled}]}");
    using enum Image::FillMethod;
    // The lit corners, clockwise from the top left.
    const struct {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::string lit;
    } cases[] = {
        {Horizontal, 1, true, 0.5f, "-xx-"},  {Vertical, 0, true, 0.5f, "--xx"},  {Radial360, 2, true, 0.25f, "-x--"},
        {Radial360, 2, false, 0.75f, "x-xx"}, {Radial360, 0, true, 0.5f, "x--x"}, {Radial180, 0, true, 0.5f, "x--x"},
        {Radial180, 1, false, 0.5f, "--xx"},  {Radial90, 0, false, 0.3f, "--x-"}, {Radial360, 1, true, 0, "----"},
    };
    const Ref<Image> dial = Get<Image>("Dial");
    for (const auto& [method, origin, clockwise, amount, lit] : cases) {
        dial->SetFillMethod(method);
        dial->SetFillOrigin(origin);
        dial->SetFillClockwise(clockwise);
        dial->SetFillAmount(amount);
        const Bitmap shot = Graphics::Capture();
        std::string seen;
        for (const auto& [x, y] : {std::pair(10, 10), {90, 10}, {90, 90}, {10, 90}})
            seen += shot.At(x, y).r ? 'x' : '-';
        EXPECT_EQ(seen, lit) << EnumName(method) << " from " << origin;
    }
}

} // namespace
} // namespace qs
