/*
 * Makes the mask known to the scene's schema as a UI element.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<Mask, UIElement> registration("Mask");
}

} // namespace qs
