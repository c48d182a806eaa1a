#pragma once

#include "engine/base/Enum.h"
#include "engine/base/MemberId.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace qs {

class Data;
class SceneObject;

/// A call bound in a scene file: `{target: ../Popup, call: Close}`, with an optional `with:` argument.
struct Listener {
    Ref<SceneObject> target;
    std::string operation;
    std::shared_ptr<const Data> argument;
};

/// What all signals share, whatever they carry.
class SignalBase {
public:
    /// Removes the latest subscription of that owner and operation, if there is one.
    void Remove(const Referent* owner, MemberId operation);
    void RemoveAll(const Referent* owner);
    /// Removes what was added at run time; listeners bound in the scene stay.
    void Clear() { handlers.reset(); }
    bool Has(const Referent* owner, MemberId operation) const { return Latest(owner, operation) >= 0; }
    bool IsEmpty() const { return listeners.empty() && (!handlers || handlers->empty()); }

    std::vector<Listener> listeners;

protected:
    struct Handler {
        Ref<const Referent> owner;
        MemberId operation;
        std::function<void(const void* arguments)> call;

        bool IsOrphaned() const { return owner.WasSet() && !owner; }
    };

    void Subscribe(Handler handler);
    /// A listener without an argument of its own is given `value`.
    void Send(const void* arguments, const std::string& value) const;

private:
    int Latest(const Referent* owner, MemberId operation) const;

    /// Replaced, never changed, so that a raise can hold on to it.
    std::shared_ptr<const std::vector<Handler>> handlers;
};

/// Calls a snapshot of its handlers in the order they were added, skipping those whose owner is destroyed. It is
/// re-entrant, and a fault in one handler does not keep the next from running. As a declared field it also holds the
/// listeners bound in a scene, which run first.
template <class... Args> class Signal : public SignalBase {
public:
    /// `handler` is an operation of `owner` or a lambda, and takes either all the arguments or none.
    template <class Owner, class F> void Add(Owner* owner, F handler)
    {
        if constexpr (std::is_member_function_pointer_v<F>) {
            Subscribe({owner, handler, [owner, handler](const void* packed) { Invoke(packed, handler, owner); }});
        } else {
            Subscribe({owner, {}, [handler](const void* packed) mutable { Invoke(packed, handler); }});
        }
    }
    template <class Owner, class F> void Add(Ref<Owner> owner, F handler) { Add(&*owner, std::move(handler)); }
    /// A handler that stays until `Clear`.
    template <class F> void Add(F handler) { Add(static_cast<const Referent*>(nullptr), std::move(handler)); }

    /// Adds the operation unless it is already there: for set-up that runs more than once.
    template <class Owner, class F> void AddOnce(Owner* owner, F operation)
    {
        if (!Has(owner, operation)) Add(owner, operation);
    }

    void Raise(Args... args) const
    {
        const Packed packed{args...};
        Send(&packed, listeners.empty() ? std::string() : AsText(args...));
    }

private:
    using Packed = std::tuple<const Args&...>;

    template <class F, class... Bound> static void Invoke(const void* packed, F& handler, Bound... bound)
    {
        if constexpr (std::is_invocable_v<F&, Bound..., const Args&...>) {
            std::apply([&](const Args&... args) { std::invoke(handler, bound..., args...); },
                       *static_cast<const Packed*>(packed));
        } else {
            std::invoke(handler, bound...);
        }
    }

    static std::string AsText(const Args&... args)
    {
        if constexpr (sizeof...(Args) != 1) return {};
        else if constexpr ((std::is_same_v<Args, bool> && ...)) return ((args ? "true" : "false"), ...);
        else if constexpr ((std::is_arithmetic_v<Args> && ...)) return std::to_string(args...);
        else if constexpr ((std::is_same_v<std::decay_t<Args>, std::string> && ...)) return (args, ...);
        else return {};
    }
};

} // namespace qs
