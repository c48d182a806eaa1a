#pragma once

#include "engine/base/Strings.h"
#include "game/level/LevelManager.h"
#include "game/menus/IngameMenu.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/MinigameManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameTest.h"

namespace qs {

/// Plays the minigames of the two mystery locations from short scripts.
class MinigameTest : public GameTest {
protected:
    static constexpr const char* attic = "2_attic";
    static constexpr const char* lighthouse = "4_lighthouse";
    /// Rows that set the stage for the fight, and for the go-to.
    static constexpr const char* sweeper = "CAMERA... | | | 0 -20 1\nSPAWN... | | Sweeper | StoreWest\n";
    static constexpr const char* crew =
        "INIT_PC... | | Maren\nINIT_PC... | | Jonas\nINIT_PC... | | Amara\nINIT_PC... | | Henrik\n";

    ~MinigameTest() override
    {
        // The go-to gives its walkers their speed in the old notation.
        EXPECT_THAT(Split(TakeWarnings(), '\n'), testing::Each(testing::AnyOf("", testing::HasSubstr("@spd:"))));
    }

    static std::string Row(const std::string& minigame, const std::string& actors = {})
    {
        return "MINIGAME | | " + actors + " | | " + minigame + "\n";
    }

    /// Rows are "event | delay | actor | place | arg". The script stays running after them.
    void Start(const std::string& location, const std::string& rows, const std::string& level = "name: Level")
    {
        StartLevel({.type = "ML",
                    .location = location,
                    .level = level,
                    .actors = "Maren Sweeper Jonas Amara Henrik",
                    .intro = "#event | #delay | #actor | #place | #arg\n" + rows + "BREAK\nTEXT | 1000"});
        RunFor(0.8s);
    }

    static std::string Repeat(int times, const std::string& steps)
    {
        std::string all;
        while (times-- > 0) all += steps;
        return all;
    }

    static Ref<Minigame> Named(const std::string& minigame) { return M::MGM()->minigames.at(minigame); }
    static bool Runs(const std::string& minigame) { return Named(minigame)->IsRunning(); }
    static bool Shows(const std::string& name) { return bool(FindObject(name)); }
    static Ref<SceneObject> Thing(const std::string& name) { return FindObject(name, Include::Inactive); }
    static Vec2 PlaceOf(const std::string& name) { return Thing(name)->Position2D(); }
    static bool OffersSkip() { return M::UI()->gamePlayMenu->skipButton->IsActiveSelf(); }
    static void SkipToBreak() { M::LM()->SkipCurrentTimeline(true, false); }
};

} // namespace qs
