/*
 * Moves a component between created, live and not live, and hands its routines and delayed calls
 * to the world's scheduler. `FollowActivity` does nothing until `CreateIfDue` has marked the
 * component as created.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace qs {

const Referent& detail::Match::Target() const { return *component; }

std::string Component::Path() const
{
    const SceneObject* carrier = object.GetEvenIfDestroyed();
    return (carrier ? carrier->Path() : "") + " (" + TypeName(typeid(*this)) + ")";
}

void Component::SetEnabled(bool value)
{
    if (enabled == value) return;
    enabled = value;
    SceneObject::NoteHierarchyChange();
    FollowActivity();
}

void Component::CreateIfDue()
{
    if (created || IsDestroyed() || !object->IsActiveInScene()) return;
    // Set before the hook, so that a hook that leads back here does not run `OnCreated` twice.
    created = true;
    Guarded(this, [this] { OnCreated(); });
}

// Hooks may switch things on and off again, so this goes by how they stand now, not by what was asked for.
void Component::FollowActivity()
{
    if (!created || live == IsActiveAndEnabled()) return;
    // Flipped before the hook: if `OnEnabled` calls `SetEnabled(false)`, the nested call finds
    // `live` true, delists the component and runs `OnDisabled` before `OnEnabled` has returned.
    live = !live;
    if (live) World::Current().Enlist(*this);
    else World::Current().Delist(*this);
    Guarded(this, [this] { live ? OnEnabled() : OnDisabled(); });
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (IsDestroyed() || !object->IsActiveInScene()) return {};
    return World::Current().GetScheduler().Start(*this, std::move(routine));
}

void Component::CallAfter(float delay, std::function<void()> call, MemberId id)
{
    World::Current().GetScheduler().Call(*this, delay, std::move(call), id);
}

bool Component::IsCallPending(MemberId operation) const
{
    return World::Current().GetScheduler().IsPending(*this, operation);
}

void Component::CancelCalls(MemberId operation) { World::Current().GetScheduler().Cancel(*this, operation); }

// `std::nullopt` is distinct from the empty `MemberId` that `CallAfter` uses by default.
void Component::CancelCalls() { World::Current().GetScheduler().Cancel(*this, std::nullopt); }

void Destroy(Ref<Component> component, float delay) { World::Current().DestroyLater(component, delay); }

} // namespace qs
