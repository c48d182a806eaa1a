#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace qs {

class ClassIndex;
class SceneList;
class Scheduler;

/// The points of a frame at which services run. Components update between `Input` and `Animation`, followed by
/// routines; their late updates and then destruction come before `Layout`.
enum class Phase { Input, Animation, Layout, EndOfFrame };

/// A part of the engine with state of its own, of which each world has one: see `World::Get`.
class Service {
public:
    virtual ~Service() = default;

    virtual void Run(Phase) {}
    /// Drops what can be loaded again.
    virtual void ReleaseUnused() {}
};

/// Everything that exists in a running program: scenes, clock, routines and services. There is one at a time, made by
/// `main` or by a test; drawing is not part of its frame.
class World {
public:
    struct Settings {
        /// Read-only data. A later folder hides an earlier one's files.
        std::vector<std::filesystem::path> contentFolders;
        std::filesystem::path userFolder;
        std::uint64_t seed = 0;
        /// No display and no sound device.
        bool headless = true;
    };

    explicit World(Settings settings);
    ~World();

    static World& Current();
    /// False before the first world and after the last one: for destructors.
    static bool Exists();

    /// The current world's `T`, made on first use. Services run in the order they were made and end in the reverse.
    template <class T> static T& Get()
    {
        static const std::size_t slot = NewServiceSlot();
        Service* service = Current().FindService(slot);
        return static_cast<T&>(service ? *service : Current().AddService(slot, std::make_unique<T>()));
    }

    const Settings& GetSettings() const { return settings; }
    /// The writable data folder.
    static const std::filesystem::path& UserFolder() { return Current().settings.userFolder; }

    void RunFrame(float realSeconds);

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// From now on gives `Class.field=value` to every component of that class that is read from a file.
    /// Throws `DataError` when it is malformed or names no field.
    void Override(const std::string& assignment);

    /// Objects in scenes, active or not.
    int LiveObjectCount() const;

    // The rest is for the engine's own use.
    struct Clock {
        double now = 0, realNow = 0;
        float delta = 0, realDelta = 0, scale = 1;
        int frame = 0;
    };
    Clock clock;

    SceneList& GetScenes() { return *scenes; }
    Scheduler& GetScheduler() { return *scheduler; }
    ClassIndex& GetIndex() { return *index; }
    void Own(std::unique_ptr<Referent> referent) { owned.push_back(std::move(referent)); }
    void Enlist(Component& component);
    void Delist(Component& component);
    void DestroyLater(Ref<Referent> doomed, float delay);
    void DestroyNow(SceneObject& object);
    std::shared_ptr<Operation> RequestRelease();

private:
    struct Doomed {
        Ref<Referent> target;
        double time;
    };

    static std::size_t NewServiceSlot();
    Service* FindService(std::size_t slot) const { return slot < serviceSlots.size() ? serviceSlots[slot] : nullptr; }
    Service& AddService(std::size_t slot, std::unique_ptr<Service> service);

    void RunServices(Phase phase);
    void RunFirstFrames();
    void RunStep(Component::Step step, void (Component::*hook)());
    void Broadcast(void (Component::*hook)(bool), bool value);
    void DestroyDue();
    void DestroyNow(Component& component);
    void Release();

    Settings settings;
    bool quitRequested = false;
    std::vector<std::unique_ptr<Service>> services;
    std::vector<Service*> serviceSlots;
    std::vector<std::unique_ptr<Referent>> owned;
    std::unique_ptr<ClassIndex> index;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<SceneList> scenes;
    /// The components that take part in each step, with gaps where one left since the step last ran.
    std::array<std::vector<Component*>, Component::StepCount> steppers;
    std::vector<Ref<Component>> unstarted;
    std::vector<Doomed> doomed;
    std::shared_ptr<Operation> release;
};

} // namespace qs
