#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace qs {

/// Raises `onClick` when it is clicked or submitted while it is interactable.
class Button : public Selectable {
public:
    static void Describe(Schema<Button>& schema);

    void OnPointerClick(PointerEvent& pointer) override;
    void OnSubmit() override;

    Signal<> onClick;
};

} // namespace qs
