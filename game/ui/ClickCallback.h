#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "game/input/ActionButtonEventType.h"

#include <map>

namespace qs {

/// Makes an object outside the UI clickable. The input manager picks it by its collider, and it runs the actions
/// registered for the press, the hold or the release.
class ClickCallback : public Component {
public:
    using EventType = ActionButtonEventType;

    static void Describe(Schema<ClickCallback>& schema);

    /// `action` is an operation of `owner`, or a lambda; it is dropped with its owner.
    template <class Owner, class F> void AddAction(EventType mouseEventType, Owner* owner, F action)
    {
        if constexpr (std::is_member_function_pointer_v<F>) {
            actions[mouseEventType].push_back({owner, action, [owner, action] { (owner->*action)(); }});
        } else {
            actions[mouseEventType].push_back({owner, {}, std::move(action)});
        }
    }
    /// Removes the first such action.
    void RemoveAction(EventType mouseEventType, const Referent* owner, MemberId operation);

    void Click(EventType mouseEventType, Vec3 evPos);

    /// Ignored while the player has no control of the level.
    bool gameplayOnly = false;
    /// Raised for every event, whatever its type.
    Signal<> callback;
    /// Where the last event happened.
    Vec3 eventPosition{0};

private:
    struct Action {
        Ref<const Referent> owner;
        MemberId operation;
        std::function<void()> run;
    };

    std::map<EventType, std::vector<Action>> actions;
};

} // namespace qs
