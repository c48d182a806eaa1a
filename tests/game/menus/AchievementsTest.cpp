/*
 * Drives achievements by three routes: events sent through the hub, direct calls of Score, and
 * changes to the player's records. The results are read back from the counts, the toasts, the
 * achievements list and the story album. Unlocked and seen are recorded separately, and much here
 * rests on the gap between them: the list and the album close it as they show what is new. Tests
 * boot as the same player and, within a test, steps build on the state left by earlier ones.
 */
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/core/ConfigManager.h"
#include "game/input/navigation/SelectableMap.h"
#include "game/input/navigation/SelectableSlot.h"
#include "game/level/TimelineType.h"
#include "game/localisation/LangManager.h"
#include "game/menus/achievements/AchievementsConfig.h"
#include "game/menus/achievements/AchievementsPopup.h"
#include "game/menus/achievements/AchievementsPopupRow.h"
#include "game/menus/achievements/StoryAchievementsConfig.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "tests/game/menus/MenuTest.h"

namespace qs {
namespace {

class AchievementsTest : public MenuTest {
protected:
    void SetUp() override { BootAs("Ada"); }

    // Returns a copy of the list, but its Refs lead to the same achievements the game uses, so
    // scoring through them counts.
    static std::vector<Ref<Achievement>> All() { return M::CFG()->achievementConfig->achievements; }
    // The title must be in the config, as the search result is dereferenced without a check for
    // the end.
    static Ref<Achievement> Named(const std::string& title)
    {
        return *std::ranges::find_if(M::CFG()->achievementConfig->achievements,
                                     [&](auto& a) { return a->title == title; });
    }

    /// What the action added to the counts: "levels+1 coins+2".
    static std::string Gains(const std::function<void()>& action)
    {
        // Counts are compared by title before and after the action, so totals left by earlier
        // actions do not matter. Unchanged ones are left out, and substr(4) cuts "ach_": if
        // "ach_levels" goes from 2 to 3, the result is "levels+1". Entries follow the order of the
        // config, which the expected strings must follow too.
        std::map<std::string, int> before;
        for (const auto& achievement : All()) before[achievement->title] = achievement->Count();
        action();
        std::vector<std::string> gains;
        for (const auto& achievement : All()) {
            const int gain = achievement->Count() - before[achievement->title];
            if (gain) gains.push_back(achievement->title.substr(4) + "+" + std::to_string(gain));
        }
        return Join(gains, " ");
    }

    // Subtracting the counts works as long as whatever is seen was unlocked before. The argument
    // false picks the achievements of the list, while the album test passes true for the story
    // ones.
    static int Unseen()
    {
        return Count(M::PP()->GetUnlockedAchievements(false)) - Count(M::PP()->GetSeenAchievements(false));
    }
};

TEST_F(AchievementsTest, EachKindCountsItsOwnEvents)
{
    const Ref<EventManager> hub = M::EM();
    // Kept asleep: they are only there to be told of.
    const auto prop = [](const char* name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetActive(false);
        return object;
    };
    const auto waffle = prop("WaffleCream")->AddComponent<Item>(), tea = prop("Tea")->AddComponent<Item>();
    const auto guest = prop("Guest")->AddComponent<Customer>();
    // The same guest serves for the order and for each payment, so these targets stay visited in
    // all the cases below.
    guest->visitedTargetsTypes = {OrderTarget::Type::Table, OrderTarget::Type::Boat};
    Order order(guest);
    // Sets the satisfaction before the event, since listeners get the guest and not the number.
    // The cases use 4 and 4.1 to pin the limit: exactly 4 is not yet "happy", anything just above
    // it is.
    const auto pay = [&](float satisfaction) {
        guest->satisfaction = satisfaction;
        hub->OnCustomerPaid(guest);
    };

    // The cases run from top to bottom in one game and depend on that order. Repeats are there on
    // purpose: completing "2_1" gives "mysteries+1" the first time and nothing the second, and a
    // tutorial counts once, and not at all when the flag is true.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] {
             hub->OnLevelComplete("1_1", true, {true, true, false, false, false});
         },
         "levels+1 coins+2"},
        {[&] {
             // The three flags set here are the ones the first call left out. Together the two
             // calls cover all five, and just now "stars" goes up, while "levels" does not count
             // the same level again.
             hub->OnLevelComplete("1_1", false, {false, false, true, true, true});
         },
         "stars+1 coins+3 all_crabs+1 all_diamonds+1 replay+1"},
        {[&] { M::PP()->CompleteLevel("2_1", true); }, "mysteries+1"},
        {[&] { M::PP()->CompleteLevel("2_1", true); }, ""},
        {[&] { hub->OnTutorialFinished(true); }, ""},
        {[&] { hub->OnTutorialFinished(false); }, "tutorial+1"},
        {[&] { hub->OnTutorialFinished(false); }, ""},
        {[&] { hub->OnCritterFound("1_1"); }, "crabs+1"},
        {[&] { hub->OnDiamondEarned("1_1"); }, "diamonds+1"},
        {[&] { hub->OnBonusEarned(BonusType::QuickService, 3); }, "quick+1"},
        {[&] { hub->OnCutsceneWatchedFirstTime("1_1", TimelineType::Intro, "TM"); }, "scenes+1"},
        {[&] { hub->OnCutsceneWatchedFirstTime("0_1", TimelineType::Intro, "CS"); }, ""},
        {[&] { hub->OnItemPicked({}, tea); }, "carry+1"},
        {[&] {
             // Two of the three items are waffles, so the gain is 2: items are counted, not
             // orders.
             hub->OnOrderService({}, &order, {waffle, tea, waffle});
         },
         "waffles+2"},
        {[&] { hub->OnOrderComplete(&order, true); }, "tables+1"},
        {[&] { hub->OnOrderComplete(&order, false); }, "grumpy+1"},
        {[&] { hub->OnOrderTargetSpawned({}, {}); }, "launch+1"},
        {[&] { pay(4); }, "rowers+1"},
        {[&] { pay(4.1f); }, "happy+1 rowers+1"},
    };
    // The index goes into the message because the actions have no names of their own.
    for (int i = 0; i < Count(cases); ++i) EXPECT_EQ(Gains(cases[i].first), cases[i].second) << "case " << i;

    // With "ach_happy" still listening, a satisfaction of 5 would give "happy+1 rowers+1". Just
    // its own part may disappear.
    Named("ach_happy")->UnsubscribeFromEvents();
    EXPECT_EQ(Gains([&] { pay(5); }), "rowers+1") << "the others that count the event go on";
}

