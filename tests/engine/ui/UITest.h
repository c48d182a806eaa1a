#pragma once

#include "engine/base/Strings.h"
#include "engine/platform/Window.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Player.h"

namespace qs {

/// A 1920 x 1080 screen, on which a unit of a canvas is a pixel.
class UITest : public EngineTest {
protected:
    UITest() { World::Get<Window>().Resize(1920, 1080); }

    /// Loads a camera and a canvas with these children.
    void LoadCanvas(const std::string& children)
    {
        LoadScene("- {name: Camera, components: [Camera: {main: true, background: '#000000'}]}\n"
                  "- name: Canvas\n  components: [Canvas]\n  children:" +
                  ReplaceAll("\n" + children, "\n", "\n    "));
    }

    /// "left top width height", in pixels from the top left.
    static std::string Place(std::string_view name)
    {
        const Rect rect = Get<RectTransform>(name)->ScreenRect();
        return fmt::format("{} {} {} {}", std::lround(rect.min.x), std::lround(Screen::Size().y - rect.max.y),
                           std::lround(rect.Width()), std::lround(rect.Height()));
    }
};

} // namespace qs
