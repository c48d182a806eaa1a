/*
 * Leads a fight through a list of rooms. `OnInit` readies the rooms and the operative, and
 * `OnMinigameStart` opens the first room. A beaten room calls `OnRoomComplete`, which unlocks the
 * next one and frees the camera; `Update` then moves the camera until it is near enough to lock on
 * and activate that room. When the last room is beaten the minigame finishes.
 */
#include "game/minigames/fight/MinigameHackNSlash.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/minigames/fight/HackNSlashOperative.h"
#include "game/minigames/fight/HackNSlashRoom.h"

namespace qs {
namespace {

const Registration<MinigameHackNSlash, Minigame> registration("MinigameHackNSlash");

constexpr float cameraLockTime = 1;

} // namespace

void MinigameHackNSlash::Describe(Schema<MinigameHackNSlash>& schema)
{
    schema.Field("cameraSpeed", &MinigameHackNSlash::cameraSpeed)
        .Operation("UnlockCamera", &MinigameHackNSlash::UnlockCamera);
}

Ref<Camera> MinigameHackNSlash::GetCamera() const { return M::CM()->gameplayCamera; }

void MinigameHackNSlash::OnFirstFrame() { PrepareRooms(); }

void MinigameHackNSlash::PrepareRooms()
{
    // Both `OnFirstFrame` and `OnInit` come here, and whichever is first does the work; the spare
    // parent doubles as the mark that it is done.
    if (spareRooms) return;
    rooms = FindAllInChildren<HackNSlashRoom>(Include::Inactive);
    // The search takes in inactive objects, so a room below a hidden parent counts, while one
    // switched off itself is left out.
    std::erase_if(rooms, [](const auto& room) { return !room->Object()->IsActiveSelf(); });

    spareRooms = SceneObject::Create("SpareRooms", Object());
    spareRooms->SetActive(false);
    for (const Ref<HackNSlashRoom>& room : rooms) {
        // Copied before `Init`, which strips null enemies and switches off walls, door and
        // enemies; a later copy would carry those changes into the next fight.
        Instantiate(room->Object(), room->Object()->Position(), spareRooms);
        room->Init(this);
    }
}

void MinigameHackNSlash::RenewRooms()
{
    for (const Ref<HackNSlashRoom>& room : std::exchange(rooms, {})) {
        if (!room) continue;
        room->Hide();
        Destroy(room->Object());
    }
    for (const Ref<SceneObject>& spare : spareRooms->Children()) {
        rooms.push_back(Instantiate(spare, Object())->GetComponent<HackNSlashRoom>());
        rooms.back()->Init(this);
    }
}

void MinigameHackNSlash::OnInit(const Names& actors, const std::string&, const std::string&)
{
    PrepareRooms();
    // The first fight uses the authored rooms, and later ones use new copies of the spares.
    if (std::exchange(roomsUsed, true)) RenewRooms();
    cameraLocked = true;
    previousRoom = nullptr;
    currentRoom = rooms.empty() ? nullptr : rooms.front();
    if (!currentRoom) M::DM()->LogTimelineError("Minigame Hack N Slash has to have a room", Name());
    SetUpOperative(actors);
}

void MinigameHackNSlash::SetUpOperative(const Names& actors)
{
    operative = nullptr;
    if (actors.empty()) {
        M::DM()->LogTimelineError("Minigame Hack N Slash has to have defined operative", Name());
    } else if (const Ref<SceneObject> actor = M::LM()->SpawnedActor(actors.front())) {
        operative = actor->GetComponent<HackNSlashOperative>();
        if (!operative) operative = actor->AddComponent<HackNSlashOperative>();
        // Has to be set before the operative is activated, since its position check asks the
        // minigame for the camera.
        operative->minigame = this;
    } else {
        M::DM()->LogTimelineError("Minigame Hack N Slash operative has to be spawned", actors.front());
    }
}

void MinigameHackNSlash::OnMinigameStart()
{
    Minigame::OnMinigameStart();
    // Such a fight could never be won, and there is no skip button now.
    if (!currentRoom || !operative) {
        M::DM()->LogTimelineWarning("Minigame Hack N Slash cannot be fought and is passed over", Name());
        return OnMinigameFinish();
    }
    currentRoom->Unlock();
    // The first room starts at once, without the wait for the camera that later rooms have.
    currentRoom->Activate();
    operative->Activate();
}

void MinigameHackNSlash::OnMinigameFinish()
{
    Stop();
    RaiseSuccess();
    FinishEvent();
}

void MinigameHackNSlash::OnStopped()
{
    if (currentRoom) currentRoom->Stop();
    if (operative) operative->Deactivate();
}

void MinigameHackNSlash::Update()
{
    if (!IsRunning() || !operative || !currentRoom) return;
    // There is no previous room during the first one, and without it the camera has no direction
    // to take, so unlocking it then has no effect.
    if (!cameraLocked && previousRoom) FollowOperative();
    if (!currentRoom->IsActive()) EnterRoomIfNear();
}

void MinigameHackNSlash::FollowOperative() const
{
    const Ref<SceneObject> camera = GetCamera()->Object();
    if (operative->Object()->Position2D().x <= camera->Position2D().x) return;
    // The camera keeps to the direction between the two rooms, not to the operative's own path.
    // With rooms at x 0 and 10, speed 5 and activation distance 2, it covers 8 units in about 1.6
    // seconds if the operative stays ahead.
    const Vec2 way = Normalized(currentRoom->Object()->Position2D() - previousRoom->Object()->Position2D());
    camera->SetPosition(camera->Position2D() + way * cameraSpeed * Time::Delta());
}

void MinigameHackNSlash::EnterRoomIfNear()
{
    const Vec2 center = currentRoom->Object()->Position2D();
    if (glm::distance(center, GetCamera()->Object()->Position2D()) > currentRoom->activationDistance) return;
    M::CM()->MoveSceneCamera(center, M::CM()->SceneScale(), cameraLockTime);
    cameraLocked = true;
    currentRoom->Activate();
}

void MinigameHackNSlash::OnRoomComplete(Ref<HackNSlashRoom> room)
{
    // A beaten room is kept for one more round because the camera's direction is measured from it.
    // With rooms A, B and C, beating B destroys A, and beating C destroys B.
    if (previousRoom) Destroy(previousRoom->Object());
    previousRoom = room;
    const int next = IndexOf(rooms, room) + 1;
    if (next == Count(rooms)) return OnMinigameFinish();

    currentRoom = rooms[next];
    cameraLocked = false;
    currentRoom->Unlock();
}

} // namespace qs
