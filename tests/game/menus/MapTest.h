#pragma once

#include "game/level/LevelManager.h"
#include "game/menus/map/BriefingPopup.h"
#include "game/menus/map/LocationMarker.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "tests/game/menus/MenuTest.h"

namespace qs {

/// A player part of the way through the story. The levels that a test plays are stand-ins of a second or two, on the
/// shipped map.
class MapTest : public MenuTest {
protected:
    /// Before the launch.
    void StandIn(const std::string& id, const std::string& type = "TM")
    {
        const std::string script = "#event | #duration\nFADEIN | 0.5\nFADEIN | 0.5";
        const bool service = type == "TM";
        AddLevel({.id = id,
                  .type = type,
                  .stars = {service ? 100 : 0, 200, 300},
                  .intro = script,
                  .gameplay = service ? script : "",
                  .outro = script});
    }

    /// With a star on every level before it; the empty id is the end of the story.
    static void Reach(const std::string& level)
    {
        for (auto& [id, record] : M::PP()->GetLevels()) {
            if (id == level) break;
            record.unlocked = record.completed = record.unlockAnimationPlayed = true;
            record.stars[0] = record.introWatched = record.outroWatched = 1;
        }
        M::PP()->SetCurrentLevel(level);
    }

    /// The map of a player who needs no tutorials.
    void OpenMapAt(const std::string& level)
    {
        BootAs("Ada");
        SkipMenuTutorials();
        Reach(level);
        Click({"MainMenu/Play"});
        RunFor(2s);
    }

    /// Plays the level of the open briefing, and returns as the map appears.
    void Win(int score = 250)
    {
        Click({"Briefing/Panel/Content/Play"});
        FinishSwitch();
        if (M::LM()->levelData.type == "TM") {
            ASSERT_TRUE(RunUntil([] { return M::GM()->IsActive(); }, 10s));
            M::GM()->AddScore(score, M::GM()->Object(), false);
            ASSERT_TRUE(RunUntil([] { return IsShown("Popups/Summary"); }, 20s));
            RunFor(6s);
            Click({"Summary/Panel/Buttons/Continue"});
        }
        ASSERT_TRUE(RunUntil([] { return IsShown("MapMenu"); }, 20s));
    }

    /// Empty while no briefing is open.
    static std::string Briefed()
    {
        const Ref<BriefingPopup> briefing = M::UI()->briefingPopup;
        return briefing->isOpen ? briefing->GetCurrentlyShownLevelID() : "";
    }
};

} // namespace qs
