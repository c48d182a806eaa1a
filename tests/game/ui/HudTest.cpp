/*
 * Plays short days in a level and checks what the interface shows around it: score, stars, clock,
 * carried items, flying pictures, floating labels and the side objective. A test starts its day
 * with StartEmptyDay, after Set or any other preparation that the day must pick up. It then
 * changes state through the managers behind M or through presses scripted in Play, and lets time
 * pass with RunFor. Results are read from widgets or from scene objects found by name, so renaming
 * an object in a template breaks the lookups here.
 */
#include "engine/ui/controls/Slider.h"
#include "game/core/EventManager.h"
#include "game/objectives/SideObjective.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/production/Item.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/effects/FlyingCanvas.h"
#include "game/ui/effects/ScoreLabelCanvas.h"
#include "game/ui/hud/InventoryView.h"
#include "game/ui/hud/ItemView.h"
#include "game/ui/hud/ObjectivesUI.h"
#include "game/ui/popups/StarReachedPopup.h"
#include "tests/game/ui/UITest.h"

namespace qs {
namespace {

class HudTest : public UITest {
protected:
    static float StarScale(const std::string& star) { return FindObject(star + "/Earned")->LocalScale().x; }
};

TEST_F(HudTest, TheBarPassesEachStarAtItsThreshold)
{
    StartEmptyDay();
    // The bar is filled in straight stretches: up to 0.6 at the first star, 0.75 at the second and
    // 0.9 at the third. A score of 150 lies halfway from 100 to 200, so it gives 0.6 + 0.5 * 0.15
    // = 0.675. Where the first two thresholds coincide, reaching them gives the second star's
    // 0.75. Thresholds of zero must give 0, not a division by zero.
    const struct {
        std::array<int, 3> stars;
        int score;
        float value;
    } cases[] = {{{100, 200, 300}, 50, 0.3f},    {{100, 200, 300}, 100, 0.6f},
                 {{100, 200, 300}, 150, 0.675f}, {{100, 200, 300}, 300, 0.9f},
                 {{100, 200, 300}, 400, 1},      {{100, 100, 300}, 100, 0.75f},
                 {{100, 200, 200}, 200, 0},      {{0, 0, 0}, 0, 0}};
    for (const auto& [stars, score, value] : cases) {
        M::GM()->star1Treshold = stars[0];
        M::GM()->star2Treshold = stars[1];
        M::GM()->star3Treshold = stars[2];
        M::GM()->score = score;
        // Switching the HUD off and on makes it take up the new thresholds. The value is read
        // without a frame in between, so it must be set during enabling.
        Hud()->Object()->SetActive(false);
        Hud()->Object()->SetActive(true);
        EXPECT_FLOAT_EQ(Hud()->progressSlider->Value(), value) << score << " of " << stars[1];
    }
}

TEST_F(HudTest, AdditionsOfAnySizeCountUpSideBySideInTwoSeconds)
{
    StartEmptyDay();
    Hud()->UpdateScoreLabel(10);
    Hud()->UpdateScoreLabel(1000);
    RunFor(1s);
    // Both additions take two seconds whatever their size, so after one second they stand at 5 and
    // 500. The tolerance of 12 is about 24 milliseconds of counting at 505 points a second.
    EXPECT_NEAR(std::stoi(Hud()->scoreLabel->GetText()), 505, 12);
    RunFor(1.05s);
    EXPECT_EQ(Hud()->scoreLabel->GetText(), "1010");
}

TEST_F(HudTest, TheOtherLayoutTakesOverScoreStarsAndClock)
{
    StartEmptyDay({}, 21);
    M::GM()->AddScore(210, M::GM()->Object(), false);
    RunFor(9s);
    const Ref<HUD> wide = Hud();
    ASSERT_TRUE(Play("resize 1024x768\nwait 1"));
    // Without a new HUD object the checks below would say nothing about the handover.
    ASSERT_NE(Hud(), wide);
    EXPECT_EQ(Hud()->scoreLabel->GetText(), "210");
    EXPECT_GE(StarScale("Star2"), 1);
    EXPECT_EQ(StarScale("Star3"), 0);
    // The sector shows the share of the day gone by. The values here and in the hourglass test fit
    // a day of 18 seconds: 9 before the resize and 1 after it give 10 / 18, about 0.56.
    EXPECT_NEAR(FindObject("Clock/Sector")->GetComponent<Image>()->FillAmount(), 0.56f, 0.03f);

    RunFor(8s);
    EXPECT_FALSE(Shows("DayEnd"));
    RunFor(1.2s);
    EXPECT_TRUE(Shows("DayEnd"));
}

TEST_F(HudTest, ADayPlayedAgainStartsWithABlankHudAndAWoundHourglass)
{
    Set("UIConfig.clockType=Hourglass");
    StartEmptyDay({}, 21);
    M::GM()->AddScore(210, M::GM()->Object(), false);
    M::EM()->OnCritterFound("9_1");
    RunFor(9s);
    ASSERT_GE(StarScale("Star1"), 1);
    ASSERT_TRUE(Hud()->critterRawImage->IsEnabled());
    EXPECT_FALSE(Shows("Clocks/Clock"));
    EXPECT_NEAR(FindObject("Hourglass/Sector")->GetComponent<Image>()->FillAmount(), 0.5f, 0.05f);

    StartLevel("9_1");
    RunFor(2s);
    EXPECT_EQ(Hud()->scoreLabel->GetText(), "0");
    EXPECT_EQ(StarScale("Star1"), 0);
    EXPECT_FALSE(Hud()->critterRawImage->IsEnabled());
    EXPECT_NEAR(FindObject("Hourglass/Sector")->GetComponent<Image>()->FillAmount(), 0.1f, 0.05f);
}

TEST_F(HudTest, AStarThatWasShownOffFliesToItsSlot)
{
    StartEmptyDay();
    const Ref<SceneObject> popup = Instantiate(LoadTemplate("UI/Popups/StarReached"), FindObject("Interface/Popups"));
    popup->GetComponent<StarReachedPopup>()->Open(2);
    Vec2 lastSeen{0};
    // The condition doubles as a probe: it notes the flying star's place before it looks at the
    // slot, so lastSeen ends up as the last position in flight.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Shows("FlyingStar")) lastSeen = FindObject("FlyingStar")->Position2D();
            return StarScale("Star2") > 0;
        },
        5s));
    EXPECT_LT(glm::distance(lastSeen, Vec2(Hud()->GetStarPosition(2))), 0.01f);
    RunFrames(3);
    EXPECT_FALSE(Shows("FlyingStar"));
    EXPECT_EQ(StarScale("Star1"), 0);
}

