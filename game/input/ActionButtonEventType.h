#pragma once

namespace qs {

/// What the pointer's button, or the controller's, did in this frame.
enum class ActionButtonEventType { None, ButtonDown, ButtonUp, ButtonHold };

} // namespace qs
