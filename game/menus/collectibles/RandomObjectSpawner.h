#pragma once

#include "engine/scene/Component.h"

#include <set>

namespace qs {

/// Visitors that may turn up at a bought collectible, differently at each visit to the room.
class RandomObjectSpawner : public Component {
public:
    struct RandomObject {
        static void Describe(Schema<RandomObject>& schema);

        /// Of all the room's entries with one name, at most one is shown.
        std::string name;
        Ref<SceneObject> object;
        /// From 0 to 1.
        float chance = 0;
    };

    static void Describe(Schema<RandomObjectSpawner>& schema);

    void HideAll() const;
    /// Skips the names that are already `rolled`, and adds those it shows.
    void Roll(std::set<std::string>& rolled) const;

private:
    std::vector<RandomObject> randomObjects;
};

} // namespace qs
