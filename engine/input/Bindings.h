#pragma once

#include "engine/assets/Data.h"
#include "engine/input/Controls.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qs {

class Devices;

/// The named actions and axes of `input.yaml`, and their state in this frame. Private to this folder: see `Input`.
class Bindings {
public:
    /// Throws `DataError`.
    void Read(const Data& file);
    void Follow(const Devices& devices);

    ButtonState Action(std::string_view name);
    float Axis(std::string_view name);

private:
    /// Buttons of which any one will do.
    struct Buttons {
        std::vector<Key> keys;
        std::vector<PadButton> pad;
        std::vector<MouseButton> mouse;

        static Buttons From(const Data& data);
        bool AnyHeld(const Devices& devices) const;
    };

    struct BoundAction {
        Buttons buttons;
        ButtonState state;
    };

    struct BoundAxis {
        std::optional<PadAxis> stick;
        float deadZone = 0.19f;
        Buttons negative, positive;
        float value = 0;
    };

    std::map<std::string, BoundAction, std::less<>> actions;
    std::map<std::string, BoundAxis, std::less<>> axes;
};

} // namespace qs