TEST_F(HudTest, FlightsStayOnScreenAndArriveWhileTheGameIsPaused)
{
    StartEmptyDay();
    const Ref<FlyingCanvas> canvas = M::UI()->flyingCanvas;
    const Rect view = RectTransform::Of(canvas->Object())->WorldRect();
    int arrivals = 0;
    const Ref<FlyingObject> coin = canvas->FlyItem(
        canvas->itemTemplate, FlyingCanvas::FlyingObjectType::Coin, {0, 0}, {3, view.max.y - 1}, M::UI()->coinSprites(),
        [&] { ++arrivals; }, FlyingObject::FadeType::None, true);
    EXPECT_FLOAT_EQ(coin->CalculatePoints()[2].y, 540 - 68);
    M::LM()->PauseGame(false);
    // The flight must finish although the game is paused, so it cannot depend on game time. The
    // callback runs once, and the reference turns empty because the flying object is gone.
    RunFor(1.2s);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(coin);
}

TEST_F(HudTest, LabelsAtOnePlaceStackAndAreUsedAgain)
{
    StartEmptyDay({.scene = "[{name: Till, components: [BubbleSpeaker], children: [{name: BubblePoint}]}]"});
    const Ref<ScoreLabelCanvas> canvas = M::UI()->scoreLabelCanvas;
    const Ref<BubbleSpeaker> till = Get<BubbleSpeaker>("Till");
    canvas->ShowScoreLabel(till, 25);
    RunFor(0.25s);
    canvas->ShowScoreLabel(till, 10, "12 in a row");
    RunFor(0.25s);
    EXPECT_EQ(TextOf("ScoreLabel/Points"), "+25");
    EXPECT_EQ(TextOf("BonusLabel/Title"), "12 in a row!");
    EXPECT_GT(FindObject("ScoreLabel")->LocalPosition().y, FindObject("BonusLabel")->LocalPosition().y + 50);

    // Two seconds are enough for the shown labels to leave the list. Seven are then shown at once,
    // twice over, yet the pool holds seven in total, so the second batch reused the first. New
    // objects for both batches would have made at least 14.
    for (int round = 0; round < 2; ++round) {
        RunFor(2s);
        EXPECT_THAT(canvas->scoreLabels, testing::IsEmpty());
        for (int i = 0; i < 7; ++i) canvas->ShowScoreLabel(till, i);
    }
    EXPECT_EQ(canvas->scoreLabelPool.TotalObjectsInPool().size(), 7);

    // Beside the HUD's column, as at the café's coffee machine, and at the other edge of the screen.
    const auto warningAt = [&](float x) {
        till->Object()->SetPosition(Vec2(x, 0));
        canvas->ShowWarningLabel(till, "inventory_full");
        // The seven labels of the last round are still listed, so front() gives the warning just
        // shown because new labels go in at the front.
        return RectTransform::Of(canvas->scoreLabels.front()->Object())->ScreenRect();
    };
    ASSERT_TRUE(Hud()->IsActiveAndEnabled());
    const Ref<RectTransform> labels = RectTransform::Of(canvas->Object());
    // The gap of 12 is in canvas units and is scaled to screen pixels. A canvas 1920 units wide on
    // 1280 pixels would make it 8 pixels.
    const float margin = 12 * labels->ScreenRect().Size().x / labels->Width();
    EXPECT_NEAR(warningAt(-8.3f).min.x, Hud()->Rectangle()->ScreenRect().max.x + margin, 0.5f);
    EXPECT_NEAR(warningAt(11.3f).max.x, labels->ScreenRect().max.x - margin, 0.5f);
}

