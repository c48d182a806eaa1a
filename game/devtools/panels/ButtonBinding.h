#pragma once

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"

namespace qs {

/// A row of a panel's table of buttons: the field by which the scene names the button, and what a click does.
template <class Panel> struct ButtonBinding {
    const char* field;
    Ref<Button> Panel::*button;
    void (*action)(Panel&);

    void Describe(Schema<Panel>& schema) const { schema.Field(field, button); }

    /// A scene may leave any button out.
    void Wire(Panel& panel) const
    {
        if (panel.*button) (panel.*button)->onClick.Add(&panel, [&panel, click = action] { click(panel); });
    }
};

} // namespace qs
