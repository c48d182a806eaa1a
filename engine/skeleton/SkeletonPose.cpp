/*
 * Works out where a figure's pictures lie at one moment. Strike starts from the costume's bone
 * placements, lets the animation change them, lays the bones out from the figure's origin and
 * finally lists the pictures to draw. Each step reads what the one before left in the member
 * vectors, so their order is fixed. Bounds and Draw use the list of the last Strike.
 */
#include "engine/skeleton/SkeletonPose.h"

#include "engine/render/Batch.h"

namespace qs {
namespace {

constexpr int none = SkeletonData::none;
// Least length used in Reach, which keeps the divisions there and in Spanning away from zero.
constexpr float shortestSpan = 0.01f;

// A quarter turn: (1, 0) becomes (0, 1), and (0, -1) becomes (1, 0).
Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// A bone that hangs down `length` from its origin, laid from one joint to the next.
Affine Spanning(Vec2 from, Vec2 to, float length)
{
    // The point (0, -length) lands on `to`, so a span unlike the length stretches or squeezes the
    // bone along itself. From (0, 0) to (0, -10) with length 10 the axes come out unturned and
    // unscaled.
    return {LeftOf(Normalized(to - from)), (from - to) / length, from};
}

int AfterBlinking(const SkeletonData::Slot::Blink& blink, int attachment, float clock)
{
    const bool blinks = std::ranges::find(blink.from, attachment) != blink.from.end();
    // The blink fills the end of each period: with period 4 and duration 0.2 it shows from 3.8 to
    // 4.
    return blinks && std::fmod(clock, blink.period) >= blink.period - blink.duration ? blink.to : attachment;
}

} // namespace

void SkeletonPose::Strike(const SkeletonData& data, const SkeletonData::Costume& costume, const Moment& moment,
                          const std::vector<int>& setAttachments)
{
    // Copied afresh each time, since the tracks add to and multiply these values and would
    // otherwise pile up from pose to pose.
    local = costume.bones;
    attachments = setAttachments;
    if (moment.animation) ApplyTracks(*moment.animation, moment.progress);
    PlaceBones(data);
    Dress(data, costume, moment.blinkClock);
}

void SkeletonPose::ApplyTracks(const SkeletonClip& animation, float progress)
{
    using enum SkeletonClip::Channel;
    // Half a round away, wrapped into the same range: 0.2 gives 0.7, and 0.7 gives 0.2.
    const float echo = progress < 0.5f ? progress + 0.5f : progress - 0.5f;
    for (const SkeletonClip::BoneTrack& track : animation.boneTracks) {
        SkeletonData::Placement& bone = local[track.bone];
        const float value = track.curve.At(track.echoed ? echo : progress);
        // Tracks are changes to the costume's placement: 0 is neutral for position and turn, 1 for
        // the scales.
        switch (track.channel) {
        case X: bone.position.x += value; break;
        case Y: bone.position.y += value; break;
        case Turn: bone.turn += value; break;
        case Width: bone.scale.x *= value; break;
        case Height: bone.scale.y *= value; break;
        case Scale: bone.scale *= value; break;
        }
    }
    for (const SkeletonClip::SlotTrack& track : animation.slotTracks) {
        attachments[track.slot] = track.AttachmentAt(progress);
    }
}

void SkeletonPose::PlaceBones(const SkeletonData& data)
{
    placed.resize(local.size());
    // One pass is enough because the reader lets a bone name only earlier bones as its parent or
    // target.
    for (int i = 0; i < std::ssize(local); ++i) {
        const SkeletonData::Bone& bone = data.Bones()[i];
        if (bone.follows != none) {
            Reach(data, i);
            continue;
        }
        placed[i] = Affine::From(local[i].position, local[i].turn, local[i].scale);
        if (bone.parent == none) continue;
        // An upright bone moves with its parent but keeps its own turn and scale.
        if (bone.upright) placed[i].origin = placed[bone.parent].Point(local[i].position);
        else placed[i] = placed[bone.parent] * placed[i];
    }
}

// Bends a limb of two bones so that its end meets the followed bone. It places the parent and
// grandparent anew, so a bone that hangs on either must come after this one in the list to move
// along.
void SkeletonPose::Reach(const SkeletonData& data, int end)
{
    const SkeletonData::Bone& bone = data.Bones()[end];
    const int lower = bone.parent, upper = data.Bones()[lower].parent;
    const float upperLength = std::max(glm::length(local[lower].position), shortestSpan);
    const float lowerLength = std::max(glm::length(local[end].position), shortestSpan);

    const Vec2 root = placed[upper].origin, wanted = placed[bone.follows].origin - root;
    const Vec2 direction = Normalized(wanted);
    // A target out of reach leaves the limb straight and its tip short of the target.
    const float distance = std::clamp(glm::length(wanted), shortestSpan, upperLength + lowerLength);
    // The joint's distance along the line from root to tip, by the law of cosines. Lengths 5 and 5
    // over a distance of 6 give 3 along and 4 aside; the sign of `bend` picks the side.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    const Vec2 joint = root + direction * along + LeftOf(direction) * aside * bone.bend;
    const Vec2 tip = root + direction * distance;

    placed[upper] = Spanning(root, joint, upperLength);
    placed[lower] = Spanning(joint, tip, lowerLength);
    // The end takes turn and scale from the bone it follows, but sits where the limb really
    // reaches.
    placed[end] = placed[bone.follows];
    placed[end].origin = tip;
}

void SkeletonPose::Dress(const SkeletonData& data, const SkeletonData::Costume& costume, float blinkClock)
{
    parts.clear();
    for (const int index : data.DrawOrder()) {
        if (attachments[index] == none) continue;
        const SkeletonData::Slot& slot = data.Slots()[index];
        const SkeletonData::Costume::Piece& piece = costume.pieces[index];
        const Picture* picture = piece.pictures[AfterBlinking(slot.blink, attachments[index], blinkClock)].Get();
        if (!picture) continue;

        Affine placement = costume.sizing * placed[slot.bone];
        // Only the axes are scaled, from picture units to sheet pixels; the origin is in sheet
        // pixels already.
        placement.x *= Picture::pixelsPerUnit;
        placement.y *= Picture::pixelsPerUnit;
        parts.push_back({index, picture, placement, piece.tint});
    }
}

Rect SkeletonPose::Bounds(const Affine& toWorld) const
{
    // Starts from a point of the first picture, so that the figure's origin does not widen the
    // box. With no pictures the result is an empty box at that origin.
    const Vec2 inside =
        toWorld.Point(parts.empty() ? Vec2(0) : parts[0].placement.Point(parts[0].picture->Bounds().min));
    Rect bounds{inside, inside};
    for (const Part& part : parts) {
        const Rect around = (toWorld * part.placement).Bounds(part.picture->Bounds());
        bounds = bounds.Including(around.min).Including(around.max);
    }
    return bounds;
}

void SkeletonPose::Draw(Batch& batch, const Affine& toWorld, Color color, float highlight) const
{
    for (const Part& part : parts) {
        batch.DrawPicture(*part.picture, toWorld * part.placement, part.tint * color, highlight);
    }
}

} // namespace qs
