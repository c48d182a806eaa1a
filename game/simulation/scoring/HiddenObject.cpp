/*
 * Makes an object findable: the first frame hooks `OnFindObject` to its click callback, and a
 * press then hides the object and announces the find.
 */
#include "game/simulation/scoring/HiddenObject.h"

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/ui/ClickCallback.h"

namespace qs {
namespace {

const Registration<HiddenObject> registration("HiddenObject");

} // namespace

void HiddenObject::OnFirstFrame()
{
    const Ref<ClickCallback> click = GetComponent<ClickCallback>();
    if (!click) return M::DM()->LogWarning(Path() + " has no click callback and cannot be found");
    // Bound to the press, so the object is found before the button is released.
    click->AddAction(ActionButtonEventType::ButtonDown, this, &HiddenObject::OnFindObject);
}

void HiddenObject::OnFindObject()
{
    Object()->SetActive(false);
    M::EM()->OnHiddenObjectFound(this);
}

} // namespace qs
