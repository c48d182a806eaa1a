#pragma once

#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace qs {

/// The components of the loaded scenes by their exact class, so that a search by class looks at its matches only.
class ClassIndex {
public:
    void Add(Component& component);
    void Remove(Component& component);

    /// The lists of the classes that `cast` accepts; inactive components included, in no useful order.
    const std::vector<const std::vector<Component*>*>& Matching(detail::Cast cast);

private:
    /// Whether a class matches is found out from its first member, so a class without any waits as undecided.
    struct Query {
        std::size_t classesSeen = 0;
        std::uint64_t arrivalsSeen = 0;
        std::vector<const std::vector<Component*>*> matching, undecided;
    };

    std::unordered_map<const ClassInfo*, std::vector<Component*>> members;
    std::vector<const std::vector<Component*>*> classes;
    std::unordered_map<detail::Cast, Query> queries;
    /// How often an empty class gained a member.
    std::uint64_t arrivals = 0;
};

} // namespace qs
