#pragma once

#include "engine/scene/World.h"
#include "engine/ui/events/Handlers.h"

#include <map>

namespace qs {

class InputModule;

/// Sends pointer, drag and submit events to the UI at the start of each frame, and keeps the current selection.
class EventSystem : public Service {
public:
    EventSystem();

    static EventSystem& Current() { return World::Get<EventSystem>(); }

    Ref<SceneObject> Selected() const { return selected; }
    /// None clears the selection.
    void SetSelected(Ref<SceneObject> object);

    /// The object of the front-most graphic that takes the pointer at a screen point.
    static Ref<SceneObject> Raycast(Vec2 screenPoint);
    bool IsPointerOverUI(int pointerId = systemPointer) { return static_cast<bool>(Pointer(pointerId).hit); }

    // The rest is for input modules.

    /// The id of the mouse, or of the finger that stands in for it.
    static constexpr int systemPointer = -1;

    /// The lasting record of a pointer, made on first use.
    PointerEvent& Pointer(int pointerId);
    /// How many pixels a pressed pointer moves before it drags.
    static float DragThreshold();
    /// Sends exit and enter events for the change from what the pointer was over to its `hit`.
    static void Hover(PointerEvent& pointer);
    /// Begins the drag once the pointer has moved far enough, which takes the press from any other object, and
    /// carries it on.
    static void Drag(PointerEvent& pointer);
    void ProcessMouseAndTouch();
    void AddModule(Ref<InputModule> module) { modules.push_back(module); }
    void RemoveModule(Ref<InputModule> module) { RemoveFirst(modules, module); }

    /// The object's enabled handlers of one kind.
    template <class Handler> static std::vector<Ref<Handler>> HandlersOn(Ref<SceneObject> object)
    {
        if (!object) return {};
        std::vector<Ref<Handler>> handlers = object->GetComponents<Handler>();
        std::erase_if(handlers,
                      [](const Ref<Handler>& h) { return !h.template As<Component>()->IsActiveAndEnabled(); });
        return handlers;
    }

    /// The nearest object from `start` upwards with an enabled handler of one kind.
    template <class Handler> static Ref<SceneObject> Receiver(Ref<SceneObject> start)
    {
        while (start && HandlersOn<Handler>(start).empty()) start = start->Parent();
        return start;
    }

    /// Sends an event to one object: `Send(object, &PointerHandler::OnPointerUp, pointer)`.
    template <class Handler, class... Args>
    static void Send(Ref<SceneObject> object, void (Handler::*event)(Args&...), Args&... args)
    {
        for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
            Guarded(object.Get(), [&] { ((*handler).*event)(args...); });
        }
    }

    /// Sends an event up from `start`, and gives the object that took it.
    template <class Handler, class... Args>
    static Ref<SceneObject> Bubble(Ref<SceneObject> start, void (Handler::*event)(Args&...), Args&... args)
    {
        const Ref<SceneObject> receiver = Receiver<Handler>(start);
        Send(receiver, event, args...);
        return receiver;
    }

private:
    void Run(Phase phase) override;
    void Press(PointerEvent& pointer);
    static void Release(PointerEvent& pointer);
    void DropPointers();

    Ref<SceneObject> selected;
    std::map<int, PointerEvent> pointers;
    std::vector<Ref<InputModule>> modules;
    Ref<InputModule> moduleInUse;
};

} // namespace qs
