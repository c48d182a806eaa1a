/*
 * Switches a marker's label and its animation on and off together.
 */
#include "game/ui/Notification.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<Notification> registration("Notification");
}

void Notification::Describe(Schema<Notification>& schema)
{
    schema.Field("labelObject", &Notification::labelObject).Field("animator", &Notification::animator);
}

void Notification::Show(bool shown)
{
    // Either part may be missing, so a marker can be a label, an animation or both.
    if (labelObject) labelObject->SetActive(shown);
    if (animator) animator->SetTrigger(shown ? "notify" : "stop");
}

} // namespace qs
