/*
 * Runs one figure's track of animations and its blink clock, and works out the pose from them on
 * demand. Advance moves the time of the current entry, hands over to the queue at its end and
 * raises the signals; Pose only reads what is there. The costume is a pointer chosen from the
 * asset by look and skin, so every change of those goes through ChooseCostume. Calls that need the
 * costume or the slots first run InitializeOnce, so they work before Wake too.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/base/Console.h"

namespace qs {
namespace {

/// The blink clock wraps here, long before a float would lose a frame's worth of precision.
constexpr float blinkClockRange = 600;

} // namespace

void SkeletonPlayer::SetSkeletonData(Asset<SkeletonData> value)
{
    data = std::move(value);
    Initialize();
}

void SkeletonPlayer::Initialize()
{
    // Set before anything else, because SetAnimation below calls InitializeOnce and would come
    // back here without end.
    initialized = true;
    skin = SkeletonData::defaultSkin;
    ChooseCostume();
    SetToSetupPose();
    ClearTrack();
    if (data && !startingAnimation.empty() && !SetAnimation(startingAnimation, startsLooping)) {
        Console::Error("The skeleton {} has no animation \"{}\"", data->Name(), startingAnimation);
    }
}

void SkeletonPlayer::InitializeOnce()
{
    if (!initialized) Initialize();
}

void SkeletonPlayer::Wake(int seed)
{
    // Squared, so that evenly spaced seeds cannot fall in step with the period of a blink.
    const int step = seed % 997;
    // Seed 100 gives 10000 % 997 = 30, a start at 4.3 seconds; seed 101 gives 231, a start at 33.
    blinkClock = static_cast<float>(step * step % 997) / 7;
    InitializeOnce();
}

void SkeletonPlayer::SetLook(const std::string& value)
{
    look = value;
    if (initialized) ChooseCostume();
}

void SkeletonPlayer::SetSkin(const std::string& value)
{
    InitializeOnce();
    skin = data && data->HasSkin(value) ? value : SkeletonData::defaultSkin;
    ChooseCostume();
}

void SkeletonPlayer::ChooseCostume()
{
    costume = data ? &data->GetCostume(look, skin) : nullptr;
    // An empty look is a valid choice, and an asset without looks takes any name in silence.
    if (data && !look.empty() && !data->Looks().empty() && !data->HasLook(look)) {
        Console::Error("The skeleton {} has no look \"{}\"", data->Name(), look);
    }
}

bool SkeletonPlayer::SetAttachment(std::string_view slot, std::string_view attachment)
{
    InitializeOnce();
    if (!data || !data->HasAttachment(slot, attachment)) return false;
    const int index = data->FindSlot(slot);
    attachments[index] = data->Slots()[index].FindAttachment(attachment);
    return true;
}

void SkeletonPlayer::SetToSetupPose()
{
    attachments.clear();
    if (!data) return;
    // One entry for each slot, in the asset's order: SetAttachment and the pose index this list by
    // slot.
    for (const SkeletonData::Slot& slot : data->Slots()) attachments.push_back(slot.setupAttachment);
}

bool SkeletonPlayer::SetAnimation(std::string_view name, bool looping, float speed)
{
    InitializeOnce();
    const SkeletonClip* animation = data ? data->FindAnimation(name) : nullptr;
    if (!animation) return false;
    queue.clear();
    Start({animation, looping, speed});
    return true;
}

bool SkeletonPlayer::AddAnimation(std::string_view name, bool looping)
{
    InitializeOnce();
    // Without an asset the track is empty, so the call ends here with false; that is why data goes
    // unchecked below.
    if (IsOver() && queue.empty()) return SetAnimation(name, looping);
    const SkeletonClip* animation = data->FindAnimation(name);
    if (animation) queue.push_back({animation, looping});
    return animation != nullptr;
}

void SkeletonPlayer::ClearTrack()
{
    current.reset();
    queue.clear();
    ++trackChanges;
}

void SkeletonPlayer::SetCurrentTimeScale(float value)
{
    if (current) current->timeScale = value;
}

void SkeletonPlayer::Start(const TrackEntry& entry)
{
    current = entry;
    ++trackChanges;
    // Passes on the caller's entry instead of current, which a handler may replace or clear.
    started.Raise(entry);
}

bool SkeletonPlayer::IsOver() const
{
    return !current || (!current->loop && current->time >= current->animation->duration);
}

float SkeletonPlayer::Rate() const
{
    // A travelling animation slows down as the figure grows: at costume scale 2 the rate halves,
    // and one second of animation takes two.
    const float rate = timeScale * current->timeScale / (current->animation->travels ? costume->scale : 1);
    return std::isfinite(rate) ? std::max(rate, 0.0f) : 0;
}

void SkeletonPlayer::Advance(float seconds)
{
    blinkClock = std::fmod(blinkClock + seconds, blinkClockRange);
    while (!IsOver()) {
        const float rate = Rate(), duration = current->animation->duration;
        current->time += seconds * rate;
        // A rate of 0 also leaves here, so the division below never sees it.
        if (current->time < duration) return;

        // Turns the overshoot back into seconds for the next animation to spend at its own rate.
        // With duration 1, time 0.9, rate 2 and 0.1 seconds, time reaches 1.1 and 0.05 seconds are
        // left.
        seconds = (current->time - duration) / rate;
        current->time = current->loop ? std::fmod(current->time, duration) : duration;
        const int changesBefore = trackChanges;
        completed.Raise(*current);
        // If a handler has changed the track, its choice stands and the queue is not touched.
        if (trackChanges != changesBefore || queue.empty()) return;

        const TrackEntry next = queue.front();
        queue.erase(queue.begin());
        Start(next);
    }
}

const SkeletonPose& SkeletonPlayer::Pose() const
{
    if (!costume) return pose = {};
    SkeletonPose::Moment moment{.blinkClock = blinkClock};
    if (current) {
        moment.animation = current->animation;
        moment.progress = current->time / current->animation->duration;
    }
    pose.Strike(*data, *costume, moment, attachments);
    return pose;
}

} // namespace qs
