/*
 * Keeps a signal's run-time handlers and delivers a raise to them. A published list is never
 * edited: subscribing or removing builds a new vector and swaps the pointer, so a Send in progress
 * goes on walking the list it started with.
 */
#include "engine/scene/Signal.h"

#include "engine/assets/Data.h"
#include "engine/scene/SceneObject.h"

namespace qs {

void SignalBase::Subscribe(Handler handler)
{
    auto next = std::make_shared<std::vector<Handler>>();
    if (handlers) {
        // Orphans are pruned here; Send just skips them. A handler added without an owner does not
        // count as orphaned, so it is kept.
        std::ranges::copy_if(*handlers, std::back_inserter(*next), [](const Handler& h) { return !h.IsOrphaned(); });
    }
    next->push_back(std::move(handler));
    handlers = std::move(next);
}

void SignalBase::Remove(const Referent* owner, MemberId operation)
{
    const int index = Latest(owner, operation);
    if (index < 0) return;
    // An index of 0 or more proves that handlers is not null.
    auto next = std::make_shared<std::vector<Handler>>(*handlers);
    next->erase(next->begin() + index);
    handlers = std::move(next);
}

void SignalBase::RemoveAll(const Referent* owner)
{
    if (!handlers) return;
    auto next = std::make_shared<std::vector<Handler>>(*handlers);
    std::erase_if(*next, [owner](const Handler& handler) { return handler.owner == owner; });
    handlers = std::move(next);
}

// Searches from the back, so that of duplicate subscriptions the newest is found.
int SignalBase::Latest(const Referent* owner, MemberId operation) const
{
    for (int i = handlers ? static_cast<int>(handlers->size()) - 1 : -1; i >= 0; --i) {
        if ((*handlers)[i].owner == owner && (*handlers)[i].operation == operation) return i;
    }
    return -1;
}

void SignalBase::Send(const void* arguments, const std::string& value) const
{
    // Both are copies: a handler may change or even free this signal.
    const auto snapshot = handlers;
    for (const Listener& listener : std::vector(listeners)) {
        if (!listener.target) continue;
        Guarded(listener.target.Get(), [&] {
            listener.target->Call(listener.operation, listener.argument ? *listener.argument : Data(value));
        });
    }
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
        // Tested just before the call, since an earlier handler may have destroyed this owner.
        if (!handler.IsOrphaned()) Guarded(handler.owner.Get(), [&] { handler.call(arguments); });
    }
}

} // namespace qs
