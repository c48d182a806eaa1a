#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace qs {

class Collider;
class HackNSlashEnemy;
class MinigameHackNSlash;

/// One stretch of a fight. While it is active its doors are shut and its waves of enemies come one after another.
class HackNSlashRoom : public Component {
public:
    struct EnemyWave {
        static void Describe(Schema<EnemyWave>& schema);

        bool IsOver() const { return enemies.empty(); }

        /// Those still alive.
        std::vector<Ref<HackNSlashEnemy>> enemies;
        bool isActive = false;
    };

    static void Describe(Schema<HackNSlashRoom>& schema);

    /// Opens the entrance, and hides the walls and the enemies.
    void Init(Ref<MinigameHackNSlash> owner);
    /// It is the next room: its walls go up.
    void Unlock();
    void Activate();
    /// Calls the fight off: the enemies that are left go away.
    void Stop();
    void Hide() { Object()->SetActive(false); }
    void Show() { Object()->SetActive(true); }

    bool IsActive() const { return isActive; }
    void OnEnemyDied(Ref<HackNSlashEnemy> enemy);

    /// The entrance is optional.
    Ref<Collider> entranceDoor, exitDoor;
    Ref<SceneObject> wallsParent;
    /// How near the camera has to come.
    float activationDistance = 2;
    std::vector<EnemyWave> enemyWaves;
    /// For the scenery, such as the pictures of the doors.
    Signal<> onActivate, onComplete;

private:
    void Update() override;
    void Complete();

    Ref<MinigameHackNSlash> minigame;
    bool isActive = false;
    int currentWaveIndex = 0;
};

} // namespace qs
