// The kinds of achievement that count the work done within levels. Only the "config" scene names them.

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/menus/achievements/Achievement.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/simulation/targets/OrderTarget.h"

namespace qs {
namespace {

// Scores when an order ends with `success` false; completed orders are ignored. No customer or
// order detail is looked at, so one customer can score it more than once if several of their
// orders fail.
class AchievementDontServeCustomers : public Achievement {
    void SubscribeToEvents() override
    {
        Listen(M::EM()->OrderComplete, [this](Ref<Order>, bool success) { ScoreIf(!success); });
    }
};

class AchievementServeSatisfied : public Achievement {
    // The comparison with this limit is strict: a customer who pays with a satisfaction of exactly
    // 4 does not score, while one with 4.5 does.
    static constexpr float satisfiedAbove = 4;

    void SubscribeToEvents() override
    {
        Listen(M::EM()->CustomerPaid,
               [this](Ref<Customer> customer) { ScoreIf(customer->satisfaction > satisfiedAbove); });
    }
};

class AchievementSpawnOrderTargets : public Achievement {
    void SubscribeToEvents() override
    {
        // The event is taken without details, so a spawned target scores whatever its type.
        Listen(M::EM()->OrderTargetSpawned, [this] { Score(1, true); });
    }
};

class AchievementGetBonuses : public Achievement {
public:
    static void Describe(Schema<AchievementGetBonuses>& schema)
    {
        // A scene that leaves this field out gets the default below, so such an achievement counts
        // critter bonuses.
        schema.Field("bonusType", &AchievementGetBonuses::bonusType);
    }

private:
    void SubscribeToEvents() override
    {
        // Only the type of the bonus decides. The event's second argument is ignored, so a large
        // bonus and a small one are tested alike.
        Listen(M::EM()->BonusEarned, [this](BonusType earned, int) { ScoreIf(earned == bonusType); });
    }

    BonusType bonusType = BonusType::Critter;
};

// Holds the list of names for the two kinds below, which treat an empty list in opposite ways.
class ItemAchievement : public Achievement {
public:
    static void Describe(Schema<ItemAchievement>& schema) { schema.Field("itemNames", &ItemAchievement::itemNames); }

protected:
    std::vector<std::string> itemNames;
};

/// With no item named, it counts any.
class AchievementPickUpNItems : public ItemAchievement {
    void SubscribeToEvents() override
    {
        Listen(M::EM()->ItemPicked, [this](Ref<Operative>, Ref<Item> item) {
            // The empty test comes first because `Contains` on an empty list would reject every
            // item.
            ScoreIf(itemNames.empty() || Contains(itemNames, item->Name()));
        });
    }
};

/// With no item named, it counts none.
class AchievementServeNItems : public ItemAchievement {
    void SubscribeToEvents() override
    {
        Listen(M::EM()->OrderService, [this](Ref<Operative>, Ref<Order>, const std::vector<Ref<Item>>& served) {
            for (const std::string& name : itemNames) {
                // Tests every pair of name and item, so one service can score several times. With
                // the name "tea" and the items tea, tea and null, it scores twice; the null is
                // skipped before its name is read. A name listed twice counts its items twice.
                for (const Ref<Item>& item : served) ScoreIf(item && item->Name() == name);
            }
        });
    }

    std::string GetAchievementType() const override
    {
        // The names become part of the key, so that achievements for different items stay apart.
        // With "tea" and "cake" the base key gains "_tea_cake"; the same names in another order
        // give a different key.
        std::string key = Achievement::GetAchievementType();
        for (const std::string& name : itemNames) key += "_" + name;
        return key;
    }
};

/// Counts only customers who have been at one type of order target during their visit.
class OrderTargetAchievement : public Achievement {
public:
    static void Describe(Schema<OrderTargetAchievement>& schema)
    {
        schema.Field("orderTargetType", &OrderTargetAchievement::orderTargetType);
    }

protected:
    bool HasVisited(Ref<Customer> customer) const
    {
        // A null customer counts as not having visited, so callers may pass an order's customer
        // without testing it.
        return customer && Contains(customer->visitedTargetsTypes, orderTargetType);
    }

private:
    OrderTarget::Type orderTargetType = OrderTarget::Type::Default;
};

class AchievementServeItemsToOrderTarget : public OrderTargetAchievement {
    void SubscribeToEvents() override
    {
        // A failed order never scores, even when its customer has been at the right target.
        Listen(M::EM()->OrderComplete,
               [this](Ref<Order> order, bool success) { ScoreIf(success && HasVisited(order->customer)); });
    }
};

class AchievementServeOrderTargetsOfType : public OrderTargetAchievement {
    void SubscribeToEvents() override
    {
        // Tested when the customer pays, against the targets gathered until then. The test is a
        // plain yes or no, so going to the same type of target twice adds nothing.
        Listen(M::EM()->CustomerPaid, [this](Ref<Customer> customer) { ScoreIf(HasVisited(customer)); });
    }
};

// `Base` names the direct parent, so kinds with shared fields must give theirs instead of the
// default. The constants are constructed from top to bottom, which puts each shared base before
// the kinds built on it.
template <class T, class Base = Achievement> using Kind = Registration<T, Base>;
const Kind<AchievementDontServeCustomers> dontServeCustomers("AchievementDontServeCustomers");
const Kind<AchievementServeSatisfied> serveSatisfied("AchievementServeSatisfied");
const Kind<AchievementSpawnOrderTargets> spawnOrderTargets("AchievementSpawnOrderTargets");
const Kind<AchievementGetBonuses> getBonuses("AchievementGetBonuses");
const Kind<ItemAchievement> itemBase("ItemAchievement");
const Kind<AchievementPickUpNItems, ItemAchievement> pickUpNItems("AchievementPickUpNItems");
const Kind<AchievementServeNItems, ItemAchievement> serveNItems("AchievementServeNItems");
const Kind<OrderTargetAchievement> orderTargetBase("OrderTargetAchievement");
const Kind<AchievementServeItemsToOrderTarget, OrderTargetAchievement> ordersAt("AchievementServeItemsToOrderTarget");
const Kind<AchievementServeOrderTargetsOfType, OrderTargetAchievement> visitsTo("AchievementServeOrderTargetsOfType");

} // namespace
} // namespace qs
