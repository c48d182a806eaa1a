/*
 * Evaluates animation tracks: smooth cubic curves for values, steps for attachments. Slopes are
 * worked out once at construction, so At just finds its segment and blends.
 */
#include "engine/skeleton/SkeletonClip.h"

#include <algorithm>

namespace qs {
namespace {

float Gradient(const KeyCurve::Key& from, const KeyCurve::Key& to)
{
    return (to.value - from.value) / (to.time - from.time);
}

/// Level at a peak or a hold, and straight through keys that are in line.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

} // namespace

KeyCurve::KeyCurve(std::vector<Key> given) : keys(std::move(given))
{
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        // Gradients of 1 and 3 give a slope of 1.5; 1 and -3 give 0.
        keys[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    }
    // A single key cannot be at both 0 and 1, so it never gets to the neighbour lookups.
    if (keys[0].time == 0 && keys[last].time == 1 && keys[0].value == keys[last].value) {
        keys[0].slope = keys[last].slope =
            SlopeBetween(Gradient(keys[last - 1], keys[last]), Gradient(keys[0], keys[1]));
    }
}

float KeyCurve::At(float time) const
{
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The returns above guarantee a key on either side, and span is above zero.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slope * rest - to.slope * t);
}

int SkeletonClip::SlotTrack::AttachmentAt(float time) const
{
    // Starting at the second key lets the first also cover earlier times; keys must not be empty.
    const auto next = std::find_if(keys.begin() + 1, keys.end(), [time](const Key& key) { return key.time > time; });
    return next[-1].attachment;
}

} // namespace qs
