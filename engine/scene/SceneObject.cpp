/*
 * Holds the object tree and what follows from it: activity, transforms, components and searches.
 * An object is made dormant by `CreateDormant`, joins the world in `Enter` and gets its creation
 * and activity hooks from `RefreshActivity`, in that order. `Link` joins parent and child and
 * keeps the sibling numbers, on which removal and `ComesBefore` rely. Transforms are stored
 * relative to the parent; the world matrix is a cache that `MarkMoved` invalidates and `ToWorld`
 * refills on demand. `hierarchyVersion` rises with changes to the tree, layers, components and
 * activity, so a changed number shows that something may differ.
 */
#include "engine/scene/SceneObject.h"

#include "engine/assets/Data.h"
#include "engine/base/Strings.h"
#include "engine/scene/ClassIndex.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/World.h"

namespace qs {
namespace {

std::uint64_t hierarchyVersion = 1;
constexpr std::string_view setActiveOperation = "SetActive";

} // namespace

std::uint64_t SceneObject::HierarchyVersion() { return hierarchyVersion; }

void SceneObject::NoteHierarchyChange() { ++hierarchyVersion; }

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent)
{
    SceneObject& object = CreateDormant(std::move(name), nullptr);
    object.Enter(parent ? *parent : World::Current().GetScenes().Active());
    object.RefreshActivity();
    return &object;
}

SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent)
{
    std::unique_ptr<SceneObject> made(new SceneObject);
    SceneObject& object = *made;
    // The `World` owns the object from here on; the parent and child links are plain pointers.
    World::Current().Own(std::move(made));
    object.name = std::move(name);
    object.Link(parent);
    return object;
}

Layer SceneObject::GetLayer() const
{
    // The nearest object with a layer of its own decides, starting with this one, so setting a
    // parent's layer also changes the children that have none.
    const SceneObject* giver = this;
    while (!giver->layer && giver->parent) giver = giver->parent;
    return giver->layer.value_or(Layer::Default);
}

