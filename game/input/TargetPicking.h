#pragma once

#include "engine/scene/SceneObject.h"

namespace qs {

/// The object that a click at that point of the world is meant for. A finger is blunt, so anything within a small
/// radius counts; among several, one that serves an open order wins over one that is merely nearer.
Ref<SceneObject> PickTargetAt(Vec2 point);

} // namespace qs
