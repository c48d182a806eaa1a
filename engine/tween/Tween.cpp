/*
 * Keeps the tweens in one list and advances them in the animation phase. A starting call stores a
 * `begin` function, which runs once the delay is over, reads the object's state at that moment and
 * returns the step function that later frames call with the eased progress. A tween ends by losing
 * its owner, whether it finishes, is stopped or throws. The list erases such tweens only after its
 * pass, so callbacks can start and stop tweens while it runs.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/World.h"

#include <numbers>

namespace qs {

/// A tween that has ended or was stopped loses its owner, and is dropped once none is running.
class TweenList : public Service {
public:
    void Run(Phase phase) override
    {
        if (phase != Phase::Animation) return;
        // A callback may append to the vector and move its storage, so the loop goes by index. The
        // count is taken beforehand, so a tween started during the pass waits for the next one.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            Tween& tween = *tweens[i];
            if (tween.owner && tween.owner->IsActiveInScene()) Advance(tween);
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->owner; });
    }

    template <class Chosen> void Stop(Ref<SceneObject> owner, Chosen chosen)
    {
        for (const auto& tween : tweens) {
            // Erasing here could destroy a tween whose own callback is making this call.
            if (tween->owner == owner && chosen(*tween)) tween->owner = nullptr;
        }
    }

    std::vector<std::unique_ptr<Tween>> tweens;

private:
    static void Advance(Tween& tween)
    {
        // `Advance` clears the tween's owner before it calls `onEnd`, so the fault report needs a
        // copy.
        const Ref<SceneObject> owner = tween.owner;
        try {
            tween.Advance();
        } catch (const std::exception& error) {
            tween.owner = nullptr;
            ReportFault(owner.Get(), error);
        }
    }
};

namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;

void Place(SceneObject& object, Vec3 position, Tween::Space space)
{
    if (space == Tween::Space::World) object.SetPosition(position);
    else object.SetLocalPosition(position);
}

// A Catmull-Rom curve, whose ends go on straight.
Vec3 PointOnCurve(const std::vector<Vec3>& points, float t)
{
    const int last = Count(points) - 1;
    if (t == 1 || last == 0) return points.back();
    // With four points, t = 0.5 gives 1.5: segment 1, halfway along. An overshooting ease leaves
    // the index clamped but takes `u` outside [0, 1], which prolongs the end segments.
    const int i = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const float u = t * last - i;
    const Vec3 b = points[i], c = points[i + 1];
    // A neighbour missing at either end is replaced by the mirror image of the point on the other
    // side.
    const Vec3 a = i > 0 ? points[i - 1] : 2.0f * b - c, d = i + 1 < last ? points[i + 2] : 2.0f * c - b;
    return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

} // namespace

Tween& Tween::Start(Ref<SceneObject> owner, Kind kind, float seconds, std::function<Step()> begin)
{
    Tween& tween = *World::Get<TweenList>().tweens.emplace_back(std::make_unique<Tween>());
    tween.owner = owner;
    tween.kind = kind;
    tween.duration = seconds;
    tween.begin = std::move(begin);
    return tween;
}

void Tween::Advance()
{
    elapsed += Time::Delta(timeMode);
    if (elapsed < delay) return;
    // The step function is kept across loops, so a repeated pass starts from the values read at
    // the first one.
    if (!step) step = begin();

    // A tween without a duration reaches its end in its first step.
    const float t = duration > 0 ? Clamp01((elapsed - delay) / duration) : 1;
    step(ApplyEase(ease, backwards ? 1 - t : t));
    // The step itself may have stopped the tween, and then `onEnd` must not run.
    if (t < 1 || !owner) return;

    // The owner goes before `onEnd` is called, so a finished tween no longer counts as running
    // inside its own callback.
    if (loop == Loop::Once) owner = nullptr;
    if (loop == Loop::PingPong) backwards = !backwards;
    // Elapsed time includes the delay, so a looping tween waits again before each pass.
    elapsed = 0;
    if (onEnd) onEnd();
}

Tween& Tween::Value(Ref<SceneObject> owner, float from, float to, float seconds, std::function<void(float)> apply)
{
    return Start(owner, Kind::Value, seconds, [=] { return [=](float t) { apply(Blend(from, to, t)); }; });
}

Tween& Tween::MoveTo(Ref<SceneObject> object, Vec3 target, float seconds, Space space)
{
    return Start(object, Kind::Move, seconds, [=] {
        const Vec3 from = space == Space::World ? object->Position() : object->LocalPosition();
        return [=](float t) { Place(*object, Blend(from, target, t), space); };
    });
}

Tween& Tween::ScaleTo(Ref<SceneObject> object, Vec2 target, float seconds)
{
    return Start(object, Kind::Scale, seconds, [=] {
        return [=, from = object->LocalScale()](float t) { object->SetLocalScale(Blend(from, target, t)); };
    });
}

Tween& Tween::RotateTo(Ref<SceneObject> object, float degrees, float seconds)
{
    return Start(object, Kind::Rotate, seconds, [=] {
        // From 10 to 350 degrees, the remainder of 340 is -20, so the blend runs from 370 down to
        // 350 rather than up through 340 degrees.
        const float from = degrees - std::remainder(degrees - object->LocalAngle(), 360.0f);
        return [=](float t) { object->SetLocalAngle(Blend(from, degrees, t)); };
    });
}

Tween& Tween::PunchScale(Ref<SceneObject> object, Vec2 amount, float seconds)
{
    return Start(object, Kind::Punch, seconds, [=] {
        return [=, rest = object->LocalScale()](float t) {
            // The sine makes the swing start at 0, and the explicit 0 at the end restores the
            // resting scale exactly.
            const float swing = t < 1 ? std::exp2(-10 * t) * std::sin(t * turn / 0.3f) : 0;
            object->SetLocalScale(rest + amount * swing);
        };
    });
}

// Sines rather than random numbers, so that an effect does not change how a seeded game goes.
Tween& Tween::Shake(Ref<SceneObject> object, Vec2 amount, float seconds)
{
    return Start(object, Kind::Shake, seconds, [=] {
        return [=, rest = Vec2(object->LocalPosition())](float t) {
            // With linear easing the axes swing 11 and 14 times a second, whatever the duration,
            // and the last factor brings the object back to rest.
            object->SetLocalPosition(rest + amount * glm::sin(Vec2(11, 14) * (turn * t * seconds)) * (1 - t));
        };
    });
}

Tween& Tween::MoveAlong(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, Space space)
{
    if (points.empty()) throw Fault("a path needs at least one point");
    return Start(object, Kind::Move, seconds,
                 [=] { return [=](float t) { Place(*object, PointOnCurve(points, t), space); }; });
}

void Tween::Stop(Ref<SceneObject> owner)
{
    World::Get<TweenList>().Stop(owner, [](const Tween&) { return true; });
}

void Tween::Stop(Ref<SceneObject> owner, Kind kind)
{
    World::Get<TweenList>().Stop(owner, [&](const Tween& tween) { return tween.kind == kind; });
}

void Tween::Stop(Ref<SceneObject> owner, const std::string& name)
{
    World::Get<TweenList>().Stop(owner, [&](const Tween& tween) { return tween.name == name; });
}

bool Tween::IsRunning(Ref<SceneObject> owner)
{
    // Ended tweens stay listed without an owner until the pass is over, so a null owner would
    // match them.
    return owner &&
           std::ranges::any_of(World::Get<TweenList>().tweens, [&](const auto& t) { return t->owner == owner; });
}

} // namespace qs
