/*
 * Makes the selected field the activeInputField.
 */
#include "game/ui/controls/InputField.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/input/InputManager.h"

namespace qs::Root {

namespace {
const Registration<InputField, qs::InputField> registration("RootInputField");
}

void InputField::OnSelect()
{
    // Set before the engine's handler runs, so that code called from there already finds this
    // field.
    if (M::IN()) M::IN()->activeInputField = this;
    qs::InputField::OnSelect();
}

} // namespace qs::Root
