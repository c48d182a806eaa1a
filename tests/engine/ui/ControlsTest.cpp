/*
 * Plays pointer and keyboard scripts on real controls and checks values, events and placement.
 * Each test or fixture loads a canvas of 1920 by 1080, plays steps that find controls by name or
 * by position, and reads the controls back. Script positions and placements count from the top
 * left, with a placement given as x, y, width and height. Handlers collect what was raised, since
 * an event too many is as wrong as a missing one.
 */
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/UITest.h"

namespace qs {
namespace {

using testing::ElementsAre;
using ControlsTest = UITest;

TEST_F(ControlsTest, ASliderFollowsThePointerInEveryDirection)
{
    LoadCanvas(R"(
- name: Slider
  rect: {anchor: top-left, size: 400}
  components: [Image, Slider: {fillRect: ./Fill, handleRect: ./Handle, maxValue: 8}]
  children: [{name: Fill, components: [Image]}, {name: Handle, rect: {size: 40}, components: [Image]}])");
    const Ref<Slider> slider = Get<Slider>("Slider");
    const struct {
        Slider::Direction direction;
        float value;
        std::string fill;
    } cases[] = {{Slider::Direction::LeftToRight, 2, "0 0 100 400"},
                 {Slider::Direction::RightToLeft, 6, "100 0 300 400"},
                 {Slider::Direction::BottomToTop, 7, "0 50 400 350"},
                 {Slider::Direction::TopToBottom, 1, "0 0 400 50"}};
    for (const auto& [direction, value, fill] : cases) {
        slider->SetDirection(direction);
        slider->SetValue(4);
        ASSERT_TRUE(Play("click 100 50"));
        EXPECT_NEAR(slider->Value(), value, 0.01);
        EXPECT_EQ(Place("Fill"), fill);
    }

    std::vector<float> raised;
    slider->onValueChanged.Add([&](float value) { raised.push_back(value); });
    ASSERT_TRUE(Play("press Handle\nmove 100 900\nmove 100 1000\nrelease"));
    slider->SetValue(-5);
    // Both moves end beyond the slider and give 8, which is raised once. Setting -5 is held to the
    // lowest value, 0.
    EXPECT_THAT(raised, ElementsAre(8, 0));
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOnForThePlayerButNotForTheGame)
{
    LoadCanvas(R"(
- name: Group
  components: [ToggleGroup]
  children:
    - {name: A, components: [Image, Toggle: {group: .., isOn: true}]}
    - {name: B, position: [200, 0], components: [Image, Toggle: {group: ..}]})");
    std::string raised;
    for (const Ref<Toggle>& toggle : FindAll<Toggle>()) {
        toggle->onValueChanged.Add([&raised, toggle](bool on) { raised += toggle->Name() + (on ? "+" : "-"); });
    }
    // The clicks on a toggle that is already on raise nothing. Choosing B turns A off first, and
    // SetOn may then leave the group with none on.
    ASSERT_TRUE(Play("click A\nclick B\nclick B"));
    Get<Toggle>("B")->SetOn(false);
    EXPECT_EQ(raised, "A-B+B-");
}

// The content is 2000 high in a view of 400, so it can scroll by 1600.
class ScrollAreaTest : public UITest {
protected:
    ScrollAreaTest()
    {
        LoadCanvas(R"(
- name: List
  rect: {anchor: top-left, size: 400}
  components: [ScrollArea: {content: ./Rows, verticalScrollbar: ../Bar}]
  children:
    - {name: Rows, rect: {anchor: top-stretch, size: [0, 2000]}, components: [Image, Button]}
- name: Bar
  rect: {anchor: top-right, size: [40, 400]}
  components: [Image, Scrollbar: {handleRect: ./Handle, direction: BottomToTop}]
  children: [{name: Handle, components: [Image]}])");
        // Lists are mostly in popups, which stop the game's clock.
        Time::SetScale(0);
    }

