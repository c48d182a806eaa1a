/*
 * Plays menus, levels and minigames by pad or keyboard and checks that whatever a pointer can do
 * can be done without one. There are two ways of getting about: steering the selection between the
 * slots of the current map, and holding up a cursor that moves freely over the screen. The helpers
 * of the fixture cover both, and send their presses through `device`, which the parameterised
 * fixture sets to the pad or the keyboard. A test boots first, then brings the player to the menu
 * or level it needs, and reads the result from the current slot, the cursor or the profile.
 */
#include "tests/game/input/ControllerTest.h"

#include "app/script/OnScreen.h"
#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/C.h"
#include "game/input/cursor/ControllerCursor.h"
#include "game/level/LevelManager.h"
#include "game/objectives/HintManager.h"
#include "game/objectives/hints/HintPointer.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/ClickCallback.h"
#include "game/ui/controls/Button.h"

#include <sstream>

namespace qs {
namespace {

class ControllerPlayTest : public ControllerTest {
protected:
    /// Puts the player there, with all before it done and no menu tutorial due.
    static void Advance(const std::string& level)
    {
        SkipMenuTutorials();
        Reach(level);
        M::PP()->UnlockAchievement("ach_tutorial");
    }

    /// Confirms whatever the story or a tutorial says or asks, until the condition holds.
    bool ConfirmUntil(const std::function<bool()>& condition)
    {
        // At most 400 turns of half a second, so about 200 seconds before it gives up. The
        // condition is looked at before each press, so nothing is pressed once it holds, and a
        // turn with nothing to confirm just lets time pass.
        for (int tries = 0; tries < 400 && !condition(); ++tries) {
            const bool waiting = M::LM()->storyBubble || Selected() == "Yes";
            if (waiting) Press({device.confirm});
            RunFor(0.5s);
        }
        return condition();
    }

    // Enters the level at its gameplay, without the story before it, and returns with something
    // selected and any opening question answered with No.
    void StartGameplay(const std::string& level)
    {
        // Has to be set before StartLevel, which begins the level that it applies to.
        M::LM()->targetTimelineType = TimelineType::Gameplay;
        StartLevel(level);
        ASSERT_TRUE(RunUntil([] { return M::GM()->IsActive(); }, 10s));
        RunFor(2s);
        // With nothing selected, the first push only brings the selection up, which Choose can
        // then steer from.
        if (Selected().empty()) Press({"up"});
        if (IsShown("Answers/No")) Choose({"Answers/No"});
    }

    /// What the tutorial or the hints want clicked, if anything.
    static Ref<SceneObject> WantedStation()
    {
        // A tutorial that blocks the input comes before any hint, since nothing but its own object
        // would take the press. Its object may be null, and ServeTheDay then confirms without
        // steering.
        if (M::IN()->TutorialBlockActive()) return M::IN()->GetTutorialBlocker().object;
        const Ref<HintPointer> pointer = M::HM()->Pointer();
        if (!pointer || !pointer->IsActive() || !pointer->currentHintTarget) return nullptr;
        const Ref<SceneObject> hinted = pointer->currentHintTarget->Object();
        // A hinted object whose slot is switched off cannot be steered to, so the register is
        // served instead. An object with no slot at all is returned as it is.
        const Slot slot = hinted->GetComponent<SelectableSlot>();
        return slot && !slot->IsActive() ? FindObject("Register") : hinted;
    }

    // Plays the day by following the game's own pointers: an open question is answered with Yes,
    // otherwise the selection goes to whatever WantedStation names, and confirm is pressed there.
    void ServeTheDay()
    {
        M::HM()->satisfactionThresholds = {{0, HintManager::SATISFACTION_THRESHOLD_IN_AUTOPLAY}};
        // The loop knows where to go only from tutorials and hints, so the hints must not keep it
        // waiting.
        M::HM()->hintSpawnDelay = M::HM()->hintTimeCooldown = 0;
        for (int turns = 0; turns < 3000 && M::GM()->IsActive(); ++turns) {
            const Ref<SceneObject> wanted = IsShown("Answers/Yes") ? FindObject("Answers/Yes") : WantedStation();
            if (wanted) {
                ASSERT_TRUE(SteerTo(wanted));
            }
            // Also pressed with nowhere to go while a bubble or a tutorial block is up, since
            // either may be waiting for just that. The turns are capped at 3000, so a day that
            // never ends cannot hang the test.
            if (wanted || M::LM()->storyBubble || M::IN()->TutorialBlockActive()) Press({device.confirm});
            RunFor(0.2s);
        }
    }

