#include "engine/scene/Schema.h"
#include "game/ui/popups/Popup.h"

namespace qs {
namespace {

/// A banner over the scene, such as the day's end. It is no window that a player would want to close, so Escape passes
/// it by and acts on the scene.
class PromptPopup : public Popup {
    bool Escape() override { return false; }
};

const Registration<PromptPopup, Popup> registration("PromptPopup");

} // namespace
} // namespace qs
