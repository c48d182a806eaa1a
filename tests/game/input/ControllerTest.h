#pragma once

#include "game/input/InputManager.h"
#include "game/input/navigation/SelectableMap.h"
#include "game/input/navigation/SelectableSlot.h"
#include "tests/game/menus/MapTest.h"

#include <deque>

namespace qs {

/// The game in the hands of a player who has no pointer.
class ControllerTest : public MapTest {
protected:
    using Slot = Ref<SelectableSlot>;

    /// The script steps of one kind of device.
    struct Device {
        std::string prefix, confirm, back;
    };
    static inline const Device pad{"pad ", "south", "east"}, keyboard{"key ", "enter", "backspace"};

    /// Presses buttons by name, one after another.
    void Press(std::initializer_list<std::string> buttons)
    {
        for (const std::string& button : buttons) ASSERT_TRUE(Play(device.prefix + button + "\nwait 0.05"));
    }

    // With time for a popup to come or go.
    void Confirm() { ASSERT_TRUE(Play(device.prefix + device.confirm + "\nwait 0.8")); }
    void GoBack() { ASSERT_TRUE(Play(device.prefix + device.back + "\nwait 0.8")); }

    /// Empty while no selection is shown.
    static std::string Selected()
    {
        const Ref<SelectableMap> map = M::IN()->CurrentMap();
        return map && map->currentSlot && map->currentSlot->SelectedObject() ? map->currentSlot->Name() : "";
    }

    /// The shortest run of pushes on the direction pad from the selection to each slot that it can get to.
    static std::map<Slot, std::vector<std::string>> Routes()
    {
        using enum AxisDirection;
        const std::pair<AxisDirection, const char*> pushes[] = {{N, "up"}, {E, "right"}, {S, "down"}, {W, "left"}};
        const Ref<SelectableMap> map = M::IN()->CurrentMap();
        std::map<Slot, std::vector<std::string>> routes;
        if (!map || !map->currentSlot) return routes;
        routes[map->currentSlot] = {};
        for (std::deque<Slot> open{map->currentSlot}; !open.empty(); open.pop_front()) {
            for (const auto& [direction, push] : pushes) {
                const Slot next = map->FindNeighbour(open.front(), direction);
                if (!next || !routes.try_emplace(next, routes[open.front()]).second) continue;
                routes[next].push_back(push);
                open.push_back(next);
            }
        }
        return routes;
    }

    testing::AssertionResult SteerTo(Ref<SceneObject> goal)
    {
        const Slot slot = goal ? goal->GetComponent<SelectableSlot>() : nullptr;
        // Planned anew after each push, since lists scroll and stations come and go.
        for (int pushes = 0; slot && pushes < 40; ++pushes) {
            const auto routes = Routes();
            if (!routes.contains(slot)) break;
            if (routes.at(slot).empty()) return testing::AssertionSuccess();
            Press({routes.at(slot).front()});
        }
        return testing::AssertionFailure() << "no way from " << Selected() << " to " << (goal ? goal->Path() : "none");
    }

    void Choose(std::initializer_list<std::string> targets)
    {
        for (const std::string& target : targets) {
            ASSERT_TRUE(SteerTo(FindObject(target))) << target;
            Confirm();
        }
    }

    Device device = pad;
};

} // namespace qs
