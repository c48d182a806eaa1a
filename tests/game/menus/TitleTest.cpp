/*
 * Covers the title screen and what opens from it: the player profiles, the consent to the privacy
 * policy, the rating popup and the settings. Several tests quit and boot again to see what was
 * really stored. Links are never opened but read from the console, which TitleTest redirects
 * before the boot. The last test clicks at random and then checks that the game has not been left
 * dark or paused.
 */
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/C.h"
#include "game/localisation/LangManager.h"
#include "game/menus/map/RateUsPopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/packages/DownloadManager.h"
#include "tests/game/menus/MenuTest.h"

#include <fmt/format.h>

namespace qs {
namespace {

using testing::ElementsAre;

class ProfileMenuTest : public MenuTest {
protected:
    /// A new player starts with the intro, which is cut short here.
    void AddPlayer(const std::string& name)
    {
        // Expects the title screen with no popup open, and leaves the game there again with the
        // new player selected.
        Click({"Profiles", "ChangeProfile/Panel/Content/Actions/New"});
        EnterName(name);
        FinishSwitch();
        EXPECT_EQ(M::MM()->GetContentType(), ContentType::CutsceneIntro);
        Show(ContentType::MainMenu);
        RunFor(1s);
    }

    // The 30 in the script keeps the intro running, so that AddPlayer still finds it on the
    // screen.
    void SetUp() override { AddLevel({.id = "0_1", .type = "CS", .intro = "#event | #delay\nFADEIN | 30"}); }
};

TEST_F(ProfileMenuTest, ANameIsJudgedAsItWillBeStored)
{
    BootAs("Ada");
    Click({"Profiles", "Actions/New"});
    const auto input = Get<InputField>("NameInput");
    const std::string tooShort = Translate("player_name_too_short"), taken = Translate("player_name_already_taken");
    // Three characters are the least, and spaces, quotes and backslashes do not count: "a b" has
    // two and is refused, "a b c" has three and passes. Length goes by characters and not bytes,
    // as the two Cyrillic letters take four bytes and are still too short. Case matters, so "ada"
    // may stand beside "Ada", but A"da is the same name once its quote is gone.
    const std::pair<std::string, std::string> cases[] = {
        {"a b", tooShort}, {"a b c", ""},    {"Юя", tooShort}, {"\"\"\"", tooShort}, {"a\\b", tooShort},
        {"ada", ""},       {"A\"da", taken}, {"Ada", taken},   {"x!yz", ""},         {"#blank_slot_name", taken},
    };
    for (const auto& [name, message] : cases) {
        input->SetText(name);
        EXPECT_EQ(TextOf("NewProfile/Panel/Content/Message"), message) << name;
        EXPECT_EQ(IsUsable("Answers/Accept"), message.empty()) << name;
    }

    input->SetText("");
    // With its exclamation mark "ab!" is still too short, so the first Return is refused and the
    // typing goes on to "abc".
    ASSERT_TRUE(Play("type ab!\nkey enter\ntype c"));
    EXPECT_EQ(input->GetText(), "abc") << "a refused Return leaves the player typing";
    // The second Return must not add another player.
    ASSERT_TRUE(Play("key enter\nkey enter"));
    EXPECT_THAT(M::PP()->GetSlotsNames(), ElementsAre("Ada", "abc"));
}

TEST_F(ProfileMenuTest, FourPlayersInAnyScriptComeAndGoWithoutTouchingEachOther)
{
    BootAs("Ада");
    Preferences::SetFloat(C::MUSIC_VOLUME_KEY, 0.25f);
    M::PP()->AddCoins(1);
    for (const char* name : {"สมชาย", "さくら", "李小龙"}) {
        AddPlayer(name);
        // The count already includes the new player, so the four end up with 1, 2, 3 and 4 coins
        // and can be told apart by them.
        M::PP()->AddCoins(M::PP()->GetSlotsCount());
    }
    Quit();
    Boot();
    RunFor(1s);
    EXPECT_THAT(M::PP()->GetSlotsNames(), ElementsAre("Ада", "สมชาย", "さくら", "李小龙"));
    EXPECT_EQ(TextOf("Profiles/Name"), "李小龙");

    Click({"Profiles", "Switch"});
    EXPECT_TRUE(IsShown("ChangeProfile")) << "there is nothing to switch to";
    // Four players are the most there can be.
    EXPECT_FALSE(IsUsable("Actions/New"));
    // Makes the third player the current one, then asks to delete the second and declines.
    Click({"Place3/Button", "Switch", "Profiles", "Place2/Button", "Delete",
           "Confirmation/Panel/Content/Answers/Decline"});
    EXPECT_EQ(M::PP()->GetSlotsCount(), 4);
    Click({"Place2/Button", "Delete", "Confirmation/Panel/Content/Answers/Confirm"});
    EXPECT_EQ(TextOf("Place4/Button/Label"), "Empty");
    // The players behind the deleted one move up a place, and the mark moves along with the
    // current player from the third to the second.
    EXPECT_TRUE(IsShown("Place2/Checkmark"));

    Quit();
    Boot();
    EXPECT_THAT(M::PP()->GetSlotsNames(), ElementsAre("Ада", "さくら", "李小龙"));
    EXPECT_EQ(M::PP()->GetCurrentName(), "さくら");
    // The coins show that each remaining player kept their own data: 1, 3 and 4, with the 2 gone
    // together with its owner.
    for (const auto& [slot, coins] : {std::pair{0, 1}, {1, 3}, {2, 4}}) {
        M::PP()->SelectSlot(slot);
        EXPECT_EQ(M::PP()->GetCoins(), coins);
    }
    EXPECT_EQ(Preferences::GetFloat(C::MUSIC_VOLUME_KEY), 0.25f);
}

TEST_F(ProfileMenuTest, DeletingTheOnlyPlayerInsistsOnANewName)
{
    BootAs("Ada");
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MainMenu) << "the first player has had the intro";
    Click({"Profiles", "Delete", "Confirmation/Panel/Content/Answers/Confirm"});
    EXPECT_FALSE(IsShown("ChangeProfile"));
    // Without any player there is nothing to go back to, so a name has to be given.
    EXPECT_FALSE(IsUsable("Answers/Back"));
    EnterName("Bob");
    EXPECT_THAT(M::PP()->GetSlotsNames(), ElementsAre("Bob"));
}

class TitleTest : public MenuTest {
protected:
    /// A headless game notes on the console the links it would open.
    void SetUp() override
    {
        // The handler holds its own share of the list and not the fixture, so it stays valid for
        // as long as the console keeps it.
        Console::Redirect([links = links](Console::Level level, const std::string& message) {
            // Any warning or error on the console fails the test, whichever test it is.
            EXPECT_EQ(level, Console::Level::Info) << message;
            // Keeps what follows the first space, which is the address alone.
            if (message.starts_with("opening ")) links->push_back(message.substr(message.find(' ') + 1));
        });
    }

