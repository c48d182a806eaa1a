/*
 * Builds the fair's level from script rows, starts it, and gives tests short ways to drive and
 * question the running game. Begin has to come first, since Tray and Work reach for operatives
 * that are there only once the level runs. Click merely delivers the input, while Work and Await
 * let game time pass.
 */
#include "tests/game/simulation/FairTest.h"

#include "engine/base/Strings.h"
#include "game/input/InputManager.h"

namespace qs {

GameTest::TestLevel FairTest::Fair(const std::string& rows, bool ends)
{
    return {.location = "9_fair",
            .actors = "Maren Jonas Amara Berit Tourist Fisher Student Hiker Granny",
            .gameplay = "#event | #delay | #actor | #place | #arg\nINIT_PC | | Maren\nINIT_PC | | Jonas\n" + rows +
                        (ends ? "" : "\nENDLEVEL | 600")};
}

void FairTest::Begin(const TestLevel& level)
{
    StartLevel(level);
    ASSERT_TRUE(RunUntil([] { return bool(Jonas()); }, 5s));
}

std::string FairTest::Tray()
{
    std::vector<std::string> names;
    bool flying = false;
    for (int i = 0; i < Maren()->InventoryCount(); ++i) names.push_back(Maren()->GetGhostItem(i, flying)->Name());
    return Join(names, " ");
}

Ref<Customer> FairTest::Guest(std::string_view name)
{
    for (const Ref<Customer>& customer : FindAll<Customer>()) {
        if (customer->Name().starts_with(name)) return customer;
    }
    return {};
}

void FairTest::Click(std::string_view name)
{
    M::IN()->CallMouseEvent(FindObject(name), ActionButtonEventType::ButtonUp);
}

void FairTest::Work(std::string_view names)
{
    for (const std::string& name : SplitWords(names)) Click(name);
    // Work that outlasts thirty seconds fails the check but lets the test go on.
    EXPECT_TRUE(RunUntil([] { return !Maren()->IsBusy() && !Jonas()->IsBusy(); }, 30s)) << "still at work on " << names;
}

Ref<Customer> FairTest::Await(std::string_view name, Customer::Action step)
{
    const auto isInStep = [&] {
        // Looked up anew at each check, so the wait may begin before the customer has come.
        const Ref<Customer> guest = Guest(name);
        return guest && guest->CurrentAction() == step;
    };
    // Throws, so that callers can use the result without testing it.
    if (!RunUntil(isInStep)) throw std::runtime_error(std::string(name) + " never came to the step " + EnumName(step));
    return Guest(name);
}

} // namespace qs
