/*
 * Registers the scenery of one menu with the UI manager, which later activates it and calls
 * `Init`.
 */
#include "game/ui/MenuBackground.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/menus/title/MainMenu.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<MenuBackground> registration("MenuBackground");
}

void MenuBackground::Describe(Schema<MenuBackground>& schema)
{
    schema.Field("contentType", &MenuBackground::contentType)
        .Field("transitionAnimator", &MenuBackground::transitionAnimator);
}

void MenuBackground::OnFirstFrame()
{
    // A menu scene that was opened by itself starts the game instead.
    if (!M::MM()) {
        Scenes::LoadAlone(Scenes::boot);
        return;
    }
    // Registered before it is hidden, since from then on the UI manager's list is what brings it
    // back.
    M::UI()->AddBackground(contentType, this);
    Object()->SetActive(false);
}

void MenuBackground::Init(ContentType)
{
    // The trigger is pulled only if a `MainMenu` can be found.
    if (transitionAnimator && Find<MainMenu>()) transitionAnimator->SetTrigger("set_scale");
}

} // namespace qs