    // Empties the list, so each call returns only the links opened since the last one.
    std::vector<std::string> TakeLinks() { return std::exchange(*links, {}); }

private:
    std::shared_ptr<std::vector<std::string>> links = std::make_shared<std::vector<std::string>>();
};

TEST_F(TitleTest, PlayLeadsToTheMapBehindTheClouds)
{
    BootAs("Ada");
    Click({"MainMenu/Play"});
    // Half a second after the click the transition is still under way, and the content only
    // changes while it runs.
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MainMenu);
    EXPECT_TRUE(RunUntilLogged("Menu Transition ended", 2s));
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MapMenu);
    EXPECT_FALSE(IsShown("MainMenuAnimation"));

    Show(ContentType::MainMenu);
    EXPECT_TRUE(IsShown("MainMenu/Play"));
}

TEST_F(TitleTest, WithoutConsentThereIsNoWayButToGiveIt)
{
    Set("DefaultPublishingManager.privacyPolicyParams=[{Text: Terms, Link: \"https://example.org/terms\"}]");
    BootAs("Ada");
    // Withdrawn after the boot, so the menu has to notice it when it is next shown.
    C::SetPrivacyPolicyAccepted(false);
    Show(ContentType::MainMenu);
    // Shown twice on purpose: the links must not be listed a second time, so the count below is
    // still one.
    Show(ContentType::MainMenu);
    RunFor(1s);
    EXPECT_FALSE(IsShown("MainMenu/Play"));
    EXPECT_EQ(FindObjects("Links/Link").size(), 1u);
    EXPECT_EQ(TextOf("Links/Link/Label"), "Terms");
    // Escape must not get the player past the question.
    ASSERT_TRUE(Play("key escape\nwait 0.5\nkey escape\nwait 0.5"));
    EXPECT_TRUE(IsShown("PrivacyPolicy"));

    Click({"Links/Link", "Content/Accept"});
    FinishSwitch();
    EXPECT_THAT(TakeLinks(), ElementsAre("https://example.org/terms"));
    EXPECT_TRUE(C::PRIVACY_POLICY_ACCEPTED());
    EXPECT_TRUE(IsShown("MainMenu/Play"));
}

