/*
 * Maps the action and axis names of the input file to physical controls and works out their state
 * once a frame. Read fills the two maps, Follow updates each entry from the devices, and Action
 * and Axis return what the last Follow stored. Follow must run after the devices have moved on to
 * the new frame, or the values lag behind.
 */
#include "engine/input/Bindings.h"

#include "engine/base/Console.h"
#include "engine/input/Devices.h"

namespace qs {

namespace {

/// One name, or a list of them.
template <class E> std::vector<E> ReadControls(const Data& data)
{
    if (data.IsScalar()) return {data.AsEnum<E>()};
    std::vector<E> controls;
    for (const Data& item : data.Items()) controls.push_back(item.AsEnum<E>());
    return controls;
}

/// An unknown name gets an entry without controls, so that it is reported only once.
template <class Map> auto& Entry(Map& map, std::string_view name, std::string_view kind)
{
    if (const auto found = map.find(name); found != map.end()) return found->second;
    Console::Error("input.yaml has no {} \"{}\"", kind, name);
    return map[std::string(name)];
}

} // namespace

Bindings::Buttons Bindings::Buttons::From(const Data& data)
{
    data.AllowOnly({"keys", "pad", "mouse"});
    return {ReadControls<Key>(data["keys"]), ReadControls<PadButton>(data["pad"]),
            ReadControls<MouseButton>(data["mouse"])};
}

bool Bindings::Buttons::AnyHeld(const Devices& devices) const
{
    const auto isHeld = [&](auto button) { return devices.State(button).held; };
    return std::ranges::any_of(keys, [&](Key key) { return devices.IsHeldForActions(key); }) ||
           std::ranges::any_of(pad, isHeld) || std::ranges::any_of(mouse, isHeld);
}

void Bindings::Read(const Data& file)
{
    file.AllowOnly({"actions", "axes"});
    for (const Data& entry : file["actions"].Entries()) actions[entry.Key()].buttons = Buttons::From(entry);
    for (const Data& entry : file["axes"].Entries()) {
        entry.AllowOnly({"stick", "deadZone", "negative", "positive"});
        BoundAxis& axis = axes[entry.Key()];
        if (entry["stick"]) axis.stick = entry["stick"].AsEnum<PadAxis>();
        axis.deadZone = entry["deadZone"].FloatOr(axis.deadZone);
        axis.negative = Buttons::From(entry["negative"]);
        axis.positive = Buttons::From(entry["positive"]);
    }
}

void Bindings::Follow(const Devices& devices)
{
    // The edges come from comparing with the previous call, so a second call in one frame would
    // wipe out `down` and `up`.
    for (auto& [name, action] : actions) action.state.Follow(action.buttons.AnyHeld(devices));
    for (auto& [name, axis] : axes) {
        const float stick = axis.stick ? devices.Value(*axis.stick) : 0;
        // Both directions held at once cancel out to 0, which lets the stick count again.
        const int buttons = axis.positive.AnyHeld(devices) - axis.negative.AnyHeld(devices);
        // Buttons win over the stick: a positive button with the stick at -0.5 gives 1. With a
        // dead zone of 0.19, a stick at 0.15 gives 0 and one at 0.5 gives 0.5, as the remaining
        // range is not stretched.
        axis.value = buttons != 0 || std::abs(stick) <= axis.deadZone ? static_cast<float>(buttons) : stick;
    }
}

ButtonState Bindings::Action(std::string_view name) { return Entry(actions, name, "action").state; }

float Bindings::Axis(std::string_view name) { return Entry(axes, name, "axis").value; }

} // namespace qs
