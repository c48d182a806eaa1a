#pragma once

#include "game/core/EventManager.h"
#include "game/level/LevelManager.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "tests/game/GameTest.h"

namespace qs {

/// A level at the fair, a test location with one of everything, where Maren and Jonas work.
class FairTest : public GameTest {
protected:
    /// `rows` are "event | delay | actors | place | items". Unless `ends`, the script runs on for ten minutes.
    static TestLevel Fair(const std::string& rows, bool ends = false);
    /// Runs until both operatives are there.
    void Begin(const TestLevel& level);
    void Begin(const std::string& rows = {}) { Begin(Fair(rows)); }

    static Ref<Operative> Maren() { return M::LM()->operatives[0]; }
    static Ref<Operative> Jonas() { return M::LM()->operatives[1]; }
    /// The names of what Maren carries, with blanks between.
    static std::string Tray();
    /// The first customer whose name starts so; none when there is none.
    static Ref<Customer> Guest(std::string_view name);

    static void Click(std::string_view name);
    /// Clicks each of these, and runs until the work is done.
    void Work(std::string_view names);
    /// Runs until that customer is in that step.
    Ref<Customer> Await(std::string_view name, Customer::Action step);
};

} // namespace qs
