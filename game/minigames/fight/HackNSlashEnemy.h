#pragma once

#include "game/minigames/fight/HackNSlashCharacter.h"

namespace qs {

class HackNSlashRoom;

/// Makes for the operative, and stops to strike whoever comes within reach, be it one of its own.
class HackNSlashEnemy : public HackNSlashCharacter {
public:
    /// Holds it in one of its waves.
    Ref<HackNSlashRoom> room;

private:
    void Die() override;
    Vec3 GetMovementDirection() const override;
    bool CanMove(Vec2 direction) const override;
    bool CanAttack(Ref<HackNSlashCharacter> target) const override;
};

} // namespace qs
