/*
 * Opens popups over a running level or the map and checks who gets the input, when callbacks run,
 * and how popups, pausing and the curtain affect one another. Most cases use the shared
 * confirmation popup through Ask, whose callbacks append to answers, so one string shows both
 * which callbacks ran and how often. An open question sets the time scale to 0, yet RunFor and the
 * waits in Play still move the interface on. The waits before a press give a popup time to open,
 * and those after it time to close.
 */
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/input/InputManager.h"
#include "game/localisation/LanguagePopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/ClickCallback.h"
#include "game/ui/popups/AreYouSurePopup.h"
#include "game/ui/popups/ConfirmationPopup.h"
#include "game/ui/popups/ScrollableListPopup.h"
#include "game/ui/popups/StoryPopup.h"
#include "tests/game/ui/UITest.h"

namespace qs {
namespace {

class PopupTest : public UITest {
protected:
    void Ask()
    {
        M::UI()->confirmationPopup->Open([this] { answers += "yes "; }, [this] { answers += "no "; }, "Title", "Well?",
                                         "Yes", "No");
    }

    /// A copy of the template among the interface's popups.
    template <class T> static Ref<T> Add(const std::string& name)
    {
        // The parent is looked up in the running scene, so a test has to start a day before it
        // calls this. Init comes first so that the caller can go straight to Open.
        const Ref<T> popup = Instantiate(LoadTemplate(name), FindObject("Interface/Popups"))->GetComponent<T>();
        popup->Init();
        return popup;
    }

