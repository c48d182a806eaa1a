#include "game/minigames/MinigameManager.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/minigames/Minigame.h"

namespace qs {
namespace {
const Registration<MinigameManager> registration("MinigameManager");
}

void MinigameManager::Init()
{
    // A level that starts again in place has hidden its minigames already, so a search would not find them.
    std::erase_if(minigames, [](const auto& entry) { return !entry.second; });

    for (const Ref<Minigame>& minigame : FindAll<Minigame>()) {
        const Ref<Minigame> registered = minigames.emplace(minigame->Name(), minigame).first->second;
        if (registered != minigame) M::DM()->Log("Duplicated minigame in the scene: " + minigame->Name());
    }
    for (const auto& [name, minigame] : minigames) {
        minigame->Stop();
        minigame->Object()->SetActive(minigame->visibleBeforeStart);
    }
}

bool MinigameManager::IsRegistered(const Minigame& minigame) const
{
    const auto found = minigames.find(minigame.Name());
    return found != minigames.end() && found->second == &minigame;
}

} // namespace qs