TEST_F(TitleTest, OnlyAGoodRatingLeadsToTheStore)
{
    BootAs("Ada");
    const auto open = [&] {
        M::UI()->rateUsPopup->Open("Enjoying it?", "Send");
        RunFor(0.5s);
    };
    open();
    // The popup may open only with a connection, and without one there is nothing more to test.
    ASSERT_EQ(IsShown("RateUs"), !DownloadManager::NoConnectionDetected());
    if (!IsShown("RateUs")) GTEST_SKIP() << "it needs a network";

    const auto isLit = [](const std::string& star) { return Get<Image>(star)->GetPicture()->Name() == "star-normal"; };
    const std::string stars = "RateUs/Panel/Content/Stars/", confirm = "RateUs/Panel/Content/Confirm";
    // The last star clicked decides, so three are lit and the fourth is not. Three stars close the
    // popup without a link, while four lead to the store further down.
    Click({stars + "Star5", stars + "Star3"});
    EXPECT_TRUE(isLit(stars + "Star3") && !isLit(stars + "Star4"));
    Click({confirm});
    EXPECT_FALSE(IsShown("RateUs"));
    EXPECT_THAT(TakeLinks(), ElementsAre());

    open();
    EXPECT_FALSE(isLit(stars + "Star1"));
    // A second press while the popup closes is no second rating.
    Click({stars + "Star4"});
    ASSERT_TRUE(Play("click " + confirm + "\nclick " + confirm + "\nwait 0.5"));
    EXPECT_THAT(TakeLinks(), ElementsAre("appstream://org.quayside.game"));

    // An unlit star takes the colour that the first star has as the popup opens.
    const Color dim{0.6f, 0.6f, 0.6f};
    // Set while the popup is closed, because opening it is the moment at which the colour is read.
    Get<Image>(stars + "Star1")->SetColor(dim);
    open();
    Click({stars + "Star1"});
    EXPECT_EQ(Get<Image>(stars + "Star2")->GetColor(), dim);
}

using SettingsTest = MenuTest;

TEST_F(SettingsTest, ChoicesOutlastARestart)
{
    BootAs("Ada");
    // Hard is pressed twice, and the second press must not turn it off again.
    Click({"MainMenu/Settings", "Hard", "Hard", "SettingsPage/Hints"});
    // Drags the handle all the way to the icon at the side, which brings the music down to exactly
    // 0. The sound slider is not touched and keeps its 0.5.
    ASSERT_TRUE(Play("press Music/Slider/Handle\nmove Music/Icon\nrelease\nkey escape\nwait 0.5"));
    EXPECT_FALSE(IsShown("SettingsPopup"));

    Quit();
    Boot();
    RunFor(1s);
    Click({"MainMenu/Settings"});
    EXPECT_EQ(M::PP()->GetCurrentDifficulty(), 2);
    EXPECT_TRUE(Get<Toggle>("Hard")->IsOn());
    EXPECT_FALSE(Get<Toggle>("SettingsPage/Hints")->IsOn());
    EXPECT_EQ(Get<Slider>("Music/Slider")->Value(), 0);
    EXPECT_EQ(Get<Slider>("Sound/Slider")->Value(), 0.5f);
}

TEST_F(TitleTest, TheSocialPageButtonIsThereOnlyWhenThePublisherShowsItAndOpensItsPage)
{
    for (const bool shown : {false, true}) {
        // Read at the boot, so both settings come first and each pass ends by quitting.
        Set(fmt::format("DefaultPublishingManager.showFabookButton={}", shown));
        Set("DefaultPublishingManager.socialPageAddress=\"https://example.org/quayside\"");
        BootAs("Ada");
        Click({"MainMenu/Settings"});
        ASSERT_EQ(IsShown("SocialPage"), shown);
        if (shown) Click({"SocialPage"});
        const std::vector<std::string> page{"https://example.org/quayside"};
        // With the button hidden no link may have been opened at all.
        EXPECT_EQ(TakeLinks(), shown ? page : std::vector<std::string>{});
        Quit();
    }
}

