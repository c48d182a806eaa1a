#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/ClassInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

class Component;
class SceneObject;
template <class T> ClassInfo& ClassOf();

enum class Include { Active, Inactive };

/// What stays the same when an object changes parent: its place in the world, or its local position, angle and scale.
enum class Keep { World, Local };

/// Cameras and collider queries choose objects by a mask of these.
enum class Layer { Default, UI, Overlay, Popups, Inset, Tools, Static, Hidden };

namespace detail {

/// Sees a component as some class or interface, or gives null.
using Cast = void* (*)(Component*);
template <class T> void* CastTo(Component* component) { return dynamic_cast<T*>(component); }

struct Match {
    Component* component = nullptr;
    void* view = nullptr;

    template <class T> Ref<T> As() const { return view ? Ref<T>(static_cast<T*>(view), Target()) : Ref<T>(); }
    const Referent& Target() const;
};

template <class T> std::vector<Ref<T>> RefsOf(const std::vector<Match>& matches)
{
    std::vector<Ref<T>> refs;
    refs.reserve(matches.size());
    for (const Match& match : matches) refs.push_back(match.As<T>());
    return refs;
}

Match FindFirst(Cast cast, Include include);
std::vector<Match> FindAll(Cast cast, Include include);
Ref<Component> InstantiateComponent(const Component& original, Ref<SceneObject> parent);

} // namespace detail

/// A named node of a scene's tree, with a transform and ordered components. A smaller z is nearer to the viewer.
/// A template is a tree of these that belongs to no scene: it can be read and copied, but is never active.
class SceneObject final : public Referent {
public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// Its parent's, unless it was given one of its own.
    Layer GetLayer() const;
    void SetLayer(Layer value);
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const override;
    /// Empty for a template.
    std::string SceneName() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    Ref<SceneObject> Parent() const { return parent && !parent->isScene ? parent : nullptr; }
    /// Immediate. Without a parent it moves to the top of its scene. It becomes the last child.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    /// A snapshot, safe to hold while children come and go.
    std::vector<Ref<SceneObject>> Children() const { return {children.begin(), children.end()}; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const { return children.at(index); }
    /// The object at a path of names below this one, active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name anywhere below this one, active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// Whether its path ends in these whole names.
    bool HasPathEnd(std::string_view pathEnd) const;
    /// True for the object itself too.
    bool IsWithin(Ref<SceneObject> ancestor) const;
    int SiblingIndex() const { return siblingIndex; }
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Hierarchy order: parents before children, siblings and scenes in their order.
    bool ComesBefore(const SceneObject& other) const;

    Vec3 LocalPosition() const { return {origin + Vec2(offset), offset.z}; }
    void SetLocalPosition(Vec3 value) { SetOffset({Vec2(value) - origin, value.z}); }
    /// Keeps z, as does every setter that takes a `Vec2`.
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, offset.z)); }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }
    /// Degrees anticlockwise, in [0, 360).
    float LocalAngle() const { return angle; }
    void SetLocalAngle(float degrees);

    Vec3 Position() const;
    Vec2 Position2D() const { return ToWorld().origin; }
    void SetPosition(Vec3 value);
    void SetPosition(Vec2 value);
    float Angle() const;
    void SetAngle(float degrees);
    /// The product of the local scales down to here.
    Vec2 WorldScale() const;
    const Affine& ToWorld() const;

    /// The local position is an origin, which UI anchors set and is otherwise zero, plus an offset from it.
    Vec2 Origin() const { return origin; }
    void SetOrigin(Vec2 value);
    Vec3 Offset() const { return offset; }
    void SetOffset(Vec3 value);

    /// On an active object the component is created and enabled before this returns.
    template <class T> Ref<T> AddComponent() { return Ref<Component>(AddComponent(ClassOf<T>())).template As<T>(); }
    Ref<Component> AddComponent(const ClassInfo& info);
    /// In order. Not a snapshot: do not call into game code while walking it.
    const std::vector<Component*>& Components() const { return components; }

    /// This object and all below it, in hierarchy order.
    std::vector<SceneObject*> Tree(Include include = Include::Inactive);

    // `T` may be any base class or interface. The searches include this object, whether or not it is active.
    template <class T> Ref<T> GetComponent() const { return Own(detail::CastTo<T>).template As<T>(); }
    template <class T> std::vector<Ref<T>> GetComponents() const
    {
        return detail::RefsOf<T>(AllOwn(detail::CastTo<T>));
    }
    template <class T> Ref<T> FindInChildren(Include include = Include::Active) const
    {
        return Below(detail::CastTo<T>, include).template As<T>();
    }
    template <class T> std::vector<Ref<T>> FindAllInChildren(Include include = Include::Active) const
    {
        std::vector<detail::Match> matches;
        AllBelow(detail::CastTo<T>, include, matches);
        return detail::RefsOf<T>(matches);
    }
    template <class T> Ref<T> FindInParents(Include include = Include::Active) const
    {
        return Above(detail::CastTo<T>, include).template As<T>();
    }

    /// Calls the operation on every component that declares it, and tells whether there was one.
    /// Every object also has "SetActive".
    bool Call(std::string_view operation, const Data& argument);
    bool HasOperation(std::string_view operation) const;

    /// Grows whenever any object is activated, deactivated or moved in the tree, or a component comes, goes, is enabled
    /// or is disabled: what was worked out from the tree holds as long as this is the same.
    static std::uint64_t HierarchyVersion();

