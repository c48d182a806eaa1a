#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace qs {

/// A table from text to `T` that keeps its keys in the order they were first added. Adding an entry leaves pointers to
/// the others valid. Finding a key takes the same time however many there are, since a profile or a sheet that a
/// person damaged may hold any number.
template <class T> class OrderedMap {
public:
    using Entry = std::pair<const std::string, T>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap& operator=(OrderedMap other)
    {
        entries.swap(other.entries);
        indices.swap(other.indices);
        return *this;
    }

    /// -1 when there is no such key.
    int IndexOfKey(std::string_view key) const
    {
        const auto found = indices.find(key);
        return found == indices.end() ? -1 : found->second;
    }
    const Entry& EntryAt(int index) const { return entries.at(index); }

    /// Null when there is no such key.
    const T* Find(std::string_view key) const
    {
        const int index = IndexOfKey(key);
        return index < 0 ? nullptr : &entries[index].second;
    }
    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    T& operator[](const std::string& key)
    {
        if (T* found = Find(key)) return *found;
        indices.emplace(key, static_cast<int>(entries.size()));
        return entries.emplace_back(key, T()).second;
    }
    const T& at(std::string_view key) const
    {
        if (const T* found = Find(key)) return *found;
        throw Fault("there is no entry \"" + std::string(key) + "\"");
    }

    bool contains(std::string_view key) const { return IndexOfKey(key) >= 0; }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    void clear()
    {
        entries.clear();
        indices.clear();
    }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

private:
    /// Looks up a view without making a text of it.
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::deque<Entry> entries;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> indices;
};

} // namespace qs
