/*
 * Draws small scenes and compares single pixels, draw call counts and problem reports with what is
 * expected. DrawingTest supplies a main camera that sees x from -2 to 2 and y from -1 to 1, and
 * loading a further scene adds to what is already there. Sprites come from scene text, while Draw
 * hands a test the Batch itself. Seen takes a fresh capture on every call, so a change to a
 * component shows in the very next check.
 */
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/render/DrawingTest.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using RenderTest = DrawingTest;

TEST_F(RenderTest, PicturesKnowTheirSizeAndPivotAndAreListedByFolder)
{
    const Asset<Picture> disc = LoadAsset<Picture>("Swatches/disc");
    EXPECT_EQ(disc->Name(), "disc");
    // The disc is 0.2 wide and high with its pivot at the middle of its lower edge, so x runs to
    // both sides of 0 and y starts at 0.
    EXPECT_EQ(disc->Bounds(), (Rect{{-0.1f, 0}, {0.1f, 0.2f}}));
    EXPECT_EQ(LoadAsset<Picture>("Swatches/quarters")->GetBorder().bottom, 4);
    EXPECT_FALSE(LoadAsset<Picture>("Swatches/none"));
    // Five matches disc, quarters and stripes plus the two in Other.
    EXPECT_EQ(LoadAssetFolder<Picture>("Swatches").size(), 5u);
    EXPECT_THAT(Picture::List("Swatches/Other"), ElementsAre("Swatches/Other/backdrop", "Swatches/Other/white"));
}

TEST_F(RenderTest, BrokenArtIsReportedOnceAndTheRestIsDrawn)
{
    WriteContent("art/Bad.pictures", "page Bad.0.png\npicture Bad/a 1 2 three\n");
    EXPECT_FALSE(LoadAsset<Picture>("Bad/a"));
    EXPECT_THAT(TakeProblems(), HasSubstr("art/Bad.pictures:2"));

    // Two of the sprites need this page, but the whole-string comparison below allows only one
    // report. The white picture comes from another page and must still appear.
    WriteContent("art/Swatches.0.png", "not an image");
    LoadScene(R"([{name: A, components: [SpriteRenderer: {picture: Swatches/Other/white}]},
                  {name: B, components: [SpriteRenderer: {picture: Swatches/quarters}]},
                  {name: C, components: [SpriteRenderer: {picture: Swatches/stripes}]}])");
    EXPECT_THAT(Seen({-0.2f, 0.2f}), IsAbout(255, 255, 255));
    EXPECT_EQ(TakeProblems(), "art/Swatches.0.png: missing, or not the image its index describes\n");
}

TEST_F(RenderTest, SpritesAreUprightAndFollowFlipsTurnsAndTints)
{
    LoadScene("[{name: A, position: [1, 0], components: [SpriteRenderer: {picture: Swatches/quarters}]}]");
    const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>("A");
    const Vec2 upperLeft(0.75f, 0.25f);
    // Unflipped, the quarters are red and green above, blue and white below.
    EXPECT_THAT(Seen(upperLeft), IsAbout(255, 0, 0));
    sprite->SetFlipX(true);
    EXPECT_THAT(Seen(upperLeft), IsAbout(0, 255, 0));
    sprite->Object()->SetLocalAngle(180);
    // The half turn brings the lower right of the flipped picture to this point, which is the blue
    // lower left of the unflipped one.
    EXPECT_THAT(Seen(upperLeft), IsAbout(0, 0, 255));
    sprite->SetColor({1, 1, 3, 0.5f});
    // The blue tint of 3 counts as no more than 1, so alpha 0.5 over black gives 128.
    EXPECT_THAT(Seen(upperLeft), IsAbout(0, 0, 128));
    sprite->SetHighlight(0.5f);
    // The highlight moves blue halfway from 128 to 255 and leaves red and green at 0.
    EXPECT_THAT(Seen(upperLeft), IsAbout(0, 0, 192));
    sprite->SetEnabled(false);
    EXPECT_THAT(Seen(upperLeft), IsAbout(0, 0, 0));
}

