/*
 * Ends the minigame when a button is released; which button it was is ignored.
 */
#include "game/minigames/action/MinigameClickButton.h"

#include "engine/scene/Schema.h"

namespace qs {
namespace {
const Registration<MinigameClickButton, Minigame> registration("MinigameClickButton");
}

void MinigameClickButton::OnButtonUp(Ref<MinigameElementButton>) { OnMinigameFinish(); }

} // namespace qs
