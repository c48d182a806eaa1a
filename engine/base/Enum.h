#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of an enum class's values, as they are written in the code. Scenes, sheets and logs all spell them so.
namespace qs {

inline constexpr int firstEnumValue = -8;

/// Specialise this beside an enumeration that has larger values.
template <class E> inline constexpr int lastEnumValue = 255;

struct EnumEntry {
    int value;
    std::string name;
};

namespace detail {

// The compiler spells out the arguments of a template in a function's signature: a name for each value that has one.
template <auto... Values> const char* Signature() { return __PRETTY_FUNCTION__; }

template <class E, int... Index> const char* SignatureOf(std::integer_sequence<int, Index...>)
{
    return Signature<static_cast<E>(firstEnumValue + Index)...>();
}

std::vector<EnumEntry> ReadEnumSignature(std::string_view signature);
std::string EnumName(const std::vector<EnumEntry>& entries, int value);
const EnumEntry* FindEnumEntry(const std::vector<EnumEntry>& entries, std::string_view name);

} // namespace detail

/// In ascending order of value.
template <class E> const std::vector<EnumEntry>& EnumEntries()
{
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>);
    static const auto entries = detail::ReadEnumSignature(
        detail::SignatureOf<E>(std::make_integer_sequence<int, lastEnumValue<E> - firstEnumValue + 1>()));
    return entries;
}

/// The value's name, or its number when it has none.
template <class E> std::string EnumName(E value) { return detail::EnumName(EnumEntries<E>(), static_cast<int>(value)); }

template <class E> std::optional<E> EnumFromName(std::string_view name)
{
    const EnumEntry* entry = detail::FindEnumEntry(EnumEntries<E>(), name);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

template <class E> std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace qs
