/*
 * Turns written animations into clips. The tracks of an animation and of the poses it is made with
 * are gathered in maps under their written keys, where a later layer replaces an earlier one key
 * by key, and are then flattened into the clip. Variants repeat this with one pose laid under the
 * animation and another over it. Names of bones, slots and attachments are resolved against
 * `made`, so the rig must be complete by then.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <array>

namespace qs {
namespace {

using Channel = SkeletonClip::Channel;

// The part of a track's key after the dot. AddEcho walks this table too, the message in AddTrack
// lists the same names, and ApplyTracks must handle each channel.
constexpr std::array<std::pair<std::string_view, Channel>, 6> channels{{{"x", Channel::X},
                                                                        {"y", Channel::Y},
                                                                        {"turn", Channel::Turn},
                                                                        {"width", Channel::Width},
                                                                        {"height", Channel::Height},
                                                                        {"scale", Channel::Scale}}};
// Keys of a pose that are not tracks. A new setting must be added here, or AddPose takes it for a
// slot's name.
constexpr std::array<std::string_view, 4> settings{"time", "travels", "with", "echoes"};

// The value points into the data that was read, so a key must not outlive it.
struct WrittenKey {
    float time;
    const Data* value;
};

/// A list of numbers has its last key at the end; a list of attachments shows each for an equal share.
enum class Spacing { Curve, Steps };

std::vector<WrittenKey> ReadKeys(const Data& track, Spacing spacing)
{
    std::vector<WrittenKey> keys;
    if (track.IsList()) {
        // Three numbers have two gaps and fall at 0, 0.5 and 1; three attachments fall at 0, 1/3
        // and 2/3.
        const float gaps = static_cast<float>(track.Items().size()) - (spacing == Spacing::Curve ? 1 : 0);
        for (const Data& value : track.Items()) {
            // A single number has no gaps, and the lower limit of 1 puts it at 0 instead of
            // dividing by zero.
            keys.push_back({static_cast<float>(keys.size()) / std::max(gaps, 1.0f), &value});
        }
    } else if (track.IsMap()) {
        for (const Data& value : track.Entries()) {
            const float time = value.KeyAsData().AsFloat();
            // Two keys at the same time are refused as well.
            if (time < 0 || time > 1 || (!keys.empty() && time <= keys.back().time)) {
                value.Fail("the times of keys must rise from 0 to 1");
            }
            keys.push_back({time, &value});
        }
    } else {
        // A bare value is a track with one key at the start.
        keys.push_back({0, &track});
    }
    if (keys.empty()) track.Fail("a track needs at least one key");
    return keys;
}

KeyCurve ReadCurve(const Data& track)
{
    std::vector<KeyCurve::Key> keys;
    for (const WrittenKey& key : ReadKeys(track, Spacing::Curve)) keys.push_back({key.time, key.value->AsFloat()});
    return KeyCurve(std::move(keys));
}

} // namespace

void SkeletonReader::ReadAnimations()
{
    // Written animations come before variants, so that ReadVariant can see which names are taken.
    for (const Entry& animation : source.Section("animations"))
        AddAnimation(animation.Name(), animation.Latest(), {}, {});
    for (const Entry& variant : source.Section("variants")) ReadVariant(variant);
    // Filtering comes last, since the list may name variants, and these may build on animations
    // that are not kept.
    if (const Data& names = source.Top()["only"]) KeepOnly(names);
}

void SkeletonReader::KeepOnly(const Data& names)
{
    std::vector<SkeletonClip> kept;
    for (const Data& name : names.Items()) {
        const SkeletonClip* animation = made.FindAnimation(name.AsText());
        if (!animation) name.Fail("there is no animation \"" + name.AsText() + "\"");
        // Copied, not moved, so that a name listed twice still finds its animation whole.
        kept.push_back(*animation);
    }
    made.animations = std::move(kept);
}

void SkeletonReader::ReadVariant(const Entry& variant)
{
    variant.AllowOnly({"of", "under", "over"});
    for (const Data& base : variant.Required("of").Items()) {
        // The animation "walk" in a variant "armed" becomes "walk_armed". If that name exists
        // already, the existing animation stays and no variant is made.
        const std::string name = base.AsText() + "_" + variant.Name();
        if (made.FindAnimation(name)) continue;
        // Starts from the written animation, not the finished clip, because layering needs the
        // tracks by key.
        AddAnimation(name, source.Find("animations", base), variant["under"], variant["over"]);
    }
}

void SkeletonReader::AddAnimation(const std::string& name, const Data& animation, const Data& under, const Data& over)
{
    SkeletonClip clip;
    clip.name = name;
    clip.duration = animation.Required("time").AsFloat();
    // The player divides by the duration to get its progress.
    if (clip.duration <= 0) animation["time"].Fail("the time of an animation must be above 0");
    clip.travels = animation["travels"].BoolOr(false);

    Tracks tracks;
    // Later layers win. If all three write "arm.turn", the track of `over` is kept; without
    // `over`, the animation's own.
    if (under) AddPose(source.Find("poses", under), tracks);
    AddPose(animation, tracks);
    if (over) AddPose(source.Find("poses", over), tracks);
    // The maps hold one track for each key. ApplyTracks adds or multiplies what it finds, so a
    // second track for the same channel would count on top of the first.
    for (auto& [key, track] : tracks.bones) clip.boneTracks.push_back(std::move(track));
    for (auto& [key, track] : tracks.slots) clip.slotTracks.push_back(std::move(track));

    for (const Data& still : source.Top()["still"].Items()) {
        // Drops every track of the bone, whichever pose or echo it came from.
        std::erase_if(clip.boneTracks, [bone = BoneNamed(still)](const auto& track) { return track.bone == bone; });
    }
    made.animations.push_back(std::move(clip));
}

void SkeletonReader::AddPose(const Data& pose, Tracks& tracks, int depth) const
{
    // A pose that includes itself, even through others, would recurse without end; the depth limit
    // stops it.
    if (depth == deepestSkeletonNesting) pose.Fail("the pose " + pose.Key() + " is made with itself");
    // Included poses go first, so that this pose's own tracks replace theirs.
    for (const Data& other : pose["with"].Items()) AddPose(source.Find("poses", other), tracks, depth + 1);
    for (const Data& track : pose.Entries()) {
        if (std::ranges::find(settings, track.Key()) == settings.end()) AddTrack(track, tracks);
    }
    // Echoes go last because they copy tracks that must already be there, those of included poses
    // and lower layers among them.
    for (const Data& echo : pose["echoes"].Entries()) AddEcho(echo, tracks);
}

void SkeletonReader::AddTrack(const Data& track, Tracks& tracks) const
{
    const std::string& target = track.Key();
    const std::size_t dot = target.find('.');
    // A key without a dot names a slot; otherwise it is a bone and a channel, as in "arm.turn".
    if (dot == std::string::npos) {
        // The assignment also throws away the keys an earlier layer gave this slot, so the two are
        // never mixed.
        SkeletonClip::SlotTrack& keyed = tracks.slots[target] = {SlotNamed(track.KeyAsData()), {}};
        for (const WrittenKey& key : ReadKeys(track, Spacing::Steps)) {
            keyed.keys.push_back({key.time, AttachmentNamed(made.slots[keyed.slot], *key.value)});
        }
        return;
    }

    const int bone = made.FindBone(target.substr(0, dot));
    if (bone == SkeletonData::none) track.Fail("there is no bone \"" + target.substr(0, dot) + "\"");
    const auto channel = std::ranges::find(channels, target.substr(dot + 1), [](const auto& c) { return c.first; });
    if (channel == channels.end()) {
        track.Fail("a bone has no \"" + target.substr(dot + 1) + "\" (it has: x, y, turn, width, height, scale)");
    }
    tracks.bones.insert_or_assign(target, SkeletonClip::BoneTrack{bone, channel->second, ReadCurve(track)});
}

void SkeletonReader::AddEcho(const Data& echo, Tracks& tracks) const
{
    const int follower = BoneNamed(echo.KeyAsData());
    const std::string& leader = made.bones[BoneNamed(echo)].name;
    for (const auto& [channelName, channel] : channels) {
        const std::string suffix = "." + std::string(channelName);
        const auto led = tracks.bones.find(leader + suffix);
        // Channels the leader lacks are passed over, and the follower keeps its own tracks there.
        if (led == tracks.bones.end()) continue;
        // The flag is flipped, not set: an echo of an echo is back in step with the first leader.
        tracks.bones.insert_or_assign(
            echo.Key() + suffix, SkeletonClip::BoneTrack{follower, channel, led->second.curve, !led->second.echoed});
    }
}

} // namespace qs
