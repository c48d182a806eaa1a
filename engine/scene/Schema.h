#pragma once

#include "engine/assets/Data.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

#include <map>
#include <optional>
#include <unordered_map>

// Data binding. A component's source file includes this, defines `Describe`, and registers the class:
//
//     const Registration<Lantern> registration("Lantern");           // derives from Component
//     const Registration<StormLantern, Lantern> registration("StormLantern");
namespace qs {

/// Resolves the references written in one component's fields.
class Linker {
public:
    /// `owner` carries the component; `top` is the top of the scene or template being read.
    Linker(Ref<SceneObject> owner, Ref<SceneObject> top) : owner(owner), top(top) {}

    Ref<SceneObject> ResolveObject(const Data& reference) const;
    detail::Match ResolveComponent(const Data& reference, detail::Cast cast, const std::type_info& type) const;
    std::vector<Listener> ReadListeners(const Data& data) const;

private:
    Ref<SceneObject> Resolve(const Data& reference, const std::string& path) const;
    Ref<SceneObject> Nearest(const Data& reference, const std::string& pathEnd) const;

    Ref<SceneObject> owner, top;
};

/// The copy of each object and component of a tree that is being instantiated.
class RefMap {
public:
    template <class T> Ref<T> Follow(const Ref<T>& original) const
    {
        const auto found = copies.find(original.Serial());
        return found == copies.end() ? original : found->second.template As<T>();
    }

    std::unordered_map<std::uint32_t, Ref<Referent>> copies;
};

/// How a field of type `T` is read and copied. Specialise it for a type with a notation of its own, deriving from
/// `PlainCodec` when the type holds no references.
template <class T> struct Codec;

template <class T> struct PlainCodec {
    static void Copy(const T& from, T& to, const RefMap&) { to = from; }
};

template <class T, auto Accessor> struct ScalarCodec : PlainCodec<T> {
    static void Read(const Data& data, T& value, const Linker&) { value = (data.*Accessor)(); }
};

template <> struct Codec<bool> : ScalarCodec<bool, &Data::AsBool> {
};
template <> struct Codec<int> : ScalarCodec<int, &Data::AsInt> {
};
template <> struct Codec<float> : ScalarCodec<float, &Data::AsFloat> {
};
template <> struct Codec<std::string> : ScalarCodec<std::string, &Data::AsText> {
};
template <> struct Codec<Vec2> : ScalarCodec<Vec2, &Data::AsVec2> {
};
template <> struct Codec<Vec3> : ScalarCodec<Vec3, &Data::AsVec3> {
};
template <> struct Codec<Vec4> : ScalarCodec<Vec4, &Data::AsVec4> {
};
template <> struct Codec<Color> : ScalarCodec<Color, &Data::AsColor> {
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> : ScalarCodec<E, &Data::AsEnum<E>> {
};

template <class T> struct Codec<Asset<T>> : PlainCodec<Asset<T>> {
    static void Read(const Data& data, Asset<T>& value, const Linker&)
    {
        value = data ? LoadAsset<T>(data.AsText()) : nullptr;
        if (data && !value) data.Fail("there is no " + TypeName(typeid(T)) + " \"" + data.AsText() + "\"");
    }
};

template <class T> struct Codec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& value, const Linker& linker)
    {
        if (!data) value = nullptr;
        else if constexpr (std::is_same_v<T, SceneObject>) value = linker.ResolveObject(data);
        else value = linker.ResolveComponent(data, detail::CastTo<T>, typeid(T)).template As<T>();
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const RefMap& copies) { to = copies.Follow(from); }
};

template <class T> struct Codec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& list, const Linker& linker)
    {
        list.clear();
        for (const Data& item : data.Items()) {
            T value{};
            Codec<T>::Read(item, value, linker);
            list.push_back(std::move(value));
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const RefMap& copies)
    {
        to.clear();
        for (const T& item : from) {
            T value{};
            Codec<T>::Copy(item, value, copies);
            to.push_back(std::move(value));
        }
    }
};

template <class T> struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, const Linker& linker)
    {
        if (data) Codec<T>::Read(data, value.emplace(), linker);
        else value.reset();
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const RefMap& copies)
    {
        if (from) Codec<T>::Copy(*from, to.emplace(), copies);
        else to.reset();
    }
};

