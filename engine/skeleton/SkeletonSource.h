#pragma once

#include "engine/assets/Data.h"

#include <optional>

namespace qs {

/// The text of a skeleton: its own file over the files that it extends.
class SkeletonSource {
public:
    /// Every definition of one name in a section, the most basic file's first.
    struct Entry {
        const std::string& Name() const { return Latest().Key(); }
        const Data& Latest() const { return *versions.back(); }
        /// The field as the last file to give it has it; null when none does.
        const Data& operator[](std::string_view field) const;
        const Data& Required(std::string_view field) const;
        void AllowOnly(std::initializer_list<std::string_view> fields) const;

        std::vector<const Data*> versions;
    };

    /// None when the file is missing or cannot be read.
    static std::optional<SkeletonSource> Open(const std::string& name);

    /// The files themselves, as the versions of one map.
    const Entry& Top() const { return top; }
    /// The entries of a section of all the files, in the order in which they first appear.
    std::vector<Entry> Section(std::string_view name) const;
    /// The latest definition of the entry that `reference` names; it is an error when there is none.
    const Data& Find(std::string_view section, const Data& reference) const;

private:
    bool Add(const std::string& name, int depth);

    Entry top;
};

/// Nothing in a skeleton builds on so long a chain of others, unless the chain is a circle.
inline constexpr int deepestSkeletonNesting = 16;

} // namespace qs
