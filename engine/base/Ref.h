#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace qs {

/// A mistake in game logic, such as a call through an empty `Ref`. The engine catches it around the one call it was
/// making, reports it, and goes on with the frame.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Referent;

namespace detail {

struct Slot {
    Referent* referent = nullptr;
    std::uint32_t serial = 0;
    bool alive = false;
};

/// Names one referent for ever: slots are reused, serial numbers are not.
struct Handle {
    std::uint32_t slot = 0, serial = 0;

    /// Slot 0 is never given out, so that the empty handle needs no test of its own.
    static inline std::vector<Slot> slots{1};

    Referent* Target() const { return slots[slot].serial == serial ? slots[slot].referent : nullptr; }
    bool IsAlive() const { return slots[slot].serial == serial && slots[slot].alive; }
};

[[noreturn]] void ThrowMissing(const std::type_info& pointerType, bool wasSet);

} // namespace detail

/// Anything a `Ref` can point at or a signal handler can belong to: scene objects, components, and plain classes that
/// derive from this for the purpose.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

    bool IsDestroyed() const { return !handle.IsAlive(); }
    /// Negative and at least seven digits long, so that its digits are never part of an authored name.
    int InstanceId() const;
    /// Where it is, for messages.
    virtual std::string Path() const;

    /// Wraps a lambda that captures `this` and is kept by someone else: once this is freed, calling it is a fault
    /// instead of undefined behaviour.
    template <class F> auto Callback(F function) const
    {
        return [owner = handle, function = std::move(function)](auto&&... args) mutable {
            if (!owner.Target()) detail::ThrowMissing(typeid(Referent*), true);
            return function(std::forward<decltype(args)>(args)...);
        };
    }

    /// Makes the next instance ids those of a fresh program.
    static void RestartInstanceIds();

protected:
    void MarkDestroyed() { detail::Handle::slots[handle.slot].alive = false; }

private:
    template <class> friend class Ref;
    detail::Handle handle;
};

/// A weak handle. It tests as none once its target is destroyed, but can still be called through until the next
/// release of unused resources frees the target; after that, and when empty, a call throws `Fault`.
/// Two refs are equal when they were made from the same target, and order as their targets were created.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : pointer(target)
    {
        if (target) handle = static_cast<const Referent*>(target)->handle;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.GetEvenIfDestroyed()), handle(other.handle)
    {
    }

    /// `view` is `target` seen as a `T`, which may be an interface.
    Ref(T* view, const Referent& target) : pointer(view), handle(target.handle) {}

    explicit operator bool() const { return handle.IsAlive(); }
    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    T* GetEvenIfDestroyed() const { return handle.Target() ? pointer : nullptr; }
    /// Whether it was ever given a target, destroyed since or not.
    bool WasSet() const { return handle.serial != 0; }
    std::uint32_t Serial() const { return handle.serial; }

    T* operator->() const
    {
        if (!handle.Target()) detail::ThrowMissing(typeid(T*), WasSet());
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`, or none when it is not one.
    template <class U> Ref<U> As() const
    {
        U* view = dynamic_cast<U*>(handle.Target());
        return view ? Ref<U>(view, *handle.Target()) : Ref<U>();
    }

    bool operator==(std::nullptr_t) const { return !handle.IsAlive(); }
    bool operator==(const Referent* other) const { return other ? handle.serial == other->handle.serial : !*this; }
    template <class U> bool operator==(const Ref<U>& other) const { return Serial() == other.Serial(); }
    template <class U> auto operator<=>(const Ref<U>& other) const { return Serial() <=> other.Serial(); }

private:
    template <class> friend class Ref;
    T* pointer = nullptr;
    detail::Handle handle;
};

template <class T> Ref(T*) -> Ref<T>;

/// Reports and counts a fault raised in a call on `culprit`.
void ReportFault(const Referent* culprit, const std::exception& error);
int FaultCount();
void ResetFaultCount();

/// Makes one call into game code, so that a fault in it ends that call only.
template <class F> void Guarded(const Referent* culprit, F&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        ReportFault(culprit, error);
    }
}

/// The name of a class as it is written, without the namespace.
std::string TypeName(const std::type_info& type);

} // namespace qs

template <class T> struct std::hash<qs::Ref<T>> {
    std::size_t operator()(const qs::Ref<T>& ref) const { return ref.Serial(); }
};