void SceneObject::SetLayer(Layer value)
{
    layer = value;
    NoteHierarchyChange();
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

// Null in a template, where the walk ends at a top without a parent.
SceneObject* SceneObject::Scene() const { return !parent || parent->isScene ? parent : parent->Scene(); }

std::string SceneObject::SceneName() const { return Scene() ? Scene()->name : ""; }

// Activity

void SceneObject::SetActive(bool value)
{
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivity();
}

// The whole tree changes state before any hook runs, and all are created before any is enabled.
void SceneObject::RefreshActivity()
{
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    NoteHierarchyChange();
    for (const Ref<Component>& component : affected) component->CreateIfDue();
    for (const Ref<Component>& component : affected) component->FollowActivity();
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected)
{
    // Needs a parent that is active itself, so a template's tree, whose top has no parent, never
    // becomes active.
    const bool active = activeSelf && !dying && parent && parent->activeInScene;
    // The children depend on this result and their own flags, so when it stays the same, nothing
    // below changes either and the walk can stop.
    if (active == activeInScene) return;
    activeInScene = active;
    for (Component* component : components) {
        // Routines are stopped before `RefreshActivity` runs the first hook, so none started
        // earlier is still going when the hooks of a deactivation run.
        if (!active) component->StopAllRoutines();
        affected.emplace_back(component);
    }
    for (SceneObject* child : children) child->SpreadActivity(affected);
}

// The tree

void SceneObject::Link(SceneObject* newParent)
{
    if (parent) {
        // Removes by number, not by search, so `siblingIndex` must match the real position; hence
        // the renumbering right after.
        parent->children.erase(parent->children.begin() + siblingIndex);
        parent->Renumber();
    }
    parent = newParent;
    // Read before the push: with three children already there, the new one gets index 3.
    siblingIndex = parent ? parent->ChildCount() : 0;
    if (parent) parent->children.push_back(this);
    MarkMoved();
    NoteHierarchyChange();
}

void SceneObject::Renumber()
{
    for (int i = 0; i < ChildCount(); ++i) children[i]->siblingIndex = i;
}

void SceneObject::Enter(SceneObject& newParent)
{
    if (!newParent.inWorld) throw Fault("cannot add an object to the template " + newParent.Path());
    Link(&newParent);
    const std::vector<SceneObject*> tree = Tree();
    for (SceneObject* object : tree) {
        // The whole tree is marked and indexed before the first hook runs, so a hook can already
        // find components that come later in the tree.
        object->inWorld = true;
        for (Component* component : object->components) World::Current().GetIndex().Add(*component);
    }
    for (SceneObject* object : tree) object->NotifyParentChanged();
}

void SceneObject::NotifyParentChanged()
{
    // Walks a copy of the list, because a hook may add components and so invalidate the iterators.
    for (Component* component : std::vector(components)) Guarded(component, [&] { component->OnParentChanged(); });
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep)
{
    if (IsDestroyed()) return;
    if (!inWorld || (newParent && !newParent->inWorld)) throw Fault("a template's tree cannot be changed");
    // An object counts as within itself, so this also stops it from becoming its own parent.
    if (newParent && newParent->IsWithin(this)) throw Fault("cannot move " + Path() + " below itself");
    // Null means the top level of the object's present scene, not a place outside the scenes.
    SceneObject* target = newParent ? newParent.Get() : Scene();
    if (target == parent) return;

    // Read before `Link`, after which the same calls would answer for the new parent.
    const Vec3 worldPosition = Position();
    const float worldAngle = Angle();
    const Vec2 worldScale = WorldScale();
    Link(target);
    NotifyParentChanged();
    if (keep == Keep::World) {
        const Vec2 outer = parent->WorldScale();
        // A world scale of 6 below a parent scaled by 2 becomes a local 3. Where the parent's
        // scale is 0 no local value can restore it, so the old one stays.
        SetLocalScale(
            {outer.x != 0 ? worldScale.x / outer.x : scale.x, outer.y != 0 ? worldScale.y / outer.y : scale.y});
        SetAngle(worldAngle);
        SetPosition(worldPosition);
    }
    // Comes last, so that hooks run by a change of activity see the final place.
    RefreshActivity();
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!parent) return;
    auto& siblings = parent->children;
    // The list holds at least this object, so the upper bound is never below 0. An index beyond
    // the end means the last place, which `SetAsLastSibling` relies on.
    index = std::clamp(index, 0, Count(siblings) - 1);
    if (index == siblingIndex) return;
    siblings.erase(siblings.begin() + siblingIndex);
    // The index counts after the removal: moving A to 2 in A B C D leaves B C D and then gives B C
    // A D.
    siblings.insert(siblings.begin() + index, this);
    parent->Renumber();
    NoteHierarchyChange();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool SceneObject::IsWithin(Ref<SceneObject> ancestor) const
{
    return ancestor == this || (parent && parent->IsWithin(ancestor));
}

bool SceneObject::ComesBefore(const SceneObject& other) const
{
    const auto depthOf = [](const SceneObject* object) {
        int depth = 0;
        while ((object = object->parent)) ++depth;
        return depth;
    };
    // The order is that of a walk with parents before their children. Both sides are first raised
    // to the same depth: with depths 4 and 2, `a` climbs two steps and `b` none.
    const SceneObject *a = this, *b = &other;
    const int deeperBy = depthOf(a) - depthOf(b);
    for (int i = 0; i < deeperBy; ++i) a = a->parent;
    for (int i = 0; i > deeperBy; --i) b = b->parent;
    // Meeting here means that one is an ancestor of the other, and the ancestor comes first. For
    // the same object the difference is 0 and the answer false, as a sort needs.
    if (a == b) return deeperBy < 0;
    // Climbs until both are siblings, whose numbers decide. The tops of two separate trees both
    // have index 0, so neither comes before the other.
    while (a->parent != b->parent) {
        a = a->parent;
        b = b->parent;
    }
    return a->siblingIndex < b->siblingIndex;
}

std::vector<SceneObject*> SceneObject::Tree(Include include)
{
    std::vector<SceneObject*> tree;
    CollectTree(include, tree);
    return tree;
}

void SceneObject::CollectTree(Include include, std::vector<SceneObject*>& tree)
{
    tree.push_back(this);
    for (SceneObject* child : children) {
        // An inactive child is left out with everything below it. The object on which the search
        // starts is included without a test.
        if (include == Include::Inactive || child->activeSelf) child->CollectTree(include, tree);
    }
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // Names need not be unique: if the first "Arm" has no "Hand", "Arm/Hand" goes on to the
        // next "Arm".
        if (const auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const
{
    // Goes depth first, so a match deep below the first child is found before the second child
    // itself.
    for (SceneObject* child : children) {
        if (child->name == descendantName) return child;
        if (const auto found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

bool SceneObject::HasPathEnd(std::string_view pathEnd) const
{
    if (isScene || !pathEnd.ends_with(name)) return false;
    pathEnd.remove_suffix(name.size());
    if (pathEnd.empty()) return true;
    // For "Panel/Title", the object Title leaves "Panel/" and its parent is asked for "Panel". An
    // object named "itle" leaves "Panel/T", which has no slash at the end, and does not match.
    return pathEnd.ends_with('/') && parent && parent->HasPathEnd(pathEnd.substr(0, pathEnd.size() - 1));
}

// The transform

// A moved object's descendants are all marked too, so the walk can stop at one that already is.
void SceneObject::MarkMoved()
{
    if (moved) return;
    moved = true;
    for (SceneObject* child : children) child->MarkMoved();
}

const Affine& SceneObject::ToWorld() const
{
    if (moved) {
        const Affine local = Affine::From(LocalPosition(), angle, scale);
        // The parent is brought up to date first, so an up-to-date object has no outdated
        // ancestor, which `MarkMoved` needs to stop early. It also makes `parent->worldZ` valid
        // for the next line.
        toWorld = parent ? parent->ToWorld() * local : local;
        // Depth simply adds up, whatever the scale and angle: 2 below a parent at 5 gives 7.
        worldZ = offset.z + (parent ? parent->worldZ : 0);
        moved = false;
    }
    return toWorld;
}

void SceneObject::SetOrigin(Vec2 value)
{
    if (std::exchange(origin, value) != value) MarkMoved();
}

void SceneObject::SetOffset(Vec3 value)
{
    if (std::exchange(offset, value) != value) MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 value)
{
    if (std::exchange(scale, value) != value) MarkMoved();
}

void SceneObject::SetLocalAngle(float degrees)
{
    const float wrapped = WrapAngle(degrees);
    // Compared after wrapping, so a full extra turn counts as no change and keeps the cached
    // matrix.
    if (std::exchange(angle, wrapped) != wrapped) MarkMoved();
}

Vec3 SceneObject::Position() const
{
    // `worldZ` is refreshed together with the matrix, so the 2D position has to be read before it.
    const Vec2 position = Position2D();
    return {position, worldZ};
}

void SceneObject::SetPosition(Vec2 value)
{
    SetLocalPosition(parent ? parent->ToWorld().Inverse().Point(value) : value);
}

void SceneObject::SetPosition(Vec3 value)
{
    SetPosition(Vec2(value));
    // Done after the 2D part, so that it keeps the x and y just set. A world z of 7 below a parent
    // at 5 is stored as 2.
    SetOffset({Vec2(offset), value.z - (parent ? parent->Position().z : 0)});
}

float SceneObject::Angle() const { return WrapAngle(angle + (parent ? parent->Angle() : 0)); }

// Angles add up along the tree: a world angle of 90 below a parent at 30 is stored as 60.
void SceneObject::SetAngle(float degrees) { SetLocalAngle(degrees - (parent ? parent->Angle() : 0)); }

Vec2 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

// Components

Component& SceneObject::Attach(const ClassInfo& info)
{
    if (IsDestroyed()) throw Fault("cannot add a component to the destroyed " + Path());
    if (!info.create) throw Fault("cannot make a component of the abstract class " + info.name);
    std::unique_ptr<Component> made = info.create();
    Component& component = *made;
    World::Current().Own(std::move(made));
    // Set after construction, so a component's constructor cannot use its object or class yet.
    component.object = this;
    component.info = &info;
    components.push_back(&component);
    NoteHierarchyChange();
    return component;
}

Ref<Component> SceneObject::AddComponent(const ClassInfo& info)
{
    Component& component = Attach(info);
    // Does for one component what `Enter` and `RefreshActivity` do for a tree. In a dormant object
    // it is left to them.
    if (inWorld) {
        World::Current().GetIndex().Add(component);
        Guarded(&component, [&] { component.OnParentChanged(); });
        component.CreateIfDue();
        component.FollowActivity();
    }
    return &component;
}

detail::Match SceneObject::Own(detail::Cast cast) const
{
    for (Component* component : components) {
        if (void* view = cast(component)) return {component, view};
    }
    return {};
}

std::vector<detail::Match> SceneObject::AllOwn(detail::Cast cast) const
{
    std::vector<detail::Match> matches;
    for (Component* component : components) {
        if (void* view = cast(component)) matches.push_back({component, view});
    }
    return matches;
}

detail::Match SceneObject::Below(detail::Cast cast, Include include) const
{
    detail::Match match = Own(cast);
    for (auto child = children.begin(); !match.view && child != children.end(); ++child) {
        if (include == Include::Inactive || (*child)->activeSelf) match = (*child)->Below(cast, include);
    }
    return match;
}

void SceneObject::AllBelow(detail::Cast cast, Include include, std::vector<detail::Match>& matches) const
{
    std::ranges::copy(AllOwn(cast), std::back_inserter(matches));
    for (const SceneObject* child : children) {
        if (include == Include::Inactive || child->activeSelf) child->AllBelow(cast, include, matches);
    }
}

detail::Match SceneObject::Above(detail::Cast cast, Include include) const
{
    for (const SceneObject* object = this; object; object = object->parent) {
        // Inactive ancestors are passed over, not the end of the search, and the starting object
        // is searched even when it is inactive.
        if (object != this && include == Include::Active && !object->activeInScene) continue;
        if (const detail::Match match = object->Own(cast); match.view) return match;
    }
    return {};
}

bool SceneObject::HasOperation(std::string_view operation) const
{
    // "SetActive" belongs to the object itself, so it exists even without components.
    return operation == setActiveOperation ||
           std::ranges::any_of(components, [&](const Component* c) { return c->Class().FindOperation(operation); });
}

bool SceneObject::Call(std::string_view operation, const Data& argument)
{
    if (!HasOperation(operation)) return false;
    if (operation == setActiveOperation) SetActive(argument.AsBool());
    // Each component that has the operation is called, not just the first. The copy of the list
    // lets an operation add components to this object.
    for (Component* component : std::vector(components)) {
        const OperationInfo* info = component->Class().FindOperation(operation);
        if (info) Guarded(component, [&] { info->call(*component, argument); });
    }
    return true;
}

void Destroy(Ref<SceneObject> object, float delay) { World::Current().DestroyLater(object, delay); }

// Searches

Ref<SceneObject> FindObject(std::string_view pathEnd, Include include)
{
    const auto found = FindObjects(pathEnd, include);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> FindObjects(std::string_view pathEnd, Include include)
{
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* object : World::Current().GetScenes().Root().Tree(include)) {
        // Scenes and the root never match a path, and templates are not below the root, so they
        // are not found here.
        if (object->HasPathEnd(pathEnd)) found.emplace_back(object);
    }
    return found;
}

std::vector<Ref<SceneObject>> FindTagged(std::string_view tag, Include include)
{
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* object : World::Current().GetScenes().Root().Tree(include)) {
        if (object->Tag() == tag) found.emplace_back(object);
    }
    return found;
}

} // namespace qs
