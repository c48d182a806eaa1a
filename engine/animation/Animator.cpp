/*
 * Plays a controller's layers side by side, with a playhead for each. An update first takes
 * transitions, then moves every playhead on, writes the sampled keys through the bound properties
 * and raises the events that were reached. Those writes and calls can disable or restart this very
 * animator, so the steps remember `run` and stop once it has changed. A reset drops triggers,
 * numbers and playheads, but keeps the bindings until another controller is set.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/base/Console.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {
const Registration<Animator> registration("Animator");
}

void Animator::Describe(Schema<Animator>& schema)
{
    schema.Field("controller", &Animator::controller).Operation("SetTrigger", &Animator::SetTrigger);
}

// Defined here, with the destructor, because the header only declares AnimatedProperty, and a
// vector of it needs the full type.
Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::SetController(Asset<AnimatorController> value)
{
    // Setting the same controller again does not restart it.
    if (controller == value) return;
    controller = std::move(value);
    // Has to precede Restart, which would otherwise write the new tracks through the old
    // controller's bindings. While inactive, the restart is left to OnEnabled.
    bound = false;
    OnDisabled();
    if (IsActiveAndEnabled()) Restart();
}

bool Animator::HasTrigger(const std::string& name) const { return controller && Contains(controller->triggers, name); }

void Animator::SetTrigger(const std::string& name)
{
    if (!Object()->IsActiveInScene() || !HasTrigger(name)) return;
    // A trigger is held once, at its latest place: setting A, B and A again leaves B, A.
    ResetTrigger(name);
    triggers.push_back(name);
}

float Animator::GetNumber(const std::string& name) const
{
    // A value that was set hides the controller's default. An unknown name reads as 0, and so as
    // false in GetBool.
    if (const auto set = numbers.find(name); set != numbers.end()) return set->second;
    return controller && controller->numbers.contains(name) ? controller->numbers.at(name) : 0;
}

std::string Animator::StateName(int layer) const
{
    return layer < Count(playheads) ? playheads[layer].state->name : "";
}

float Animator::StateLength(int layer) const { return layer < Count(playheads) ? playheads[layer].state->length : 0; }

float Animator::StateTime(int layer) const { return layer < Count(playheads) ? playheads[layer].time : 0; }

void Animator::Seek(const std::string& state, float seconds, int layer)
{
    if (layer >= Count(playheads)) return;
    const auto found = std::ranges::find(controller->layers[layer], state, &AnimatorState::name);
    if (found == controller->layers[layer].end()) return;
    // Events are sorted by time, so this count is the index of the next one due. With events at
    // 0.1, 0.5 and 0.9, seeking to 0.5 gives 2, and only the last is still to come.
    const auto passed = std::ranges::count_if(found->events, [&](const AnimatorEvent& e) { return e.time <= seconds; });
    playheads[layer] = {&*found, seconds, static_cast<int>(passed)};
    Pose(layer);
}

void Animator::OnDisabled()
{
    // Tells steps further up the call stack that the playheads they were using are gone.
    ++run;
    triggers.clear();
    numbers.clear();
    playheads.clear();
}

void Animator::Restart()
{
    if (!controller) return;
    // Bound once for each controller that is set, so enabling the animator again keeps the resting
    // places that Shift tracks started from.
    if (!std::exchange(bound, true)) Bind();
    playheads.clear();
    // A layer starts in its first state; loading refuses a layer without one.
    for (const auto& states : controller->layers) playheads.push_back({&states.front()});
    // Posing starts once all playheads exist, and a new `run` stops any step that this restart
    // interrupted.
    for (int layer = 0, thisRun = ++run; thisRun == run && layer < Count(playheads); ++layer) Pose(layer);
}

void Animator::Bind()
{
    properties.assign(controller->targets.size(), {});
    for (int i = 0; i < Count(properties); ++i) {
        try {
            properties[i] = AnimatedProperty(controller->targets[i], Object());
        } catch (const DataError& error) {
            // A target that fails stays unbound and ignores writes, while the others still
            // animate.
            Console::Error("{}", error.what());
        }
    }
}

void Animator::Animate()
{
    if (playheads.empty()) return;
    const int thisRun = run;
    // Read before the transitions, whose writes may reset the machine or replace its controller.
    const float seconds = Time::Delta(controller->timeMode) * overallSpeed;
    TakeTransitions();
    for (int layer = 0; thisRun == run && layer < Count(playheads); ++layer) Advance(layer, seconds);
}

// Triggers are taken in the order they were set, and each is offered to every layer.
void Animator::TakeTransitions()
{
    const int thisRun = run;
    // Walks a copy, because ResetTrigger erases from the list. A trigger that no layer takes stays
    // set for the next update.
    for (const std::string& trigger : std::vector(triggers)) {
        for (int layer = 0; thisRun == run && layer < Count(playheads); ++layer) {
            if (TakeTransition(layer, trigger)) ResetTrigger(trigger);
        }
    }
    for (int layer = 0; thisRun == run && layer < Count(playheads); ++layer) TakeTransition(layer, "");
}

bool Animator::TakeTransition(int layer, const std::string& trigger)
{
    const AnimatorState* current = playheads[layer].state;
    for (const AnimatorTransition& transition : current->transitions) {
        if (!Allows(transition, trigger)) continue;
        // A boolean stays true, and would restart its state at every update.
        const bool stays = !transition.to || (trigger.empty() && &controller->layers[layer][*transition.to] == current);
        if (!stays) Enter(layer, *transition.to);
        // Also true when the state stays: the trigger is then used up, and transitions further
        // down are not tried. A trigger may restart the current state, a boolean may not.
        return true;
    }
    return false;
}

bool Animator::Allows(const AnimatorTransition& transition, const std::string& trigger) const
{
    // An empty trigger matches only transitions without one, so a pass by booleans never takes a
    // triggered transition.
    return transition.trigger == trigger &&
           std::ranges::all_of(transition.conditions, [&](const auto& c) { return GetBool(c.first) == c.second; });
}

void Animator::Enter(int layer, int state)
{
    playheads[layer] = {&controller->layers[layer][state]};
    Pose(layer);
}

void Animator::Advance(int layer, float seconds)
{
    // A finished state no longer writes its properties, so other code may change them.
    if (playheads[layer].finished) return;
    const int thisRun = run;
    const AnimatorState& state = *playheads[layer].state;
    const float speed = state.speed.empty() ? 1 : GetNumber(state.speed);
    // A zero, negative or non-finite speed holds the clip still; it never runs backwards.
    playheads[layer].time += speed > 0 && std::isfinite(speed) ? seconds * speed : 0;
    const float overrun = playheads[layer].time - state.length;
    // Stopping exactly at the end lets the last keys be written and the last events be raised
    // before the state is left.
    if (overrun > 0) playheads[layer].time = state.length;

    Pose(layer);
    if (thisRun == run) RaiseEvents(layer);
    if (thisRun != run || overrun < 0) return;

    // The next state starts at 0, without the overrun. A loop keeps it: at length 1, time 1.25
    // goes on from 0.25, and its events are due again. A loop of length 0 finishes instead, since
    // `fmod` by zero gives no number.
    if (state.next) Enter(layer, *state.next);
    else if (state.loops && state.length > 0) playheads[layer] = {&state, std::fmod(overrun, state.length)};
    else playheads[layer].finished = true;
}

void Animator::Pose(int layer)
{
    const int thisRun = run;
    // A copy, because a write may empty `playheads` during the loop.
    const Playhead playhead = playheads[layer];
    for (const AnimatorTrack& track : playhead.state->tracks) {
        if (thisRun == run) properties[track.target].Write(track.Sample(playhead.time));
    }
}

void Animator::RaiseEvents(int layer)
{
    const std::vector<AnimatorEvent>& events = playheads[layer].state->events;
    for (const int thisRun = run; thisRun == run && playheads[layer].nextEvent < Count(events);) {
        const AnimatorEvent& event = events[playheads[layer].nextEvent];
        if (event.time > playheads[layer].time) return;
        // Moved on before the call, which may seek, reset or re-enter the machine; afterwards it
        // could skip an event or touch a playhead that is gone.
        ++playheads[layer].nextEvent;
        const Ref<SceneObject> receiver = Receiver(event.operation);
        if (!receiver) event.source.Fail("nothing has the operation \"" + event.operation + "\"");
        receiver->Call(event.operation, event.argument);
    }
}

Ref<SceneObject> Animator::Receiver(const std::string& operation) const
{
    // The nearest object with the operation gets the call, starting with the animator's own.
    Ref<SceneObject> object = Object();
    while (object && !object->HasOperation(operation)) object = object->Parent();
    return object;
}

} // namespace qs
