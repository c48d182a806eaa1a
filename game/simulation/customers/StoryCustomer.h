#pragma once

#include "game/simulation/customers/Customer.h"

namespace qs {

/// A figure of the story that orders like a customer but neither pays nor leaves: between orders it keeps its place,
/// and it starts each one with full satisfaction.
class StoryCustomer : public Customer {
public:
    /// Makes it ready for its first order.
    void Init();
    /// The given satisfaction is not used.
    void Init(float initialSatisfaction) override;
    void PerformNextAction() override;
    void GiveUp() override;
    /// Frees its place, but stays in the scene.
    void InstantLeave() override;

private:
    void Update() override;

    void EndOrder(bool renew);
    void PlayOutcome();
    Routine WaitForNextOrder();
};

} // namespace qs