    /// Every control that a pointer could press now has a way to it from every other.
    void ExpectAllReachable(const std::string& screen)
    {
        SCOPED_TRACE(screen);
        // The routes below start from a selection, so the caller has to bring one up first.
        ASSERT_NE(Selected(), "");
        const Ref<SelectableMap> map = M::IN()->CurrentMap();
        std::vector<Slot> wanted = map->GetSlots();
        std::erase_if(wanted, [](const Slot& slot) { return !slot->IsActive(); });
        // The level bar leaves the map behind it open to the pointer, and to a controller once it is closed.
        const bool modal = map->Name() != "LocationPopup";
        // Compares the pointer's view with the map's. A control counts as open to the pointer if a
        // ray at its centre hits it or something inside it; one that is covered or off the screen
        // is passed over. Each one left must have a slot among the active ones, and a control with
        // no slot fails too, as the list holds no null.
        for (const Ref<Selectable>& control : FindAll<Selectable>()) {
            const Ref<SceneObject> hit = EventSystem::Raycast(control->GetRect()->ScreenRect().Center());
            const bool scrolls = control->Name() == "Scrollbar" || control->Name() == "View";
            if (!modal || scrolls || !control->IsInteractable() || !hit || !hit->IsWithin(control->Object())) continue;
            if (control->Name() == "ButtonBlocker") continue;
            EXPECT_TRUE(Contains(wanted, control->GetComponent<SelectableSlot>())) << control->Path();
        }

        const Slot start = map->currentSlot;
        // Sets the current slot by hand and asks for the routes from there, for each slot in turn.
        // Three slots make nine checks, so a link that leads one way only, from A to B but not
        // back, is caught.
        for (const Slot& from : wanted) {
            map->currentSlot = from;
            const auto routes = Routes();
            for (const Slot& to : wanted) EXPECT_TRUE(routes.contains(to)) << from->Path() << " to " << to->Path();
        }
        // Steered to, so that lists scroll, and a strip may glide a while.
        for (const Slot& slot : wanted) {
            ASSERT_TRUE(SteerTo(slot->Object()));
            EXPECT_TRUE(RunUntil([] { return CoverOfSelection().empty(); }, 3s))
                << slot->Path() << ": " << CoverOfSelection();
        }
        // Leaves the selection where the caller had it, since both loops above have moved it.
        ASSERT_TRUE(SteerTo(start->Object()));
    }

    /// Why the frame that shows the selection cannot be seen, if it cannot.
    static std::string CoverOfSelection()
    {
        const Slot slot = M::IN()->CurrentMap()->currentSlot;
        const Ref<Root::Button> button = slot->GetComponent<Root::Button>();
        // The frame is looked for in order: the button's own, then the slot's, then the one shared
        // by all in the overlay.
        const Ref<SceneObject> frame = button && button->selectionFrame ? button->selectionFrame->Object()
                                       : slot->selectionFrame           ? slot->selectionFrame
                                                                        : FindObject("InputManager/Overlay/Selection");
        if (!frame->IsActiveInScene()) return "no frame shows";
        const Ref<Graphic> drawn = frame->GetComponent<Graphic>();
        const auto isFrame = [&](const Canvas::Showing& shown) { return shown.graphic == drawn; };
        std::vector<Canvas::Showing> showing;
        for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
            // The assignment inside the call keeps the list of the canvas being looked at, so
            // after the break `showing` is the list that holds the frame. If no canvas shows it,
            // the search below finds nothing and the frame is reported as scrolled away.
            if (std::ranges::any_of(showing = canvas->ListShowing(), isFrame)) break;
        }
        const auto at = std::ranges::find_if(showing, isFrame);
        if (at == showing.end()) return "the frame is scrolled out of sight";
        const Rect around = at->visible;
        // What comes later in the list is taken to be drawn over the frame. Parts of the selected
        // control itself do not count as cover.
        for (auto later = std::next(at); later != showing.end(); ++later) {
            const Ref<SceneObject> other = later->graphic->Object();
            if (other->IsWithin(slot->Object()) || !later->visible.Overlaps(around)) continue;
            const Vec2 overlap = glm::min(later->visible.max, around.max) - glm::max(later->visible.min, around.min);
            // Slight overlaps are let pass. A frame of 100 by 40 has an area of 4000, so the limit
            // is 1200: a cover of 50 by 20 is accepted and one of 50 by 30 is reported. Each
            // graphic is measured alone, and the overlaps are not added up.
            if (overlap.x * overlap.y > 0.3f * around.Width() * around.Height()) return "covered by " + other->Path();
        }
        return "";
    }

