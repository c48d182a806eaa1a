/*
 * Holds the settings a group applies below it; `Canvas::Survey` reads alpha and raycast blocking
 * afresh each time, so setting those needs no notification.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Selectable.h"

namespace qs {

namespace {
const Registration<CanvasGroup> registration("CanvasGroup");
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema)
{
    schema.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha);
}

void CanvasGroup::SetInteractable(bool value)
{
    interactable = value;
    // Controls below update their look at once.
    for (const Ref<Selectable>& control : FindAllInChildren<Selectable>()) control->ShowState();
}

} // namespace qs
