#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Node;
class OperativeTarget;

/// On an object named "Spawn_" and an actor's name: where that actor starts as an operative.
class SpawnPoint : public Component {
public:
    static void Describe(Schema<SpawnPoint>& schema);

    Ref<Node> spawn;
    std::vector<Ref<Node>> followerSpawns;
};

/// Records for a scene's author which operative targets belong together.
class TargetPoint : public Component {
public:
    static void Describe(Schema<TargetPoint>& schema);

    Ref<OperativeTarget> target;
    std::vector<Ref<OperativeTarget>> followerTargets;
};

} // namespace qs
