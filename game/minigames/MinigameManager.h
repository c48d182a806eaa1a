#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace qs {

class Minigame;

/// The level's minigames, by the names of their objects.
class MinigameManager : public Component {
public:
    /// Registers those of the loaded scenes, and hides them until the script starts them.
    void Init();
    /// Whether it is the one that the script starts by its name.
    bool IsRegistered(const Minigame& minigame) const;

    std::map<std::string, Ref<Minigame>> minigames;
};

} // namespace qs
