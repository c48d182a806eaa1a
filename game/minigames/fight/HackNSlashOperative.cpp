#include "game/minigames/fight/HackNSlashOperative.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/input/InputManager.h"
#include "game/localisation/LangManager.h"
#include "game/minigames/fight/MinigameHackNSlash.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {
namespace {

const Registration<HackNSlashOperative, HackNSlashCharacter> registration("HackNSlashOperative");

/// Nearer to the pointer than this it stands still, rather than stepping to and fro.
constexpr float pointerDeadZone = 0.3f;

} // namespace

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

Vec3 HackNSlashOperative::GetMovementDirection() const
{
    Vec2 way(Input::Axis("Move Horizontal"), Input::Axis("Move Vertical"));
    if (way == Vec2(0) && Input::Pointer().held) {
        const Vec2 toPointer = Vec2(M::IN()->MousePosition()) - Object()->Position2D();
        if (glm::length(toPointer) > pointerDeadZone) way = toPointer;
    }
    return {way, way.y};
}

bool HackNSlashOperative::CanAttack(Ref<HackNSlashCharacter> target) const
{
    const bool wanted = Input::Action("Attack").held || (target && Input::Pointer().held);
    return wanted && HackNSlashCharacter::CanAttack(target);
}

} // namespace qs
