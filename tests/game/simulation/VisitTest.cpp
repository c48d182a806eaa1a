/*
 * Follows guests through whole visits: taking a place or queueing for it, ordering, eating, paying
 * and leaving, or giving up on the way. A script row gives a delay, a guest with optional
 * companions, the place and the items, with & between successive orders. Tests start the script
 * with Begin, catch a guest at a step with Await, act through Click or Work, and then check who
 * holds which place. A recurring concern is that a place is released once its group is done with
 * it, because the queue behind it moves up on that release.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/data/BalanceManager.h"
#include "game/level/Timeline.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/operatives/ServicePoint.h"
#include "game/simulation/paths/Node.h"
#include "game/simulation/paths/PathTarget.h"
#include "game/simulation/targets/Chair.h"
#include "game/simulation/targets/OrderTargetTable.h"
#include "tests/game/simulation/FairTest.h"

namespace qs {
namespace {

using Step = Customer::Action;
using testing::HasSubstr;

class VisitTest : public FairTest {
protected:
    static Ref<OrderTargetTable> Table(std::string_view name) { return Get<OrderTargetTable>(name); }
    // The place a guest is bound for, which is set before it gets there; tests that need an
    // arrival also ask ReachedTarget. The guest must exist.
    static std::string PlaceOf(std::string_view guest) { return Guest(guest)->currentTarget->Name(); }

    void RunOutOfPatience(Ref<Customer> guest)
    {
        // Leaves a sliver instead of zero, so that the ordinary drop while waiting carries the
        // guest past zero and the real timeout runs. Within 0.2 seconds that takes a drop speed of
        // at least 0.005 a second, and the guest must be at a step where patience falls.
        guest->SetSatisfaction(0.001f);
        RunFor(0.2s);
    }
};

TEST_F(VisitTest, APairSitsOrdersEatsPaysAndLeavesADirtyTable)
{
    Begin("ORDER | 0 | Granny Hiker | TABLE | Coffee Cake");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    const Ref<Follower> hiker = granny->followers.at(0);
    EXPECT_EQ(Table("Table1")->occupants.size(), 2u);
    EXPECT_EQ(hiker->GetActor()->GetCurrentSkeletonType(), Actor::SkeletonType::Sit);

    Work("Coffee Table1");
    // The pair shares one order. The coffee comes off the list, and because the cake arrives in a
    // second visit the whole does not count as a full order.
    EXPECT_EQ(granny->order->ToString(), "ORDER: Cake");
    Work("Cake Table1");
    EXPECT_EQ(granny->actor->GetCurrentAnimationName(), "drink");
    EXPECT_EQ(hiker->GetActor()->GetCurrentAnimationName(), "eat");
    EXPECT_FALSE(granny->order->IsFullOrder());

    Await("Granny", Step::Checkout);
    EXPECT_EQ(PlaceOf("Granny"), "Line1");
    EXPECT_TRUE(Table("Table1")->isDirty);
    EXPECT_TRUE(Table("Table1")->IsReserved()) << "her companion still sits there";

    Click("Line1");
    ASSERT_TRUE(RunUntil([&] { return granny->paid; }, 5s));
    // A Ref tests false once its object is destroyed, so this waits until both have left the
    // level.
    ASSERT_TRUE(RunUntil([&] { return !granny && !hiker; }, 10s));
    EXPECT_FALSE(Table("Table1")->IsReserved());
    EXPECT_GT(M::GM()->score, 0);
}

TEST_F(VisitTest, PatienceFallsOnlyWhileWaitingAndFreezesOnceTheTableIsScheduled)
{
    Begin("ORDER | 0 | Granny | Table2 | Coffee");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    const float start = M::BM()->SatisfactionTable(), speed = M::BM()->SatisfactionDropSpeed();
    RunFor(4s);
    // Await returns as the order step begins, when satisfaction is still at start, so 4 seconds of
    // waiting take off 4 times the drop speed.
    EXPECT_NEAR(granny->satisfaction, start - 4 * speed, 0.01f);

    const float frozen = granny->satisfaction;
    Click("Table2");
    RunFor(0.3s);
    EXPECT_EQ(granny->satisfaction, frozen);
    // Names nothing to click and just lets the visit already under way finish. Coming empty-handed
    // costs patience even though waiting no longer does.
    Work("");
    EXPECT_LT(granny->satisfaction, frozen) << "she was brought nothing";
    EXPECT_EQ(Get<ServicePoint>("Table2")->interactionType, InteractionType::NoNo);
}

TEST_F(VisitTest, TheQueueMovesUpAndANewcomerEvictsTheDeepest)
{
    Begin(R"(ORDER | 0 | Granny | Table1 | Coffee
             ORDER | 0 | Fisher | Table1 | Coffee
             ORDER | 0 | Student | Table1 | Coffee
             ORDER | 3 | Tourist | Table1 | Coffee)");
    const Ref<Customer> granny = Await("Granny", Step::Think);
    EXPECT_EQ(PlaceOf("Fisher"), "TableQueue1");
    EXPECT_EQ(PlaceOf("Student"), "TableQueue2");

    // The table and both queue places are taken when Tourist comes 3 seconds later, so the guest
    // furthest back is sent away and Tourist gets that place, behind Fisher.
    Await("Student", Step::ForcedLeave);
    EXPECT_EQ(PlaceOf("Tourist"), "TableQueue2");

    RunOutOfPatience(Await("Granny", Step::Order));
    EXPECT_FALSE(granny->order->Success());
    EXPECT_EQ(PlaceOf("Fisher"), "Table1");
    EXPECT_EQ(PlaceOf("Tourist"), "TableQueue1");

    // The step that Granny left behind must not hurry Fisher's along.
    const Ref<Customer> fisher = Await("Fisher", Step::Order);
    RunFor(2s);
    EXPECT_EQ(fisher->CurrentAction(), Step::Order);
}

TEST_F(VisitTest, AWaitingCustomerFacesTheWayItsQueueWorks)
{
    Begin(R"(ORDER | 0 | Granny | Table1 | Coffee
             ORDER | 0 | Fisher | Table1 | Coffee
             ORDER | 0 | Student | Table1 | Coffee)");
    // Turns the first queue place alone; the second keeps its direction and serves as the
    // comparison. Facing west is drawn by mirroring, which shows as a negative x scale.
    Get<PathTarget>("TableQueue1")->workDirection = Node::Dir::W;
    Await("Granny", Step::Think);
    RunFor(1s);
    const auto facesWest = [](std::string_view guest) {
        return Guest(guest)->GetComponent<Actor>()->Object()->LocalScale().x < 0;
    };
    EXPECT_EQ(PlaceOf("Fisher"), "TableQueue1");
    EXPECT_TRUE(facesWest("Fisher"));
    EXPECT_FALSE(facesWest("Student"));
}

TEST_F(VisitTest, AFollowerBeyondTheTablesPlacesSitsOnTheFirstFollowersChair)
{
    Begin("ORDER | 0 | Granny Hiker Student | Table1 | Coffee");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    const Ref<Follower> hiker = granny->followers.at(0), student = granny->followers.at(1);
    const Ref<OrderTargetTable> table = Table("Table1");
    // Occupants are counted by person, not by chair: Hiker's chair is number 1, and Student sits
    // on the same spot.
    EXPECT_EQ(table->occupants.size(), 3u);
    EXPECT_EQ(Vec2(student->Object()->Position()), table->chairs.at(1)->Object()->Position2D());
    EXPECT_EQ(student->GetActor()->GetCurrentSkeletonType(), Actor::SkeletonType::Sit);

    // Getting up stops at the first follower that holds no place, and a walker between two nodes still stands up.
    hiker->orderTarget = nullptr;
    OrderTarget::FollowersRelease(granny->followers);
    EXPECT_EQ(student->orderTarget, table);
    EXPECT_EQ(table->occupants.size(), 3u);

    student->SetNodes(Get<Node>("C"), Get<Node>("D"));
    table->StandUp(student);
    EXPECT_EQ(student->GetActor()->GetCurrentAnimationName(), "ambient");
    EXPECT_EQ(student->GetActor()->GetCurrentSkeletonType(), Actor::SkeletonType::Default);
}

TEST_F(VisitTest, AGroupWhoseCompanionWasDespawnedStillGetsUpAndCallsTheQueue)
{
    // Hiker is a figure of the script, so a despawn row can take him out of the level in the middle of the visit.
    Begin(R"(SPAWN | | Hiker | Entrance
             ORDER | 0 | Granny Hiker Student | Table1 | Coffee
             ORDER | 0 | Fisher | Table1 | Coffee)");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    const Ref<Follower> student = granny->followers.at(1);
    ASSERT_EQ(granny->followers.at(0)->Name(), "Hiker");
    EXPECT_EQ(PlaceOf("Fisher"), "TableQueue1");

    DespawnFigure(M::LM()->SpawnedActor("Hiker"));
    RunFor(0.1s);
    // The list keeps an empty entry for Hiker, so Student stays at index 1. Releasing has to step
    // over an empty entry, unlike a living follower that holds no place, at which it stops in an
    // earlier test.
    ASSERT_FALSE(granny->followers.at(0));
    RunOutOfPatience(granny);
    EXPECT_FALSE(student->orderTarget) << "the one behind him got up too";
    Await("Fisher", Step::Order);
    EXPECT_EQ(PlaceOf("Fisher"), "Table1");
}

TEST_F(VisitTest, AGroupCalledToAPlaceForOneThinksWithoutWaitingForTheOthers)
{
    Begin("ORDER | 0 | Fisher | Table1 | Coffee\nORDER | 0 | Granny Hiker | Table1 | Coffee");
    const Ref<Customer> fisher = Await("Fisher", Step::Order);
    ASSERT_TRUE(RunUntil([] { return Guest("Granny") && Guest("Granny")->ReachedTarget(); }));
    EXPECT_EQ(PlaceOf("Granny"), "TableQueue1");

    // Without its FollowerTarget the table has room for the leader alone, so Granny would never
    // get to order if she still waited for Hiker to sit down.
    Destroy(Get<FollowerTarget>("Table1"));
    RunOutOfPatience(fisher);
    Await("Granny", Step::Order);
    EXPECT_EQ(PlaceOf("Granny"), "Table1");
    EXPECT_EQ(Table("Table1")->occupants.size(), 1u) << "her companion waits in the queue";
}

TEST_F(VisitTest, ATableIsFreedWhenItsGroupMovesOnToItsNextOrder)
{
    // Places and orders pair up by position: Coffee at Table1, then Cake at Counter, where the
    // option in brackets applies.
    Begin("ORDER | 0 | Granny Hiker | Table1&Counter(obt=Fill) | Coffee & Cake");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    Work("Coffee Table1");
    Await("Granny", Step::Consume);
    const float before = granny->satisfaction;
    Await("Granny", Step::Order);
    EXPECT_EQ(PlaceOf("Granny"), "Counter");
    EXPECT_FALSE(Table("Table1")->IsReserved());

    RunFor(3s);
    Work("Cake Counter");
    EXPECT_EQ(granny->satisfaction, before) << "a fill order only borrows it";
    EXPECT_THAT(granny->visitedTargetsTypes,
                testing::ElementsAre(OrderTarget::Type::Table, OrderTarget::Type::Default));
}

TEST_F(VisitTest, ATableIsFreedWhenItsGuestGivesUpInTheRegistersQueue)
{
    // Two guests who go straight to the register take its lines, which leaves Granny the pay
    // queue. Hiker still holds Table1 meanwhile, so her timeout has to release two places.
    Begin(R"(ORDER | 0 | Fisher | CASH | Cake
             ORDER | 0 | Student | CASH | Cake
             ORDER | 0 | Granny Hiker | Table1 | Coffee)");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    Work("Coffee Table1");
    ASSERT_TRUE(RunUntil([&] { return PlaceOf("Granny") == "PayQueue" && granny->ReachedTarget(); }));

    RunOutOfPatience(granny);
    EXPECT_FALSE(Table("Table1")->IsReserved());
    EXPECT_FALSE(Get<QueueTarget>("PayQueue")->IsReserved());
}

TEST_F(VisitTest, ACustomerWhoGivesUpWaitingToPayIsReportedOnceItsLineIsFree)
{
    Begin("ORDER | 0 | Granny | Table2 | Coffee");
    Await("Granny", Step::Order);
    Work("Coffee Table2");
    const Ref<Customer> granny = Await("Granny", Step::Checkout);
    const Ref<OrderTarget> line = granny->orderTarget;
    int reports = 0;
    // The event must come last, after the line is freed and the guest is off the list, so that a
    // listener already finds the place open. The count makes sure that the checks inside the
    // handler really ran, and just once.
    M::EM()->CustomerTimeout.Add([&](Ref<OrderTarget> place, Ref<Customer> guest) {
        ++reports;
        EXPECT_EQ(place, line);
        EXPECT_FALSE(place->IsReserved());
        EXPECT_FALSE(Contains(M::OM()->customers, guest));
    });
    RunOutOfPatience(granny);
    EXPECT_EQ(reports, 1);
}

TEST_F(VisitTest, ARenewingGroupIsSeatedOnceAndOneInTheQueueJustLeaves)
{
    Begin(R"(ORDER | 0 | Granny Hiker | Table1(rnw=1) | Coffee
             ORDER | 0 | Fisher | Table1(rnw) | Coffee)");
    const Ref<Customer> granny = Await("Granny", Step::Order), fisher = Guest("Fisher");
    // Fisher gives up first, while Granny still holds the table: the option that starts a seated
    // group's order afresh does not keep a guest in the queue.
    RunOutOfPatience(fisher);
    EXPECT_TRUE(RunUntil([&] { return !fisher; }, 10s));

    RunOutOfPatience(granny);
    Await("Granny", Step::Order);
    EXPECT_NEAR(granny->satisfaction, 5, 0.01f);
    EXPECT_EQ(Table("Table1")->occupants.size(), 2u);

    Work("Coffee Table1");
    Await("Granny", Step::Checkout);
    Work("Register");
    EXPECT_TRUE(RunUntil([&] { return !granny; }, 10s));
    EXPECT_FALSE(Table("Table1")->IsReserved());
}

TEST_F(VisitTest, ACustomerIsNotEvictedToMakeRoomForItsOwnNextOrder)
{
    Begin("ORDER | 0 | Granny | Counter | Coffee & Cake");
    const Ref<Customer> granny = Await("Granny", Step::Order);
    Work("Coffee Counter");
    // Both orders use the one place named, so the guest standing in the way is Granny herself.
    Await("Granny", Step::Order);
    EXPECT_EQ(granny->order->ToString(), "ORDER: Cake");
}

TEST_F(VisitTest, AGroupLargerThanItsTableStillOrders)
{
    Begin("ORDER | 0 | Granny Hiker Student Fisher | Table1 | Coffee");
    RunOutOfPatience(Await("Granny", Step::Order));
    EXPECT_FALSE(Table("Table1")->IsReserved());
    EXPECT_TRUE(RunUntil([] { return FindAll<Follower>().empty(); }, 10s));
}

TEST_F(VisitTest, ACustomerWithNowhereToGoDoesNotHoldTheLevelOpen)
{
    // The rows fail in different ways: Nowhere is no place in the scene, while Hut is one but is
    // dirty when Fisher's turn comes. None may leave behind a guest that the level's end waits
    // for.
    Begin(Fair("ORDERTABLE\nORDER | 0 | Nobody | TABLE\nORDER | 0 | Granny | Nowhere\nORDER | 1 | Fisher | Hut | Cake",
               true));
    Get<OrderTarget>("Hut")->SetDirty(true);
    EXPECT_TRUE(RunUntil([] { return !M::GM()->IsActive(); }, 5s));
    EXPECT_THAT(TakeWarnings(), HasSubstr("Nowhere"));
}

TEST_F(VisitTest, WithoutARegisterCustomersPayInPlace)
{
    TestLevel level = Fair("ORDER | 0 | Granny | Table2 | Waffle");
    level.orderTargets = "Register |";
    Begin(level);
    ASSERT_FALSE(Find<CheckoutRegister>());
    const Ref<Customer> granny = Await("Granny", Step::Order);
    // Emptying the list completes the order without a delivery. With no register to walk to, the
    // click on her own table then takes the payment.
    granny->order->items.clear();

    Await("Granny", Step::Checkout);
    Work("Table2");
    EXPECT_TRUE(granny->paid);
    EXPECT_GT(M::GM()->score, 0);
}

TEST_F(VisitTest, TheBestTableIsFreeCleanAndUnlocked)
{
    // Granny is ahead of Fisher although her row has the larger number, because a delay counts
    // from the row before it. She gets Table2, as Table1 is locked, and Fisher finds no table
    // free.
    TestLevel level = Fair("ORDER | 1 | Granny | TABLE | Coffee\nORDER | 0 | Fisher | TABLE | Coffee");
    level.orderTargets = "Table1 | L";
    Begin(level);
    Await("Granny", Step::Think);
    EXPECT_EQ(PlaceOf("Granny"), "Table2");
    EXPECT_EQ(PlaceOf("Fisher"), "TableQueue1");
}

TEST_F(VisitTest, ADirtyTableCallsItsQueueOnceCleanedWithTheRightThing)
{
    Begin("ORDER | 1 | Granny | Table2 | Coffee");
    Table("Table2")->SetDirty(true);
    RunFor(3s);
    // Without the cloth the visit cleans nothing and Granny stays queued. Cleaning uses the cloth
    // up, as the empty tray shows further down.
    Work("Table2");
    EXPECT_EQ(PlaceOf("Granny"), "TableQueue1");

    Work("Cloth Table2");
    EXPECT_EQ(Tray(), "");
    EXPECT_EQ(PlaceOf("Granny"), "Table2");
}

TEST_F(VisitTest, OnlyTheOperativeAtATableCleansItOrShakesItsHead)
{
    // Table1 is cleaned by Jonas, and otherwise served by Maren, who reaches it in a second.
    Set("BalanceConfig.cleaningTime=3");
    Begin();
    const Ref<OrderTargetTable> table = Table("Table1");
    table->SetDirty(true);
    Click("Table1");
    Click("Table1");
    ASSERT_TRUE(RunUntil([&] { return table->isBeingCleaned; }, 10s));
    // Added once cleaning has begun, so that Maren's one second of walking ends within the 3
    // seconds Jonas needs.
    Maren()->AddTarget(Get<ServicePoint>("Table1"));

    bool marenCleaned = false, marenRefused = false, jonasRefused = false;
    const auto animation = [](Ref<Operative> operative) { return operative->GetActor()->GetCurrentAnimationName(); };
    // Watched in every frame of the whole span, whatever it shows.
    std::ignore = RunUntil(
        [&] {
            marenCleaned |= animation(Maren()) == "clean";
            marenRefused |= animation(Maren()) == "no";
            jonasRefused |= animation(Jonas()) == "no";
            // Returning false keeps RunUntil going for the full 8 seconds, and |= holds on to an
            // animation seen in even a single frame.
            return false;
        },
        8s);
    EXPECT_FALSE(table->isDirty);
    EXPECT_FALSE(marenCleaned) << "she came while Jonas was cleaning";
    EXPECT_TRUE(jonasRefused) << "his second visit found the table clean";
    EXPECT_FALSE(marenRefused);
}

TEST_F(VisitTest, TheNextGuestAtTheCounterIsServedWhileTheLastOneWaitsToPay)
{
    Begin("ORDER | 0 | Granny | Counter | Coffee\nORDER | 6 | Fisher | Counter | Cake");
    Await("Granny", Step::Order);
    Work("Coffee Counter");
    const Ref<Customer> granny = Await("Granny", Step::Checkout);
    Await("Fisher", Step::Order);
    // Makes sure the situation still stands: had Granny paid already, the check below would prove
    // nothing.
    ASSERT_EQ(granny->CurrentAction(), Step::Checkout);
    const Ref<ServicePoint> counter = Get<ServicePoint>("Counter");
    EXPECT_EQ(counter->GetTarget(), counter);
}

TEST_F(VisitTest, AFactorySendsCustomersUntilItsLimit)
{
    Begin("ORDER | 0 | Granny | CASH(fac=1) | Coffee");
    const Ref<Customer> first = Await("Granny", Step::Order);
    RunOutOfPatience(first);
    ASSERT_TRUE(RunUntil([&] { return !first; }));

    Await("Granny", Step::Order);
    Work("Coffee Line1 Register");
    // One replacement has followed the first Granny, which uses up fac=1; half a minute without
    // another shows that the limit holds.
    RunFor(30s);
    EXPECT_FALSE(Guest("Granny"));
}

TEST_F(VisitTest, ASkippedFactorySendsNobodyIntoTheOutro)
{
    TestLevel level = Fair("ORDER | 0 | Granny Hiker | TABLE(fac) | Coffee");
    level.stars = {0, 1, 2};
    // The ENDLEVEL at 600 seconds keeps the outro running well beyond the 20 seconds watched
    // below.
    level.outro = "#event | #delay\nENDLEVEL | 600";
    Begin(level);
    Await("Granny", Step::Order);

    M::LM()->SkipCurrentTimeline(true, true);
    RunFrames(2);
    EXPECT_FALSE(RunUntil([] { return Find<Customer>() || Find<Follower>(); }, 20s));
    EXPECT_EQ(M::LM()->currentTimeline->type, TimelineType::Outro);
}

TEST_F(VisitTest, AStoryCustomerStaysForItsNextOrderAndGivesUpItsOldPlace)
{
    Begin(Fair(R"(SPAWN | 0 | Berit | Entrance
                  INIT_SC | 0 | Berit | Entrance
                  ORDER | 0 | Berit | Table1 | Coffee
                  ORDER | 15 | Berit | Table2 | Cake)",
               true));
    const Ref<Customer> berit = Await("Berit", Step::Order);
    RunOutOfPatience(berit);
    // Giving up does not send Berit away: she is back at 5 and keeps Table1 until her second
    // order, 15 seconds after the first, moves her to Table2.
    EXPECT_EQ(Table("Table1")->customer, berit);
    EXPECT_EQ(berit->satisfaction, 5);

    Await("Berit", Step::Order);
    EXPECT_FALSE(Table("Table1")->IsReserved());
    RunFor(2s);
    EXPECT_TRUE(M::GM()->IsActive()) << "her second order holds the level open";
    Work("Cake Table2");
    EXPECT_TRUE(RunUntil([] { return !M::GM()->IsActive(); }, 10s));
    EXPECT_TRUE(berit);
}

} // namespace
} // namespace qs
