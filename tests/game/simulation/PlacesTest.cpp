/*
 * Takes guests through visits to the fair's special places: the hut with its curtain, the boats,
 * the simple services and the sandcastle. A test starts a script with Begin, sends the operatives
 * to work with Work or Click, and stops at a wanted moment with Await or RunUntil to read the
 * state. The order of these calls is part of what is tested, since guests lose patience, boats
 * sail and marks appear while the game runs.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "game/devtools/DebugManager.h"
#include "game/level/stage/Stageable.h"
#include "game/localisation/LangManager.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/operatives/ProgressPoint.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/targets/OrderTargetBoat.h"
#include "game/simulation/targets/OrderTargetSimple.h"
#include "game/simulation/targets/OrderTargetSlot.h"
#include "game/ui/bubbles/Bubble.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "tests/game/simulation/FairTest.h"

namespace qs {
namespace {

using Step = Customer::Action;
using testing::ElementsAre;

class PlacesTest : public FairTest {};

TEST_F(PlacesTest, AGuestChangesBehindTheCurtain)
{
    Begin("ORDER | 0 | Granny | CLOTHES | Cake");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    const Ref<SpriteRenderer> closed = Get<SpriteRenderer>("Hut/ClosedCurtain");
    // The first click fetches the cake and the second hands it over at the hut. Work ends when the
    // operatives are idle, which may be before the curtain shuts, hence the wait that follows.
    Work("Cake Hut");
    ASSERT_TRUE(RunUntil([&] { return closed->IsEnabled(); }, 3s));
    EXPECT_EQ(granny->Current()->Name(), "InHut");

    Await("Granny", Step::Checkout);
    EXPECT_FALSE(closed->IsEnabled());
    EXPECT_TRUE(Get<OrderTarget>("Hut")->isDirty);
}

TEST_F(PlacesTest, TheLastGuestOfALevelMayStayBehindTheCurtain)
{
    // The true leaves out the closing row that would keep the script running for ten minutes, so
    // Granny really is the last guest.
    Begin(Fair("ORDER | 0 | Granny | CLOTHES | Cake", true));
    Get<OrderTarget>("Hut")->stayConsumingOnFinish = true;
    Await("Granny", Step::Order);
    Work("Cake Hut");
    Await("Granny", Step::Checkout);
    EXPECT_TRUE(Get<OrderTarget>("Hut")->stayedConsuming);
    EXPECT_TRUE(Get<SpriteRenderer>("Hut/ClosedCurtain")->IsEnabled());
}

TEST_F(PlacesTest, AtABerthWithoutAnAnimationTheBoatComesWhenItsKeyLands)
{
    Begin("ORDER | 0 | Granny | BOAT(key=RedKey) | Cake");
    Destroy(Get<Animator>("Berth"));
    Work("RedKey");
    // Maren is done, but the key has yet to land, so there is no boat to find.
    EXPECT_FALSE(Find<OrderTargetBoat>());
    EXPECT_TRUE(Await("Granny", Step::Order)->orderTarget.As<OrderTargetBoat>());
}

TEST_F(PlacesTest, AKeyBringsABoatThatSailsReturnsAndIsCleanedAway)
{
    Begin("ORDER | 0 | Fisher | BOAT(key=BlueKey) | Cake\nORDER | 0 | Granny Hiker | BOAT(key=RedKey) | Cake");
    RunFor(3s);
    Work("RedKey");
    // The key is gone from its pile while its boat is in use; the end of this test waits for it to
    // return.
    EXPECT_EQ(Get<Stocker>("RedKey")->Count(), 0);
    EXPECT_FALSE(Find<OrderTargetBoat>()) << "it is still gliding in";

    const Ref<Customer> granny = Await("Granny", Step::Order);
    const Ref<OrderTargetBoat> boat = granny->orderTarget.As<OrderTargetBoat>();
    EXPECT_EQ(Guest("Fisher")->currentTarget->Name(), "BoatQueue1") << "he waits for the other key";
    Work("BlueKey");
    EXPECT_EQ(Get<Stocker>("BlueKey")->Count(), 1) << "the berth is taken";

    // Both are noted before the boat sails. The seat is the follower's offset from the boat, so
    // that comparing it later shows whether he kept his place while both moved.
    const Vec3 berth = boat->Object()->Position();
    const Vec3 seat = granny->followers[0]->Object()->Position() - berth;
    Work("Cake RedBoat");
    ASSERT_TRUE(RunUntil([&] { return boat->distantBoatIsMoving; }, 5s));
    // Once the distant boat is under way, the boat itself lies five units of x from where it was,
    // and the berth is open again.
    EXPECT_NEAR(boat->Object()->Position().x, berth.x - 5, 1e-3f);
    EXPECT_TRUE(Get<OrderTargetSlot>("Berth")->Enabled());

    ASSERT_TRUE(RunUntil([&] { return boat->isMoving; }, 20s));
    EXPECT_LT(glm::distance(granny->followers[0]->Object()->Position() - boat->Object()->Position(), seat), 1e-2f);
    Await("Granny", Step::Checkout);
    // The boat comes back to the mooring, not to the berth it left from.
    EXPECT_LT(glm::distance(boat->Object()->Position(), FindObject("Mooring")->Position()), 1e-3f);

    // The second visit finds nothing left to visit.
    Work("RedBoat RedBoat Coffee");
    // The reference tests false once its boat is gone, which shows that the boat was removed and
    // not just hidden.
    EXPECT_FALSE(boat);
    EXPECT_EQ(Tray(), "Coffee");
    EXPECT_TRUE(Get<OrderTargetSlot>("Mooring")->Enabled());
    EXPECT_TRUE(RunUntil([] { return Get<Stocker>("RedKey")->Count() == 1; }, 3s));
}

TEST_F(PlacesTest, ASecondBoatWaitsForTheMooring)
{
    // The rows name no items, so the key takes the guests straight to Consume, with nothing to
    // serve in between.
    Begin("ORDER | 0 | Granny | BOAT(key=RedKey)\nORDER | 0 | Fisher | BOAT(key=BlueKey)");
    Work("RedKey");
    Await("Granny", Step::Consume);
    Work("BlueKey");
    const Ref<Customer> fisher = Await("Fisher", Step::Consume);
    // The red boat has not been cleaned away, so Fisher has to stay out through this wait. The
    // click on RedBoat below is what lets him come in.
    RunFor(25s);
    EXPECT_EQ(fisher->CurrentAction(), Step::Consume);

    Work("RedBoat");
    Await("Fisher", Step::Checkout);
}

TEST_F(PlacesTest, ABoatWhoseGuestOrdersAgainElsewhereCanBeCleanedAway)
{
    // Places and items pair up in order: the cake is wanted in the boat, the coffee at the
    // counter.
    Begin("ORDER | 0 | Granny | BOAT(key=RedKey)&Counter | Cake & Coffee");
    Work("RedKey");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    Work("Cake RedBoat");
    ASSERT_TRUE(RunUntil([&] { return granny->orderTarget->Name() == "Counter"; }, 30s));

    Work("RedBoat");
    EXPECT_TRUE(Get<OrderTargetSlot>("Mooring")->Enabled());
}

TEST_F(PlacesTest, AGuestGettingOutOfABoatStandsAtEaseWhereverItIs)
{
    // The level is begun anew in each round, because StandUp has already taken her out of the boat
    // in the one before.
    for (const bool betweenNodes : {false, true}) {
        SCOPED_TRACE(betweenNodes ? "between nodes" : "on its node");
        Begin("ORDER | 0 | Granny | BOAT(key=RedKey) | Cake");
        Work("RedKey");
        const Ref<Customer> granny = Await("Granny", Step::Order);
        const Ref<OrderTargetBoat> boat = granny->orderTarget.As<OrderTargetBoat>();
        ASSERT_EQ(granny->GetActor()->GetCurrentSkeletonType(), Actor::SkeletonType::Boat);
        // Clears the first of her two nodes and keeps the second, as for a guest on the way from
        // one to the next.
        if (betweenNodes) granny->SetNodes(nullptr, granny->Current());

        boat->StandUp(granny);
        EXPECT_EQ(granny->GetActor()->GetCurrentSkeletonType(), Actor::SkeletonType::Default);
        const TrackEntry* track = granny->GetComponent<SkeletonAnimation>()->Current();
        ASSERT_TRUE(track);
        // The default skeleton alone would not show that she stands at ease; the looping ambient
        // animation does.
        EXPECT_EQ(track->animation->name, "ambient");
        EXPECT_TRUE(track->loop);
    }
}

TEST_F(PlacesTest, ABoatWithoutItsDistantBoatSaysSoAndStillComesBack)
{
    Begin("ORDER | 0 | Granny | BOAT(key=RedKey) | Cake");
    Work("RedKey");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    granny->orderTarget.As<OrderTargetBoat>()->distantBoat = nullptr;
    Work("Cake RedBoat");
    // Await throws if she does not get this far, so the missing distant boat may cost a warning
    // but not the trip.
    Await("Granny", Step::Checkout);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("has no distant boat"));
}

TEST_F(PlacesTest, ASimpleServiceHoldsItsDialogueAndSendsTheGuestOn)
{
    Begin("SIMPLE_SERVICE | 0 | Granny | Deckchair(dlg,tgt=TABLE)");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    EXPECT_NEAR(granny->satisfaction, 5, 0.01f);

    std::vector<std::string> lines;
    Click("Deckchair");
    // The condition is also the recorder: whenever it is checked, it notes a text bubble of either
    // figure as initial and line, such as "M:" before Maren's first. Bubbles with sprites are
    // passed over, and a line already noted is not added again, since it stays up over many
    // checks. The wait ends when Granny turns to Table1, the table that tgt=TABLE found for her.
    ASSERT_TRUE(RunUntil([&] {
        for (const Ref<SceneObject>& figure : {Maren()->Object(), granny->Object()}) {
            const Ref<Bubble> bubble = ShownBubbleOf(figure->GetComponent<BubbleSpeaker>());
            const Ref<Text> text = bubble && bubble->GetSprites().empty() ? bubble->FindInChildren<Text>() : nullptr;
            const std::string line = text ? figure->Name().substr(0, 1) + ":" + text->GetText() : "";
            if (text && !Contains(lines, line)) lines.push_back(line);
        }
        return granny->currentTarget->Name() == "Table1";
    }));
    EXPECT_THAT(lines, ElementsAre("M:" + Translate("one"), "G:" + Translate("two"), "M:" + Translate("three"),
                                   "M:" + Translate("four")));
    EXPECT_LT(granny->satisfaction, 5) << "she has her own back";
    EXPECT_FALSE(Get<OrderTarget>("Deckchair")->IsReserved());
    Await("Granny", Step::Checkout);
}

TEST_F(PlacesTest, AStoryCustomerCalledToASimpleServiceMidOrderIsReportedOnlyAsAScriptError)
{
    // Set before Begin, so that it holds from the moment the level starts.
    Set("MainConfig.debugMode=true");
    Begin(Fair(R"(SPAWN | 0 | Berit | Entrance
                  INIT_SC | 0 | Berit | Entrance
                  ORDER | 0 | Berit | Table1 | Coffee
                  SIMPLE_SERVICE | 6 | Berit | Deckchair)",
               true));
    const Ref<Customer> berit = Await("Berit", Step::Order);
    // Nobody serves the coffee, so her order at Table1 is still open when the last row calls her
    // to the deckchair.
    ASSERT_TRUE(RunUntil([&] { return berit->currentTarget->Name() == "Deckchair"; }, 10s));
    EXPECT_THAT(M::DM()->TimelineErrorLog(),
                ElementsAre(testing::HasSubstr("Running another Order while previous will fail \"Berit\"")));
    EXPECT_EQ(TakeWarnings(), "") << "the row's own report is enough";
}

TEST_F(PlacesTest, AHiddenSpotShowsOnlyWhileItsFrozenGuestWaits)
{
    Begin("SIMPLE_SERVICE | 0 | Granny | Shower\nSIMPLE_SERVICE | 0 | Fisher | Deckchair");
    std::vector<std::string> outcomes;
    M::EM()->SimpleServiceComplete.Add([&](Ref<Customer>, Ref<OrderTargetSimple> spot, bool success) {
        outcomes.push_back(spot->Name() + (success ? " served" : " missed"));
    });
    const Ref<Collider> shower = Get<Collider>("Shower");
    EXPECT_FALSE(shower->IsEnabled());

    // Fisher, left unserved, is the clock here: when he gives up, Granny has been left waiting
    // too, yet her satisfaction still stands at its full 5.
    Await("Fisher", Step::ForcedLeave);
    EXPECT_EQ(Guest("Granny")->satisfaction, 5);
    EXPECT_TRUE(shower->IsEnabled());
    Work("Shower");
    EXPECT_FALSE(shower->IsEnabled());
    EXPECT_THAT(outcomes, ElementsAre("Deckchair missed", "Shower served"));
}

TEST_F(PlacesTest, AGuestWhoGoesInMidServiceIsLetGo)
{
    Begin("SIMPLE_SERVICE | 0 | Granny | Deckchair(dlg=0)\nORDER | 0 | Fisher | Table2 | Cake");
    Await("Fisher", Step::Order);
    // One round with a simple service and one with an order at a table, as the guest can vanish
    // from under either.
    for (const auto& [guest, place] : {std::pair("Granny", "Deckchair"), std::pair("Fisher", "Table2")}) {
        Work("Cake");
        Click(place);
        // The guest must go while Maren is at work on the place; sooner, and she would merely
        // arrive to find it empty.
        ASSERT_TRUE(RunUntil([&] { return Get<OperativeTarget>(place)->IsWorking(); }));
        Guest(guest)->InstantLeave();
        // This fails if she stays stuck at the place, because the wait is for both operatives to
        // be idle.
        Work("");
    }
    // Each round fetched one cake, and neither was handed over, so both are still on the tray and
    // nothing was scored.
    EXPECT_EQ(Tray(), "Cake Cake");
    EXPECT_EQ(M::GM()->score, 0);
}

TEST_F(PlacesTest, AProgressPointKeepsItsProgressBetweenVisits)
{
    Begin();
    const Ref<ProgressPoint> castle = Get<ProgressPoint>("Sandcastle");
    const Ref<Stageable> stages = Get<Stageable>("Sandcastle");
    EXPECT_FALSE(castle->Object()->IsActiveSelf());
    castle->Show(true);
    Click("Sandcastle");
    RunFor(1s);
    // The click on Coffee calls her away from the castle with about a quarter of it built, which
    // is stage 1. The two later visits go on from there, to stage 2 and then to stage 3 at a
    // progress of 1.
    Work("Coffee");
    EXPECT_NEAR(castle->progress, 0.25f, 0.02f);
    EXPECT_EQ(stages->CurrentStageIndex(), 1);

    // Hidden under her hands, it lets her go.
    Click("Sandcastle");
    RunFor(2s);
    castle->Show(false);
    Work("");
    EXPECT_EQ(stages->CurrentStageIndex(), 2);

    castle->Show(true);
    Work("Sandcastle");
    EXPECT_EQ(castle->progress, 1);
    EXPECT_EQ(stages->CurrentStageIndex(), 3);
}

TEST_F(PlacesTest, AProgressPointCallsForAttentionOnlyWhileItShows)
{
    Begin();
    const Ref<ProgressPoint> castle = Get<ProgressPoint>("Sandcastle");
    const Ref<BubbleSpeaker> anchor = castle->GetComponent<BubbleSpeaker>();
    ASSERT_TRUE(anchor);
    castle->Show(true);
    // The mark does not come at once, so some time has to pass before it can be looked for.
    RunFor(1.2s);
    EXPECT_TRUE(ShownBubbleOf(anchor));

    castle->Show(false);
    EXPECT_FALSE(ShownBubbleOf(anchor)) << "a hidden point's mark stays in the air";
    // Shown and hidden with no time in between. The wait after it is as long as the one that
    // brought the mark above, so a call still pending would have shown itself by then.
    castle->Show(true);
    castle->Show(false);
    RunFor(1.2s);
    EXPECT_FALSE(ShownBubbleOf(anchor)) << "a point hidden at once still calls";
}

TEST_F(PlacesTest, AGuestWhoNeverLosesPatienceHoldsTheLevelOpenOnlyAlongsideOthers)
{
    Begin(Fair("SIMPLE_SERVICE | 0 | Granny | Shower\nSIMPLE_SERVICE | 0 | Fisher | Deckchair", true));
    // By now both guests have been called and the timeline is still there. It has to go once
    // Fisher has given up, although Granny is still waiting at her shower, as the last check
    // shows.
    RunFor(2s);
    ASSERT_TRUE(M::LM()->currentTimeline);
    ASSERT_TRUE(RunUntil([] { return !M::LM()->currentTimeline; }, 120s));
    EXPECT_TRUE(Guest("Granny"));
}

} // namespace
} // namespace qs