TEST_F(AchievementsTest, KeysNeverChangeAndEveryTextExists)
{
    // These strings are spelled out rather than built from the config, so that a change to a title
    // or a parameter fails here. The player's records name achievements by them, as the album test
    // shows with the story one, and a changed string would no longer match what is stored.
    EXPECT_EQ(Named("ach_levels")->Type(), "org.quayside.game_AchievementCompleteLevel_ach_levels_3_7_12_TM_First");
    EXPECT_EQ(Named("ach_stars")->Type(), "org.quayside.game_AchievementGetStars_ach_stars_1_6_12_3");
    EXPECT_EQ(Named("ach_waffles")->Type(),
              "org.quayside.game_AchievementServeNItems_ach_waffles_5_15_30_Waffle_WaffleCream_WaffleBerries");
    EXPECT_EQ(M::CFG()->storyAchievementsConfig->FindByTitle("story_charter")->Type(), "StoryAchievementstory_charter");
    for (const auto& achievement : FindAll<Achievement>()) {
        EXPECT_FALSE(Contains(Translate(achievement->title) + Translate(achievement->description), "#"))
            << achievement->title;
    }
}

TEST_F(AchievementsTest, ToastsFollowOneAnotherAndSeveralGoalsUnlockOnce)
{
    // The second argument asks for a toast. A score of 5 goes past the goal of 4 and still adds
    // one unlock, which with the tutorial makes 2.
    Named("ach_crabs")->Score(5, true);
    Named("ach_tutorial")->Score(1, true);
    EXPECT_EQ(Unseen(), 2);
    const std::string toast = "AchievementToast/Panel/Row/";
    // The waits add up: the first toast is up at 1 s, the second has taken its place at 4 s, and
    // by 8 s both are gone.
    RunFor(1s);
    EXPECT_EQ(TextOf(toast + "Tally/Count/Progress"), "5 / 4");
    // The game must keep its normal speed while a toast is shown.
    EXPECT_EQ(Time::Scale(), 1);
    RunFor(3s);
    EXPECT_EQ(TextOf(toast + "Title"), Translate("ach_tutorial"));
    RunFor(4s);
    EXPECT_FALSE(IsShown("AchievementToast"));
}

TEST_F(AchievementsTest, AStoryMomentsToastLeavesNoBlankTitleLine)
{
    // Both toasts use the same panel but different lines. The story one comes first, so that the
    // ordinary one has to hide "Message" and bring "Description" back.
    M::CFG()->storyAchievementsConfig->FindByTitle("story_first_swim")->Score(1, true);
    Named("ach_tutorial")->Score(1, true);
    const std::string toast = "AchievementToast/Panel/Row/";
    RunFor(1s);
    EXPECT_EQ(TextOf(toast + "Message"), Translate("story_new_photo"));
    EXPECT_TRUE(IsShown(toast + "Message") && !IsShown(toast + "Description"));
    RunFor(3s);
    EXPECT_TRUE(IsShown(toast + "Description") && !IsShown(toast + "Message"));
}

