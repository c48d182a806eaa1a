#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace qs {

class Camera;

/// From the world a camera sees to the screen's pixels. For a camera that draws to a texture the way leads through the
/// raw image that shows it; none when no active one does.
std::optional<Affine> ScreenViewOf(const Camera& camera);

} // namespace qs
