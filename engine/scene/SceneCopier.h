#pragma once

#include "engine/scene/Schema.h"

namespace qs {

/// Copies a tree of objects with the declared fields of its components, pointing inner references at the copy.
class SceneCopier {
public:
    /// The copy is dormant, under `parent` when that is given.
    SceneObject& Copy(const SceneObject& original, SceneObject* parent);
    /// Copies the tree into a scene and activates it there.
    SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent, std::optional<Vec3> position);

    const RefMap& Copies() const { return map; }

private:
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent);

    RefMap map;
    std::vector<std::pair<const Component*, Component*>> components;
};

} // namespace qs
