#pragma once

#include "game/minigames/fight/HackNSlashCharacter.h"

namespace qs {

/// The player's character, steered by the two "Move" axes and striking while "Attack" is held. A mouse or a finger has
/// neither, so it also walks towards a held pointer and then strikes whatever it reaches.
class HackNSlashOperative : public HackNSlashCharacter {
private:
    bool PositionIsValid(Vec2 position) const override;
    /// Offers to play the level again.
    void Die() override;
    Vec3 GetMovementDirection() const override;
    bool CanAttack(Ref<HackNSlashCharacter> target) const override;
};

} // namespace qs
