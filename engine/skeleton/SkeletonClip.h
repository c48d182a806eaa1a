#pragma once

#include <string>
#include <vector>

namespace qs {

/// A smooth line through keys that never overshoots them. Times run from 0 to 1.
class KeyCurve {
public:
    struct Key {
        float time = 0, value = 0, slope = 0;
    };

    /// At least one key, in order of time. A curve that ends as it starts is smooth across the wrap.
    explicit KeyCurve(std::vector<Key> keys);

    float At(float time) const;

private:
    std::vector<Key> keys;
};

/// One named animation of a skeleton.
struct SkeletonClip {
    /// The first three are added to the setup pose, the others multiply it.
    enum class Channel { X, Y, Turn, Width, Height, Scale };

    struct BoneTrack {
        int bone = 0;
        Channel channel = Channel::X;
        KeyCurve curve;
        /// Runs half a cycle behind, as the second leg of a walk does.
        bool echoed = false;
    };

    struct SlotTrack {
        struct Key {
            float time = 0;
            int attachment = 0;
        };

        int AttachmentAt(float time) const;

        int slot = 0;
        std::vector<Key> keys;
    };

    std::string name;
    /// In seconds; always above zero.
    float duration = 1;
    /// Its feet are matched to a ground speed, so a smaller look plays it faster.
    bool travels = false;
    std::vector<BoneTrack> boneTracks;
    std::vector<SlotTrack> slotTracks;
};

} // namespace qs
