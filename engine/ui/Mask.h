#pragma once

#include "engine/ui/UIElement.h"

namespace qs {

/// Cuts everything below its object to its rectangle, for the eye and for the pointer. Masks nest.
class Mask : public UIElement {};

} // namespace qs