    /// With the direction pad, to within a few pixels.
    void MoveCursorTo(Vec2 goal)
    {
        // Moves along one axis and then the other, holding a direction until the cursor is there.
        for (int axis : {horizontalAxis, verticalAxis}) {
            const auto left = [&] { return goal[axis] - M::IN()->PointerPosition()[axis]; };
            const float sign = left() < 0 ? -1 : 1;
            // The sign is fixed before the push, so overshooting counts as arriving. From 40 to a
            // goal of 100 the cursor is there once past 97, and a frame that carries it to 105
            // leaves -5, which is also below 3.
            const auto arrived = [&] { return left() * sign < 3; };
            if (arrived()) continue;
            const char* names[2][2] = {{"left", "right"}, {"down", "up"}};
            const std::string push = device.prefix + names[axis][sign > 0];
            ASSERT_TRUE(Play(push + " down"));
            // The stroke that wins a minigame takes the cursor away.
            EXPECT_TRUE(RunUntil([&] { return !M::IN()->IfCursorActive() || arrived(); }, 10s));
            // Reached even when the wait above has failed, since that only records the failure, so
            // the direction is not left held down.
            ASSERT_TRUE(Play(push + " up"));
        }
    }

    /// Does with the cursor what a script does with the mouse.
    void PlayWithCursor(const std::string& script)
    {
        // Reads a script written for the mouse line by line. Presses, clicks and moves become
        // cursor moves and the confirm button, some drags are replaced by a helper that gets the
        // same result in its own way, and most other steps are played as they stand.
        const std::string button = device.prefix + device.confirm;
        bool skipsDrag = false;
        for (const std::string& step : Split(script, '\n')) {
            SCOPED_TRACE(step);
            const std::string verb = step.substr(0, step.find(' '));
            // A step of one word has no target. Cutting after its end would throw, so it is
            // handled apart.
            const std::string target = verb == step ? "" : step.substr(verb.size() + 1);
            if (skipsDrag) {
                // A helper has already done the whole drag, so its moves are dropped, up to and
                // including the release. The step after the release is played again as usual.
                skipsDrag = verb != "release";
            } else if (step == "click 640 40") {
                Press({device.confirm});
            } else if (verb == "press" && target.starts_with("Tile")) {
                // The part before the slash names the tile itself, which is what gets turned.
                TurnUpright(target.substr(0, target.find('/')));
                skipsDrag = true;
            } else if (step.starts_with("click Strike")) {
                StrikeMatch();
            } else if (step == "press WinchHandle") {
                HaulWinch();
                skipsDrag = true;
            } else if (verb == "click" || verb == "press" || verb == "move") {
                // A click or a press needs the cursor, which may take a moment to appear; a bare
                // move is tried without waiting.
                ASSERT_TRUE(verb == "move" || RunUntil([] { return M::IN()->IfCursorActive(); }, 0.5s));
                MoveCursorTo(PlaceOf(target));
                if (verb != "move") {
                    ASSERT_TRUE(Play(verb == "press" ? button + " down" : button));
                }
            } else if (!step.starts_with("until \"Level started")) {
                ASSERT_TRUE(Play(verb == "release" ? button + " up" : step));
            }
            // A failed assertion in a helper returns from that helper only, so the script has to
            // be stopped here.
            if (HasFailure()) return;
        }
    }

private:
    static Vec2 PlaceOf(const std::string& target)
    {
        Vec2 point;
        // A target is either two numbers or the name of an object. Numbers count from the top of
        // the screen and the cursor from the bottom, so on a screen 720 high "640 40" becomes 640,
        // 680. A name such as "1_1/Outro" fails at the second number and is looked up instead.
        if (!(std::istringstream(target) >> point.x >> point.y)) return OnScreen::PlaceOf(target);
        return {point.x, static_cast<float>(Screen::Size().y) - point.y};
    }

