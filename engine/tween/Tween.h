#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

namespace qs {

/// A change over time that belongs to an object: it waits while the object is inactive, and goes when the object does.
/// It is linear and on game time unless told otherwise, takes its first step in the frame's animation phase, and ends
/// exactly on its target. The settings are chained onto the call that starts it; do not keep the reference.
///
///     Tween::Value(Object(), 1, 0, 0.3f, [this](float a) { SetAlpha(a); }).Eased(Ease::InQuart).Then([this] { Hide();
///     });
class Tween {
public:
    enum class Kind { Value, Move, Scale, Rotate, Punch, Shake };
    enum class Loop { Once, Repeat, PingPong };
    enum class Space { World, Local };

    static Tween& Value(Ref<SceneObject> owner, float from, float to, float seconds, std::function<void(float)> apply);
    // These start from wherever the object is when the delay is over.
    static Tween& MoveTo(Ref<SceneObject> object, Vec3 target, float seconds, Space space = Space::World);
    static Tween& ScaleTo(Ref<SceneObject> object, Vec2 target, float seconds);
    /// To a local angle, the shorter way round.
    static Tween& RotateTo(Ref<SceneObject> object, float degrees, float seconds);
    /// Throws the scale by `amount` and lets it swing back.
    static Tween& PunchScale(Ref<SceneObject> object, Vec2 amount, float seconds);
    /// Jitters the local position by up to `amount`, less and less.
    static Tween& Shake(Ref<SceneObject> object, Vec2 amount, float seconds);
    /// Along a smooth curve through the points, from the first on, with the same time between each two.
    static Tween& MoveAlong(Ref<SceneObject> object, std::vector<Vec3> points, float seconds,
                            Space space = Space::World);

    // A stopped tween leaves things as they are and does not call `Then`.
    static void Stop(Ref<SceneObject> owner);
    static void Stop(Ref<SceneObject> owner, Kind kind);
    static void Stop(Ref<SceneObject> owner, const std::string& name);
    static bool IsRunning(Ref<SceneObject> owner);

    Tween& Eased(Ease value) { return Set(ease, value); }
    Tween& Delayed(float seconds) { return Set(delay, seconds); }
    Tween& On(TimeMode mode) { return Set(timeMode, mode); }
    Tween& OnRealTime() { return On(TimeMode::Real); }
    Tween& Named(std::string value) { return Set(name, std::move(value)); }
    Tween& Looped(Loop value) { return Set(loop, value); }
    /// Called at the end; for a looping tween, at the end of each pass.
    Tween& Then(std::function<void()> call) { return Set(onEnd, std::move(call)); }

private:
    friend class TweenList;
    /// Takes the eased progress.
    using Step = std::function<void(float)>;

    static Tween& Start(Ref<SceneObject> owner, Kind kind, float seconds, std::function<Step()> begin);

    template <class T> Tween& Set(T& setting, T value)
    {
        setting = std::move(value);
        return *this;
    }
    void Advance();

    Ref<SceneObject> owner;
    Kind kind = Kind::Value;
    std::string name;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::Once;
    TimeMode timeMode = TimeMode::Scaled;
    bool backwards = false;
    std::function<Step()> begin;
    Step step;
    std::function<void()> onEnd;
};

} // namespace qs