private:
    friend class Component;
    friend class Linker;
    friend class SceneBuilder;
    friend class SceneCopier;
    friend class SceneList;
    friend class World;

    SceneObject() = default;
    /// An object outside any scene, like a template's.
    static SceneObject& CreateDormant(std::string name, SceneObject* parent);
    static void NoteHierarchyChange();

    Component& Attach(const ClassInfo& info);
    void Link(SceneObject* newParent);
    /// Brings a dormant tree into a scene, where it stays inactive until `RefreshActivity`.
    void Enter(SceneObject& newParent);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void NotifyParentChanged();
    void Renumber();
    void MarkMoved();
    SceneObject* Scene() const;
    void CollectTree(Include include, std::vector<SceneObject*>& tree);

    detail::Match Own(detail::Cast cast) const;
    std::vector<detail::Match> AllOwn(detail::Cast cast) const;
    detail::Match Below(detail::Cast cast, Include include) const;
    void AllBelow(detail::Cast cast, Include include, std::vector<detail::Match>& matches) const;
    detail::Match Above(detail::Cast cast, Include include) const;

    std::string name, tag;
    std::optional<Layer> layer;
    bool activeSelf = true;
    bool activeInScene = false;
    bool inWorld = false;
    /// The hidden parent of a scene's top objects, or of the scenes.
    bool isScene = false;
    bool dying = false;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    int siblingIndex = 0;
    std::vector<Component*> components;

    Vec2 origin{0};
    Vec3 offset{0};
    Vec2 scale{1};
    float angle = 0;
    mutable Affine toWorld;
    mutable float worldZ = 0;
    mutable bool moved = true;
};

/// A copy of a template or of a live object, with its name, local transform and declared fields; references within
/// the original point into the copy. It goes under `parent`, or to the top of the active scene, and if it is active
/// there its components are created and enabled before this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
/// The same, at a world position that the components see when they are created.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Ref<SceneObject> parent = {});

/// At the end of the frame, or of the frame in which `delay` seconds of game time have passed. None is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);

// Searches of all loaded scenes, in hierarchy order. Those by class use an index; those by name and tag walk the tree.
template <class T> Ref<T> Find(Include include = Include::Active)
{
    return detail::FindFirst(detail::CastTo<T>, include).template As<T>();
}
template <class T> std::vector<Ref<T>> FindAll(Include include = Include::Active)
{
    return detail::RefsOf<T>(detail::FindAll(detail::CastTo<T>, include));
}
/// By name, or by the end of a path such as "Menu/Play".
Ref<SceneObject> FindObject(std::string_view pathEnd, Include include = Include::Active);
std::vector<Ref<SceneObject>> FindObjects(std::string_view pathEnd, Include include = Include::Active);
std::vector<Ref<SceneObject>> FindTagged(std::string_view tag, Include include = Include::Active);

} // namespace qs
