#pragma once

#include "game/minigames/Minigame.h"

namespace qs {

class Camera;
class HackNSlashOperative;
class HackNSlashRoom;

/// A fight through the rooms below its object, from left to right, by the row's first actor. The camera stays on a
/// room until its waves are beaten and then follows the operative to the next. Its object stays shown when it is over.
class MinigameHackNSlash : public Minigame {
public:
    static void Describe(Schema<MinigameHackNSlash>& schema);

    void OnInit(const Names& actors, const std::string& animationName, const std::string& rowText) override;
    void OnMinigameStart() override;
    void OnMinigameFinish() override;
    void OnRoomComplete(Ref<HackNSlashRoom> room);
    void UnlockCamera() { cameraLocked = false; }

    Ref<HackNSlashRoom> CurrentRoom() const { return currentRoom; }
    Ref<HackNSlashOperative> GetOperative() const { return operative; }
    Ref<Camera> GetCamera() const;

    /// Between rooms.
    float cameraSpeed = 5;

private:
    void OnFirstFrame() override;
    void Update() override;
    void OnStopped() override;

    void PrepareRooms();
    void RenewRooms();
    void SetUpOperative(const Names& actors);
    void FollowOperative() const;
    void EnterRoomIfNear();

    std::vector<Ref<HackNSlashRoom>> rooms;
    /// Hidden copies of the rooms as they were authored, since a fight uses its rooms up.
    Ref<SceneObject> spareRooms;
    Ref<HackNSlashRoom> previousRoom, currentRoom;
    Ref<HackNSlashOperative> operative;
    bool cameraLocked = true;
    bool roomsUsed = false;
};

} // namespace qs