    /// In longer strokes than a mouse needs, since the handle slips back while the cursor returns to it.
    void HaulWinch()
    {
        // Stops as soon as the cursor or the handle is gone, which is how a finished winch shows
        // itself, and after 12 strokes at the latest.
        for (int strokes = 0; strokes < 12 && M::IN()->IfCursorActive() && IsShown("WinchHandle"); ++strokes) {
            MoveCursorTo(PlaceOf("WinchHandle"));
            ASSERT_TRUE(Play(device.prefix + device.confirm + " down"));
            MoveCursorTo(M::IN()->PointerPosition() + Vec2(180, 0));
            ASSERT_TRUE(Play(device.prefix + device.confirm + " up"));
            // A full rack gets a second for the game to end the minigame before the loop looks
            // again and would start another stroke.
            if (Get<Slider>("Winch/Controls/Rack")->Value() >= 1) RunFor(1s);
        }
    }

    // Steers to the arrow that points right and confirms it, until the match is gone or 30 strikes
    // are spent.
    void StrikeMatch()
    {
        for (int strikes = 0; strikes < 30 && IsShown("Strike0"); ++strikes) {
            for (const auto& button : FindObject("Match/Controls")->FindAllInChildren<Root::SkinableButton>()) {
                if (button->skinType == Root::ButtonSkinType::arrowMinigameRight) SteerTo(button->Object());
            }
            Press({device.confirm});
        }
    }

