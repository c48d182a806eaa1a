/*
 * Registers the component by name and looks its anchor child up anew whenever a bubble position is
 * asked for.
 */
#include "game/objectives/hints/TutorialPoint.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<TutorialPoint, BubbleSpeaker> registration("TutorialPoint");
}

Vec3 TutorialPoint::BubblePoint()
{
    const Ref<SceneObject> point = Object()->FindChild("TutorialPoint");
    return (point ? point : Object())->Position();
}

} // namespace qs
