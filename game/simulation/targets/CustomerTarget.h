#pragma once

#include "game/simulation/paths/PathTarget.h"

namespace qs {

class Customer;
class Follower;
class FollowerTarget;
class Item;

/// A place that a customer reserves and walks to, with a `FollowerTarget` beside it for each follower it has room for.
class CustomerTarget : public PathTarget {
public:
    static void Describe(Schema<CustomerTarget>& schema);

    virtual bool IsReserved() const { return bool(customer); }
    void Reserve(Ref<Customer> newcomer) { customer = newcomer; }

    std::vector<Ref<FollowerTarget>> GetFollowerTargets() const;
    /// Where that follower goes: its follower target, or this place itself when there are too few.
    Ref<PathTarget> FollowerPlace(int followerIndex);
    /// A follower has arrived; `followerTarget` is none for one that had no place of its own.
    virtual void FollowerInteract(Ref<Follower> follower, Ref<FollowerTarget> followerTarget);

    /// What the customer here still wants.
    virtual std::vector<Ref<Item>> GetOrderItems() const { return {}; }

    /// When set, only a customer that wants this item is called here.
    Ref<Item> key;
    Ref<Customer> customer;
};

} // namespace qs
