#include "game/minigames/MinigameManager.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/minigames/Minigame.h"

namespace qs {
namespace {

const Registration<MinigameManager> registration("MinigameManager");

} // namespace

void MinigameManager::Init()
{
    minigames.clear();
    for (const Ref<Minigame>& minigame : FindAll<Minigame>()) {
        if (!minigames.try_emplace(minigame->Name(), minigame).second) {
            M::DM()->Log("Duplicated minigame in the scene: " + minigame->Name());
        }
    }
    for (const auto& [name, minigame] : minigames) minigame->Object()->SetActive(minigame->visibleBeforeStart);
}

} // namespace qs
