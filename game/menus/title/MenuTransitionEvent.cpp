#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"

namespace qs {
namespace {

/// Lets the transition's animation report its end, which it cannot do to a manager in another scene.
class MenuTransitionEvent : public Component {
public:
    static void Describe(Schema<MenuTransitionEvent>& schema)
    {
        schema.Operation("OnMenuTransitionEnded", &MenuTransitionEvent::OnMenuTransitionEnded);
    }

    void OnMenuTransitionEnded() { M::EM()->OnMenuTransitionEnded(); }
};

const Registration<MenuTransitionEvent> registration("MenuTransitionEvent");

} // namespace
} // namespace qs
