/*
 * Brings a critter out or puts it away, at once or through animator triggers. In the animated case
 * `Show` changes no state itself: `visible`, the objects and the collider follow when the
 * animation calls the registered operations.
 */
#include "game/simulation/scoring/Critter.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<Critter> registration("Critter");

} // namespace

void Critter::Describe(Schema<Critter>& schema)
{
    schema.Field("critter", &Critter::critter)
        .Field("hole", &Critter::hole)
        .Field("showHole", &Critter::showHole)
        .Operation("OnShowAnimationStart", &Critter::OnShowAnimationStart)
        .Operation("OnHideAnimationEnd", &Critter::OnHideAnimationEnd)
        .Operation("TurnOffInput", &Critter::TurnOffInput);
}

void Critter::Show(bool show, bool animate)
{
    const Ref<Animator> animator = GetComponent<Animator>();
    // Without an animator nothing would call back, so the change is made directly.
    if (!animate || !animator) return SetVisible(show);

    // A hide that found it hidden is still latched, and would undo this.
    if (show) animator->ResetTrigger("critter_hide_trigger");
    animator->SetTrigger(show ? "critter_show_trigger" : "critter_hide_trigger");
}

void Critter::SetVisible(bool value)
{
    visible = value;
    if (critter) critter->SetActive(value);
    // The hole goes away with the critter, and `showHole` can keep it hidden throughout.
    if (hole) hole->SetActive(value && showHole);
    SetClickable(value);
}

void Critter::SetClickable(bool value)
{
    // The collider is what takes the clicks; `TurnOffInput` can disable it while the critter is
    // still visible.
    if (Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(value);
}

} // namespace qs
