#pragma once

#include "engine/render/Picture.h"
#include "engine/skeleton/SkeletonClip.h"

#include <string_view>

namespace qs {

/// A cut-out puppet as it is authored (docs/formats/skeletons.md): bones, the slots that hang pictures on them, the
/// looks and skins that choose those pictures, and animations. Lengths are in sheet pixels, y up.
class SkeletonData {
public:
    /// In place of the index of a bone, a slot or an attachment.
    static constexpr int none = -1;
    /// The skin that changes nothing. Every skeleton has it.
    static constexpr const char* defaultSkin = "default";

    struct Placement {
        Vec2 position{0};
        float turn = 0;
        Vec2 scale{1};
    };

    struct Bone {
        std::string name;
        /// Always an earlier bone, as is `follows`.
        int parent = none;
        Placement setup;
        /// Takes only its position from its parent.
        bool upright = false;
        /// Its parent and grandparent bend to bring it to that bone, as a leg brings a foot.
        int follows = none;
        /// How much of that bending lies in the plane of the picture; the rest shortens the limb.
        float bend = 1;
    };

    struct Slot {
        /// Swaps some attachments for another now and then, whatever is playing.
        struct Blink {
            std::vector<int> from;
            int to = none;
            float period = 1, duration = 0;
        };

        int FindAttachment(std::string_view attachment) const;

        std::string name;
        int bone = 0;
        std::vector<std::string> attachments;
        int setupAttachment = none;
        Blink blink;
    };

    /// What one look in one skin comes to.
    struct Costume {
        struct Piece {
            /// For each attachment of the slot; none where this costume has nothing to show.
            std::vector<Asset<Picture>> pictures;
            Color tint;
        };

        float scale = 1;
        /// Scales the whole figure about the skeleton's pivot.
        Affine sizing;
        /// The setup pose of each bone.
        std::vector<Placement> bones;
        /// For each slot.
        std::vector<Piece> pieces;
    };

    static std::unique_ptr<SkeletonData> Load(const std::string& name);

    const std::string& Name() const { return name; }
    /// The room a figure needs in any of its looks, for fitting it into a frame.
    Vec2 Size() const { return size; }

    /// In the order of the file, with the variants last.
    const std::vector<SkeletonClip>& Animations() const { return animations; }
    /// Null when there is none.
    const SkeletonClip* FindAnimation(std::string_view animation) const;

    const std::vector<std::string>& Looks() const { return looks; }
    const std::vector<std::string>& Skins() const { return skins; }
    bool HasLook(std::string_view look) const;
    bool HasSkin(std::string_view skin) const;
    /// An unknown look counts as the first, an unknown skin as the default one.
    const Costume& GetCostume(std::string_view look, std::string_view skin) const;

    const std::vector<Bone>& Bones() const { return bones; }
    const std::vector<Slot>& Slots() const { return slots; }
    /// The slots that are drawn, from back to front.
    const std::vector<int>& DrawOrder() const { return drawOrder; }
    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;
    bool HasAttachment(std::string_view slot, std::string_view attachment) const;

private:
    friend class SkeletonReader;

    std::string name;
    Vec2 size{0};
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<int> drawOrder;
    std::vector<std::string> looks, skins;
    /// Every skin of the first look, then of the second, and so on.
    std::vector<Costume> costumes;
    std::vector<SkeletonClip> animations;
};

} // namespace qs
