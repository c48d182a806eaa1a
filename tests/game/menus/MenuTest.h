#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventManager.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameTest.h"

namespace qs {

/// The game at its title screen, worked through its real controls.
class MenuTest : public GameTest {
protected:
    /// Boots, and answers the question for the first player's name.
    void BootAs(const std::string& name)
    {
        Boot();
        RunFor(1s);
        EnterName(name);
    }

    /// They would block every click but the one they ask for.
    static void SkipMenuTutorials()
    {
        for (const char* id :
             {"Welcome", "LevelBar", "RoomButton", "Memories", "FirstMystery", "FirstKeepsake", "TheAlbum"}) {
            M::PP()->SetSeenUITutorial(id);
        }
    }

    void EnterName(const std::string& name) { ASSERT_TRUE(Play("type \"" + name + "\"\nkey enter\nwait 0.5")); }

    /// One after another, with time for each popup to come or go.
    void Click(std::initializer_list<std::string> targets)
    {
        for (const std::string& target : targets) ASSERT_TRUE(Play("click " + target + "\nwait 0.5"));
    }

    static bool IsShown(std::string_view path) { return static_cast<bool>(FindObject(path)); }
    static bool IsUsable(std::string_view path) { return Get<Button>(path)->Interactable(); }
    static std::string TextOf(std::string_view path) { return Get<Text>(path)->GetText(); }
};

} // namespace qs
