#include "engine/ui/layout/Layout.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <climits>
#include <utility>

namespace qs {

namespace {

template <class T> T* Enabled(const SceneObject& object)
{
    for (Component* component : object.Components()) {
        if (T* found = dynamic_cast<T*>(component); found && component->IsEnabled()) return found;
    }
    return nullptr;
}

/// The outermost object of the unbroken chain of groups that the object is in.
Ref<SceneObject> LayoutRoot(Ref<SceneObject> object)
{
    while (object->Parent() && Enabled<LayoutGroup>(*object->Parent())) object = object->Parent();
    return object;
}

enum class Reach { Groups, Everything };

void Arrange(const SceneObject& object, int axis, Reach reach)
{
    // The object's own size comes first: its children are placed within it.
    if (auto* fitter = Enabled<ContentSizeFitter>(object)) fitter->Arrange(axis);
    auto* group = Enabled<LayoutGroup>(object);
    if (group) group->Arrange(axis);
    if (!group && reach == Reach::Groups) return;
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActiveSelf()) Arrange(*child, axis, reach);
    }
}

class LayoutService : public Service {
public:
    void Run(Phase phase) override
    {
        if (phase == Phase::Layout) Flush();
    }

    void Invalidate(Ref<SceneObject> object)
    {
        const Ref<SceneObject> root = LayoutRoot(object);
        if (root != inHand && Enabled<LayoutController>(*root) && !Contains(invalid, root)) invalid.push_back(root);
    }

    void Rebuild(Ref<SceneObject> root, Reach reach)
    {
        const Ref<SceneObject> outer = std::exchange(inHand, root);
        for (const int axis : {horizontalAxis, verticalAxis}) Guarded(root.Get(), [&] { Arrange(*root, axis, reach); });
        inHand = outer;
    }

    void Flush()
    {
        Canvas::FitAll();
        NoticeChangedChildren();
        // One layout can resize the root of another. The limit ends a chase between two that never agree.
        constexpr int maxRounds = 16;
        for (int round = 0; round < maxRounds && !invalid.empty(); ++round) {
            for (const Ref<SceneObject>& root : std::exchange(invalid, {})) {
                if (root && root->IsActiveInScene()) Rebuild(root, Reach::Groups);
            }
        }
    }

private:
    /// Children come, go and change places without telling their group.
    void NoticeChangedChildren()
    {
        if (std::exchange(seenVersion, SceneObject::HierarchyVersion()) == SceneObject::HierarchyVersion()) return;
        for (const Ref<LayoutGroup>& group : FindAll<LayoutGroup>()) {
            if (group->IsEnabled() && group->HaveChildrenChanged()) Invalidate(group->Object());
        }
    }

    std::vector<Ref<SceneObject>> invalid;
    /// The root being laid out, whose own changes must not make it invalid again.
    Ref<SceneObject> inHand;
    std::uint64_t seenVersion = 0;
};

} // namespace

void LayoutController::OnEnabled() { Layout::Invalidate(Object()); }

void LayoutController::OnDisabled() { Layout::Invalidate(Object()); }

void Layout::Invalidate(Ref<SceneObject> object)
{
    // What is inactive is laid out when it is enabled.
    if (object && object->IsActiveInScene()) World::Get<LayoutService>().Invalidate(object);
}

void Layout::Rebuild(Ref<SceneObject> object) { World::Get<LayoutService>().Rebuild(object, Reach::Everything); }

void Layout::Flush() { World::Get<LayoutService>().Flush(); }

SizeWish Layout::WishOf(const SceneObject& object, int axis)
{
    constexpr std::array parts{&SizeWish::min, &SizeWish::preferred, &SizeWish::flexible};
    SizeWish result{0, 0, 0};
    std::array priorities{INT_MIN, INT_MIN, INT_MIN};
    for (const Ref<LayoutSource>& source : object.GetComponents<LayoutSource>()) {
        if (!source.As<Component>()->IsEnabled()) continue;
        const SizeWish wish = source->Wish(axis);
        const int priority = source->WishPriority();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const float value = wish.*parts[i];
            if (value < 0 || priority < priorities[i]) continue;
            result.*parts[i] = priority > priorities[i] ? value : std::max(result.*parts[i], value);
            priorities[i] = priority;
        }
    }
    result.preferred = std::max(result.preferred, result.min);
    return result;
}

} // namespace qs
