#include "engine/base/Random.h"
#include "tests/game/menus/MapTest.h"

namespace qs {
namespace {

/// The parameter is the level that the player has reached.
class RandomTourTest : public MapTest, public testing::WithParamInterface<const char*> {
protected:
    /// Mostly at controls, covered or not, and often in the middle of an animation.
    void Poke()
    {
        const auto controls = FindAll<Selectable>();
        const bool aimed = !controls.empty() && Random::Value() < 0.85f;
        const Vec2 spot = aimed ? Random::Pick(controls)->GetRect()->ScreenRect().Center()
                                : Vec2(Random::Range(0, 1280), Random::Range(0, 720));
        const glm::ivec2 pixel = glm::clamp(Vec2(spot.x, 720 - spot.y), Vec2(0), Vec2(1279, 719));
        ASSERT_TRUE(Play(Random::Value() < 0.08f ? "key escape" : fmt::format("click {} {}", pixel.x, pixel.y)));
        RunFrames(Random::Range(0, 25));
    }

    static bool IsAnyPopupOpen()
    {
        return std::ranges::any_of(M::UI()->openPopups, [](const Ref<Popup>& popup) { return popup->StaysOpen(); });
    }

    /// Escape backs out of anything, and what it leads to has to be in working order.
    void ExpectWayBackToTitle()
    {
        RunFor(3s);
        for (int tries = 0; tries < 20 && (!IsShown("Menus/MainMenu") || IsAnyPopupOpen()); ++tries) {
            const bool leavingLevel =
                M::MM()->GetContentType() == ContentType::GamePlay && IsShown("Dialogs/Confirmation");
            ASSERT_TRUE(Play(leavingLevel ? "click Confirmation/Panel/Content/Answers/Confirm" : "key escape"));
            RunFor(1.5s);
        }
        RunFor(1s);
        EXPECT_TRUE(IsShown("Menus/MainMenu")) << "stuck after " << Logged().back();
        for (const char* cover : {"Interface/Curtain", "PopupDim", "ButtonBlocker"})
            EXPECT_FALSE(IsShown(cover)) << cover;
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_P(RandomTourTest, ClicksAndEscapesLeaveNoBlackScreenNoPauseAndNoFault)
{
    for (const char* level : {"1_1", "1_2", "1_3", "1_4", "1_5", "3_1", "3_2", "3_3", "3_4", "5_1", "5_2", "5_3"})
        StandIn(level);
    for (const char* level : {"2_1", "4_1"}) StandIn(level, "ML");
    BootAs("Ada");
    Reach(GetParam());
    M::PP()->AddCoins(20);
    // These two lead away from the player whose map is being tried.
    for (const char* button : {"MainMenu/Language", "Profiles"}) Get<Button>(button)->SetInteractable(false);

    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        Show(ContentType::MapMenu);
        for (int step = 0; step < 90; ++step) Poke();
        ExpectWayBackToTitle();
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, RandomTourTest, testing::Values("1_1", "2_1", "3_3", ""));

} // namespace
} // namespace qs
