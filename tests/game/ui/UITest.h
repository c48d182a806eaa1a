#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManager.h"
#include "game/menus/IngameMenu.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/GameTest.h"

namespace qs {

/// The shipped interface, over a level in which nothing happens.
class UITest : public GameTest {
protected:
    /// Runs until the gameplay is under way and the curtain is up.
    void StartEmptyDay(TestLevel level = {}, int seconds = 1000)
    {
        level.gameplay = "#event | #delay\nFADEIN | 0\nENDLEVEL | " + std::to_string(seconds);
        StartLevel(level);
        ASSERT_TRUE(RunUntil([] { return M::GM()->IsActive(); }, 5s));
        RunFor(1.2s);
    }

    static Ref<HUD> Hud() { return M::UI()->gamePlayMenu->currentHUD; }
    /// The object at that path must be on screen.
    static std::string TextOf(const std::string& path) { return FindObject(path)->GetComponent<Text>()->GetText(); }
    static std::string PictureOf(const std::string& path)
    {
        return FindObject(path)->GetComponent<Image>()->GetPicture()->Name();
    }
    static bool Shows(const std::string& path) { return static_cast<bool>(FindObject(path)); }
};

} // namespace qs
