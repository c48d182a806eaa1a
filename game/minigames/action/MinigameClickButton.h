#pragma once

#include "game/minigames/Minigame.h"

namespace qs {

/// Waits for a click on any of its buttons.
class MinigameClickButton : public Minigame {
public:
    void OnButtonUp(Ref<MinigameElementButton> button) override;
};

} // namespace qs
