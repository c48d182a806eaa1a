#pragma once

#include "engine/scene/Signal.h"
#include "engine/skeleton/SkeletonPose.h"

#include <optional>

namespace qs {

/// An animation on a skeleton's track, playing or waiting its turn.
struct TrackEntry {
    /// Never null.
    const SkeletonClip* animation = nullptr;
    bool loop = false;
    float timeScale = 1;
    /// Seconds of the animation, within its duration.
    float time = 0;
};

/// One figure made from a skeleton asset, with a single track of animations: what `SkeletonAnimation` and
/// `SkeletonGraphic` have in common. A frame only moves its clock; the pose is worked out when someone asks for it, so
/// every change shows at once. Animations cut from one to the next without blending.
class SkeletonPlayer {
public:
    const Asset<SkeletonData>& GetSkeletonData() const { return data; }
    /// Swaps the asset, which may be none, and starts afresh with `Initialize`.
    void SetSkeletonData(Asset<SkeletonData> value);
    /// Back to the default skin, the setup pose and an empty track; then plays the scene's `animation`, if it names
    /// one. The look and the subscriptions to the signals stay.
    void Initialize();

    /// Who the figure is. Empty for the asset's first look.
    const std::string& Look() const { return look; }
    void SetLook(const std::string& value);
    /// A change of clothes over the look. One that the asset lacks gives "default", the look as it is.
    const std::string& Skin() const { return skin; }
    void SetSkin(const std::string& value);

    /// Shows the attachment whenever the animation does not key that slot. False when there is no such pair.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    /// Undoes every `SetAttachment`.
    void SetToSetupPose();

    /// Replaces all that is on the track. False, with nothing changed, when the asset has no such animation.
    bool SetAnimation(std::string_view name, bool looping, float speed = 1);
    /// Plays it when the last one on the track next reaches its end; at once when that is already over.
    bool AddAnimation(std::string_view name, bool looping);
    void ClearTrack();
    /// Null when the track is empty. An animation that is over stays current, held at its last frame.
    const TrackEntry* Current() const { return current ? &*current : nullptr; }
    /// Empty when the track is.
    std::string CurrentAnimationName() const { return current ? current->animation->name : std::string(); }
    void SetCurrentTimeScale(float value);
    /// The animation that the scene names.
    const std::string& StartingAnimation() const { return startingAnimation; }

    /// Multiplies the time scale of every animation.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }

    /// The components call this every frame.
    void Advance(float seconds);
    const SkeletonPose& Pose() const;

    Signal<TrackEntry> started;
    /// At the end of an animation, and of each round of a looping one.
    Signal<TrackEntry> completed;

protected:
    ~SkeletonPlayer() = default;

    template <class S> static void DescribePlayer(S& schema)
    {
        schema.Field("skeleton", &SkeletonPlayer::data)
            .Field("look", &SkeletonPlayer::look)
            .Field("animation", &SkeletonPlayer::startingAnimation)
            .Field("loop", &SkeletonPlayer::startsLooping)
            .Field("timeScale", &SkeletonPlayer::timeScale);
    }

    /// For the component's `OnCreated`. `seed` keeps a crowd from blinking together.
    void Wake(int seed);

private:
    void InitializeOnce();
    void ChooseCostume();
    void Start(const TrackEntry& entry);
    float Rate() const;
    bool IsOver() const;

    Asset<SkeletonData> data;
    std::string look, skin = SkeletonData::defaultSkin;
    std::string startingAnimation;
    bool startsLooping = false;
    float timeScale = 1;

    bool initialized = false;
    const SkeletonData::Costume* costume = nullptr;
    std::vector<int> attachments;
    std::optional<TrackEntry> current;
    std::vector<TrackEntry> queue;
    /// Counts what has been put on the track, to tell whether a signal's handler has replaced it.
    int trackChanges = 0;
    float blinkClock = 0;
    mutable SkeletonPose pose;
};

} // namespace qs
