/*
 * Copies a tree in two passes: `CopyTree` creates the twins and records them in `map`, then `Copy`
 * has each class copy its fields with the full map at hand, so that a field can point to an object
 * later in the tree. `Instantiate` adds placing and activation. The map and the list grow with
 * each copy, so each use starts with a fresh copier.
 */
#include "engine/scene/SceneCopier.h"

#include "engine/scene/SceneList.h"
#include "engine/scene/World.h"

namespace qs {

SceneObject& SceneCopier::Copy(const SceneObject& original, SceneObject* parent)
{
    SceneObject& copy = CopyTree(original, parent);
    for (const auto& [from, to] : components) from->Class().CopyFields(from, to, map);
    return copy;
}

SceneObject& SceneCopier::CopyTree(const SceneObject& original, SceneObject* parent)
{
    SceneObject& copy = SceneObject::CreateDormant(original.name, parent);
    map.copies[Ref(&original).Serial()] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    // Written without the setters: linking has just marked the copy as moved, so its first
    // `ToWorld` uses these values.
    copy.offset = original.offset;
    copy.scale = original.scale;
    copy.angle = original.angle;
    for (const Component* component : original.components) {
        Component& twin = copy.Attach(component->Class());
        twin.enabled = component->enabled;
        map.copies[Ref(component).Serial()] = &twin;
        components.emplace_back(component, &twin);
    }
    for (const SceneObject* child : original.children) CopyTree(*child, &copy);
    return copy;
}

SceneObject& SceneCopier::Instantiate(const SceneObject& original, Ref<SceneObject> parent,
                                      std::optional<Vec3> position)
{
    SceneObject& copy = Copy(original, nullptr);
    copy.Enter(parent ? *parent : World::Current().GetScenes().Active());
    // A world position needs the parent to be known, and it is set before activation so that the
    // hooks find the copy in its place.
    if (position) copy.SetPosition(*position);
    copy.RefreshActivity();
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent)
{
    return &SceneCopier().Instantiate(*original, parent, std::nullopt);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Ref<SceneObject> parent)
{
    return &SceneCopier().Instantiate(*original, parent, position);
}

Ref<Component> detail::InstantiateComponent(const Component& original, Ref<SceneObject> parent)
{
    SceneCopier copier;
    copier.Instantiate(*original.Object(), parent, std::nullopt);
    // The map leads from the original component to its twin, even when the object has several of
    // one class.
    return copier.Copies().Follow(Ref<const Component>(&original)).As<Component>();
}

} // namespace qs
