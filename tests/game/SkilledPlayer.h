#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace qs {

class Component;
class Customer;
class Item;
class OperativeTarget;

/// Someone who knows the game. It fills the tray for several orders before serving them in a row, lets customers gather
/// at the register, keeps the assistants at work, and has an eye for the critter and the side jobs. It clicks no
/// faster than a person can.
class SkilledPlayer {
public:
    /// Call it every frame of the gameplay.
    void Play();

private:
    Ref<Component> ChooseSideJob() const;
    Ref<Component> ChooseErrand();
    Ref<Component> NextToFetch(const std::vector<Ref<Customer>>& ordering) const;
    Ref<Component> StationFor(Ref<Item> item) const;

    float nextClick = 0;
    /// On a round of serving, which is not broken off to fetch more.
    bool serving = false;
};

} // namespace qs
