/*
 * Turns both a click and a submit into `onClick`, checking at that moment whether the button is
 * usable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<Button, Selectable> registration("Button");
}

void Button::Describe(Schema<Button>& schema) { schema.Field("onClick", &Button::onClick); }

// The qualified call passes by an `OnSubmit` that a subclass overrides.
void Button::OnPointerClick(PointerEvent&) { Button::OnSubmit(); }

void Button::OnSubmit()
{
    if (IsUsable()) onClick.Raise();
}

} // namespace qs