/// Keys are texts or the names of an enumeration.
template <class K, class T> struct Codec<std::map<K, T>> {
    static void Read(const Data& data, std::map<K, T>& map, const Linker& linker)
    {
        for (const Data& entry : data.Entries()) {
            K key{};
            Codec<K>::Read(entry.KeyAsData(), key, linker);
            Codec<T>::Read(entry, map[key], linker);
        }
    }
    static void Copy(const std::map<K, T>& from, std::map<K, T>& to, const RefMap& copies)
    {
        to.clear();
        for (const auto& [key, value] : from) Codec<T>::Copy(value, to[key], copies);
    }
};

template <class... Args> struct Codec<Signal<Args...>> {
    static void Read(const Data& data, SignalBase& signal, const Linker& linker)
    {
        signal.listeners = linker.ReadListeners(data);
    }
    static void Copy(const SignalBase& from, SignalBase& to, const RefMap& copies)
    {
        to.listeners = from.listeners;
        for (Listener& listener : to.listeners) listener.target = copies.Follow(listener.target);
    }
};

/// The declaration of a class's fields and of its operations that can be called by name. A base class's are inherited.
template <class T> class Schema {
public:
    explicit Schema(ClassInfo& info) : info(info) {}

    template <class M, class C> Schema& Field(const char* name, M C::*member)
    {
        info.fields.push_back({name, {ReadValue<M>, CopyValue<M>}, member, Locate<M, C>});
        return *this;
    }

    template <class R, class C> Schema& Operation(const char* name, R (C::*operation)())
    {
        info.operations.push_back(
            {name, [operation](Component& on, const Data&) { (static_cast<T&>(on).*operation)(); }});
        return *this;
    }

    template <class R, class C, class A> Schema& Operation(const char* name, R (C::*operation)(A))
    {
        info.operations.push_back({name, [operation](Component& on, const Data& data) {
                                       std::decay_t<A> argument{};
                                       Codec<std::decay_t<A>>::Read(data, argument, Linker(on.Object(), {}));
                                       (static_cast<T&>(on).*operation)(argument);
                                   }});
        return *this;
    }

private:
    template <class M> static void ReadValue(const Data& data, void* value, const Linker& linker)
    {
        Codec<M>::Read(data, *static_cast<M*>(value), linker);
    }
    template <class M> static void CopyValue(const void* from, void* to, const RefMap& copies)
    {
        Codec<M>::Copy(*static_cast<const M*>(from), *static_cast<M*>(to), copies);
    }
    template <class M, class C> static void* Locate(void* owner, const MemberId& member)
    {
        using Stored = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        return &(static_cast<T*>(static_cast<Stored*>(owner))->*member.As<M C::*>());
    }

    ClassInfo& info;
};

template <class T>
concept Described = requires(Schema<T>& schema)
{
    T::Describe(schema);
};

/// A record is a plain struct with a `Describe` of its own, written as a map.
template <Described T> struct Codec<T> {
    static void Read(const Data& data, T& record, const Linker& linker)
    {
        for (const Data& entry : data.Entries()) Info().ReadField(entry.Key(), entry, &record, linker);
    }
    static void Copy(const T& from, T& to, const RefMap& copies) { Info().CopyFields(&from, &to, copies); }

    static const ClassInfo& Info()
    {
        static const ClassInfo info = [] {
            ClassInfo made;
            made.name = TypeName(typeid(T));
            Schema<T> schema(made);
            T::Describe(schema);
            return made;
        }();
        return info;
    }
};

/// Makes a component class known to scene files. `Base` is its nearest registered base class; abstract classes that
/// declare fields are registered too.
template <class T, class Base = Component> struct Registration {
    explicit Registration(const char* name)
    {
        static_assert(std::derived_from<T, Base>);
        ClassInfo& info = ClassOf<T>();
        info.name = name;
        if constexpr (!std::is_same_v<Base, Component>) info.base = &ClassOf<Base>();
        if constexpr (Described<T>) {
            Schema<T> schema(info);
            T::Describe(schema);
        }
        ClassInfo::Register(info);
    }
};

} // namespace qs
