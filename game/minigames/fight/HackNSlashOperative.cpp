#include "game/minigames/fight/HackNSlashOperative.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schema.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/localisation/LangManager.h"
#include "game/minigames/fight/MinigameHackNSlash.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConfirmationPopup.h"

#include <fmt/format.h>

namespace qs {
namespace {

const Registration<HackNSlashOperative, HackNSlashCharacter> registration("HackNSlashOperative");

/// Nearer to the pointer than this it stands still, rather than stepping to and fro.
constexpr float pointerDeadZone = 0.3f;

} // namespace

std::optional<HackNSlashOperative::Player> HackNSlashOperative::Player::Get(int id)
{
    if (id != 0) return std::nullopt;
    return Player();
}

ButtonState HackNSlashOperative::Player::Action(std::string_view name) const { return Input::Action(name); }

float HackNSlashOperative::Player::Axis(std::string_view name) const { return Input::Axis(name); }

void HackNSlashOperative::Describe(Schema<HackNSlashOperative>& schema)
{
    schema.Field("playerId", &HackNSlashOperative::playerId);
}

void HackNSlashOperative::Init()
{
    HackNSlashCharacter::Init();
    player = Player::Get(playerId);
    if (!player) M::DM()->LogWarning(fmt::format("{}: there is no input player {}", Object()->Path(), playerId));
}

bool HackNSlashOperative::PositionIsValid(Vec2 position) const
{
    const Rect view = M::CM()->GetCameraConstraints(minigame->GetCamera());
    return position.x > view.min.x && position.x < view.max.x && position.y > view.min.y && position.y < view.max.y;
}

void HackNSlashOperative::Die()
{
    M::UI()->confirmationPopup->Open(
        [] { M::MM()->ReplayContent(); }, [] { M::MM()->PlayContent(ContentType::MapMenu, ContentType::GamePlay); },
        Translate("ui_level_failed"), Translate("ui_try_again"), Translate("ui_yes"), Translate("ui_no"));
}

// A finger steers her towards where it is held and, with a crab in reach, sweeps: without a key or a pad the fight
// could not be won, and the story would stop there.
Vec3 HackNSlashOperative::GetMovementDirection() const
{
    if (!player) return Vec3(0);
    Vec2 way(player->Axis("Move Horizontal"), player->Axis("Move Vertical"));
    if (way == Vec2(0) && Input::Pointer().held) {
        const Vec2 toPointer = Vec2(M::IN()->MousePosition()) - Object()->Position2D();
        if (glm::length(toPointer) > pointerDeadZone) way = toPointer;
    }
    return {way, way.y};
}

bool HackNSlashOperative::CanAttack(Ref<HackNSlashCharacter> target) const
{
    const bool wanted = player && (player->Action("Attack").held || (target && Input::Pointer().held));
    return wanted && HackNSlashCharacter::CanAttack(target);
}

} // namespace qs
