/*
 * Looks up the game's managers by type and keeps what it finds, so that code anywhere can reach
 * them without being handed a reference. The shortcuts share one template, which holds a separate
 * cached handle for each manager type. The player profile goes another way: it is no scene object
 * but is created on demand and owned by a service of the world.
 */
#include "game/core/M.h"

#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ThemeManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/MainManager.h"
#include "game/core/effects/VFXManager.h"
#include "game/data/BalanceManager.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/MaterialManager.h"
#include "game/input/InputManager.h"
#include "game/level/LevelManager.h"
#include "game/localisation/LangManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/minigames/MinigameManager.h"
#include "game/objectives/HintManager.h"
#include "game/packages/DownloadManager.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"

namespace qs::M {

namespace {

template <class T> Ref<T> Manager()
{
    // A weak handle: it goes none by itself when its scene or the world ends.
    static Ref<T> cached;
    // Runs again after the cached manager is destroyed, so a reloaded scene's new manager is
    // picked up. A miss is not remembered: while there is no manager, every call searches anew.
    if (!cached) cached = Find<T>();
    return cached;
}

// Owns the profile on behalf of the world; a static in `PP` would carry it over into the next one.
struct ProfileHolder : Service {
    std::unique_ptr<PlayerProfile> profile;
};

} // namespace

// The result can be none, so code that may run before the manager's scene is loaded has to test
// it, as `MainConfig::OnCreated` does with `MM`.
Ref<AudioManager> AM() { return Manager<AudioManager>(); }
Ref<BalanceManager> BM() { return Manager<BalanceManager>(); }
Ref<CameraManager> CM() { return Manager<CameraManager>(); }
Ref<ConfigManager> CFG() { return Manager<ConfigManager>(); }
Ref<DebugManager> DM() { return Manager<DebugManager>(); }
Ref<DownloadManager> DWM() { return Manager<DownloadManager>(); }
Ref<EventManager> EM() { return Manager<EventManager>(); }
Ref<GameplayManager> GM() { return Manager<GameplayManager>(); }
Ref<HintManager> HM() { return Manager<HintManager>(); }
Ref<InputManager> IN() { return Manager<InputManager>(); }
Ref<LangManager> LANG() { return Manager<LangManager>(); }
Ref<LanguageManager> LGM() { return Manager<LanguageManager>(); }
Ref<LevelManager> LM() { return Manager<LevelManager>(); }
Ref<MainManager> MM() { return Manager<MainManager>(); }
Ref<MaterialManager> MAT() { return Manager<MaterialManager>(); }
Ref<MinigameManager> MGM() { return Manager<MinigameManager>(); }
Ref<OrderManager> OM() { return Manager<OrderManager>(); }
Ref<ThemeManager> TM() { return Manager<ThemeManager>(); }
Ref<UIManager> UI() { return Manager<UIManager>(); }
Ref<VFXManager> VFX() { return Manager<VFXManager>(); }

Ref<PlayerProfile> PP()
{
    // A reference to the holder's own pointer, so the assignment below is visible at once to a
    // nested call of `PP`.
    std::unique_ptr<PlayerProfile>& profile = World::Get<ProfileHolder>().profile;
    if (!profile) {
        // Two steps, because those who hear of the selection ask for the profile.
        profile = std::make_unique<PlayerProfile>();
        // A handler that calls `PP` from in here finds the pointer set and gets this same profile.
        // Were it stored afterwards, the nested call would make a second one and select again.
        profile->SelectStoredSlot();
    }
    return profile.get();
}

} // namespace qs::M
