#include "game/ui/ClickCallback.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<ClickCallback> registration("ClickCallback");
}

void ClickCallback::Describe(Schema<ClickCallback>& schema)
{
    schema.Field("gameplayOnly", &ClickCallback::gameplayOnly).Field("callback", &ClickCallback::callback);
}

void ClickCallback::RemoveAction(EventType mouseEventType, const Referent* owner, MemberId operation)
{
    std::vector<Action>& list = actions[mouseEventType];
    const auto found = std::ranges::find_if(
        list, [&](const Action& action) { return action.owner == owner && action.operation == operation; });
    if (found != list.end()) list.erase(found);
}

void ClickCallback::Click(EventType mouseEventType, Vec3 evPos)
{
    eventPosition = evPos;
    callback.Raise();
    if (mouseEventType == EventType::None) return;
    // By index and on a copy of each action, since an action may add or remove others, or itself.
    const std::vector<Action>& list = actions[mouseEventType];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Action action = list[i];
        if (action.owner) action.run();
    }
}

} // namespace qs
