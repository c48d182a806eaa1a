#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"

namespace qs {

/// A controller's target as found below one animator.
class AnimatedProperty {
public:
    /// Bound to nothing.
    AnimatedProperty() = default;
    /// Throws `DataError` when the object is missing, or has nothing with that property.
    AnimatedProperty(const AnimatorTarget& target, Ref<SceneObject> root);

    void Write(const AnimatorKey& key) const
    {
        if (subject) write(key);
    }

private:
    /// Binds to the object's `T`, unless it has none or something is bound already.
    template <class T, class F> void Try(Ref<SceneObject> object, F set);
    void BindTransform(KeyedProperty property, Ref<SceneObject> object);
    void BindComponent(KeyedProperty property, Ref<SceneObject> object);

    Ref<Referent> subject;
    std::function<void(const AnimatorKey&)> write;
};

} // namespace qs
