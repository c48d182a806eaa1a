/*
 * Plays waves of enemies in order and tells the minigame when none is left. `Init` binds the
 * enemies and hides them, `Activate` lets `Update` run, and `Update` wakes a wave and then waits
 * for it. Deaths come back through `OnEnemyDied`, which shrinks the lists, and an empty list is
 * what marks a wave as beaten.
 */
#include "game/minigames/fight/HackNSlashRoom.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/minigames/fight/HackNSlashEnemy.h"
#include "game/minigames/fight/MinigameHackNSlash.h"

namespace qs {
namespace {
const Registration<HackNSlashRoom> registration("HackNSlashRoom");
}

void HackNSlashRoom::EnemyWave::Describe(Schema<EnemyWave>& schema) { schema.Field("enemies", &EnemyWave::enemies); }

void HackNSlashRoom::Describe(Schema<HackNSlashRoom>& schema)
{
    schema.Field("entranceDoor", &HackNSlashRoom::entranceDoor)
        .Field("exitDoor", &HackNSlashRoom::exitDoor)
        .Field("wallsParent", &HackNSlashRoom::wallsParent)
        .Field("activationDistance", &HackNSlashRoom::activationDistance)
        .Field("enemyWaves", &HackNSlashRoom::enemyWaves)
        .Field("onActivate", &HackNSlashRoom::onActivate)
        .Field("onComplete", &HackNSlashRoom::onComplete)
        .Operation("Hide", &HackNSlashRoom::Hide)
        .Operation("Show", &HackNSlashRoom::Show);
}

void HackNSlashRoom::Init(Ref<MinigameHackNSlash> owner)
{
    minigame = owner;
    if (entranceDoor) entranceDoor->SetEnabled(false);
    if (wallsParent) wallsParent->SetActive(false);
    if (enemyWaves.empty()) M::DM()->LogError("Hack N Slash room has to have a wave: " + Path());

    for (EnemyWave& wave : enemyWaves) {
        // A null entry would be dereferenced below, and since it could not die it would keep its
        // wave from ending.
        std::erase(wave.enemies, nullptr);
        for (const Ref<HackNSlashEnemy>& enemy : wave.enemies) {
            enemy->room = this;
            enemy->minigame = owner;
            enemy->Object()->SetActive(false);
        }
    }
}

void HackNSlashRoom::Unlock()
{
    if (wallsParent) wallsParent->SetActive(true);
}

void HackNSlashRoom::Activate()
{
    if (entranceDoor) entranceDoor->SetEnabled(true);
    isActive = true;
    onActivate.Raise();
}

void HackNSlashRoom::Stop()
{
    // The wave index and the waves' own flags stay as they are, so activating the room again would
    // not wake a wave that had already begun.
    isActive = false;
    for (const EnemyWave& wave : enemyWaves) {
        for (const Ref<HackNSlashEnemy>& enemy : wave.enemies) {
            if (enemy) enemy->Object()->SetActive(false);
        }
    }
}

void HackNSlashRoom::OnEnemyDied(Ref<HackNSlashEnemy> enemy)
{
    for (EnemyWave& wave : enemyWaves) std::erase(wave.enemies, enemy);
}

void HackNSlashRoom::Update()
{
    if (!isActive) return;
    while (currentWaveIndex < Count(enemyWaves) && enemyWaves[currentWaveIndex].IsOver()) ++currentWaveIndex;
    // Empty waves are passed over within one frame: with sizes 0, 0 and 3 the index goes straight
    // to 2. A room without waves completes on its first active update.
    if (currentWaveIndex == Count(enemyWaves)) return Complete();

    EnemyWave& wave = enemyWaves[currentWaveIndex];
    // The flag is set on the first visit, so the enemies are woken once and later frames just
    // wait.
    if (std::exchange(wave.isActive, true)) return;
    for (const Ref<HackNSlashEnemy>& enemy : wave.enemies) {
        enemy->Object()->SetActive(true);
        enemy->Activate();
    }
}

void HackNSlashRoom::Complete()
{
    if (exitDoor) exitDoor->SetEnabled(false);
    // Cleared before the callbacks, so that `Update` cannot complete the room twice.
    isActive = false;
    onComplete.Raise();
    minigame->OnRoomComplete(this);
}

} // namespace qs
