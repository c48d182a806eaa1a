/*
 * Reads an animator's YAML file into layers of states, and samples their tracks for the animator.
 * Parameters are read before layers, because a state's speed is checked against `numbers`, and
 * `bools` decides which words of a transition are conditions. States point to one another by
 * index, looked up in the source data, so a state can name one that is written further down.
 * Tracks point into `targets`, one list shared by all layers, which grows as tracks are read.
 * Malformed entries are reported through `Data::Fail`.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Content.h"
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/render/Picture.h"

namespace qs {
namespace {

int StateIndex(const Data& name, const Data& states)
{
    const auto found = std::ranges::find(states.Entries(), name.AsText(), &Data::Key);
    if (found == states.Entries().end()) name.Fail("there is no state \"" + name.AsText() + "\" in this layer");
    // ReadLayer adds states in the order of these entries, so the position here is also the index
    // in the finished layer.
    return static_cast<int>(found - states.Entries().begin());
}

AnimatorKey ReadValue(const Data& value, KeyedProperty property)
{
    AnimatorKey key;
    switch (property) {
    case KeyedProperty::Position:
    case KeyedProperty::Shift:
    case KeyedProperty::Scale:
    case KeyedProperty::Size: key.value = {value.AsVec2(), 0, 0}; break;
    // Becomes 1 or 0, which the bound property tests against 0.
    case KeyedProperty::Active: key.value.x = value.AsBool(); break;
    case KeyedProperty::Color: {
        const Color color = value.AsColor();
        key.value = {color.r, color.g, color.b, color.a};
        break;
    }
    case KeyedProperty::Picture:
        // An empty value is a valid key that shows no picture; a name that cannot be loaded is an
        // error.
        key.picture = value ? LoadAsset<Picture>(value.AsText()) : nullptr;
        if (value && !key.picture) value.Fail("there is no Picture \"" + value.AsText() + "\"");
        break;
    default: key.value.x = value.AsFloat();
    }
    return key;
}

// Written as "time: value" or "time Ease: value".
AnimatorKey ReadKey(const Data& entry, KeyedProperty property)
{
    const std::vector<std::string> words = SplitWords(entry.Key());
    const auto time = ParseFloat(words.empty() ? "" : words[0]);
    const auto ease = words.size() > 1 ? EnumFromName<Ease>(words[1]) : Ease::Linear;
    if (!time || !ease) entry.Fail("\"" + entry.Key() + "\" is not a time with an optional curve, such as 0.3 OutBack");
    AnimatorKey key = ReadValue(entry, property);
    key.time = *time;
    // On and off cannot be blended: anything between 0 and 1 would count as on. A written curve is
    // checked, then replaced.
    key.ease = property == KeyedProperty::Active ? Ease::Step : *ease;
    return key;
}

// Each time has one call or a list of them, written as "Operation" or "Operation argument".
std::vector<AnimatorEvent> ReadEvents(const Data& times)
{
    std::vector<AnimatorEvent> events;
    for (const Data& entry : times.Entries()) {
        // A single call is treated as a list of one.
        for (const Data& call : entry.IsList() ? entry.Items() : std::vector{entry}) {
            const std::string& text = call.AsText();
            // The first blank ends the operation: "Say good day" calls Say with "good day".
            // Without a blank, the argument is empty.
            const std::size_t blank = std::min(text.find(' '), text.size());
            events.push_back(
                {entry.KeyAsData().AsFloat(), text.substr(0, blank), Data(Trim(text.substr(blank))), call});
        }
    }
    // Animator walks the events by index and stops at the first that is not due, so they have to
    // be in order. Calls at the same time keep their written order.
    std::ranges::stable_sort(events, {}, &AnimatorEvent::time);
    return events;
}

} // namespace

AnimatorKey AnimatorTrack::Sample(float time) const
{
    // The first key later than `time`. A key counts as reached at its exact time, and of several
    // at one time the last wins. Outside the keys, the first or last one holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimatorKey::time);
    if (next == keys.begin()) return keys.front();
    AnimatorKey sample = *(next - 1);
    if (next == keys.end()) return sample;
    // The curve is that of the key being approached. From 0 at second 1 to 10 at second 3, a
    // linear key gives 5 at second 2. The two times always differ, because `next` is later than
    // `time`. The picture is not blended: it stays the earlier key's until the next is reached.
    sample.value = Blend(sample.value, next->value, ApplyEase(next->ease, InverseLerp(sample.time, next->time, time)));
    return sample;
}

std::unique_ptr<AnimatorController> AnimatorController::Load(const std::string& name)
{
    const auto file = Content::ReadData("animators/" + name + ".yaml");
    // A missing file gives null, while a malformed one fails.
    if (!file) return nullptr;
    const Data& data = *file;
    data.AllowOnly({"time", "triggers", "bools", "numbers", "states", "on", "layers"});

    auto controller = std::make_unique<AnimatorController>();
    controller->name = name;
    if (data["time"]) controller->timeMode = data["time"].AsEnum<TimeMode>();
    for (const Data& trigger : data["triggers"].Items()) controller->triggers.push_back(trigger.AsText());
    for (const Data& flag : data["bools"].Items()) controller->bools.push_back(flag.AsText());
    for (const Data& number : data["numbers"].Entries()) controller->numbers[number.Key()] = number.AsFloat();
    // States at the top level form layer 0, ahead of those under "layers". With neither, ReadLayer
    // is still called, so that the missing "states" is reported.
    if (data["states"] || !data["layers"]) controller->ReadLayer(data);
    for (const Data& layer : data["layers"].Items()) {
        layer.AllowOnly({"states", "on"});
        controller->ReadLayer(layer);
    }
    return controller;
}

std::vector<std::string> AnimatorController::List(const std::string& folder)
{
    std::vector<std::string> names = Content::ListNames("animators", ".yaml");
    // The slash keeps the folder "Cat" from matching "Catalog/Walk".
    std::erase_if(names, [&](const std::string& name) { return !folder.empty() && !name.starts_with(folder + "/"); });
    return names;
}

void AnimatorController::ReadLayer(const Data& layer)
{
    const Data& states = layer.Required("states");
    // Animator starts every layer in its first state and relies on there being one.
    if (states.Entries().empty()) states.Fail("a layer needs a state");
    layers.emplace_back();
    for (const Data& state : states.Entries()) {
        layers.back().push_back(ReadState(state, states));
        // The layer's shared transitions go behind the state's own, which ReadState has already
        // added. The first that is allowed is taken, so a state can override the layer.
        ReadTransitions(layer["on"], states, layers.back().back());
    }
}

AnimatorState AnimatorController::ReadState(const Data& data, const Data& states)
{
    data.AllowOnly({"length", "loop", "speed", "keys", "events", "next", "on"});
    AnimatorState state;
    state.name = data.Key();
    state.loops = data["loop"].BoolOr(false);
    state.speed = data["speed"].TextOr("");
    // The speed is the name of a parameter, not a number.
    if (data["speed"] && !numbers.contains(state.speed)) data["speed"].Fail("the speed must be one of \"numbers\"");
    if (data["next"]) state.next = StateIndex(data["next"], states);
    state.events = ReadEvents(data["events"]);
    // Without a "length", a state lasts until its last event or key, whichever is later: an event
    // at 0.8 and a last key at 0.5 give 0.8. A written length replaces that, even when it is
    // shorter.
    if (!state.events.empty()) state.length = state.events.back().time;
    for (const Data& track : data["keys"].Entries()) {
        state.tracks.push_back(ReadTrack(track));
        state.length = std::max(state.length, state.tracks.back().keys.back().time);
    }
    state.length = data["length"].FloatOr(state.length);
    ReadTransitions(data["on"], states, state);
    return state;
}

AnimatorTrack AnimatorController::ReadTrack(const Data& data)
{
    // The target comes first, because its property decides how the values are read.
    AnimatorTrack track{AddTarget(data), {}};
    const KeyedProperty property = targets[track.target].property;
    // A bare value is a track of one key, which Sample returns at any time.
    if (!data.IsMap()) track.keys.push_back(ReadValue(data, property));
    else
        for (const Data& entry : data.Entries()) track.keys.push_back(ReadKey(entry, property));
    // Sample and the length of the state both read the end keys without checking for an empty
    // list.
    if (track.keys.empty()) data.Fail("a track needs a key");
    std::ranges::stable_sort(track.keys, {}, &AnimatorKey::time);
    return track;
}

// Written as "property", "Child/Path.property", or "Child/Path~.property" when the child may be absent.
int AnimatorController::AddTarget(const Data& track)
{
    // The last dot divides path from property, so names in the path may contain dots.
    // "Body/Arm~.angle" gives the path "Body/Arm", optional, and the property Angle.
    const std::size_t dot = track.Key().rfind('.');
    std::string path = dot == std::string::npos ? "" : track.Key().substr(0, dot);
    const bool optional = path.ends_with('~');
    if (optional) path.pop_back();

    // Without a dot, `npos + 1` wraps to 0 and the whole key is the property.
    const std::string word = track.Key().substr(dot + 1);
    const auto property =
        word.empty() ? std::nullopt : EnumFromName<KeyedProperty>(ToUpper(word.substr(0, 1)) + word.substr(1));
    if (!property) track.Fail("\"" + word + "\" cannot be keyed: see docs/formats/animators.md");

    // Tracks of one property on one object share a target, in whatever state or layer they are, so
    // Animator binds it once.
    for (int i = 0; i < Count(targets); ++i) {
        if (targets[i].path == path && targets[i].property == *property) return i;
    }
    targets.push_back({path, *property, optional, track.KeyAsData()});
    return Count(targets) - 1;
}

// Written as "conditions: State". A word that is not one of "bools", with or without "!", is the trigger.
void AnimatorController::ReadTransitions(const Data& transitions, const Data& states, AnimatorState& from)
{
    for (const Data& entry : transitions.Entries()) {
        AnimatorTransition transition;
        // Without a state, `to` stays empty: Animator then uses up the trigger but remains where
        // it is.
        if (entry) transition.to = StateIndex(entry, states);
        for (const std::string& word : SplitWords(entry.Key())) {
            const bool negated = word.starts_with('!');
            // `negated` counts as 1 or 0 and so cuts off the "!". With Asleep among the booleans,
            // "Hit !Asleep" means the trigger Hit while Asleep is false. A second word that is not
            // a boolean fails, since a transition has one trigger at most.
            if (Contains(bools, word.substr(negated)))
                transition.conditions.emplace_back(word.substr(negated), !negated);
            else if (negated || !transition.trigger.empty()) entry.Fail("\"" + word + "\" is not one of \"bools\"");
            else transition.trigger = word;
        }
        // A trigger need not be declared, but it has to be listed, because SetTrigger ignores
        // names that are not.
        if (!transition.trigger.empty() && !Contains(triggers, transition.trigger))
            triggers.push_back(transition.trigger);
        from.transitions.push_back(std::move(transition));
    }
}

} // namespace qs