TEST_F(RenderTest, CameraOrderThenSortingOrderThenDepthThenHierarchyDecideWhatIsOnTop)
{
    LoadScene(R"(
- {name: Red, components: [SpriteRenderer: {picture: Swatches/Other/white, color: "#ff0000"}]}
- {name: Green, components: [SpriteRenderer: {picture: Swatches/Other/white, color: "#00ff00"}]}
- {name: Over, components: [Camera: {size: 1, order: 1, layers: [UI]}]})");
    const auto red = Get<SpriteRenderer>("Red"), green = Get<SpriteRenderer>("Green");
    // With all else equal, the later object in the hierarchy is on top.
    EXPECT_THAT(Seen({0, 0}), IsAbout(0, 255, 0));
    // A smaller z is nearer, which beats the hierarchy; the sorting order set next beats z in
    // turn.
    red->Object()->SetPosition(Vec3(0, 0, -1));
    EXPECT_THAT(Seen({0, 0}), IsAbout(255, 0, 0));
    green->SetSortingOrder(1);
    EXPECT_THAT(Seen({0, 0}), IsAbout(0, 255, 0));
    // Red is now seen only by the camera of order 1, which draws over the main one whatever the
    // sorting order says.
    red->Object()->SetLayer(Layer::UI);
    EXPECT_THAT(Seen({0, 0}), IsAbout(255, 0, 0));
    Get<Camera>("Over")->SetEnabled(false);
    // The main camera shows just the default layer, so Red is gone along with the camera that
    // showed it.
    EXPECT_THAT(Seen({0, 0}), IsAbout(0, 255, 0));
}

TEST_F(RenderTest, AnOpaqueBackgroundHidesTheCamerasBeforeItAndATranslucentOneTintsThem)
{
    LoadScene(R"(
- {name: Green, components: [SpriteRenderer: {picture: Swatches/Other/white, color: "#00ff00"}]}
- {name: Red, layer: UI, position: [-1, 0], components: [SpriteRenderer: {picture: Swatches/Other/white, color: "#ff0000"}]}
- {name: Over, components: [Camera: {size: 1, order: 1, layers: [UI]}]})");
    const Vec2 elsewhere(1.5f, 0.8f);
    Camera::Main()->SetBackground({0.2f, 0.2f, 0.2f, 1});
    EXPECT_THAT(Seen({0, 0}), IsAbout(0, 255, 0));
    // 0.2 * 255 = 51.
    EXPECT_THAT(Seen(elsewhere), IsAbout(51, 51, 51));

    const Ref<Camera> over = Get<Camera>("Over");
    over->SetBackground({0, 0, 1, 1});
    EXPECT_THAT(Seen({0, 0}), IsAbout(0, 0, 255));
    EXPECT_THAT(Seen({-1, 0}), IsAbout(255, 0, 0));
    EXPECT_THAT(Seen(elsewhere), IsAbout(0, 0, 255));

    over->SetBackground({0, 0, 1, 0.5f});
    EXPECT_THAT(Seen({0, 0}), IsAbout(0, 128, 128));
    // Half of the grey 51 is 26, and half of the blue 255 added to it gives 153.
    EXPECT_THAT(Seen(elsewhere), IsAbout(26, 26, 153));
}

TEST_F(RenderTest, CamerasConvertBetweenWorldAndTheirOwnPixels)
{
    const Ref<Camera> camera = Camera::Main();
    camera->Object()->SetPosition(Vec2(3, 1));
    // The camera's size is half the height it shows. From (3, 1) it sees x from 1 to 5 and y from
    // 0 to 2, with pixel (0, 0) at the lower left.
    EXPECT_EQ(camera->WorldToScreen({1, 0}), Vec2(0, 0));
    EXPECT_EQ(camera->ScreenToWorld({300, 200}), Vec2(4, 2));
    camera->SetTarget(std::make_shared<RenderTexture>(50, 50));
    // A square target narrows the view to 2 by 2 units, so 50 pixels make 25 to the unit.
    EXPECT_EQ(camera->View(), (Rect{{2, 0}, {4, 2}}));
    EXPECT_EQ(camera->WorldToScreen({4, 1}), Vec2(50, 25));
}

