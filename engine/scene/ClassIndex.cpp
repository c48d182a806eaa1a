/*
 * Groups components by exact class and answers searches for any type from cached lists of matching
 * groups. `Add` and `Remove` keep `placeInClass` equal to a component's position in its group; the
 * find functions then filter by activity and put matches in hierarchy order.
 */
#include "engine/scene/ClassIndex.h"

#include "engine/scene/World.h"

namespace qs {

void ClassIndex::Add(Component& component)
{
    const auto [entry, isNew] = members.try_emplace(component.info);
    std::vector<Component*>& list = entry->second;
    // This pointer stays valid because an `unordered_map` does not move its elements when it
    // grows, and entries are kept even when their list empties.
    if (isNew) classes.push_back(&list);
    if (list.empty()) ++arrivals;
    component.placeInClass = Count(list);
    list.push_back(&component);
}

void ClassIndex::Remove(Component& component)
{
    if (component.placeInClass < 0) return;
    std::vector<Component*>& list = members[component.info];
    // The last member fills the gap, so removing A from [A, B, C] leaves [C, B]. The -1 comes last
    // because the component may itself be the last member.
    list.back()->placeInClass = component.placeInClass;
    list[component.placeInClass] = list.back();
    list.pop_back();
    component.placeInClass = -1;
}

const std::vector<const std::vector<Component*>*>& ClassIndex::Matching(detail::Cast cast)
{
    Query& query = queries[cast];
    // Both counts start at 0, so a query made before the first arrival returns its empty answer
    // here.
    if (query.arrivalsSeen == arrivals) return query.matching;
    query.arrivalsSeen = arrivals;
    while (query.classesSeen < classes.size()) query.undecided.push_back(classes[query.classesSeen++]);
    // Members of a list share one class, so testing the first settles it for good, accepted or
    // not. Only empty lists stay undecided.
    std::erase_if(query.undecided, [&](const std::vector<Component*>* list) {
        if (!list->empty() && cast(list->front())) query.matching.push_back(list);
        return !list->empty();
    });
    return query.matching;
}

namespace {

bool ComesBefore(const Component* a, const Component* b)
{
    const SceneObject& first = *a->Object();
    const SceneObject& second = *b->Object();
    if (&first != &second) return first.ComesBefore(second);
    return IndexOf(first.Components(), a) < IndexOf(first.Components(), b);
}

template <class Visit> void ForEachMatch(detail::Cast cast, Include include, Visit visit)
{
    for (const std::vector<Component*>* list : World::Current().GetIndex().Matching(cast)) {
        for (Component* component : *list) {
            if (include == Include::Inactive || component->Object()->IsActiveInScene()) visit(component);
        }
    }
}

} // namespace

detail::Match detail::FindFirst(Cast cast, Include include)
{
    Component* first = nullptr;
    ForEachMatch(cast, include, [&](Component* component) {
        if (!first || ComesBefore(component, first)) first = component;
    });
    return {first, cast(first)};
}

std::vector<detail::Match> detail::FindAll(Cast cast, Include include)
{
    std::vector<Match> matches;
    ForEachMatch(cast, include, [&](Component* component) { matches.push_back({component, cast(component)}); });
    std::ranges::sort(matches, ComesBefore, &Match::component);
    return matches;
}

} // namespace qs
