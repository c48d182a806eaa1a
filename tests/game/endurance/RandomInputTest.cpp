#include "engine/physics/Collider.h"
#include "engine/ui/controls/Selectable.h"
#include "game/core/EventManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/minigames/Minigame.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/endurance/EnduranceTest.h"

namespace qs {
namespace {

/// A player who presses anything at any moment, starting from the menu or level of the parameter. The fixture fails the
/// test on any fault, warning or error.
class RandomInputTest : public EnduranceTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        Restart(Seed());
        BootWithAllLevelsOpen();
    }

    void GoToTheStart()
    {
        FinishSwitch();
        if (const auto menu = EnumFromName<ContentType>(GetParam())) return Show(*menu);
        if (PlayerProfile::GetLevelType(GetParam()) == "TM" && Roll(3) > 0) {
            M::LM()->targetTimelineType = TimelineType::Gameplay;
        }
        StartLevel(GetParam());
    }

    void DoAnything()
    {
        const std::string input = AnyInput();
        const std::string steps = input + "\nwait " + Pick(std::array{"0", "0", "0.05", "0.3", "0.8"});
        // An object may be out of view, or gone by the time that the pointer gets there.
        std::ignore = Play(steps);
        EXPECT_EQ(TakeFaults(), 0) << TakeProblems() << "in frame " << Time::Frame() << ", after\n" << steps;
        if (Roll(25) == 0) SolveAMinigame();
    }

    void TearDown() override
    {
        // The minigame that sends people to their posts gives their speed in the old notation, and a regular who is
        // kept waiting for long enough moves on to his next order.
        using testing::HasSubstr;
        EXPECT_THAT(Split(TakeWarnings(), '\n'),
                    testing::Each(testing::AnyOf("", HasSubstr("@spd:"), HasSubstr("got new Order event"))));
    }

    /// Nothing may be left blocked, paused or in the dark.
    void ExpectTheMenusStillWork()
    {
        // A player lets go of everything first: a key still held from the random part could not be pressed again.
        std::string letGo = "release";
        for (const char* key : keys) letGo += fmt::format("\nkey {} up", key);
        ASSERT_TRUE(Play(letGo + "\npad unplug\nfocus on\nresize 1280x720\nwait 3"));
        FinishSwitch();
        Show(ContentType::MainMenu);
        ASSERT_TRUE(Play("wait 2"));
        if (FindObject("Popups/NewProfile")) {
            ASSERT_TRUE(Play("type Zed\nkey enter\nwait 1"));
        }
        ASSERT_TRUE(Play("click MainMenu/Play\nwait 2"));
        EXPECT_EQ(M::MM()->GetContentType(), ContentType::MapMenu);
    }

private:
    static constexpr std::array keys{"escape", "enter", "space", "left", "right", "up", "down", "tab", "backspace"};

    std::string AnyInput()
    {
        static constexpr std::array buttons{"a",  "a",     "b",  "x",    "y",    "lb",
                                            "rb", "start", "up", "down", "left", "right"};
        static constexpr std::array edges{"", "", "", " down", " up"};
        static constexpr std::array sizes{"1280x720", "1024x768", "2340x1080", "720x1280", "320x200", "1x1"};
        static constexpr std::array tilts{"0", "0", "-1", "1", "0.4"};
        switch (Roll(24)) {
        case 0: return fmt::format("press {}\nmove {}\nmove {}\nrelease", AnyTarget(), AnyPoint(), AnyTarget());
        case 1: return Pick(std::array<std::string, 3>{"press " + AnyTarget(), "move " + AnyPoint(), "release"});
        case 2:
        case 3: return fmt::format("key {}{}", Pick(keys), Pick(edges));
        case 4:
        case 5:
        case 6: return fmt::format("pad {}{}", Pick(buttons), Pick(edges));
        case 7: return fmt::format("stick {} {}", Pick(tilts), Pick(tilts));
        case 8: return Pick(std::array{"focus off\nwait 0.2\nfocus on", "focus off", "focus on", "pad unplug"});
        case 9: return Roll(2) ? fmt::format("resize {}", Pick(sizes)) : "resize 1280x720";
        case 10: return fmt::format("type {}", Pick(std::array{"Bo", "\"\\\"", "å;{'", "<b>", "名前"}));
        case 11:
        case 12:
        case 13: return "tap " + AnyTarget();
        default: return "click " + AnyTarget();
        }
    }

    std::string AnyPoint()
    {
        const int x = Roll(Screen::Size().x), y = Roll(Screen::Size().y);
        return fmt::format("{} {}", x, y);
    }

    /// Mostly something that answers to a click.
    std::string AnyTarget()
    {
        std::vector<Ref<Component>> things;
        for (const Ref<Selectable>& control : FindAll<Selectable>()) things.push_back(control);
        if (Roll(3) > 0) {
            for (const Ref<Collider>& collider : FindAll<Collider>()) things.push_back(collider);
        }
        return things.empty() || Roll(5) == 0 ? AnyPoint() : Pick(things)->Object()->Path();
    }

    /// Chance alone would never get past the first.
    static void SolveAMinigame()
    {
        if (Time::Scale() == 0 || M::MM()->IsLoadingScene()) return;
        for (const Ref<Minigame>& minigame : FindAll<Minigame>()) {
            if (minigame->IsRunning()) return minigame->OnMinigameFinish();
        }
    }
};

TEST_P(RandomInputTest, BreaksNothing)
{
    for (int round = 0; round < 4; ++round) {
        GoToTheStart();
        for (const float end = Time::RealNow() + 60; Time::RealNow() < end && !HasFailure();) DoAnything();
    }
    ExpectTheMenusStillWork();
}

INSTANTIATE_TEST_SUITE_P(From, RandomInputTest,
                         testing::Values("MainMenu", "MapMenu", "Collectibles", "StoryAchievements", "CutsceneOutro",
                                         "1_1", "1_5", "2_1", "3_4", "4_1", "5_3"),
                         [](const auto& start) { return start.param; });

using RandomLevelTest = RandomInputTest;

/// This player comes straight back from every pause, and lets autoplay help now and then.
TEST_P(RandomLevelTest, StillComesToAnEnd)
{
    StartLevel(GetParam());
    const auto isOver = std::make_shared<bool>();
    M::EM()->LevelComplete.Add([isOver](auto&&...) { *isOver = true; });
    M::EM()->LevelFailed.Add([isOver](auto&&...) { *isOver = true; });
    // The settings popup's Restart begins the day again, and each day has its own time.
    const auto start = std::make_shared<float>(Time::RealNow());
    M::EM()->LevelStarted.Add([start](auto&&...) { *start = Time::RealNow(); });
    while (!*isOver && !HasFailure()) {
        ASSERT_LT(Time::RealNow() - *start, 1200) << "the last event: " << Logged("Timeline event").back();
        if (Roll(60) == 0) M::DM()->autoplay = M::GM()->IsActive() && !M::DM()->autoplay;
        DoAnything();
        if (M::UI()->IsAnyPausingPopupOpen()) std::ignore = Play("key escape up\nkey escape\nwait 0.3");
        if (M::MM()->GetContentType() == ContentType::GamePlay) continue;
        M::DM()->autoplay = false;
        FinishSwitch();
        StartLevel(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(In, RandomLevelTest,
                         testing::Values("1_1", "1_2", "1_3", "1_4", "1_5", "2_1", "3_1", "3_2", "3_3", "3_4", "4_1",
                                         "5_1", "5_2", "5_3"),
                         [](const auto& level) { return level.param; });

} // namespace
} // namespace qs
