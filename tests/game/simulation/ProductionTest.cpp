/*
 * Follows items from their station to the tray: through piles that run out and refill, cookers
 * that step through their states, and operatives that work off a schedule. Clicks made in a row
 * without running the game only fill that schedule, which is how the tests see items that are
 * expected but not yet carried. Work then lets the operatives finish, after which tray, stock and
 * cooker state can be compared with fixed values. Some tests set fields or add targets directly,
 * to reach a state that clicks alone would not give.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/paths/Node.h"
#include "game/simulation/production/Inventory.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/Stocker.h"
#include "game/ui/effects/FlyingObject.h"
#include "tests/game/simulation/FairTest.h"

namespace qs {
namespace {

using testing::ElementsAre;

class ProductionTest : public FairTest {
protected:
    static int Stock(std::string_view pile) { return Get<Stocker>(pile)->Count(); }
    static CookerState StateOf(std::string_view cooker) { return Get<ItemCooker>(cooker)->currentSate; }

    // A failed assertion leaves just this helper, so the test that called it still runs its
    // remaining checks.
    void AwaitState(std::string_view cooker, CookerState state)
    {
        ASSERT_TRUE(RunUntil([&] { return StateOf(cooker) == state; }, 20s));
    }
};

TEST_F(ProductionTest, ScheduledItemsShowAsGhostsAndCompoundsShareOne)
{
    Begin();
    // No time passes between these clicks, so the tray is still empty and shows what is to come.
    // Cream and coffee make one dish and share the second place, which leaves the third without an
    // item.
    for (const char* station : {"Cake", "Cream", "Coffee"}) Click(station);
    bool isGhost = false;
    EXPECT_EQ(Maren()->GetGhostItem(0, isGhost)->Name(), "Cake");
    EXPECT_EQ(Maren()->GetGhostItem(1, isGhost)->Name(), "CoffeeCream");
    EXPECT_TRUE(isGhost);
    EXPECT_FALSE(Maren()->GetGhostItem(2, isGhost));
    EXPECT_TRUE(Get<OperativeTarget>("Coffee")->IsBlinking());

    Work("");
    EXPECT_EQ(Tray(), "Cake CoffeeCream");
    EXPECT_FALSE(Maren()->GetLastGhost());
    // A default colour is the picture's plain state, so the blinking has left no tint behind.
    EXPECT_EQ(Get<SpriteRenderer>("Coffee")->GetColor(), Color());

    // Any other station makes her drop a half-made dish.
    Work("Cream Cake Coffee");
    // The cream is dropped on the way to the cake, so the last coffee finds nothing to join and
    // stays a plain coffee.
    EXPECT_EQ(Tray(), "Cake CoffeeCream Cake Coffee");
}

TEST_F(ProductionTest, AStationThatBlinksForLongKeepsToItsOwnColours)
{
    Begin();
    // A pile is drawn by the pictures of its stock, below its item.
    const std::vector<Ref<OperativeTarget>> stations{Get<OperativeTarget>("Coffee"), Get<OperativeTarget>("Cake")};
    const std::vector<Ref<SpriteRenderer>> pictures{
        Get<SpriteRenderer>("Coffee"), stations[1]->Object()->FindChild("Stock")->GetComponent<SpriteRenderer>()};
    for (const Ref<OperativeTarget>& station : stations) station->StartBlinking();
    // With round brackets these are two entries of 1 and two of 0, the starting values for a
    // running minimum and maximum.
    std::vector<float> darkest(2, 1), brightest(2, 0);
    // Watched in every frame of the whole span, whatever it shows.
    std::ignore = RunUntil(
        [&] {
            for (size_t i = 0; i < pictures.size(); ++i) {
                darkest[i] = std::min(darkest[i], pictures[i]->GetColor().r);
                brightest[i] = std::max(brightest[i], pictures[i]->GetColor().r);
            }
            return false;
        },
        4s);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Shows that the station did blink; a picture that kept its colour throughout would pass
        // the next check as well.
        EXPECT_LT(darkest[i], 0.7f) << stations[i]->Name();
        EXPECT_LE(brightest[i], 1.0f) << "each half second of blinking would leave it a little lighter";
        stations[i]->StopBlinking();
    }
    RunFrames(2);
    for (const Ref<SpriteRenderer>& picture : pictures) EXPECT_EQ(picture->GetColor(), Color());
}

TEST_F(ProductionTest, AnIconInTheAirGoesWithTheLastExpectedItemUntilItLands)
{
    Begin();
    Click("Coffee");
    Click("Coffee");
    bool flying = false;
    ASSERT_TRUE(RunUntil([] { return Maren()->InventoryCount() == 1; }, 10s));
    // The call also reports through its second argument whether the icon for that place is still
    // in the air.
    Maren()->GetGhostItem(0, flying);
    EXPECT_FALSE(flying) << "the icon of the first went to the coffee still expected";

    ASSERT_TRUE(RunUntil([] { return Maren()->InventoryCount() == 2; }, 10s));
    Maren()->GetGhostItem(1, flying);
    EXPECT_TRUE(flying);
    // Asks for the item as well as the cleared flag, so an emptied place would not count as a
    // landing.
    EXPECT_TRUE(RunUntil([&] { return Maren()->GetGhostItem(1, flying) && !flying; }, 3s));
}

TEST_F(ProductionTest, APileSetUpWithTooManyStartsFullWithoutAWarning)
{
    // Set before Begin, so that the piles are built with it. Nine is cut to the five that the pile
    // holds, and a second Init must not add to them.
    Set("Stocker.initialCount=9");
    Begin();
    EXPECT_EQ(Stock("Bun"), 5);
    Get<Stocker>("Bun")->Init();
    EXPECT_EQ(Stock("Bun"), 5);
}

TEST_F(ProductionTest, AShelfOfIngredientSlotsLoadsAndFillsItself)
{
    // Starts a level with a scene of its own and without Begin, which would wait for Jonas, who
    // does not work here.
    StartLevel(TestLevel{.scene = "[{name: Shelf, components: [Inventory: {size: 2}, FlyingItem, CameraMovement, "
                                  "IngredientSlot: {counter: 1, useCounter: true, targetSlot: ., capacity: 3}]}]",
                         .gameplay = "#event | #delay\nENDLEVEL | 600"});
    RunFrames(2);
    const Ref<Inventory> shelf = Get<Inventory>("Shelf");
    shelf->Init();
    ASSERT_EQ(shelf->slots.size(), 2u);
    // A size of 2 has to give two separate slots, not the same one twice.
    EXPECT_NE(shelf->slots[0], shelf->slots[1]);
    // Reading the 3 through targetSlot shows that "." was resolved to the shelf's own slot.
    EXPECT_EQ(shelf->GetComponent<IngredientSlot>()->targetSlot->capacity, 3);
}

TEST_F(ProductionTest, PilesRunOutAndAreRestocked)
{
    Begin();
    Work("Cake Cake Cake");
    // The pile starts with two cakes, so the third visit brings nothing.
    EXPECT_EQ(Tray(), "Cake Cake");
    // The pile's picture is named after its count: 0 when empty, 5 when full.
    EXPECT_TRUE(FindObject("Cake/Stock/0"));

    Work("Bakery Bakery Bakery Bakery");
    RunFor(2s);
    EXPECT_EQ(Stock("Cake"), 5);
    EXPECT_TRUE(FindObject("Cake/Stock/5"));
    EXPECT_EQ(Jonas()->Current()->Name(), "F") << "he goes home";

    Work("Bun");
    EXPECT_EQ(Stock("Bun"), 4);
    // Nobody goes to the bakery for this one: the pile of buns gets back from 4 to 5 by itself.
    RunFor(2.1s);
    EXPECT_EQ(Stock("Bun"), 5);
}

TEST_F(ProductionTest, ASparePileRefillsOnlyWhileItsItemIsStillNeeded)
{
    Begin();
    LoadScene(R"(
- name: SpareOar
  template: Stations/Pile
  components: [Stocker: {autoRestockType: WhenEmptyAndNotInTray}]
- name: LoveLetter
  template: Stations/Pile
  components: [Stocker: {autoRestockType: WhenEmptyAndNotInTrayAndNeverDelivered}]
)");
    // Used three times, once for each case. Init and the counter of 0 bring both piles back to the
    // same start, so that no case depends on the one before.
    const auto stockAfterRunningOut = [&] {
        for (const char* pile : {"SpareOar", "LoveLetter"}) {
            Get<Stocker>(pile)->Init();
            Get<Stocker>(pile)->SetCounter(0);
        }
        // The first case shows that this is long enough for a refill, so a 0 in the later ones
        // means that the pile holds back, not that it is late.
        RunFor(16s);
        return std::vector{Stock("SpareOar"), Stock("LoveLetter")};
    };
    const std::vector items{Get<Item>("SpareOar"), Get<Item>("LoveLetter")};
    EXPECT_THAT(stockAfterRunningOut(), ElementsAre(1, 1));

    for (const Ref<Item>& item : items) Maren()->AddInventoryItem(item);
    EXPECT_THAT(stockAfterRunningOut(), ElementsAre(0, 0));

    // Both items must leave the tray first, or they would keep both piles empty whatever was
    // delivered.
    for (const Ref<Item>& item : items) Maren()->RemoveInventoryItem(item);
    M::OM()->deliveredItems = items;
    EXPECT_THAT(stockAfterRunningOut(), ElementsAre(1, 0));
}

TEST_F(ProductionTest, AFullTrayRefusesMoreButTakesAReplacement)
{
    Begin();
    int refusals = 0;
    M::EM()->InventoryFull.Add([&] { ++refusals; });
    // The tray holds four, so the second cake is refused. It stays on the pile, whose count goes
    // from 2 to 1 and not to 0.
    Work("Cake Coffee Coffee Coffee Cake");
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(Stock("Cake"), 1);

    Work("IcedCake");
    // The iced cake gets in by taking the place of the plain one, and it stands last because it
    // came last.
    EXPECT_EQ(Tray(), "Coffee Coffee Coffee IcedCake");
    EXPECT_EQ(Stock("IcedCake"), 4);
}

TEST_F(ProductionTest, AForgottenCookerBurnsAndEmptiesItself)
{
    Begin();
    std::vector<CookerState> states;
    M::EM()->CookerChangeState.Add(
        [&](Ref<ItemCooker>, CookerState state, const CookerRecipe*) { states.push_back(state); });
    Work("Iron");
    RunFor(2.5s);
    EXPECT_NEAR(FindObject("Iron/Dial/Hand")->LocalAngle(), 300, 2);

    AwaitState("Iron", CookerState::Burned);
    Work("Iron");
    // A burnt cooker gives nothing to the one who visits it.
    EXPECT_EQ(Tray(), "");
    AwaitState("Iron", CookerState::Idle);
    // The list comes from the events, so a state that was skipped or entered twice would show
    // here.
    EXPECT_THAT(states, ElementsAre(CookerState::Cooking, CookerState::Done, CookerState::Burned, CookerState::Idle));
}

TEST_F(ProductionTest, AResultWaitsForRoomOnTheTray)
{
    Begin();
    // The iron is set going first, and then four coffees fill the tray, which leaves no room for
    // the waffle.
    Work("Iron Coffee Coffee Coffee Coffee");
    AwaitState("Iron", CookerState::Done);
    Work("Iron");
    RunFor(15s);
    // After fifteen more seconds the waffle is neither lost nor burnt.
    EXPECT_EQ(StateOf("Iron"), CookerState::Done);

    Maren()->RemoveInventoryItem(Get<Item>("Coffee"));
    Work("Iron");
    EXPECT_EQ(Tray(), "Coffee Coffee Coffee Waffle");
    EXPECT_EQ(StateOf("Iron"), CookerState::Idle);
}

TEST_F(ProductionTest, OnlyAHoldingCookerHoldsAndThenWorkGoesOn)
{
    Begin();
    for (const char* station : {"Iron", "Kettle", "Cake"}) Click(station);
    AwaitState("Kettle", CookerState::Cooking);
    // The iron let her go on to the kettle, but the kettle keeps her until it is done, so the
    // cake, third in line, is still not fetched.
    RunFor(1.8s);
    EXPECT_EQ(Tray(), "");
    EXPECT_TRUE(Maren()->targetLock);
    Work("");
    EXPECT_EQ(Tray(), "Cake");
}

TEST_F(ProductionTest, ACookerTakesTheDishInHand)
{
    Begin();
    Maren()->SetVirtualItem(Get<Item>("Bell"));
    Work("Oven");
    EXPECT_EQ(StateOf("Oven"), CookerState::Cooking);
    // The oven has used up what she held in her hand, which is kept apart from the tray.
    EXPECT_FALSE(Maren()->virtualItem);
}

TEST_F(ProductionTest, ACookerStartedFromAfarCallsItsOperativeAndServesByAir)
{
    Begin("ORDER | 0 | Granny | Counter | Pie");
    const Ref<Customer> granny = Await("Granny", Customer::Action::Order);
    Work("Bell");
    EXPECT_EQ(StateOf("Oven"), CookerState::Cooking);
    // Nobody clicks on the oven or on Granny after the bell, so the pie has to be taken out and
    // served without input, and the empty tray shows that it did not stay there.
    EXPECT_TRUE(RunUntil([&] { return granny->order->Success(); }, 8s));
    EXPECT_EQ(Tray(), "");
}

TEST_F(ProductionTest, ADishInTheAirForAGuestWhoGivesUpServesNobody)
{
    Begin("ORDER | 0 | Granny | Counter | Pie");
    const Ref<Customer> granny = Await("Granny", Customer::Action::Order);
    int services = 0;
    M::EM()->OrderService.Add([&](Ref<Operative>, Ref<Order>, const std::vector<Ref<Item>>&) { ++services; });
    Work("Bell");
    ASSERT_TRUE(RunUntil([] { return !FindAll<FlyingObject>().empty(); }, 8s));
    // Just above zero, so that she runs out of patience by herself within moments, while the pie
    // is still flying.
    granny->SetSatisfaction(0.001f);
    ASSERT_TRUE(RunUntil([] { return FindAll<FlyingObject>().empty(); }, 4s));
    RunFor(0.2s);
    EXPECT_EQ(services, 0) << "the pie landed on a guest on her way out";
    // The order may already be gone along with her visit, hence the test for it first.
    EXPECT_FALSE(granny->order && granny->order->Success());
}

TEST_F(ProductionTest, AnOvenDoneAfterTheDayIsOverCallsNobodyBack)
{
    TestLevel level = Fair("ENDLEVEL | 1", true);
    // The outro gives the oven eight seconds in which the game still runs although the day is
    // over.
    level.outro = "#event | #delay | #duration | #actor | #place | #arg\nENDLEVEL | 8";
    Begin(level);
    M::GM()->score = 1000;
    Work("Bell");
    ASSERT_TRUE(RunUntil([] { return !M::GM()->IsActive(); }, 5s));
    // The oven must still be cooking when the day ends, or the checks below would say nothing
    // about this case.
    ASSERT_EQ(StateOf("Oven"), CookerState::Cooking);
    AwaitState("Oven", CookerState::Done);
    RunFor(1s);
    EXPECT_FALSE(Maren()->IsBusy());
    EXPECT_FALSE(Maren()->HasTargetInSchedule(Get<OperativeTarget>("Oven")));
}

TEST_F(ProductionTest, AStationCanLeadOnToAnotherAndUnlockAThird)
{
    Begin();
    const Ref<OperativeTarget> coffee = Get<OperativeTarget>("Coffee"), cloth = Get<OperativeTarget>("Cloth");
    cloth->Object()->SetActive(false);
    coffee->postInteractionTarget = Get<OperativeTarget>("Cake");
    coffee->targetToUnlock = cloth;
    coffee->disappearAfterInteraction = true;

    // Two clicks bring three items, as the coffee station sends her on to the cake before the bun.
    // The visit to it also brings out the cloth and hides the coffee.
    Work("Coffee Bun");
    EXPECT_EQ(Tray(), "Coffee Cake Bun");
    EXPECT_TRUE(cloth->Object()->IsActiveSelf());
    EXPECT_FALSE(Get<SpriteRenderer>("Coffee")->IsEnabled());
}

TEST_F(ProductionTest, AnOperativeThatFindsAStationTakenGoesOn)
{
    Begin();
    Work("");
    // Given to Jonas directly, because a click on the cake would send Maren.
    Jonas()->AddTarget(Get<OperativeTarget>("Cake"));
    ASSERT_TRUE(RunUntil([] { return Get<OperativeTarget>("Cake")->IsWorking(); }));
    Work("Cake Coffee");
    // There is one cake, not two: she passes by the station he is working at, and his cake lands
    // on the tray she carries.
    EXPECT_EQ(Tray(), "Cake Coffee") << "what he takes is hers";
}

TEST_F(ProductionTest, AnAssistantWithNoWayHomeIdlesInPlace)
{
    Begin("INIT_PC | 0 | Amara");
    int idles = 0;
    // The second before listening lets her arrive, so that idling on arrival is not counted.
    RunFor(1s);
    M::EM()->OperativeIdle.Add([&](Ref<Operative> operative) { idles += operative->role == Operative::Role::Helper2; });
    RunFor(1s);
    EXPECT_FALSE(M::LM()->operatives[2]->IsBusy());
    EXPECT_EQ(idles, 0);
}

TEST_F(ProductionTest, AnAssistantFidgetsOnlyOnceHeIsHome)
{
    TestLevel level = Fair("");
    level.modifiers = "idleMinTime | -5.9\nidleMaxTime | -11.8\ngameplaySpeed@Jonas | -3";
    Begin(level);
    const Ref<Operative> jonas = Jonas();
    const Ref<Node> far = Get<Node>("A");
    jonas->Object()->SetPosition(far->Object()->Position());
    // Position and nodes are set together, so that his way home starts from where he is seen to
    // stand.
    jonas->SetNodes(far, far);
    jonas->Idle();

    const auto fidgeting = [&] { return jonas->GetActor()->GetCurrentAnimationName() == "idle"; };
    // The wait ends at the first fidget or when he stops being busy, and the second fidgeting()
    // tells which it was. The node check that follows makes sure that he did get home.
    EXPECT_FALSE(RunUntil([&] { return fidgeting() || !jonas->IsBusy(); }, 30s) && fidgeting()) << "not on the way";
    EXPECT_EQ(jonas->Current()->Name(), "F");
    EXPECT_TRUE(RunUntil(fidgeting, 2s)) << "at home";
}

} // namespace
} // namespace qs
