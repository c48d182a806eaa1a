#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Data.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

#include <map>

namespace qs {

class Picture;

/// What a clip can key. In files these are written with a small first letter.
enum class KeyedProperty { Position, Shift, X, Y, Scale, Angle, Size, Active, Color, Alpha, Fill, Picture };

struct AnimatorKey {
    float time = 0;
    /// The curve that leads up to this key.
    Ease ease = Ease::Linear;
    Vec4 value{0};
    Asset<Picture> picture;
};

/// One property of one object that some clip keys.
struct AnimatorTarget {
    std::string path;
    KeyedProperty property;
    bool optional;
    /// Where it was first written, for messages.
    Data source;
};

struct AnimatorTrack {
    int target;
    std::vector<AnimatorKey> keys;

    AnimatorKey Sample(float time) const;
};

struct AnimatorEvent {
    float time;
    std::string operation;
    Data argument, source;
};

struct AnimatorTransition {
    /// Empty when it goes by booleans alone.
    std::string trigger;
    std::vector<std::pair<std::string, bool>> conditions;
    /// None: the trigger is used up and the state goes on.
    std::optional<int> to;
};

struct AnimatorState {
    std::string name;
    float length = 0;
    bool loops = false;
    /// The number parameter that gives its speed, if any.
    std::string speed;
    std::optional<int> next;
    std::vector<AnimatorTrack> tracks;
    std::vector<AnimatorEvent> events;
    /// Its own, then those that lead from any state.
    std::vector<AnimatorTransition> transitions;
};

/// A state machine as read from `content/animators/<name>.yaml`. Each layer starts in its first state.
class AnimatorController {
public:
    static std::unique_ptr<AnimatorController> Load(const std::string& name);
    static std::vector<std::string> List(const std::string& folder);

    std::string name;
    TimeMode timeMode = TimeMode::Scaled;
    std::vector<std::string> triggers, bools;
    std::map<std::string, float> numbers;
    std::vector<AnimatorTarget> targets;
    std::vector<std::vector<AnimatorState>> layers;

private:
    void ReadLayer(const Data& layer);
    AnimatorState ReadState(const Data& state, const Data& states);
    AnimatorTrack ReadTrack(const Data& track);
    int AddTarget(const Data& track);
    void ReadTransitions(const Data& transitions, const Data& states, AnimatorState& from);
};

} // namespace qs
