/*
 * Exercises selection by controller: the arithmetic of the stick, the links between slots, the
 * selection frames, stations with their button hints, the free cursor and the choice of the
 * current map. Most tests describe a small scene in text, let Start load it and touch the pad,
 * then press buttons and read the selection back through Selected. Where a rule belongs to a slot
 * itself, the test calls the slot directly and leaves the map out.
 */
#include "tests/game/input/ControllerTest.h"

#include "engine/physics/Collider.h"
#include "game/input/navigation/SelectableStation.h"

namespace qs {
namespace {

using enum AxisDirection;

class NavigationTest : public ControllerTest {
protected:
    /// A level whose scene holds these objects, with the controller in use.
    void Start(const std::string& scene)
    {
        StartLevel({.scene = scene, .gameplay = "#event | #duration\nFADEIN | 600"});
        RunFor(1.5s);
        Press({"lb"});
    }

    // An empty string stands for no neighbour. The named slot itself must exist, since it is
    // dereferenced unchecked.
    static std::string NeighbourOf(const std::string& slot, AxisDirection direction)
    {
        const Slot found = Get<SelectableSlot>(slot)->GetExtendedActiveNeighbour(direction);
        return found ? found->Name() : "";
    }
};

TEST_F(NavigationTest, TheStickHasEightSectorsRoundADeadZone)
{
    Boot();
    // Angles grow counterclockwise from north, so 90 is west. A sector is 45 degrees wide, and an
    // angle on a border goes to the clockwise side: 22.5 is still N, -22.5 is already NE, and
    // -157.5 is S.
    const std::pair<float, AxisDirection> angles[] = {{0, N},   {22.5f, N}, {23, NW},   {-22.5f, NE}, {90, W},
                                                      {-90, E}, {135, SW},  {-135, SE}, {180, S},     {-157.5f, S}};
    for (const auto& [angle, direction] : angles) EXPECT_EQ(M::IN()->AngleToDirection(angle), direction) << angle;
    EXPECT_EQ(M::IN()->GetAxisDirection({0.25f, 0}), None);
    EXPECT_EQ(M::IN()->GetAxisDirection({0.3f, 0}), E);
}

TEST_F(NavigationTest, LinksSkipWhatCannotBeSelectedAndLookSideways)
{
    // A slot without a selectable object is never active.
    Start(R"(
- name: A
  components:
    - SelectableObject
    - SelectableSlot:
        neighbourE: Gap
        neighbourNW: Gap
        neighbourS: Ring1
        neighbourW: B
        overridesW: [{levelName: 1_1, neighbourSlot: B}, {levelName: 9_1, neighbourSlot: Gap}, {levelName: 9_1, neighbourSlot: C}]
- {name: Gap, components: [SelectableSlot: {neighbourE: B, neighbourN: C}]}
- {name: B, components: [SelectableObject, SelectableSlot: {neighbourE: Gap, neighbourSW: C}]}
- {name: C, components: [SelectableObject, SelectableSlot: {neighbourN: C}]}
- {name: Ring1, components: [SelectableSlot: {neighbourS: Ring2}]}
- {name: Ring2, components: [SelectableSlot: {neighbourS: Ring1}]})");

    // From A, east passes over Gap to B, and north, having no link, tries the north-west one and
    // goes on from Gap to C. South meets only the two rings, which link to each other, so the
    // search has to end by itself. West takes C from the second override for 9_1, as the first
    // leads to Gap. B comes back to itself through Gap, whereas C's direct link to itself counts
    // as none.
    const std::tuple<const char*, AxisDirection, const char*> cases[] = {
        {"A", E, "B"}, {"A", N, "C"}, {"A", S, ""}, {"A", W, "C"}, {"B", E, "B"}, {"B", S, "C"}, {"C", N, ""}};
    for (const auto& [from, direction, to] : cases)
        EXPECT_EQ(NeighbourOf(from, direction), to) << from << " " << EnumName(direction);
}

TEST_F(NavigationTest, ASlotThatWentOutOfUseTakesItsFrameAlongWhenTheSelectionLeaves)
{
    Start(R"(
- name: Lamp
  components: [BoxCollider, SelectableObject, SelectableSlot: {neighbourE: Kettle, selectionFrame: ./Frame}]
  children: [{name: Frame, active: false}]
- {name: Kettle, position: [3, 0], components: [SelectableObject, SelectableSlot: {neighbourW: Lamp}]})");
    const Slot lamp = Get<SelectableSlot>("Lamp");
    lamp->Select(true);
    ASSERT_TRUE(IsShown("Lamp/Frame"));

    // As a map moves its selection on.
    Get<BoxCollider>("Lamp")->SetEnabled(false);
    // The slot has no usable object by now, yet deselecting must still hide the frame, or two
    // frames would be on screen at once.
    lamp->Select(false);
    Get<SelectableSlot>("Kettle")->Select(true);
    RunFrames(1);
    EXPECT_FALSE(IsShown("Lamp/Frame"));
}

TEST_F(NavigationTest, SelectingASlotWithNothingUsableLeavesItsFrameAsItWas)
{
    // A slot without a selectable object is never active.
    Start(R"(
- name: Empty
  components: [SelectableSlot: {selectionFrame: ./Frame}]
  children: [{name: Frame}])");
    // Frame starts out active, so the check below would notice if selecting switched it off.
    const Slot empty = Get<SelectableSlot>("Empty");
    empty->Select(true);
    EXPECT_TRUE(IsShown("Empty/Frame"));
    EXPECT_FALSE(empty->SelectedObject());
}

TEST_F(NavigationTest, AStationGivesEachInteractionAButtonAndAHint)
{
    Start(R"(
- name: Bench
  components:
    - SelectableSlot
    - SelectableStation: {interaction1: {interactionObject: Vice}, interaction3: {interactionObject: Saw}}
  children:
    - {name: Vice, position: [-2, 0], components: [BoxCollider, ClickCallback: {callback: {target: ., call: SetActive, with: false}}]}
    - {name: Saw, position: [2, 0], components: [BoxCollider]}
- {name: Visitor})");
    // Bench lists no SelectableObject; its station is enough to make the slot selectable.
    ASSERT_EQ(Selected(), "Bench");
    // Hints sit half a unit to the right of their objects: Vice at -2 gives -1.5, Saw at 2 gives
    // 2.5.
    EXPECT_NEAR(FindObject("HintLeft")->Position().x, -1.5f, 0.01f);
    EXPECT_NEAR(FindObject("HintRight")->Position().x, 2.5f, 0.01f);

    // Neither button belongs to Vice, which answers to west alone and switches itself off when
    // clicked.
    Press({"south", "east"});
    EXPECT_TRUE(IsShown("Vice"));
    Press({"west"});
    EXPECT_FALSE(IsShown("Vice"));
    EXPECT_FALSE(IsShown("HintLeft"));

    const Ref<SelectableStation> bench = Get<SelectableStation>("Bench");
    bench->SetOverrideObject(FindObject("Visitor"));
    EXPECT_EQ(bench->GetInteractionObject(ActionButtonType::ButtonUp), FindObject("Visitor"));
    bench->ResetOverrideObject();

    FindObject("Bench")->SetActive(false);
    RunFor(0.1s);
    EXPECT_NE(Selected(), "Bench");
    EXPECT_FALSE(IsShown("HintRight"));
}

TEST_F(NavigationTest, TheCursorStartsOnTheSelectionAndPrefersAReceiverToWhatCoversIt)
{
    Start(R"(
- name: Bench
  components: [BoxCollider: {size: 6}, SelectableSlot: {selectionFrame: ./Frame}, SelectableStation: {interaction1: {interactionObject: .}}]
  children: [{name: Frame, active: false}]
- name: Thimble
  position: [1, 0, 1]
  components: [BoxCollider, CursorReceiver, ClickCallback: {callback: {target: ., call: SetActive, with: false}}])");
    // The right bumper stays down across both scripts to keep the cursor out. The first click
    // lands on Bench, where the cursor starts, so Thimble survives it.
    ASSERT_TRUE(Play("pad rb down\nwait 0.1\npad south"));
    EXPECT_TRUE(IsShown("Thimble"));
    // Bench has size 6 and the smaller z, so it covers Thimble at x 1. The click gets through
    // because Thimble is a CursorReceiver.
    ASSERT_TRUE(Play("stick 1 0\nwait 0.2\nstick 0 0\nwait 0.1\npad south\npad rb up\nwait 0.1"));
    EXPECT_FALSE(IsShown("Thimble"));
    EXPECT_EQ(Selected(), "Bench");
}

TEST_F(NavigationTest, TheLatestMapIsCurrentUnlessItAppearsBehindAPopup)
{
    Start(R"(
- name: Extra
  active: false
  components: [SelectableMap: {initialSlot: ., closeButton: ButtonDown}, SelectableSlot, SelectableObject])");
    ASSERT_TRUE(Play("pad lb down\nwait 0.1"));
    EXPECT_EQ(M::IN()->CurrentMap()->Name(), "ButtonMap");
    Choose({"Parts/Menu"});
    ASSERT_TRUE(Play("pad lb up"));

    // Extra appears while the menu is open, so the selection stays in the menu until the first
    // GoBack closes it. The second GoBack leaves Extra and returns to the level's own map.
    FindObject("Extra", Include::Inactive)->SetActive(true);
    RunFor(0.2s);
    EXPECT_EQ(Selected(), "Continue");
    GoBack();
    EXPECT_EQ(Selected(), "Extra");
    GoBack();
    EXPECT_EQ(M::IN()->CurrentMap()->Name(), "StationMap");
}

} // namespace
} // namespace qs
