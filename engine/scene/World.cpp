/*
 * Holds the state of the one running world and drives it frame by frame. RunFrame advances the
 * clock, then takes scenes, components, routines and services through a fixed order. Enlist queues
 * a component for its first-frame hook and adds it to the list of each step it takes part in;
 * Delist blanks those places, and RunStep closes the gaps before its next pass. Destroying marks
 * an object and unhooks it, while Release later frees what owned holds of it.
 */
#include "engine/scene/World.h"

#include "engine/assets/Content.h"
#include "engine/base/Random.h"
#include "engine/scene/ClassIndex.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/Scheduler.h"

namespace qs {
namespace {
World* current = nullptr;
}

World::World(Settings given) : settings(std::move(given))
{
    if (current) throw std::logic_error("there is a world already");
    for (const ClassInfo* info : ClassInfo::All()) {
        if (info->base && info->base->name.empty()) throw std::logic_error(info->name + "'s base is not registered");
    }
    current = this;
    Referent::RestartInstanceIds();
    ResetFaultCount();
    Random::Seed(settings.seed);
    index = std::make_unique<ClassIndex>();
    scheduler = std::make_unique<Scheduler>();
    scenes = std::make_unique<SceneList>();
    for (const auto& folder : settings.contentFolders) Content::MountFolder(folder);
}

// Scene objects go first, while services, clock and scheduler still stand for their OnDestroyed
// hooks. current is cleared last, so Current works throughout.
World::~World()
{
    while (!scenes->Root().children.empty()) DestroyNow(*scenes->Root().children.back());
    // Replaced, not just reset, so that GetScheduler still has something to return while owned
    // objects are destroyed.
    scheduler = std::make_unique<Scheduler>();
    while (!owned.empty()) owned.pop_back();
    while (!services.empty()) {
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
        // The slot is emptied before `last` dies at the end of this block, so World::Get cannot
        // hand out a service that is being destroyed.
        std::ranges::replace(serviceSlots, last.get(), nullptr);
    }
    current = nullptr;
}

World& World::Current()
{
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

bool World::Exists() { return current != nullptr; }

std::size_t World::NewServiceSlot()
{
    // Counts for the whole program, not per world: a service type keeps its slot when a later
    // world is made.
    static std::size_t count = 0;
    return count++;
}

// In a new world, slot 5 may be asked for first; serviceSlots then grows to 6 entries, the other
// five null. The service is constructed before this call, so one that it fetches in its
// constructor stands ahead of it in services and ends after it.
Service& World::AddService(std::size_t slot, std::unique_ptr<Service> service)
{
    if (slot >= serviceSlots.size()) serviceSlots.resize(slot + 1);
    serviceSlots[slot] = service.get();
    return *services.emplace_back(std::move(service));
}

// With a scale of 0.5, a frame of 0.02 real seconds moves now by 0.01 and realNow by 0.02. The
// deltas are fixed here, which is why a new scale waits for the next frame.
void World::RunFrame(float realSeconds)
{
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.delta = realSeconds * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;

    scenes->Advance();
    RunFirstFrames();
    scenes->CompleteLoads();
    RunServices(Phase::Input);
    RunStep(Component::UpdateStep, &Component::Update);
    // Components enlisted during the updates get their first-frame hook before routines run.
    RunFirstFrames();
    scheduler->Run();
    RunStep(Component::AnimateStep, &Component::Animate);
    RunServices(Phase::Animation);
    RunStep(Component::LateUpdateStep, &Component::LateUpdate);
    RunFirstFrames();
    DestroyDue();
    RunServices(Phase::Layout);
    // Comes after DestroyDue, so what was destroyed there can be freed in the same frame. A
    // request made by an EndOfFrame service waits for the next one.
    if (release) Release();
    RunServices(Phase::EndOfFrame);
}

void World::RunServices(Phase phase)
{
    // By index: a service may bring another into being.
    for (std::size_t i = 0; i < services.size(); ++i) Guarded(nullptr, [&] { services[i]->Run(phase); });
}

void World::RunFirstFrames()
{
    // Repeats because a first-frame hook may enlist further components; the exchange empties the
    // queue before any hook runs.
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            // A component that is not live is dropped unstarted, and Enlist queues it again later.
            // A second entry for the same component stops at `started`.
            if (!component || !component->live || component->started) continue;
            component->started = true;
            Guarded(component.Get(), [&] { component->OnFirstFrame(); });
        }
    }
}

// Those enabled during the step wait for the next frame's.
void World::RunStep(Component::Step step, void (Component::*hook)())
{
    RunFirstFrames();
    std::vector<Component*>& list = steppers[step];
    // Gaps are closed before the pass, never during it, because Delist finds components by their
    // stored place. From A, null, C the list becomes A, C, and C's place changes from 2 to 1.
    if (std::erase(list, nullptr) > 0) {
        for (int i = 0; i < Count(list); ++i) list[i]->placeInStep[step] = i;
    }
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // Indexed, as a hook may enlist others and make the list reallocate. A component delisted
        // earlier in this pass reads as null.
        if (Component* component = list[i]) Guarded(component, [&] { (component->*hook)(); });
    }
}

