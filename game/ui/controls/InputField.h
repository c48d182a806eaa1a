#pragma once

#include "engine/ui/controls/InputField.h"

namespace qs::Root {

/// An input field that tells the input manager when the player is typing in it.
class InputField : public qs::InputField {
public:
    void OnSelect() override;
};

} // namespace qs::Root