TEST_F(SettingsTest, AStoredDifficultyOutOfRangeOpensAsMedium)
{
    BootAs("Ada");
    // One below and one above the range of 0 to 2. Opening the settings also writes the 1 back to
    // the profile.
    for (const int stored : {-1, 3}) {
        M::PP()->SetCurrentDifficulty(stored);
        Click({"MainMenu/Settings"});
        EXPECT_EQ(M::PP()->GetCurrentDifficulty(), 1) << stored;
        EXPECT_TRUE(Get<Toggle>("Medium")->IsOn() && !Get<Toggle>("Easy")->IsOn() && !Get<Toggle>("Hard")->IsOn());
        ASSERT_TRUE(Play("key escape\nwait 0.5"));
    }
}

TEST_F(SettingsTest, PausesALevelThroughPagesAndDeclinedQuestions)
{
    // The end of the level is far enough off that the day cannot finish during the test.
    AddLevel({.gameplay = "#event | #delay\nENDLEVEL | 60"});
    BootAs("Ada");
    StartLevel("9_1");
    // Losing the focus for a moment is enough to bring up the settings over the level.
    ASSERT_TRUE(Play("wait 2\nfocus off\nfocus on\nwait 0.5"));
    const Ref<SettingsPopup> settings = M::UI()->settingsPopup;
    // In this state the popup is up without counting as open. It does count as open once the
    // declined question has returned to it.
    EXPECT_TRUE(settings->IsHalfOpen() && !settings->isOpen);
    EXPECT_FALSE(IsShown("Actions/Credits") || IsShown("Actions/Quit"));

    Click({"HowToPlayTab", "Actions/Restart", "Confirmation/Panel/Content/Answers/Decline"});
    // After the question the popup comes back on the page that was chosen before and not on the
    // first one.
    EXPECT_TRUE(settings->isOpen && IsShown("HowToPlayPage") && !IsShown("SettingsPage"));
    EXPECT_EQ(Time::Scale(), 0);
    Click({"Actions/Continue"});
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsShown("SettingsPopup") || IsShown("ButtonBlocker"));

    settings->Open();
    RunFor(0.5s);
    Click({"Actions/Map", "Confirmation/Panel/Content/Answers/Confirm"});
    FinishSwitch();
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MapMenu);
    // The level was left while paused, and the map must not inherit the stopped time.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TitleTest, RandomClicksAndEscapesLeaveNoBlackScreenAndNoPause)
{
    BootAs("Ada");
    M::PP()->AddCoins(20);
    // A change of language has tests of its own.
    Get<Button>("MainMenu/Language")->SetInteractable(false);
    for (const ContentType start : {ContentType::MainMenu, ContentType::MapMenu, ContentType::Collectibles}) {
        Show(start);
        for (int step = 0; step < 150; ++step) {
            // Aimed at controls, whether or not they are covered, and often in the middle of an animation.
            const auto controls = FindAll<Selectable>();
            const bool aimed = !controls.empty() && Random::Value() < 0.7f;
            // Centres are measured from the bottom of the screen and clicks from the top, so a
            // control at height 700 is clicked at 20. The clamp below keeps controls outside the
            // screen from giving a position outside it.
            const Vec2 spot = aimed ? Random::Pick(controls)->GetRect()->ScreenRect().Center()
                                    : Vec2(Random::Range(0, 1280), Random::Range(0, 720));
            const glm::ivec2 pixel = glm::clamp(Vec2(spot.x, 720 - spot.y), Vec2(0), Vec2(1279, 719));
            ASSERT_TRUE(Play(Random::Value() < 0.12f ? "key escape" : fmt::format("click {} {}", pixel.x, pixel.y)));
            RunFrames(Random::Range(0, 20));
        }
        // Lets animations end, then a change of content that they may have started, then the
        // animations of the new content.
        RunFor(2s);
        FinishSwitch();
        RunFor(2s);
        const ContentType reached = M::MM()->GetContentType();
        const bool inMenu = Contains(std::vector{ContentType::MainMenu, ContentType::MapMenu, ContentType::Collectibles,
                                                 ContentType::StoryAchievements},
                                     reached);
        // The clicks may have led into a level or a scene, where a curtain or a stopped time can
        // be in order.
        if (!inMenu) continue;
        EXPECT_FALSE(IsShown("Curtain")) << EnumName(reached);
        const bool asking = std::ranges::any_of(M::UI()->openPopups, [](auto& popup) { return popup->StaysOpen(); });
        // A popup that waits for an answer may dim the screen and stop the time. Without one, time
        // has to run at normal speed with nothing dimmed.
        EXPECT_TRUE(asking || (Time::Scale() == 1 && !IsShown("PopupDim"))) << EnumName(reached);
    }
}

} // namespace
} // namespace qs
