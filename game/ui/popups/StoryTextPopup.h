#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// The caption that a script shows over a scene.
class StoryTextPopup : public Popup {
public:
    using Popup::Open;
    void Open(const std::string& text);
};

} // namespace qs
