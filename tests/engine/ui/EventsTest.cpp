/*
 * Loads small canvases from YAML, plays written pointer steps on them and checks which buttons
 * click. The steps go through Play, and the tests compare either the button names gathered by
 * Clicked or the state of a single button. The cases cover which graphic is hit, how a click
 * bubbles to a parent, how canvases and groups change the order, and how a second input module
 * replaces the mouse.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/InputModule.h"
#include "tests/engine/ui/UITest.h"

namespace qs {
namespace {

class EventsTest : public UITest {
protected:
    /// The names of the buttons that the steps click.
    std::string Clicked(const std::string& steps)
    {
        // The listeners capture this string by reference, so it is declared before the owner they
        // are tied to and outlives it. Inactive buttons get a listener too, in case the steps show
        // them.
        std::string names;
        const Referent owner;
        for (const Ref<Button>& button : FindAll<Button>(Include::Inactive)) {
            button->onClick.Add(&owner, [&names, name = button->Name()] { names += name; });
        }
        EXPECT_TRUE(Play(steps));
        return names;
    }
};

/// Submits whatever is in the middle of the screen, once.
struct MiddleModule : InputModule {
    void Process() override
    {
        // The exchange returns the old value, so the first Process submits and later ones do
        // nothing.
        if (!std::exchange(done, true))
            EventSystem::Bubble(EventSystem::Raycast({960, 540}), &SelectionHandler::OnSubmit);
    }
    bool done = false;
};
const Registration<MiddleModule> registration("MiddleModule");

TEST_F(EventsTest, AClickBubblesFromTheFrontMostGraphic)
{
    LoadCanvas(R"(
- name: A
  rect: {size: 200}
  components: [Image, Button]
  children: [{name: Icon, position: [300, 0], components: [Image]}]
- {name: B, position: [-100, 0], components: [Image: {color: '#00000000'}, Button]}
- {name: Caption, components: [Text: Over everything]}
- {name: Off, position: [0, 300], components: [Image, Button: {interactable: false}]}
- name: Window
  position: [0, -300]
  components: [Mask]
  children: [{name: Cut, rect: {size: 300}, components: [Image, Button]}])");
    // Centres are in pixels: A spans 860 to 1060 and B 810 to 910, so 880 lies in both, and B wins
    // as the later sibling although its image is transparent. Caption covers A's centre without
    // taking its clicks. At 1060 840 the pointer is inside Cut but outside the mask of Window,
    // which ends at 1010. A press counts only if the release is over the same button or a child of
    // it, such as Icon.
    const std::pair<std::string, std::string> cases[] = {
        {"click A", "A"},
        {"tap A", "A"},
        {"click Icon", "A"},
        {"click 880 540", "B"},
        {"click Off", ""},
        {"click Cut", "Cut"},
        {"click 1060 840", ""},
        {"press A\nmove B\nrelease", ""},
        {"press A\nmove B\nmove Icon\nrelease", "A"},
    };
    for (const auto& [steps, clicked] : cases) EXPECT_EQ(Clicked(steps), clicked) << steps;
}

TEST_F(EventsTest, CanvasesAndGroupsDecideWhatIsInFront)
{
    LoadCanvas(R"(
- name: Raised
  components: [Canvas: {overrideSorting: true, sortingOrder: 200}, CanvasGroup]
  children: [{name: Front, components: [Image, Button]}]
- {name: Back, components: [Image, Button]})");
    // Back is the later sibling, yet the sorting order puts Front over it. A group that is not
    // interactable still blocks the click; only without raycasts does it reach Back.
    EXPECT_EQ(Clicked("click Back"), "Front");
    Get<CanvasGroup>("Raised")->SetInteractable(false);
    EXPECT_EQ(Clicked("click Back"), "");
    Get<CanvasGroup>("Raised")->SetBlocksRaycasts(false);
    EXPECT_EQ(Clicked("click Front"), "Back");
}

TEST_F(EventsTest, AButtonShowsItsStateAndSurvivesHidingItself)
{
    LoadCanvas("- {name: A, components: [Image, Button: {onClick: [{target: ., call: SetActive, with: false}]}]}");
    const Ref<Button> button = Get<Button>("A");
    // With scaled time stopped, the tint must still reach the pressed colour.
    Time::SetScale(0);
    ASSERT_TRUE(Play("press A\nwait 0.2"));
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().pressed);

    // Selected first, so that hiding the button has a selection to clear.
    button->Select();
    ASSERT_TRUE(Play("release\nwait 0"));
    EXPECT_FALSE(button->Object()->IsActiveSelf());
    EXPECT_FALSE(EventSystem::Current().Selected());

    // The pointer leaves before the button returns, or it would be highlighted instead of normal.
    ASSERT_TRUE(Play("move 0 0"));
    button->Object()->SetActive(true);
    EXPECT_EQ(button->GetState(), Selectable::State::Normal);
    // A finger leaves no highlight behind.
    button->onClick.listeners.clear();
    ASSERT_TRUE(Play("tap A\nwait 0.1"));
    EXPECT_EQ(button->GetState(), Selectable::State::Normal);
}

TEST_F(EventsTest, AnotherModuleTakesOverFromTheMouse)
{
    LoadCanvas(R"(
- {name: Middle, components: [Image, Button, MiddleModule: {enabled: false}]}
- {name: Side, position: [300, 0], components: [Image, Button]})");
    ASSERT_TRUE(Play("press Side"));
    Get<MiddleModule>("Middle")->SetEnabled(true);
    // The one name comes from the module's own submit. The mouse's release and click on Side count
    // for nothing, and the press begun there is dropped.
    EXPECT_EQ(Clicked("release\nclick Side"), "Middle");
    EXPECT_EQ(Get<Button>("Side")->GetState(), Selectable::State::Normal);

    Get<MiddleModule>("Middle")->SetEnabled(false);
    EXPECT_EQ(Clicked("click Side"), "Side");
}

} // namespace
} // namespace qs