    // Grows from 0 at the top as the list scrolls towards its end.
    static float Scrolled() { return Get<RectTransform>("Rows")->AnchoredPosition().y; }
};

TEST_F(ScrollAreaTest, ADragScrollsInPlaceOfClickingAndAFlickGlides)
{
    int clicks = 0;
    Get<Button>("Rows")->onClick.Add([&] { ++clicks; });
    // The wait before the release lets the speed die away, so the list stays at 250 instead of
    // gliding on.
    ASSERT_TRUE(Play("press 200 350\nmove 200 100\nwait 1\nrelease\nwait 1"));
    EXPECT_NEAR(Scrolled(), 250, 0.1);
    EXPECT_EQ(clicks, 0);

    // A move of a few pixels is still a click, as a hand is never quite still.
    ASSERT_TRUE(Play("press 200 300\nmove 203 302\nrelease"));
    EXPECT_EQ(clicks, 1);

    // The drag itself adds 60 to the 250, so anything past 450 comes from gliding.
    ASSERT_TRUE(Play("press 200 300\nmove 200 280\nmove 200 260\nmove 200 240\nrelease\nwait 5"));
    EXPECT_GT(Scrolled(), 450);
    EXPECT_EQ(Get<ScrollArea>("List")->Velocity(), Vec2(0));
}

TEST_F(ScrollAreaTest, SpringsBackToItsEnds)
{
    ASSERT_TRUE(Play("press 200 50\nmove 200 350"));
    // Pulled 300 beyond the top, the list follows, but by less than the pointer moves.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    ASSERT_TRUE(Play("release\nwait 1"));
    EXPECT_NEAR(Scrolled(), 0, 0.001);

    Get<ScrollArea>("List")->SetVelocity({0, 9000});
    RunFor(2s);
    EXPECT_NEAR(Scrolled(), 1600, 0.001);
    EXPECT_EQ(Get<Scrollbar>("Bar")->Value(), 0);
}

TEST_F(ScrollAreaTest, KeepsInStepWithItsScrollbar)
{
    EXPECT_EQ(Get<Scrollbar>("Bar")->Value(), 1);
    // The handle takes the visible share of the bar: 400 / 2000 of 400 is 80.
    EXPECT_EQ(Place("Handle"), "1880 0 40 80");
    // The handle moves 160 of its free 320, which is half of the 1600.
    ASSERT_TRUE(Play("press 1900 10\nmove 1900 170\nrelease"));
    EXPECT_NEAR(Scrolled(), 800, 0.1);

    // The scrollbar must still work while drags on the list are ignored. A value of 0.25 means (1
    // - 0.25) * 1600 = 1200, as 1 is the top.
    Get<ScrollArea>("List")->SetTakesPointer(false);
    Get<Scrollbar>("Bar")->SetValue(0.25f);
    ASSERT_TRUE(Play("press 200 350\nmove 200 100\nrelease"));
    EXPECT_NEAR(Scrolled(), 1200, 0.1);

    // Content shorter than the view can't scroll: it stays at the top, and the list must leave the
    // bar's value alone.
    Get<RectTransform>("Rows")->SetHeight(100);
    Get<Scrollbar>("Bar")->SetValue(0.5f);
    RunFrames();
    EXPECT_EQ(Place("Rows"), "0 0 400 100");
    EXPECT_EQ(Get<Scrollbar>("Bar")->Value(), 0.5f);
}

class InputFieldTest : public UITest {
protected:
    InputFieldTest()
    {
        LoadCanvas(R"(
- name: Field
  rect: {size: [200, 60]}
  components: [Image, InputField: {placeholder: ./Hint, characterLimit: 20}]
  children: [{name: Hint, components: [Text: Name]}, {name: Line, components: [Text: {align: Left}]}])");
        field = Get<InputField>("Field");
    }

    Ref<InputField> field;
};

TEST_F(InputFieldTest, EditsWholeCharacters)
{
    // Deleting and moving go by characters, not bytes, and typing replaces a selection. The limit
    // of 20 also counts characters: of 22 letters the last two are refused, and so is the x typed
    // at the start. Return ends the edit, so the b after it goes nowhere.
    const std::pair<std::string, std::string> cases[] = {
        {"type Жё猫\nkey backspace", "Жё"},
        {"type añb\nkey left\nkey left\nkey delete\ntype é", "aéb"},
        {"type abc\nkey shift down\nkey left\nkey left\nkey shift up\ntype x", "ax"},
        {"type ab\nkey ctrl down\nkey a\nkey x\nkey v\nkey v\nkey ctrl up", "abab"},
        {"type абвгдеёжзийклмнопрстуф\nkey home\ntype x", "абвгдеёжзийклмнопрст"},
        {"key backspace\nkey delete\ntype a\nkey return\ntype b", "a"},
    };
    for (const auto& [steps, text] : cases) {
        field->SetText("");
        field->Focus();
        ASSERT_TRUE(Play(steps));
        EXPECT_EQ(field->GetText(), text) << steps;
    }
}

TEST_F(InputFieldTest, ShowsWhatIsTypedAndEndsTheEditOnce)
{
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    // A handler may correct the text while it is being typed.
    field->onValueChanged.Add([&](const std::string& text) { field->SetText(ReplaceAll(text, "!", "")); });

    // The first word is typed before the field has focus and must not arrive.
    ASSERT_TRUE(Play("type lost\nclick Field\ntype a rather! long name"));
    EXPECT_FALSE(Get<Text>("Hint")->IsEnabled());
    EXPECT_THAT(Get<Text>("Line")->GetText(), testing::EndsWith(" name"));
    // The field is 200 wide, with 1 to spare for rounding. While typing, it shows the end of the
    // text, where the caret is.
    EXPECT_LE(Get<Text>("Line")->PreferredWidth(), 201);

    ASSERT_TRUE(Play("click 10 10\nclick 20 20"));
    // The second click outside must not end the edit again.
    EXPECT_THAT(ended, ElementsAre("a rather long name"));
    EXPECT_THAT(Get<Text>("Line")->GetText(), testing::StartsWith("a rather"));

    field->Focus();
    // A field that vanishes while focused must give up the keyboard.
    field->Object()->SetActive(false);
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAnyClick)
{
    LoadCanvas(R"(
- name: Choice
  rect: {size: [300, 60]}
  components: [Image, Dropdown: {options: [Tea, Coffee, Cocoa]}]
  children: [{name: Caption, components: [Text]}]
- {name: Below, position: [0, -130], rect: {size: [300, 180]}, components: [Image]})");
    // The list opens over Below, which comes later in the canvas and would otherwise take the
    // click.
    ASSERT_TRUE(Play("click Choice\nclick Cocoa"));
    EXPECT_EQ(Get<Text>("Caption")->GetText(), "Cocoa");

    ASSERT_TRUE(Play("click Choice\nclick 10 10"));
    // Options count from 0, so Cocoa is 2, and a click elsewhere closes the list without changing
    // that.
    EXPECT_EQ(Get<Dropdown>("Choice")->Value(), 2);
    EXPECT_FALSE(FindObject("ChoiceList"));
}

} // namespace
} // namespace qs