TEST_F(HudTest, AKindOfLabelWithoutItsTemplateIsReportedAndPassedOver)
{
    Set("ScoreLabelCanvas.warningLabelTemplate=null");
    StartEmptyDay({.scene = "[{name: Till, components: [BubbleSpeaker], children: [{name: BubblePoint}]}]"});
    EXPECT_EQ(CountLogged("has no warningLabelTemplate"), 1);
    const Ref<ScoreLabelCanvas> canvas = M::UI()->scoreLabelCanvas;
    canvas->ShowWarningLabel(Get<BubbleSpeaker>("Till"), "inventory_full");
    EXPECT_THAT(canvas->scoreLabels, testing::IsEmpty());
    canvas->ShowScoreLabel(Get<BubbleSpeaker>("Till"), 25);
    EXPECT_EQ(canvas->scoreLabels.size(), 1);
    TakeWarnings();
}

TEST_F(HudTest, APressThrowsAwayOneCarriedItem)
{
    StartEmptyDay({.scene = R"(
- {name: Coffee, components: [Item: {inventorySprite: Items/Coffee}]}
- {name: Waffle, components: [Item: {inventorySprite: Items/Waffle}]}
- {name: Cake, components: [Item: {inventorySprite: Items/Cake}]}
)"});
    const Ref<Operative> maren = Instantiate(LoadTemplate("Actors/Maren"))->AddComponent<Operative>();
    maren->SetEnabled(false);
    maren->SetInventorySize(3);
    M::LM()->operatives[0] = maren;
    maren->AddInventoryItem(Get<Item>("Coffee"));
    maren->AddInventoryItem(Get<Item>("Waffle"));
    RunFor(1s);
    EXPECT_FALSE(Shows("Slot_04"));
    EXPECT_EQ(Hud()->inventory->GetSlotForItem(Get<Item>("Coffee"))->Name(), "Slot_03");

    int wasted = 0;
    M::EM()->ItemWasted.Add([&] { ++wasted; });
    // The press on Slot_01 is repeated 0.2 seconds later, while its item is still on the way out,
    // and must not cost a second item.
    ASSERT_TRUE(Play("click Slot_03\nclick Slot_01\nwait 0.2\nclick Slot_01\nwait 2"));
    EXPECT_EQ(wasted, 1);
    EXPECT_EQ(PictureOf("Slot_01/Icon"), "Waffle");
    EXPECT_EQ(FindObject("Slot_02")->FindAllInChildren<Image>().size(), 1);

    // The pressed item is served while its cross shows, and the one that moves up into its slot stays.
    maren->AddInventoryItem(Get<Item>("Coffee"));
    RunFor(1s);
    ASSERT_TRUE(Play("click Slot_01\nwait 0.2"));
    maren->RemoveInventoryItem(Get<Item>("Waffle"));
    RunFor(2s);
    EXPECT_EQ(wasted, 1);
    EXPECT_TRUE(maren->HasInventoryItem(Get<Item>("Coffee")));
    EXPECT_EQ(PictureOf("Slot_01/Icon"), "Coffee");

    // Two slots pressed one after the other lose their own items, not the one that moves up between them.
    maren->AddInventoryItem(Get<Item>("Waffle"));
    maren->AddInventoryItem(Get<Item>("Cake"));
    RunFor(1s);
    // The second press falls within the removal of the first item. Coffee and Waffle must go and
    // Cake, the third, must stay. If the slot were looked up again after the items move up, Cake
    // would be lost instead of Waffle.
    ASSERT_TRUE(Play("click Slot_01\nwait 0.2\nclick Slot_02\nwait 2"));
    EXPECT_EQ(wasted, 3);
    EXPECT_EQ(maren->InventoryCount(), 1);
    EXPECT_TRUE(maren->HasInventoryItem(Get<Item>("Cake")));
}

TEST_F(HudTest, ACarriedItemsPictureLeavesItsStationsNameToTheStation)
{
    // Scripts and hints find a station by its name, which is often the name of its item's picture too.
    StartEmptyDay({.scene = "- {name: Coffee, components: [Item: {inventorySprite: Items/Coffee}]}"});
    const Ref<Operative> maren = Instantiate(LoadTemplate("Actors/Maren"))->AddComponent<Operative>();
    maren->SetEnabled(false);
    maren->SetInventorySize(3);
    M::LM()->operatives[0] = maren;
    const Ref<Item> coffee = Get<Item>("Coffee");
    maren->AddInventoryItem(coffee);
    RunFor(1s);
    const auto images = FindObject("Slot_01")->FindAllInChildren<Image>();
    // The picture must be in the slot first. Otherwise the lookup by name below would find the
    // station simply because nothing else could answer to it.
    ASSERT_TRUE(std::ranges::any_of(images, [](const Ref<Image>& image) {
        return image->GetPicture() && image->GetPicture()->Name() == "Coffee";
    }));
    EXPECT_EQ(FindObject("Coffee"), coffee->Object());
}

TEST_F(HudTest, TheObjectivePanelClosesByItselfAndStaysShutOnceDecided)
{
    StartEmptyDay({.level = "{name: Level, components: [SideObjective: {goal: 14, description: game_title}]}"});
    const Ref<ObjectivesUI> panel = M::UI()->gamePlayMenu->objectives;
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(TextOf("Counter/Count"), "0/14");
    RunFor(4s);
    EXPECT_FALSE(panel->IsOpen());
    ASSERT_TRUE(Play("click Objectives/Badge"));
    EXPECT_TRUE(panel->IsOpen());

    M::GM()->currentSideObjective->Complete(true);
    // The panel is open when the objective is completed. The first press shuts it, and a plain
    // toggle would open it again on the second, which is what must not happen now.
    ASSERT_TRUE(Play("click Objectives/Badge\nwait 0.5\nclick Objectives/Badge"));
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(PictureOf("Badge/Success"), "diamond-normal");
    EXPECT_TRUE(Hud()->diamondRawImage->IsEnabled());

    panel->HideObjective();
    RunFor(0.5s);
    EXPECT_FALSE(Shows("Objectives/Badge"));
}

TEST_F(HudTest, AnObjectivesIconKeepsWithinItsBadgeAndIsLeftOutWithoutAPicture)
{
    StartEmptyDay({.level = "{name: Level, components: [SideObjective: {goal: 3, icon: Boathouse/Props/Register, "
                            "description: game_title}]}"});
    const Rect icon = RectTransform::Of(FindObject("Objectives/Badge/Icon"))->WorldRect();
    const Rect badge = RectTransform::Of(FindObject("Objectives/Badge"))->WorldRect();
    EXPECT_TRUE(badge.Contains(icon.min) && badge.Contains(icon.max));

    M::GM()->currentSideObjective->icon = nullptr;
    M::UI()->gamePlayMenu->objectives->Init(M::GM()->currentSideObjective, true, true);
    EXPECT_FALSE(Shows("Objectives/Badge/Icon"));
}

TEST_F(HudTest, SegmentsBeyondTheFramesShowTheFirstFrameAndTheCountPlate)
{
    StartEmptyDay();
    const Ref<ObjectivesUI> briefing = M::UI()->gamePlayMenu->ingameBriefing;
    briefing->ShowObjectives();
    // Four segments have a frame of their own number. Twelve have none, so the first frame stands
    // in and the plate has to tell the count.
    for (const auto& [segments, frame, plate] :
         {std::tuple(4, "objective-frame-4", false), std::tuple(12, "objective-frame-1", true)}) {
        briefing->HandleProgressFrame(segments);
        EXPECT_EQ(PictureOf("Briefing/Badge/Segments"), frame) << segments;
        EXPECT_EQ(Shows("Briefing/Badge/Counter"), plate) << segments;
    }
}

} // namespace

} // namespace qs
