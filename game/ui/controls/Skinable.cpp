/*
 * Gives the Skinable template its skins and its content-load callback, keeping the managers'
 * headers out of the template's own. Without a UI manager the skins are null, which Skinable
 * treats as having no record.
 */
#include "game/ui/controls/Skinable.h"

#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/ui/UIManager.h"

namespace qs::Root::skinning {

bool IsSkinReady() { return M::UI() && M::UI()->Initialized(); }

Ref<UIConfig> GameSkin() { return M::UI() ? M::UI()->gameSkin() : nullptr; }

Ref<UIConfig> LocationSkin() { return M::UI() ? M::UI()->locationSkin() : nullptr; }

void CallOnContentLoads(const Component& owner, std::function<void()> call)
{
    M::EM()->ContentLoaded.Add(&owner, std::move(call));
}

} // namespace qs::Root::skinning
