#pragma once

#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/simulation/actors/Actor.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "tests/game/GameTest.h"

namespace qs {

/// Plays scripts on the bare stage, in debug mode so that their errors are kept.
class ScriptTest : public GameTest {
protected:
    /// Rows are "event | delay | duration | actor | place | arg | text | textModifier".
    static std::string Script(const std::string& rows)
    {
        return "#event | #delay | #duration | #actor | #place | #arg | #text | #textModifier\n" + rows;
    }
    /// A last row that keeps the timeline running.
    static constexpr const char* hold = "\nENDLEVEL | 1000";

    /// Runs until the level's first timeline exists.
    void Start(TestLevel level)
    {
        level.location = "8_stage";
        level.actors = "Maren Jonas Berit";
        level.level = "{name: Level, children: [{name: Clips, template: Sounds/StoryClips}]}";
        Set("MainConfig.debugMode=true");
        Set("MainConfig.showMissingTranslationSign=false");
        StartLevel(level);
        ASSERT_TRUE(RunUntil([] { return bool(Running()); }, 1s));
    }
    void StartIntro(const std::string& rows) { Start({.type = "ML", .intro = Script(rows)}); }
    void StartGameplay(const std::string& rows) { Start({.gameplay = Script(rows)}); }

    static Ref<Timeline> Running() { return M::LM()->currentTimeline; }
    static Ref<Actor> Cast(const std::string& name) { return M::LM()->SpawnedActor(name)->GetComponent<Actor>(); }
    static Vec3 PositionOf(const std::string& name) { return FindObject(name)->Position(); }
    static bool Shows(const std::string& name) { return bool(FindObject(name)); }
    static Ref<BubbleCanvas> Bubbles() { return M::UI()->bubbleCanvas; }
    static const std::vector<std::string>& ScriptErrors() { return M::DM()->TimelineErrorLog(); }
};

} // namespace qs