TEST_F(RenderTest, ACameraFillsATextureThatIsShownUprightAndMayEvenSeeItself)
{
    LoadScene(R"(
- name: Far
  position: [20, 0]
  components: [Camera: {size: 0.5, textureSize: [64, 64]}, SpriteRenderer: {picture: Swatches/quarters}])");
    // Far and its sprite lie outside the main camera's view, so there is nothing to draw yet.
    EXPECT_EQ(Graphics::CountDrawCalls(), 0);
    // The rectangle reaches to x = 30 and so also covers Far at x = 20, which makes that camera
    // look at its own texture.
    Draw([](Batch& batch) { batch.DrawTexture(*Get<Camera>("Far")->Target(), {}, {{0, -1}, {30, 1}}); });
    EXPECT_THAT(Seen({1, 0.5f}), IsAbout(255, 0, 0));
    // Red above and blue below is the left side of the quarters the right way up; an upside-down
    // texture would swap them.
    EXPECT_THAT(Seen({1, -0.5f}), IsAbout(0, 0, 255));
    EXPECT_THAT(Seen({-1, 0.5f}), IsAbout(0, 0, 0));
}

TEST_F(RenderTest, NestedClipsCutWithoutDistorting)
{
    Draw([](Batch& batch) {
        batch.PushClip({{-0.2f, -1}, {2, 1}});
        // The clips intersect: what remains starts at -0.2 in both x and y.
        batch.PushClip({{-2, -0.2f}, {2, 1}});
        batch.DrawPicture(*LoadAsset<Picture>("Swatches/quarters"), {});
        batch.PopClip();
        batch.PopClip();
    });
    EXPECT_THAT(Seen({-0.05f, 0.05f}), IsAbout(255, 0, 0));
    // Red and white still meet at the origin. Squeezing the picture into the clip would move that
    // point.
    EXPECT_THAT(Seen({0.05f, -0.05f}), IsAbout(255, 255, 255));
    EXPECT_THAT(Seen({-0.25f, 0.25f}), IsAbout(0, 0, 0));
    // The first of these two points is cut off by the left edge of one clip, the second by the
    // lower edge of the other.
    EXPECT_THAT(Seen({0.25f, -0.25f}), IsAbout(0, 0, 0));
}

TEST_F(RenderTest, EnlargedEdgesHaveNoDarkFringeAndShrunkenDetailBlends)
{
    Camera::Main()->SetBackground({});
    LoadScene("[{name: A, position: [0, -0.9], scale: 9, components: [SpriteRenderer: {picture: Swatches/disc}]}]");
    // The default colour is white like the disc, so the darkest red on the whole screen exposes
    // any dark rim around it.
    EXPECT_GE(std::ranges::min(Graphics::Capture().pixels, {}, &Pixel::r).r, 254);

    LoadScene("[{name: B, scale: 0.23, components: [SpriteRenderer: {picture: Swatches/stripes}]}]");
    const Bitmap shot = Graphics::Capture();
    // Neighbouring stripes have to average to mid grey in each pixel; picking single texels would
    // show one stripe or the other.
    for (int x = 180; x < 220; ++x) ASSERT_THAT(shot.At(x, 100), IsAbout(128, 128, 128));
}