void World::Enlist(Component& component)
{
    if (!component.started) unstarted.emplace_back(&component);
    for (int step = 0; step < Component::StepCount; ++step) {
        if (!component.info->steps[step]) continue;
        component.placeInStep[step] = Count(steppers[step]);
        steppers[step].push_back(&component);
    }
}

void World::Delist(Component& component)
{
    for (int step = 0; step < Component::StepCount; ++step) {
        // Setting the place to -1 makes a repeated call harmless to whichever component holds that
        // place by then.
        const int place = std::exchange(component.placeInStep[step], -1);
        if (place >= 0) steppers[step][place] = nullptr;
    }
}

void World::SetFocused(bool focused) { Broadcast(&Component::OnFocusChanged, focused); }

void World::SetPaused(bool paused) { Broadcast(&Component::OnPauseChanged, paused); }

void World::Broadcast(void (Component::*hook)(bool), bool value)
{
    for (const Ref<Component>& component : FindAll<Component>()) {
        // Checked for each component in turn, since an earlier hook may have destroyed or disabled
        // it.
        if (component && component->live) Guarded(component.Get(), [&] { (*component.*hook)(value); });
    }
}

void World::DestroyLater(Ref<Referent> target, float delay)
{
    // Due times are in game time, so a positive delay does not run down while the scale is 0. A
    // delay of 0 falls due at the next DestroyDue.
    if (target) doomed.push_back({target, clock.now + delay});
}

void World::DestroyDue()
{
    // By index: hooks may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // A copy, because a hook that dooms more may reallocate the vector.
        const Doomed next = doomed[i];
        if (!next.target || clock.now < next.time) continue;
        // Whatever is not a SceneObject is taken to be a Component, so DestroyLater must be given
        // one or the other.
        if (const auto object = next.target.As<SceneObject>()) DestroyNow(*object);
        else DestroyNow(*next.target.As<Component>());
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

// Everything in the tree is disabled, then told, and only then tests as none, so the hooks can still use each other.
void World::DestroyNow(SceneObject& object)
{
    object.dying = true;
    object.RefreshActivity();
    for (const Ref<Component>& component : object.FindAllInChildren<Component>(Include::Inactive)) {
        if (component->created) Guarded(component.Get(), [&] { component->OnDestroyed(); });
    }
    for (SceneObject* member : object.Tree()) {
        member->MarkDestroyed();
        for (Component* component : member->components) {
            component->MarkDestroyed();
            index->Remove(*component);
        }
    }
    // The loop in ~World depends on this unlinking to run out of children.
    object.Link(nullptr);
}

void World::DestroyNow(Component& component)
{
    component.SetEnabled(false);
    if (component.created) Guarded(&component, [&] { component.OnDestroyed(); });
    component.MarkDestroyed();
    // steppers holds bare pointers, so they must be blanked before Release can free the component.
    Delist(component);
    index->Remove(component);
    std::erase(component.object->components, &component);
    SceneObject::NoteHierarchyChange();
}

std::shared_ptr<Operation> World::RequestRelease()
{
    // Requests made before the next Release share one Operation.
    if (!release) release = std::make_shared<Operation>();
    return release;
}

void World::Release()
{
    std::erase_if(owned, [](const auto& referent) { return referent->IsDestroyed(); });
    for (std::size_t i = 0; i < services.size(); ++i) services[i]->ReleaseUnused();
    release->done = true;
    release->progress = 1;
    // Requesters keep their own pointer and see `done`; the next request starts a new Operation.
    release.reset();
}

void World::Override(const std::string& assignment)
{
    const std::size_t equals = assignment.find('=');
    // Searching back from the equals sign ignores dots in the value: Door.speed=1.5 has equals 10
    // and dot 4, giving Door, speed and 1.5.
    const std::size_t dot = assignment.rfind('.', equals);
    const Data whole(assignment);
    if (equals == assignment.npos || dot == assignment.npos)
        whole.Fail("\"" + assignment + "\" is not Class.field=value");

    const std::string className = assignment.substr(0, dot), field = assignment.substr(dot + 1, equals - dot - 1);
    const ClassInfo* info = ClassInfo::Find(className);
    if (!info) whole.Fail("there is no component class \"" + className + "\"");
    if (field != "enabled" && !info->FindField(field)) whole.Fail(className + " has no field \"" + field + "\"");
    scenes->AddOverride({info, field, Data::Parse(assignment.substr(equals + 1), assignment)});
}

int World::LiveObjectCount() const
{
    SceneObject& root = scenes->Root();
    // Leaves out the root and its direct children, one per scene: a tree of 8 with 2 scenes counts
    // 5.
    return Count(root.Tree()) - 1 - root.ChildCount();
}

float Time::Delta() { return World::Current().clock.delta; }

float Time::RealDelta() { return World::Current().clock.realDelta; }

float Time::Now() { return static_cast<float>(World::Current().clock.now); }

float Time::RealNow() { return static_cast<float>(World::Current().clock.realNow); }

int Time::Frame() { return World::Current().clock.frame; }

float Time::Scale() { return World::Current().clock.scale; }

// A negative scale becomes 0, which stops game time instead of reversing it.
void Time::SetScale(float scale) { World::Current().clock.scale = std::max(scale, 0.0f); }

} // namespace qs