    void TurnUpright(const std::string& tile)
    {
        // The tile is looked up again before each turn, because it may vanish once it is solved.
        // An angle of up to 1 counts as upright.
        for (int turns = 0; turns < 4 && FindObject(tile) && FindObject(tile)->LocalAngle() > 1; ++turns) {
            MoveCursorTo(PlaceOf(tile));
            ASSERT_TRUE(Play(device.prefix + device.confirm + "\nwait 0.25"));
        }
    }
};

class WithoutPointerTest : public ControllerPlayTest, public testing::WithParamInterface<bool> {
protected:
    // Set in the constructor, so each helper already uses the right device when the test begins.
    WithoutPointerTest() { device = GetParam() ? pad : keyboard; }
};

TEST_P(WithoutPointerTest, ANewPlayerGoesFromTheTitleThroughTheFirstDayAndBackToTheMap)
{
    Boot();
    RunFor(1s);
    // The pad cannot type, so its player accepts the name that is offered, which is checked below.
    if (GetParam()) Press({"south", "south"});
    else EnterName("Ada");
    RunFor(1s);
    EXPECT_EQ(M::PP()->GetCurrentName(), GetParam() ? "Maren" : "Ada");
    ASSERT_TRUE(ConfirmUntil([] { return IsShown("MainMenu/Play") || IsShown("MapMenu"); }));
    if (IsShown("MainMenu/Play")) Choose({"MainMenu/Play"});
    ASSERT_TRUE(ConfirmUntil([] { return IsShown("MapMenu") && IsShown("ButtonBlocker"); }));
    RunFor(1s);

    Choose({"Cafe/Sign/Pin"});
    // The pin may lead straight to the briefing or to the bar of levels first.
    if (!IsShown("Popups/Briefing")) Choose({"Level1/Tile"});
    Choose({"Briefing/Panel/Content/Play"});
    ASSERT_TRUE(ConfirmUntil([] { return M::GM()->IsActive(); }));
    ServeTheDay();
    EXPECT_GE(M::GM()->starsReached, 1);

    ASSERT_TRUE(ConfirmUntil([] { return Selected() == "Continue"; }));
    RunFor(4s);
    ExpectAllReachable("summary");
    Confirm();
    EXPECT_TRUE(ConfirmUntil([] { return IsShown("MapMenu"); }));
    EXPECT_TRUE(M::PP()->IsLevelUnlocked("1_2"));

    // The tutorial of the level bar takes a press anywhere, and then one on the next level.
    ASSERT_TRUE(RunUntil([] { return IsShown("ButtonBlocker"); }, 10s));
    RunFor(2s);
    Confirm();
    Confirm();
    EXPECT_EQ(Selected(), "Play");
}

INSTANTIATE_TEST_SUITE_P(, WithoutPointerTest, testing::Bool(),
                         [](const auto& which) { return which.param ? "Pad" : "Keyboard"; });

TEST_F(ControllerPlayTest, ReturnOnTheCancelButtonOfTheNamePopupMakesNoProfile)
{
    // Typed on the keyboard, then steered on the pad: Return then presses the selected button and nothing else.
    BootAs("Ada");
    Choose({"MainMenu/Profiles", "Actions/New"});
    ASSERT_TRUE(Play("type Bea\nwait 0.1"));
    ASSERT_TRUE(SteerTo(FindObject("Answers/Back")));
    ASSERT_TRUE(Play("key enter\nwait 0.8"));
    EXPECT_EQ(M::PP()->GetSlotsCount(), 1);
    EXPECT_TRUE(IsShown("ChangeProfile"));
    EXPECT_FALSE(IsShown("NewProfile"));
}

TEST_F(ControllerPlayTest, EveryControlOfEveryMenuCanBeReached)
{
    BootAs("Ada");
    Advance("5_2");
    M::PP()->AddCoins(20);
    Press({"up"});
    ExpectAllReachable("title");

    // Leaves the screen open, so that visits can be stacked; each `leave` then goes back once and
    // checks which map is underneath.
    const auto visit = [this](const std::string& button, const std::string& screen) {
        Choose({button});
        RunFor(2s);
        ExpectAllReachable(screen);
    };
    const auto leave = [this](const std::string& backOn) {
        GoBack();
        RunFor(1.5s);
        EXPECT_EQ(M::IN()->CurrentMap()->Name(), backOn);
    };
    visit("MainMenu/Language", "language");
    leave("MainMenu");
    visit("MainMenu/Profiles", "profiles");
    visit("Actions/New", "name");
    leave("ChangeProfile");
    leave("MainMenu");
    visit("MainMenu/Settings", "settings");
    visit("HowToPlayTab", "help");
    visit("Actions/Quit", "confirmation");
    // A single step back from the confirmation is expected to close the help and the settings with
    // it.
    leave("MainMenu");

    Choose({"MainMenu/Play"});
    RunFor(4s);
    // The level bar may already be open when the map appears, and would hide the map's own check.
    if (IsShown("LocationPopup")) leave("MapMenu");
    ExpectAllReachable("map");
    visit("Cafe/Sign/Pin", "levels");
    visit("Level1/Tile", "briefing");
    leave("LocationPopup");
    leave("MapMenu");
    visit("Pastimes/Trophies", "achievements");
    leave("MapMenu");
    visit("Pastimes/Scenes", "scenes");
    leave("MapMenu");
    visit("Pastimes/Room", "room");
    visit("Clutter/Sign", "purchase");
    leave("CollectiblesMenu");
    visit("Room/Album", "album");
    leave("CollectiblesMenu");
    leave("MapMenu");
}

TEST_F(ControllerPlayTest, EveryStationOfEveryLocationCanBeReached)
{
    BootAs("Ada");
    for (const char* level : {"1_1", "3_3", "3_4", "5_3"}) {
        StartGameplay(level);
        RunFor(8s);
        ExpectAllReachable(level);
        for (const Ref<OperativeTarget>& station : FindAll<OperativeTarget>()) {
            // Only stations with a collider are asked for a slot. One that lacks it would be
            // missing from the map's list, so the check above could pass without it.
            if (!station->GetComponent<Collider>()) continue;
            EXPECT_TRUE(station->GetComponent<SelectableSlot>()) << station->Path();
        }
    }
    Choose({"Parts/Menu"});
    EXPECT_EQ(Selected(), "Continue");
    ExpectAllReachable("pause");
}

TEST_F(ControllerPlayTest, TheSelectionIsShownOnlyToThoseWhoUseIt)
{
    BootAs("Ada");
    EXPECT_FALSE(IsShown("Play/Selection"));
    Press({"up"});
    EXPECT_TRUE(IsShown("Play/Selection")) << "the first push shows it where it is";

    // A click of the mouse hands control back to the pointer, so the frame has to go.
    Click({"MainMenu/Settings"});
    EXPECT_FALSE(IsShown("Selection"));
}

TEST_F(ControllerPlayTest, SettingsAreChangedAndListsScrollToTheSelection)
{
    BootAs("Ada");
    Advance("1_2");
    Press({"up"});
    Choose({"MainMenu/Settings", "Hard", "Hard", "Music/Slider"});
    EXPECT_TRUE(Get<Toggle>("Difficulties/Hard")->IsOn());
    const float before = Get<Slider>("Music/Slider")->Value();
    // One tap and one push held for a second, which together must come to two steps of a sixth.
    // From 1 the volume goes to about 0.667, so holding does not run on within that second.
    ASSERT_TRUE(Play("pad left\npad left down\nwait 1\npad left up"));
    EXPECT_NEAR(Preferences::GetFloat(C::MUSIC_VOLUME_KEY, 0), before - 2.0f / 6, 0.001f);
    GoBack();
    EXPECT_EQ(Selected(), "Slider") << "letting go of it does not close the settings too";
    GoBack();

    Choose({"MainMenu/Play"});
    RunFor(4s);
    if (IsShown("LocationPopup")) GoBack();
    Choose({"Pastimes/Trophies"});
    for (int row = 0; row < 8; ++row) Press({"down"});
    RunFor(1s);
    const Ref<RectTransform> row = M::IN()->CurrentMap()->currentSlot->GetComponent<RectTransform>();
    // The centre of the selected row must lie inside the view, which shows that the list followed
    // the selection down.
    EXPECT_TRUE(
        Get<RectTransform>("Achievements/Panel/Content/List/View")->WorldRect().Contains(row->WorldRect().Center()));
}

TEST_F(ControllerPlayTest, ThePickersOpenOnTheChoiceInUse)
{
    BootAs("Ada");
    M::PP()->AddSlot("Bo");
    M::PP()->SelectLastSlot();
    C::SetLanguage(C::SupportedLanguages::de);
    RunFor(1s);
    Press({"up"});
    Choose({"MainMenu/Profiles"});
    // Bo was added second and is the one in use, so the list has to open on the second place and
    // not on the first.
    EXPECT_EQ(M::IN()->CurrentMap()->currentSlot->Object()->Parent()->Name(), "Place2");
    GoBack();
    Choose({"MainMenu/Language"});
    EXPECT_EQ(Selected(), "lng_de");
}

TEST_F(ControllerPlayTest, TheStripComesBackOnTheSceneThatWasReplayed)
{
    BootAs("Ada");
    Advance("3_1");
    for (auto& [id, record] : M::PP()->GetLevels()) record.introWatched = record.outroWatched = 2;
    Press({"up"});
    Choose({"MainMenu/Play"});
    RunFor(4s);
    if (IsShown("LocationPopup")) GoBack();
    Choose({"Pastimes/Scenes"});
    RunFor(1s);
    Choose({"1_1/Outro"});
    // Waits for the scene to be loaded as well, since a press during the switch might be lost.
    ASSERT_TRUE(RunUntil([] { return M::LM()->IsPreview() && !M::MM()->IsLoadingScene(); }, 20s));
    RunFor(1s);
    Press({"start"});
    RunFor(1s);
    Choose({"Confirmation/Panel/Content/Answers/Confirm"});
    ASSERT_TRUE(RunUntil([] { return !M::LM()->IsPreview() && IsShown("ScenePreview"); }, 20s));
    RunFor(2s);
    // The menu is built anew after the replay, so the slot has to be found again, and the strip
    // must have glided far enough to show it.
    EXPECT_TRUE(M::IN()->CurrentMap()->currentSlot->Object()->IsWithin(FindObject("1_1/Outro")));
    EXPECT_EQ(CoverOfSelection(), "");
}

TEST_F(ControllerPlayTest, ConsentIsGivenTheHelpReadAndAProfileDeleted)
{
    BootAs("Ada");
    C::SetPrivacyPolicyAccepted(false);
    // Shows the title again, so that it meets the withdrawn consent.
    Show(ContentType::MainMenu);
    RunFor(1s);
    Press({"up"});
    GoBack();
    EXPECT_TRUE(IsShown("PrivacyPolicy")) << "there is no way round it";
    Choose({"Content/Accept"});
    FinishSwitch();
    RunFor(1s);
    ASSERT_TRUE(IsShown("MainMenu/Play"));

    Choose({"MainMenu/Settings", "HowToPlayTab"});
    ASSERT_TRUE(SteerTo(FindObject("HowToPlayPage/Scrollbar")));
    const Ref<Scrollbar> bar = Get<Scrollbar>("HowToPlayPage/Scrollbar");
    const float top = bar->Value();
    Press({"down"});
    // The value of the bar falls as the page goes down.
    EXPECT_LT(bar->Value(), top);
    GoBack();

    Choose({"MainMenu/Profiles", "Delete", "Confirmation/Panel/Content/Answers/Confirm"});
    GoBack();
    Confirm();
    Confirm();
    // Ada was the only profile, so the title asks for a new name, and two presses accept the one
    // that is offered.
    EXPECT_THAT(M::PP()->GetSlotsNames(), testing::ElementsAre("Maren"));
    FinishSwitch();
    EXPECT_EQ(M::LM()->LevelID(), "0_1") << "a new player is shown the prologue";
}

TEST_F(ControllerPlayTest, UnpluggingInMidLevelLetsGoOfEverything)
{
    BootAs("Ada");
    StartGameplay("1_1");
    ASSERT_TRUE(Play("pad rb down\nstick 1 0.5\nwait 0.5"));
    EXPECT_TRUE(M::IN()->IfCursorActive());
    EXPECT_EQ(Selected(), "");

    // The button is still down when the pad goes, and no step releases it, so the unplugging
    // itself has to let go of it and of the cursor.
    ASSERT_TRUE(Play("pad south down\npad unplug\nwait 0.5"));
    EXPECT_EQ(Input::ControllerCount(), 0);
    EXPECT_FALSE(M::IN()->IfCursorActive());
    EXPECT_TRUE(M::GM()->IsActive());

    Click({"Parts/Menu"});
    EXPECT_TRUE(IsShown("SettingsPopup")) << "the mouse works";
    GoBack();
    EXPECT_FALSE(IsShown("SettingsPopup")) << "and so does the controller, plugged in again";
    EXPECT_TRUE(SteerTo(FindObject("Stations/Coffee")));
}

TEST_F(ControllerPlayTest, TheCursorIsHeldUpOverAPopupOfTheDayAndGivesItsSelectionBack)
{
    BootAs("Ada");
    StartGameplay("1_1");
    Click({"Parts/Menu"});
    ASSERT_TRUE(IsShown("SettingsPopup"));
    ASSERT_TRUE(Play("pad down\nwait 0.3"));
    const std::string selection = Selected();
    ASSERT_NE(selection, "");

    // The stick is centred again before the checks, so the cursor rests while they run.
    ASSERT_TRUE(Play("pad rb down\nwait 0.3\nstick 1 1\nwait 0.3\nstick 0 0\nwait 0.1"));
    EXPECT_TRUE(M::IN()->IfCursorActive());
    EXPECT_EQ(Selected(), "") << "the stick moves the cursor, not the selection";

    ASSERT_TRUE(Play("pad rb up\nwait 0.3"));
    EXPECT_FALSE(M::IN()->IfCursorActive());
    // Compared with the name kept from before the cursor came up, so a fresh selection elsewhere
    // would fail.
    EXPECT_EQ(Selected(), selection);
}

TEST_F(ControllerPlayTest, TheCursorsPressSelectsTheControlUnderItOrNothing)
{
    BootAs("Ada");
    StartGameplay("1_1");
    ASSERT_TRUE(Play("pad rb down\nwait 0.3"));
    ASSERT_TRUE(M::IN()->IfCursorActive());
    // Nothing is selected yet, so whatever is selected after the press came from the press.
    ASSERT_EQ(EventSystem::Current().Selected(), nullptr);

    MoveCursorTo(OnScreen::PlaceOf("Parts/Menu"));
    ASSERT_TRUE(Play("pad a down\nwait 0.1"));
    const Ref<SceneObject> pressed = EventSystem::Current().Selected();
    ASSERT_TRUE(pressed);
    EXPECT_THAT(pressed->Path(), testing::EndsWith("Parts/Menu"));

    // Let go away from the button, so that it does not open the settings.
    MoveCursorTo(Vec2(Screen::Size()) / 2.0f);
    ASSERT_EQ(EventSystem::Raycast(M::IN()->PointerPosition()), nullptr) << "the middle should be clear of the UI";
    // Lets go of the button first, then presses again over the empty middle; only this second
    // press should clear the selection.
    ASSERT_TRUE(Play("pad a up\nwait 0.1\npad a down\nwait 0.1"));
    EXPECT_EQ(EventSystem::Current().Selected(), nullptr) << "a press on nothing lets the selection go";
    ASSERT_TRUE(Play("pad a up\npad rb up\nwait 0.3"));
}

TEST_F(ControllerPlayTest, TheCursorStaysInSightInEveryCorner)
{
    BootAs("Ada");
    StartGameplay("1_1");
    ASSERT_TRUE(Play("pad rb down\nwait 0.2"));
    ASSERT_TRUE(M::IN()->IfCursorActive());
    const Ref<RectTransform> picture = RectTransform::Of(M::IN()->controllerCursor->Object());
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    // Visits the four corners in turn, with y pointing up, so 1, -1 is the bottom right. Five
    // seconds of pushing bring the cursor up against the edges.
    for (const Vec2 push : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
        SCOPED_TRACE(testing::Message() << "pushed " << push.x << " " << push.y);
        ASSERT_TRUE(Play("stick " + std::to_string(push.x) + " " + std::to_string(push.y) + "\nwait 5"));
        const Rect shown = picture->ScreenRect();
        EXPECT_TRUE(screen.Contains(shown.Center())) << "at least half of the arrow shows";
        // And its tip still comes close to the edges, so that what lies there can be pointed at.
        const Vec2 corner(push.x > 0 ? screen.max.x : 0, push.y > 0 ? screen.max.y : 0);
        const Vec2 gap = glm::abs(M::IN()->PointerPosition() - corner);
        // The tip, not the centre, does the pointing. With a picture 64 wide it has to come within
        // 32 pixels of the side.
        EXPECT_LT(gap.x, shown.Width() / 2);
        EXPECT_LT(gap.y, shown.Height() / 2);
    }
}

TEST_F(ControllerPlayTest, ThePadsBackButtonOverAMinigameLeavesWhatLiesUnderTheMouseAlone)
{
    BootAs("Ada");
    SkipMenuTutorials();
    RunFor(3s);
    StartLevel("2_1");
    const std::string script = ReadFile(BuildFolder() / "play/levels/2_1.steps").value();
    // Plays the script only up to the first scrap, which leaves the minigame open and the scrap
    // untouched.
    ASSERT_TRUE(Play(script.substr(0, script.find("press Scrap1"))));
    ASSERT_TRUE(M::IN()->ActivePopup());
    int events = 0;
    // Counts clicks that reach the scrap, which should stay at none.
    Get<ClickCallback>("Scrap1")->callback.Add([&] { ++events; });
    // Looking away opens the settings over the photograph, and the mouse is left on one of its scraps.
    ASSERT_TRUE(Play("focus off\nwait 0.2\nfocus on\nwait 0.8\nmove Scrap1\nwait 0.2"));
    ASSERT_TRUE(IsShown("SettingsPopup"));

    // Down and up are played apart, so that the moment between them can be checked: the button
    // must not bring up the cursor.
    ASSERT_TRUE(Play("pad b down\nwait 0.1"));
    EXPECT_FALSE(M::IN()->IfCursorActive());
    ASSERT_TRUE(Play("pad b up\nwait 0.5"));
    EXPECT_FALSE(IsShown("SettingsPopup"));
    EXPECT_EQ(events, 0) << "the press that closes the settings does not also take up the scrap";
}

TEST_F(ControllerPlayTest, TheMysteriesAreSolved)
{
    BootAs("Ada");
    SkipMenuTutorials();
    for (const std::string level : {"2_1", "4_1"}) {
        RunFor(3s);
        StartLevel(level);
        // Plays the same steps that are written for the mouse, from start to end, and the level
        // has to be completed by them.
        PlayWithCursor(ReadFile(BuildFolder() / "play/levels" / (level + ".steps")).value());
        EXPECT_TRUE(M::PP()->IsLevelCompleted(level));
    }
    // The lighthouse's go-to gives the walkers' speed in the old notation.
    TakeWarnings();
}

} // namespace
} // namespace qs