    // Entries end in a space, so a callback that ran twice shows up as "yes yes ". Tests that ask
    // again clear it first.
    std::string answers;
};

TEST_F(PopupTest, AQuestionIsAnsweredOnce)
{
    StartEmptyDay();
    // Escape counts as declining. In the last case the second press arrives while the popup is
    // closing and must not add a "no " to the answer already given.
    const std::pair<const char*, const char*> cases[] = {{"click Confirm", "yes "},
                                                         {"click Decline", "no "},
                                                         {"key Escape", "no "},
                                                         {"click Confirm\nclick Decline", "yes "}};
    for (const auto& [steps, expected] : cases) {
        answers.clear();
        Ask();
        RunFor(0.5s);
        EXPECT_EQ(Time::Scale(), 0);
        ASSERT_TRUE(Play(steps));
        RunFor(0.5s);
        EXPECT_EQ(answers, expected) << steps;
        EXPECT_FALSE(Shows("Confirmation") || Shows("PopupDim"));
        EXPECT_EQ(Time::Scale(), 1);
    }

    answers.clear();
    M::UI()->confirmationPopup->Open([this] { answers += "ok"; }, "Title", "So it is.", "OK");
    ASSERT_TRUE(Play("wait 0.5\nkey Escape"));
    EXPECT_EQ(answers, "ok");
}

TEST_F(PopupTest, StaysListedWhenClosedAndOpenedInOneFrame)
{
    StartEmptyDay();
    Ask();
    RunFor(0.5s);
    // Closing from code gives no answer, which is why a single "no " is expected at the end. The
    // reopened popup must still be listed after the first closing has run its course, or Escape
    // would not reach it.
    M::UI()->confirmationPopup->Close();
    Ask();
    ASSERT_TRUE(Play("wait 0.5\nkey Escape"));
    EXPECT_EQ(answers, "no ");
}

TEST_F(PopupTest, TheGameStaysPausedAndDimmedUntilTheLastPopupCloses)
{
    StartEmptyDay();
    M::UI()->languagePopup->Open();
    Ask();
    ASSERT_TRUE(Play("wait 0.5\nclick Decline\nwait 0.5"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shows("PopupDim"));

    Ask();
    // The language popup is still open beneath the question, and this one Escape has to leave the
    // list empty, so it takes down both.
    ASSERT_TRUE(Play("wait 0.5\nkey Escape\nwait 0.5"));
    EXPECT_THAT(M::UI()->openPopups, testing::IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("PopupDim"));
}

TEST_F(PopupTest, EachReleaseInTheLevelClosesBothPromptsWhetherOpenOrNot)
{
    StartEmptyDay();
    M::UI()->clickToContinuePopup->Open();
    ASSERT_TRUE(Play("wait 0.5\nclick 640 300\nwait 0.5\nclick 640 300\nwait 0.5"));
    EXPECT_FALSE(Shows("ClickToContinue"));
    // After the opening line come two pairs, one for each release. The prompt is already closed at
    // the second release and the tutorial's was not opened at all, yet both are told to hide in
    // the same order.
    EXPECT_THAT(Logged("ClickToContinue"),
                testing::ElementsAre("Root;Popup show.;Popup;ClickToContinue", "Root;Popup hide.;Popup;ClickToContinue",
                                     "Root;Popup hide.;Popup;TutorialClickToContinue",
                                     "Root;Popup hide.;Popup;ClickToContinue",
                                     "Root;Popup hide.;Popup;TutorialClickToContinue"));
}

TEST_F(PopupTest, AReleaseDuringALoadClosesThePromptsAndReachesNoScene)
{
    StartEmptyDay();
    M::MM()->PlayContent(ContentType::MapMenu, ContentType::GamePlay);
    ASSERT_TRUE(RunUntil([] { return M::MM()->IsLoadingScene(); }, 5s));
    const auto hidden = [this] {
        return std::pair(CountLogged("Popup hide.;Popup;ClickToContinue"),
                         CountLogged("Popup hide.;Popup;TutorialClickToContinue"));
    };
    const auto [prompt, tutorialPrompt] = hidden();
    ASSERT_TRUE(Play("click 640 300"));
    // The load must still be going on after the press, or the release could have been handled by a
    // scene. One more hiding of each prompt also rules out that it was handled twice.
    ASSERT_TRUE(M::MM()->IsLoadingScene());
    EXPECT_EQ(hidden(), std::pair(prompt + 1, tutorialPrompt + 1));
}

TEST_F(PopupTest, OneThatWasClosedInstantlyDoesNotSwallowEscape)
{
    StartEmptyDay();
    // The script takes the prompt away at once when it removes a line's bubble.
    for (const Ref<Popup>& popup : {Ref<Popup>(M::UI()->storyPopup500x500), M::UI()->clickToContinuePopup}) {
        popup->Open();
        popup->Close(true);
        // No frame runs between closing and this key. A popup still listed would take the Escape,
        // and the question about leaving the level would not appear.
        ASSERT_TRUE(Play("key Escape\nwait 0.5"));
        EXPECT_TRUE(Shows("Confirmation")) << popup->Name();
        EXPECT_EQ(TextOf("Confirmation/Panel/Header/Title"), "Back to the map?");
        ASSERT_TRUE(Play("key Escape\nwait 0.5"));
        EXPECT_FALSE(Shows("Confirmation"));
    }
}

TEST_F(PopupTest, AStoryPopupHoldsThePointerAndCallsBackOnlyWhenThePlayerClosesIt)
{
    StartEmptyDay();
    const Ref<StoryPopup> popup = M::UI()->storyPopup1000x750;
    popup->Open([this] { answers += "closed "; });
    RunFor(0.5s);
    EXPECT_EQ(M::IN()->ActivePopup(), popup);
    popup->CloseWithoutCallback();
    RunFor(0.5s);

    popup->Open([this] { answers += "again "; });
    ASSERT_TRUE(Play("wait 0.5\nclick MediumStoryPopup/Panel/Close\nwait 0.5"));
    // The first callback must neither run on the silent closing nor stay attached for the next
    // opening, so "closed " is missing here.
    EXPECT_EQ(answers, "again ");
    EXPECT_FALSE(M::IN()->ActivePopup() || Shows("StoryPopupDim"));
}

TEST_F(PopupTest, ADoublePressOnYesDeletesOneProfile)
{
    StartEmptyDay();
    M::PP()->AddSlot("Ada");
    M::PP()->AddSlot("Bo");
    Add<AreYouSurePopup>("UI/Popups/AreYouSure")->Open(AreYouSurePopup::InfoType::Single, 1);
    RunFor(0.5s);
    EXPECT_EQ(TextOf("AreYouSure/Panel/Content/Profile"), "Ada");
    const Ref<Button> yes = Get<Button>("AreYouSure/Panel/Content/Yes");
    // Raising the event twice in a row leaves no frame for the popup to close in between. Ada is
    // at index 1, and once she is deleted Bo moves there, so a second deletion by the same index
    // would take him too.
    yes->onClick.Raise();
    yes->onClick.Raise();
    EXPECT_THAT(M::PP()->GetSlotsNames(), testing::ElementsAre(testing::_, "Bo"));
}

TEST_F(PopupTest, AListScrollsToItsEndWhileTheGameIsPaused)
{
    WriteContent("templates/LongList.yaml", R"(
name: LongList
template: UI/Popup
components: [ScrollableListPopup: {scrollbar: Scrollbar, nextButton: Next, prevButton: Previous}]
overrides:
  Panel/Content:
    children:
      - {name: List, template: UI/List, overrides: {View/Rows: {children: [{name: Row, rect: {size: 4000}}]}}}
      - {name: Next, template: UI/RoundButton, position: [100, 0]}
      - {name: Previous, template: UI/RoundButton, position: [-100, 0]}
)");
    StartEmptyDay();
    const Ref<ScrollableListPopup> list = Add<ScrollableListPopup>("LongList");
    list->scrollPerRow = 0.15f;
    list->Open();
    ASSERT_TRUE(Play("wait 0.5\nclick Content/Next\nwait 1"));
    // One press moves the bar by 0.6, four times scrollPerRow, from 1 at the top to 0.4. The next
    // would reach -0.2 and is stopped at 0, where there is nothing further to scroll to.
    EXPECT_NEAR(list->scrollbar->Value(), 0.4f, 0.001f);
    ASSERT_TRUE(Play("click Content/Next\nwait 1"));
    EXPECT_NEAR(list->scrollbar->Value(), 0, 0.001f);
    EXPECT_FALSE(list->nextButton->Interactable());
    EXPECT_TRUE(list->prevButton->Interactable());
}

TEST_F(PopupTest, LosingFocusOpensTheSettingsOnlyOverARunningLevel)
{
    const auto pausesOnLeaving = [this] {
        // Focus is given back before the result is read, so that the next call starts from a
        // focused window again.
        World::Current().SetFocused(false);
        RunFor(1s);
        World::Current().SetFocused(true);
        return M::UI()->settingsPopup->StaysOpen();
    };
    StartEmptyDay();
    Ask();
    EXPECT_FALSE(pausesOnLeaving());
    ASSERT_TRUE(Play("key Escape\nwait 1"));

    EXPECT_TRUE(pausesOnLeaving());
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Play("key Escape\nwait 1"));
    EXPECT_EQ(Time::Scale(), 1);

    Show(ContentType::MapMenu);
    EXPECT_FALSE(pausesOnLeaving());
}

TEST_F(PopupTest, TheScriptsCurtainIgnoresPlainFadesUntilItIsUnlocked)
{
    StartEmptyDay();
    M::UI()->SheetFadeOut(0.5f);
    M::UI()->FadeIn(0.2f);
    // By now the plain fade would have lifted the curtain if it had been obeyed. The same call
    // works once the lock is off.
    RunFor(1s);
    EXPECT_EQ(Get<Image>("Curtain")->Alpha(), 1);

    M::UI()->UnlockCurtain();
    M::UI()->FadeIn(0.2f);
    RunFor(0.3s);
    EXPECT_FALSE(Shows("Curtain"));
}

TEST_F(PopupTest, AMenusCurtainLiftsEvenIfAPopupPausesTheGameMeanwhile)
{
    Show(ContentType::MapMenu);
    M::UI()->FadeOut(0);
    M::UI()->FadeIn(0.5f);
    Ask();
    RunFor(0.6s);
    // The game must really be paused here, otherwise a fade that runs on game time would pass as
    // well.
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Shows("Interface/Curtain"));
}

TEST_F(PopupTest, AFadeInOverALiftedCurtainRunsItsCourseAndLeavesAPausingPopupUsable)
{
    StartEmptyDay();
    ASSERT_FALSE(Shows("Interface/Curtain"));
    M::UI()->FadeIn(0.5f);
    RunFor(0.1s);
    EXPECT_TRUE(Shows("Interface/Curtain"));
    EXPECT_EQ(Get<Image>("Curtain")->Alpha(), 0);
    Ask();
    // The popup pauses the game 0.1 seconds into a fade of 0.5. If the invisible curtain stopped
    // there it would lie over the popup and could swallow this click.
    ASSERT_TRUE(Play("wait 1\nclick Decline\nwait 0.5"));
    EXPECT_EQ(answers, "no ");
    EXPECT_FALSE(Shows("Interface/Curtain"));
}

TEST_F(PopupTest, TheBlockerLetsThroughOnlyItsException)
{
    Set("MainConfig.useController=false");
    StartEmptyDay({.scene = R"(
- name: Sign
  scale: 0.02
  components: [Canvas: {mode: World}]
  children:
    - {name: Wanted, template: UI/RoundButton}
    - {name: Other, template: UI/RoundButton, position: [140, 0]}
- {name: Shell, position: [-4, 0], components: [CircleCollider, ClickCallback]}
)"});
    for (const std::string name : {"Wanted", "Other"}) {
        // The name is captured by copy because the callback outlives this turn of the loop.
        Get<Button>(name)->onClick.Add([this, name] { answers += name + " "; });
    }
    M::UI()->buttonBlocker->Show(Get<Button>("Wanted"));
    ASSERT_TRUE(Play("click Other\ntap Wanted\ntap Other\nclick Wanted"));
    EXPECT_EQ(answers, "Wanted Wanted ");

    // It lets through where the exception was when it went up, until it is shown again.
    answers.clear();
    // The canvas is scaled by 0.02, so 200 units move the button 4 world units, well away from the
    // opening left for it.
    Get<Button>("Wanted")->Object()->SetLocalPosition(Vec2(0, 200));
    ASSERT_TRUE(Play("click Wanted"));
    M::UI()->buttonBlocker->Show(Get<Button>("Wanted"));
    ASSERT_TRUE(Play("click Wanted"));
    EXPECT_EQ(answers, "Wanted ");

    answers.clear();
    const Ref<ClickCallback> shell = Get<ClickCallback>("Shell");
    shell->AddAction(ActionButtonEventType::ButtonUp, shell.Get(), [this] { answers += "Shell "; });
    M::UI()->buttonBlocker->Hide();
    M::UI()->buttonBlocker->Show(shell);
    ASSERT_TRUE(Play("click Wanted\nclick Shell"));
    EXPECT_EQ(answers, "Shell ");
}

} // namespace

} // namespace qs
