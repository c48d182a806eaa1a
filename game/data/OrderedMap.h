#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace qs {

/// A small table from text to `T` that keeps its keys in the order they were first added. Adding an entry leaves
/// pointers to the others valid.
template <class T> class OrderedMap {
public:
    using Entry = std::pair<const std::string, T>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap& operator=(OrderedMap other)
    {
        entries.swap(other.entries);
        return *this;
    }

    /// -1 when there is no such key.
    int IndexOfKey(std::string_view key) const
    {
        int index = 0;
        for (const Entry& entry : entries) {
            if (entry.first == key) return index;
            ++index;
        }
        return -1;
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
        T* found = Find(key);
        return found ? *found : entries.emplace_back(key, T()).second;
    }
    const T& at(std::string_view key) const
    {
        if (const T* found = Find(key)) return *found;
        throw Fault("there is no entry \"" + std::string(key) + "\"");
    }

    bool contains(std::string_view key) const { return IndexOfKey(key) >= 0; }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    void clear() { entries.clear(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

private:
    std::deque<Entry> entries;
};

} // namespace qs