TEST_F(AchievementsTest, TheListCatchesUpWithTheRecordsAndShowsEveryUnseenStage)
{
    // The critters are written straight into the records without OnCritterFound, so the count has
    // to be brought up to date when the list opens.
    for (const char* level : {"1_1", "1_2", "1_3", "1_4", "2_1"}) M::PP()->GetLevelData(level)->critter = 0;
    // With false the stage is unlocked without a toast, which the check after opening relies on.
    Named("ach_tutorial")->Score(1, false);
    M::UI()->achievementsPopup->Open();
    EXPECT_FALSE(IsShown("AchievementToast"));
    EXPECT_EQ(Unseen(), 3);

    RunFor(0.5s);
    EXPECT_EQ(TextOf("ach_crabs/Tally/Count/Progress"), "4 / 8");
    EXPECT_EQ(Get<Image>("ach_levels/Badge/Previous")->GetColor(), Color(0, 0, 0));
    const Ref<Scrollbar> scrollbar = M::UI()->achievementsPopup->scrollbar;
    // The scrollbar stays locked while the list is presenting unseen stages, and is released once
    // none are left.
    EXPECT_FALSE(scrollbar->Interactable());
    ASSERT_TRUE(RunUntil([] { return Unseen() == 0; }, 6s));
    EXPECT_TRUE(scrollbar->Interactable());
    EXPECT_TRUE(IsShown("ach_crabs/Tally/Stars/Star2/Won") && !IsShown("ach_crabs/Tally/Stars/Star3/Won"));

    // A stage won since is still new after a restart, and a press on the list shows it at once.
    Named("ach_crabs")->Score(4, false);
    Quit();
    Boot();
    EXPECT_TRUE(Named("ach_tutorial")->Seen() && !Named("ach_crabs")->Seen());
    M::UI()->achievementsPopup->Open();
    // The click comes 0.6 s after opening, while the stage is still being presented. The scrollbar
    // must be free right after it, and the stage seen within 1.5 s instead of the 6 s allowed
    // above.
    ASSERT_TRUE(Play("wait 0.6\nclick Achievements/Panel/Content/List"));
    EXPECT_TRUE(M::UI()->achievementsPopup->scrollbar->Interactable());
    EXPECT_TRUE(RunUntil([] { return Unseen() == 0; }, 1.5s));
}

TEST_F(AchievementsTest, TheTourTakesTheLastRowTowardsTheTopAndTheListSettlesAtItsEnd)
{
    All().back()->Score(1, false);
    ASSERT_EQ(Unseen(), 1);
    M::UI()->achievementsPopup->Open();
    const Ref<RectTransform> rows = Get<RectTransform>("Achievements/Panel/Content/List/View/Rows");
    // The highest position is sampled frame by frame, because the list moves back afterwards and
    // its final position alone would not show the tour. If it settles at 200, the peak must be
    // above 210, but no more than the height of all rows.
    float furthest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        furthest = std::max(furthest, rows->AnchoredPosition().y);
    }
    EXPECT_EQ(Unseen(), 0);
    EXPECT_GT(furthest, rows->AnchoredPosition().y + 10);
    EXPECT_LE(furthest, rows->Height());
    // The tour only scrolls: a controller's selection is still where the list opened it.
    const Ref<SelectableMap> navigation = M::UI()->achievementsPopup->FindInChildren<SelectableMap>();
    ASSERT_TRUE(navigation && navigation->currentSlot);
    EXPECT_EQ(navigation->currentSlot->Object(), M::UI()->achievementsPopup->Rows().front()->Object());
}

TEST_F(AchievementsTest, TheAlbumShowsTheMomentsReachedAndIsItselfAnAchievement)
{
    const Ref<StoryAchievementsConfig> story = M::CFG()->storyAchievementsConfig;
    // Two stages reached one after the other: the album marks the moment as seen once.
    const Ref<StoryAchievement> charter = story->FindByTitle("story_charter");
    // Gives the moment a second stage with the goal 2, and LoadState then starts it again from 0.
    // The two scores of 1 therefore reach one stage each, and the records hold two unlocks.
    charter->stages.push_back({charter->stages.front().icon, 2});
    charter->LoadState(0, false);
    charter->Score(1, false);
    charter->Score(1, false);
    ASSERT_EQ(Count(M::PP()->GetUnlockedAchievements(true)), 2);
    SkipMenuTutorials();
    Show(ContentType::Collectibles);
    RunFor(1s);
    Click({"Room/Album"});
    FinishSwitch();
    EXPECT_TRUE(IsShown("Charter/Print") && IsShown("Regatta/Empty") && !IsShown("Regatta/Caption"));
    EXPECT_EQ(TextOf("Charter/Caption/Text"), Translate("story_charter"));
    RunFor(1.5s);
    // Two unlocks were recorded, but the album adds a single entry for the moment.
    EXPECT_THAT(M::PP()->GetSeenAchievements(true), testing::ElementsAre("StoryAchievementstory_charter"));
    Click({"StoryAchievementsMenu/Back"});
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::Collectibles);

    // The check stands before each score, so the album's own achievement may not complete until
    // the last moment is reached. The charter was reached above already, so it must not be last in
    // this list, or the album would be complete one step too early.
    for (const auto& moment : story->storyAchievements) {
        EXPECT_FALSE(Named("ach_album")->Complete());
        moment->Score(1, true);
    }
    EXPECT_TRUE(Named("ach_album")->Complete());
}

} // namespace
} // namespace qs
