#pragma once

#include "engine/base/Strings.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "tests/game/GameTest.h"

#include <random>

namespace qs {

/// The shipped game under seeded abuse. The environment's SEED chooses another run (docs/debugging.md).
class EnduranceTest : public GameTest {
protected:
    static unsigned Seed()
    {
        const char* const chosen = std::getenv("SEED");
        return ParseInt(chosen ? chosen : "").value_or(1);
    }

    /// From 0 to one less than `count`.
    int Roll(std::size_t count) { return static_cast<int>(dice() % count); }
    template <class List> auto Pick(const List& list) { return std::data(list)[Roll(std::size(list))]; }

    /// To the title screen of a player who may go anywhere.
    void BootWithAllLevelsOpen()
    {
        Boot();
        ASSERT_TRUE(Play("wait 1\ntype Kim\nkey enter\nwait 0.5"));
        for (auto& [id, record] : M::PP()->GetLevels()) record.unlocked = record.completed = true;
        M::PP()->SetCurrentLevel(M::PP()->GetLastLevel());
        M::PP()->AddCoins(30);
    }

private:
    /// Apart from the game's own, and different for each test.
    std::mt19937 dice{Seed() * 7919 + NameSum()};

    static unsigned NameSum()
    {
        unsigned sum = 0;
        for (const char c : std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))
            sum = sum * 31 + c;
        return sum;
    }
};

} // namespace qs
