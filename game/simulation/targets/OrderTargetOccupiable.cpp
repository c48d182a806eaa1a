/*
 * Seats a customer and its followers on chairs and holds the target until the last of them is up.
 * Customers come in through Occupy and followers through FollowerInteract; both end in Admit,
 * which records the walker in occupants before seating it. That list then decides when Think may
 * start and whether the target is reserved, while occupiedChairs only decides which dishes are
 * lit.
 */
#include "game/simulation/targets/OrderTargetOccupiable.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/customers/StoryCustomer.h"
#include "game/simulation/targets/Chair.h"
#include "game/simulation/targets/OrderTargetTable.h"

namespace qs {
namespace {

const Registration<OrderTargetOccupiable, OrderTarget> registration("OrderTargetOccupiable");
const Registration<OrderTargetTable, OrderTargetOccupiable> tableRegistration("OrderTargetTable");

constexpr float sitterDepth = 0.005f;
constexpr float depthPerPairOfChairs = 0.001f;

} // namespace

void OrderTargetOccupiable::Describe(Schema<OrderTargetOccupiable>& schema)
{
    schema.Field("chairs", &OrderTargetOccupiable::chairs);
}

void OrderTargetOccupiable::Init()
{
    OrderTarget::Init();
    occupants.clear();
    occupiedChairs.clear();
    DisplayConsumeEffects(false);
}

bool OrderTargetOccupiable::IsReserved() const
{
    // Empty references left in the list do not count as occupants.
    return customer || std::ranges::any_of(occupants, [](Ref<PathWalker> occupant) { return bool(occupant); });
}

void OrderTargetOccupiable::FollowerInteract(Ref<Follower> follower, Ref<FollowerTarget> followerTarget)
{
    follower->orderTarget = this;
    // Chair 0 is the customer's, so the follower target at index 2 leads to chair 3. A missing or
    // unknown target falls back to chair 1.
    const int placeIndex = followerTarget ? IndexOf(GetFollowerTargets(), followerTarget) : -1;
    Admit(placeIndex >= 0 ? placeIndex + 1 : 1, follower);
}

Routine OrderTargetOccupiable::Occupy(Ref<Customer> guest)
{
    Admit(0, guest);
    guest->PerformNextAction();
    co_return;
}

// A walker counts as an occupant even without a chair, so Think does not wait for it any longer.
// Admitting it twice adds it once.
void OrderTargetOccupiable::Admit(int chairIndex, Ref<PathWalker> walker)
{
    if (!Contains(occupants, walker)) occupants.push_back(walker);
    if (chairIndex < Count(chairs)) SitDown(chairIndex, walker);
    else walker->Idle();
}

void OrderTargetOccupiable::SitDown(int chairIndex, Ref<PathWalker> walker)
{
    const Ref<Chair> chair = chairs[chairIndex];
    // Integer division gives both chairs of a pair the same depth. With four chairs, chairs 0 and
    // 1 get 2 and lie 0.007 below the target's z; chairs 2 and 3 get 1 and lie 0.006 below.
    const int pairsBehind = Count(chairs) / 2 - chairIndex / 2;
    const float z = Object()->Position().z - sitterDepth - static_cast<float>(pairsBehind) * depthPerPairOfChairs;
    walker->Object()->SetPosition(Vec3(chair->Object()->Position2D(), z));

    if (Ref<Actor> actor = walker->GetActor()) {
        actor->EnableSitLegs(chair->Object()->Position());
        actor->PlayAnimation(Actor::SkeletonType::Sit, "ambient", true, chair->MirrorsSitter());
    }
    if (!Contains(occupiedChairs, chair)) occupiedChairs.push_back(chair);
}

Routine OrderTargetOccupiable::Think(Ref<Customer> guest)
{
    while (!chairs.empty() && IsExpectingFollowers(*guest)) co_await NextFrame();
    co_await ThinkItOver(guest);
}

// Of three followers, one admitted, one without a target and one still walking, only the last
// keeps the group waiting.
bool OrderTargetOccupiable::IsExpectingFollowers(const Customer& guest) const
{
    // A follower that stayed behind, or found no way here, is not waited for: counting seats instead would keep the
    // group thinking for ever when a place for one calls a group forward.
    return std::ranges::any_of(guest.followers, [this](Ref<Follower> follower) {
        return follower && follower->Target() && !Contains(occupants, follower);
    });
}

Routine OrderTargetOccupiable::Consume(Ref<Customer> guest)
{
    DisplayConsumeEffects(true);
    guest->HideBubble();
    guest->GroupConsume(consumeAnimation);
    co_await Seconds(EatTime(guest));

    DisplayConsumeEffects(false);
    if (cleanable) SetDirty(true);
    guest->PerformNextAction();
}

float OrderTargetOccupiable::EatTime(Ref<Customer> guest) const
{
    return M::BM()->GetValue(guest.As<StoryCustomer>() ? "storyCustomerTableEatTime" : "tableEatTime", Object());
}

void OrderTargetOccupiable::OnVisitCutShort(Ref<Customer> guest)
{
    OrderTarget::OnVisitCutShort(guest);
    // The interrupted Consume can no longer switch its effects off itself.
    DisplayConsumeEffects(false);
}

void OrderTargetOccupiable::DisplayConsumeEffects(bool show) { ShowDishes(show); }

void OrderTargetOccupiable::ShowDishes(bool show)
{
    // Darkening goes through all chairs, so a dish goes out even if its chair has already left
    // occupiedChairs.
    for (const Ref<Chair>& chair : show ? occupiedChairs : chairs) {
        if (chair->dishRenderer) chair->dishRenderer->SetEnabled(show);
    }
}

void OrderTargetOccupiable::GoToCheckoutPoint(Ref<Customer> guest)
{
    PlayGroupAnimation(guest, afterConsumeAnimation);
    StandUp(guest);
    OrderTarget::GoToCheckoutPoint(guest);
}

void OrderTargetOccupiable::StandUp(Ref<PathWalker> walker)
{
    // A walker that is no longer an occupant takes no entry from occupiedChairs, so standing up
    // twice frees one only once.
    if (RemoveFirst(occupants, walker) && !occupiedChairs.empty()) occupiedChairs.pop_back();
    OrderTarget::StandUp(walker);
}

void OrderTargetOccupiable::VirtualStandUp(Ref<PathWalker> walker) { RemoveFirst(occupants, walker); }

} // namespace qs
