#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Lists.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace qs {

template <class T> class Schema;

/// One behaviour of a scene object. The engine calls the hooks below; a subclass overrides those it needs, at any
/// access level, and declares what scenes may set in a `static void Describe(Schema<T>&)` (see Schema.h).
class Component : public Referent {
public:
    /// The hooks that run every frame.
    enum Step { UpdateStep, AnimateStep, LateUpdateStep, StepCount };

    /// Once, when its object is first active, after the whole scene or template is linked; even when disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first `Update`.
    virtual void OnFirstFrame() {}
    virtual void Update() {}
    /// After routines: for the engine's animators, skeletons and tweens.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    /// Only if it was created.
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    /// Its object was given another parent, or a first one; also while inactive, but not in a template.
    virtual void OnParentChanged() {}

    Ref<SceneObject> Object() const { return object; }
    const std::string& Name() const { return object->Name(); }
    std::string Path() const override;
    const ClassInfo& Class() const { return *info; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return enabled && object && object->IsActiveInScene() && !IsDestroyed(); }

    template <class T> Ref<T> GetComponent() const { return object->GetComponent<T>(); }
    template <class T> std::vector<Ref<T>> GetComponents() const { return object->GetComponents<T>(); }
    template <class T> Ref<T> FindInChildren(Include include = Include::Active) const
    {
        return object->FindInChildren<T>(include);
    }
    template <class T> std::vector<Ref<T>> FindAllInChildren(Include include = Include::Active) const
    {
        return object->FindAllInChildren<T>(include);
    }
    template <class T> Ref<T> FindInParents(Include include = Include::Active) const
    {
        return object->FindInParents<T>(include);
    }

    /// Runs the routine at once to its first wait. It ends when this is destroyed or its object deactivated, but not
    /// when this is merely disabled. Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// A call in a later frame, after `delay` seconds of game time. It also fires while the object is inactive.
    void CallAfter(float delay, std::function<void()> call, MemberId id = {});
    template <class T> void CallAfter(float delay, void (T::*operation)())
    {
        CallAfter(
            delay, [this, operation] { (static_cast<T*>(this)->*operation)(); }, operation);
    }
    bool IsCallPending(MemberId operation) const;
    void CancelCalls(MemberId operation);
    void CancelCalls();

private:
    friend class ClassIndex;
    friend class SceneBuilder;
    friend class SceneCopier;
    friend class SceneObject;
    friend class World;
    friend struct RunningRoutine;

    void CreateIfDue();
    void FollowActivity();

    Ref<SceneObject> object;
    const ClassInfo* info = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    int routineEpoch = 0;
    int placeInClass = -1;
    std::array<int, StepCount> placeInStep{-1, -1, -1};
};

/// At the end of the frame, or of the frame in which `delay` seconds of game time have passed. None is ignored.
void Destroy(Ref<Component> component, float delay = 0);

/// A copy of the component's whole object (see the other `Instantiate`); gives the copy of the component.
template <std::derived_from<Component> T> Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = {})
{
    return detail::InstantiateComponent(*original, parent).template As<T>();
}

template <class T> ClassInfo& ClassOf()
{
    static ClassInfo info =
                         [] {
                             using Inherited = void (Component::*)();
                             ClassInfo made;
                             // An override changes the type of the member pointer, or, when private, makes it
                             // unnameable.
                             made.steps = {!requires {requires std::same_as<decltype(&T::Update), Inherited>;
                         },
                     !requires
    {
        requires std::same_as<decltype(&T::Animate), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }
};
if constexpr (std::is_default_constructible_v<T>) {
    made.create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T); };
}
return made;
}
();
return info;
}

} // namespace qs
