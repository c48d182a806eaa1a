/*
 * Checks where layout puts rectangles: anchors against the screen, canvas units against the
 * camera's world, groups and fitters against their children. Most tests load a canvas and compare
 * Place, which gives left, top, width and height in pixels from the top left. The later ones also
 * check when layout runs: not for unrelated changes, by the next frame after a relevant one, and
 * at once through Flush or Rebuild.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "tests/engine/ui/UITest.h"

namespace qs {
namespace {

using LayoutTest = UITest;

/// Counts how often layout asks for its size.
struct CountedWish : UIElement, LayoutSource {
    // The comparison is true once the counter has been raised, so the wish stays at 50 while each
    // call is counted.
    SizeWish Wish(int) const override { return {.preferred = static_cast<float>(++asked > 0) * 50}; }
    mutable int asked = 0;
};
const Registration<CountedWish> registration("CountedWish");

TEST_F(LayoutTest, AnchorsFollowTheScreen)
{
    LoadCanvas(R"(
- {name: Corner, rect: {anchor: top-left, size: [200, 80], margin: 20}}
- {name: Bar, rect: {anchor: bottom-stretch, size: [0, 100], margin: [10, 0, 30, 0]}, position: [0, 5]}
- name: Whole
  rect: stretch
  children: [{name: Half, rect: {anchor: [0.5, 0, 1, 1]}}])");
    // Positions point up while Place measures down. Bar is 1920 - 10 - 30 = 1880 wide, and its top
    // is at 1080 - 100 - 5 = 975.
    EXPECT_EQ(Place("Corner"), "20 20 200 80");
    EXPECT_EQ(Place("Bar"), "10 975 1880 100");
    EXPECT_EQ(Place("Half"), "960 0 960 1080");

    // Half the size and squarer: the reference width still fits, and the canvas grows taller.
    ASSERT_TRUE(Play("resize 960x720"));
    // The width allows a scale of 960 / 1920 = 0.5 and the height 720 / 1080 = 0.67. The smaller
    // one wins, which makes the canvas 720 / 0.5 = 1440 units high.
    EXPECT_EQ(Place("Corner"), "10 10 100 40");
    EXPECT_EQ(Place("Half"), "480 0 480 720");
    EXPECT_EQ(Get<RectTransform>("Whole")->Size(), Vec2(1920, 1440));
}

TEST_F(LayoutTest, AnUnknownAnchorIsReportedWithItsLine)
{
    LoadCanvas("- {name: A, rect: {anchor: middle}}");
    EXPECT_THAT(TakeProblems(), testing::HasSubstr(".yaml:5: there is no anchor \"middle\""));
}

TEST_F(LayoutTest, ACanvasSharesItsCamerasWorld)
{
    LoadCanvas("- {name: Box, rect: {size: [200, 100]}, position: [300, 400]}");
    const Ref<RectTransform> box = Get<RectTransform>("Box");
    // The box's lower left is at (300 - 100, 400 - 50) units from the centre, and 100 units make
    // one world unit here.
    EXPECT_NEAR(glm::distance(box->WorldRect().min, Vec2(2, 3.5f)), 0, 1e-4);

    // A conversion in the frame of the move must not see the canvas where the camera was.
    Camera::Main()->Object()->SetPosition(Vec2(10, 0));
    // Twice 10.8 world units now fill 1080 pixels, so 50 canvas units make one, and the box is at
    // (10 + 300 / 50, 400 / 50) = (16, 8).
    Camera::Main()->SetSize(10.8f);
    EXPECT_NEAR(glm::length(box->ScreenToLocal({1260, 940})), 0, 0.01);
    EXPECT_NEAR(glm::distance(box->Object()->Position2D(), Vec2(16, 8)), 0, 1e-4);
}

TEST_F(LayoutTest, GroupsShareOutTheirRoom)
{
    // A is 100 x 40 and B 60 x 60 in a group of 400 x 200. In the first case the content is 100 +
    // 10 + 60 = 170 wide and starts at (400 - 170) / 2 = 115. With expandWidth the spare 240 is
    // halved: A is centred in 0 to 220 and B in 220 to 400. With controlWidth A gets its preferred
    // 80 and the flexible B the other 320. Hidden and Aside take no room, and B's pivot does not
    // shift it.
    const struct {
        std::string group, a, b;
    } cases[] = {
        {"HorizontalLayoutGroup: {spacing: 10}", "115 80 100 40", "225 70 60 60"},
        {"VerticalLayoutGroup: {align: TopLeft, padding: [5, 7, 0, 0]}", "5 7 100 40", "5 47 60 60"},
        {"HorizontalLayoutGroup: {expandWidth: true, align: Bottom}", "60 160 100 40", "280 140 60 60"},
        {"HorizontalLayoutGroup: {controlWidth: true, align: Top}", "0 0 80 40", "80 0 320 60"},
        {"VerticalLayoutGroup: {controlWidth: true, expandWidth: true, align: Top}", "0 0 400 40", "0 40 400 60"},
        {"GridLayoutGroup: {cellSize: [300, 50], spacing: 10, align: TopLeft}", "0 0 300 50", "0 60 300 50"},
        {"GridLayoutGroup: {cellSize: [300, 50], rows: 1, align: TopLeft}", "0 0 300 50", "300 0 300 50"},
    };
    for (const auto& [group, a, b] : cases) {
        SCOPED_TRACE(group);
        // Each case needs a fresh scene, and the window is sized again for the new world.
        Restart();
        World::Get<Window>().Resize(1920, 1080);
        LoadCanvas(R"(
- rect: {anchor: top-left, size: [400, 200]}
  name: Group
  components: [)" + group +
                   R"(]
  children:
    - {name: A, rect: {size: [100, 40]}, components: [LayoutElement: {preferredWidth: 80}]}
    - {name: Hidden, active: false, rect: {size: 500}}
    - {name: Aside, rect: {size: 500}, components: [LayoutElement: {ignoreLayout: true}]}
    - {name: B, rect: {size: 60, pivot: [0, 1]}, components: [LayoutElement: {flexibleWidth: 1}]})");
        EXPECT_EQ(Place("A"), a);
        EXPECT_EQ(Place("B"), b);
    }
}

TEST_F(LayoutTest, FollowsChangesAndOtherwiseDoesNoWork)
{
    LoadCanvas(R"(
- name: List
  rect: top-left
  components:
    - VerticalLayoutGroup: {align: TopLeft, controlHeight: true}
    - ContentSizeFitter: {vertical: Preferred}
  children:
    - {name: A, components: [CountedWish]}
    - {name: B, components: [LayoutElement: {preferredHeight: 30}]}
- {name: Elsewhere})");
    EXPECT_EQ(Place("List"), "0 0 100 80");

    // The count must stand still while something outside the list changes.
    const int asked = Get<CountedWish>("A")->asked;
    FindObject("Elsewhere")->SetActive(false);
    RunFrames(10);
    EXPECT_EQ(Get<CountedWish>("A")->asked, asked);

    FindObject("B")->SetAsFirstSibling();
    RunFrames();
    EXPECT_EQ(Place("A"), "0 30 100 50");

    Get<LayoutElement>("B")->SetPreferredHeight(70);
    // Flush applies the new height of 70 + 50 without waiting for a frame.
    Layout::Flush();
    EXPECT_EQ(Place("List"), "0 0 100 120");

    Destroy(FindObject("B"));
    RunFrames(2);
    EXPECT_EQ(Place("List"), "0 0 100 50");
}

TEST_F(LayoutTest, FitsATextInMidCallEvenWhileInactive)
{
    LoadCanvas(R"(
- name: Label
  active: false
  rect: center
  components:
    - Text
    - LayoutElement: {preferredWidth: 200, enabled: false}
    - ContentSizeFitter: {horizontal: Preferred, vertical: Preferred})");
    const Ref<Text> text = Get<Text>("Label");
    text->SetText("The ferry is late again today");
    // Rebuild measures the text at once, with no frame run and the object inactive. The disabled
    // LayoutElement must not limit the width yet.
    Layout::Rebuild(text->Object());
    const Vec2 oneLine = text->GetRect()->Size();
    EXPECT_GT(oneLine.x, 400);
    EXPECT_EQ(text->Lines().LineCount(), 1);

    Get<LayoutElement>("Label")->SetEnabled(true);
    Layout::Rebuild(text->Object());
    EXPECT_EQ(text->GetRect()->Width(), 200);
    // A line of more than 400 units needs at least three lines at a width of 200, hence more than
    // twice the height.
    EXPECT_GT(text->GetRect()->Height(), oneLine.y * 2);
    EXPECT_FALSE(text->Lines().Overflows());
}

} // namespace
} // namespace qs