TEST_F(RenderTest, InterleavedSheetsTextLinesClipsAndHighlightsAreOneDrawCall)
{
    const TextLayout text("Kaffe กาแฟ 咖啡", {.size = 0.3f}, {.size = {2, 1}});
    Draw([&](Batch& batch) {
        // Each round switches between two sheets, changes the clip and draws outlined text in
        // three scripts, and none of this may split the batch.
        for (int i = 0; i < 250; ++i) {
            batch.DrawPicture(*LoadAsset<Picture>("Swatches/quarters"), {}, {}, 0.5f);
            batch.PushClip({{0, 0}, {1, 1}});
            batch.DrawPicture(*LoadAsset<Picture>("Swatches/Other/white"), {});
            batch.PopClip();
            batch.DrawText(text, {}, {}, {.width = 0.02f});
        }
    });
    SceneObject::Create("Shapes")->AddComponent<ShapeRenderer>()->AddLine({-2, 0}, {-1, 0}, {0, 1, 0});
    EXPECT_EQ(Graphics::CountDrawCalls(), 1);
    EXPECT_THAT(Seen({-1.5f, 0}), IsAbout(0, 255, 0));

    // At z = 5 the backdrop lies behind everything else and costs one call of its own.
    LoadScene("[{name: A, position: [0, 0, 5], components: [SpriteRenderer: {picture: Swatches/Other/backdrop}]}]");
    EXPECT_EQ(Graphics::CountDrawCalls(), 2);
    EXPECT_EQ(Graphics::DrawFrame(), 2);
}

TEST_F(RenderTest, PicturesSurviveAFullAtlasAndARelease)
{
    // More texels than the atlas can ever hold, all cut from one page.
    std::string index = "page Swatches/Other.0.png\n";
    for (int i = 0; i < 60; ++i) index += fmt::format("picture Many/{} 0 0 600 600 10 10 5 5 0 0 0 0\n", i);
    WriteContent("art/Many.pictures", index);
    LoadScene("[{name: A, position: [-1.5, 0], components: [SpriteRenderer: {picture: Swatches/quarters}]}]");
    Draw([](Batch& batch) {
        for (const Asset<Picture>& picture : LoadAssetFolder<Picture>("Many")) {
            batch.DrawQuad(picture.Get(), {}, {{-0.5f, -2}, {0.5f, 4}});
        }
    });
    // The same picture is used by sprites on both sides of the sixty big ones, so it must come out
    // right however full the atlas is.
    LoadScene("[{name: B, position: [1.5, 0], components: [SpriteRenderer: {picture: Swatches/quarters}]}]");

    for (int pass = 0; pass < 2; ++pass) {
        const Bitmap shot = Graphics::Capture();
        EXPECT_THAT(shot.At(25, 75), IsAbout(255, 0, 0));
        EXPECT_THAT(shot.At(200, 100), IsAbout(255, 255, 0));
        EXPECT_THAT(shot.At(375, 75), IsAbout(0, 255, 0));
        // The second pass checks that pictures return after their resources were released.
        ReleaseUnusedResources();
        RunFrames();
    }
}

TEST_F(RenderTest, AnOutlineSurroundsTheGlyphAtAnyScale)
{
    const TextLayout bar("I", {.size = 100}, {.alignment = TextAlignment::MiddleCenter});
    float scale = 0;
    // The scale is captured by reference, so the loop below can change it without a new layout or
    // a new sketch.
    Draw([&](Batch& batch) { batch.DrawText(bar, Affine::From({0, 0}, 0, Vec2(scale)), {}, {20, {1, 0, 0}}); });
    for (const float next : {0.003f, 0.02f}) {
        scale = next;
        EXPECT_THAT(Seen({0, 0}), IsAbout(255, 255, 255));
        // The outline is 20 wide in the text's own units, so 16 from the centre is outline and 36
        // is beyond it. At scale 0.003 that is about 5 and 11 pixels, at 0.02 it is 32 and 72.
        EXPECT_THAT(Seen({16 * scale, 0}), IsAbout(255, 0, 0));
        EXPECT_THAT(Seen({36 * scale, 0}), IsAbout(0, 0, 0));
    }
}

} // namespace
} // namespace qs
