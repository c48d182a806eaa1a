#pragma once

#include "game/simulation/targets/OrderTarget.h"

namespace qs {

class Chair;

/// An order target with seats. The group thinks once everybody sits, consuming takes time, and the target is taken
/// until the last member has got up.
class OrderTargetOccupiable : public OrderTarget {
public:
    static void Describe(Schema<OrderTargetOccupiable>& schema);

    OrderTargetOccupiable() { type = Type::Table; }

    void Init() override;
    bool IsReserved() const override;
    void FollowerInteract(Ref<Follower> follower, Ref<FollowerTarget> followerTarget) override;

    Routine Occupy(Ref<Customer> guest) override;
    Routine Think(Ref<Customer> guest) override;
    Routine Consume(Ref<Customer> guest) override;
    void OnVisitCutShort(Ref<Customer> guest) override;

    void StandUp(Ref<PathWalker> walker) override;
    void VirtualStandUp(Ref<PathWalker> walker) override;
    void DisplayConsumeEffects(bool show) override;
    /// Lights the dish of every occupied chair, or darkens every chair's.
    void ShowDishes(bool show);

    /// The customer's first, then one for each follower target.
    std::vector<Ref<Chair>> chairs;
    std::vector<Ref<Chair>> occupiedChairs;
    std::vector<Ref<PathWalker>> occupants;

protected:
    virtual void SitDown(int chairIndex, Ref<PathWalker> walker);
    void GoToCheckoutPoint(Ref<Customer> guest) override;
    float EatTime(Ref<Customer> guest) const;

private:
    /// A walker without a chair of its own stands by.
    void Admit(int chairIndex, Ref<PathWalker> walker);
    bool IsExpectingFollowers(const Customer& guest) const;
};

} // namespace qs
