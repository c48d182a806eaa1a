/*
 * Gives the shared character code an enemy's decisions: it heads for the operative, halts once
 * something is in range, and on death reports to its room so that the wave can end.
 */
#include "game/minigames/fight/HackNSlashEnemy.h"

#include "engine/scene/Schema.h"
#include "game/minigames/fight/HackNSlashOperative.h"
#include "game/minigames/fight/HackNSlashRoom.h"
#include "game/minigames/fight/MinigameHackNSlash.h"

namespace qs {
namespace {
const Registration<HackNSlashEnemy, HackNSlashCharacter> registration("HackNSlashEnemy");
}

void HackNSlashEnemy::Die()
{
    if (room) room->OnEnemyDied(this);
    HackNSlashCharacter::Die();
}

Vec3 HackNSlashEnemy::GetMovementDirection() const
{
    const Ref<HackNSlashOperative> operative = minigame->GetOperative();
    if (!operative) return Vec3(0);
    const Vec2 way = Normalized(operative->Object()->Position2D() - Object()->Position2D());
    // The third component repeats y, as it does for the operative.
    return {way, way.y};
}

bool HackNSlashEnemy::CanMove(Vec2 direction) const
{
    return HackNSlashCharacter::CanMove(direction) && !FirstInRange();
}

bool HackNSlashEnemy::CanAttack(Ref<HackNSlashCharacter> target) const
{
    return target && HackNSlashCharacter::CanAttack(target);
}

} // namespace qs
