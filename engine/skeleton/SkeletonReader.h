#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonSource.h"

#include <map>

namespace qs {

/// Turns the text of a skeleton into its asset, resolving every name, and throws `DataError` at the first mistake.
class SkeletonReader {
public:
    explicit SkeletonReader(const SkeletonSource& source) : source(source) {}

    SkeletonData Read(const std::string& name);

private:
    using Entry = SkeletonSource::Entry;
    /// What a look or a skin chooses, by name.
    using Choices = std::map<std::string, const Data*, std::less<>>;

    struct Outfit {
        Choices choices;
        float scale = 1;
        std::vector<SkeletonData::Placement> bones;
    };

    /// The tracks of one animation, by the keys they are written under.
    struct Tracks {
        std::map<std::string, SkeletonClip::BoneTrack> bones;
        std::map<std::string, SkeletonClip::SlotTrack> slots;
    };

    // The rig: SkeletonReader.cpp
    void ReadBone(const Entry& entry);
    void ReadSlot(const Entry& entry);
    void ReadDrawOrder();
    int BoneNamed(const Data& name) const;
    int SlotNamed(const Data& name) const;
    static int AttachmentNamed(const SkeletonData::Slot& slot, const Data& name);

    // Looks and skins: SkeletonReaderLooks.cpp
    void ReadCostumes();
    void PutOn(const Data& look, Outfit& outfit, int depth = 0) const;
    SkeletonData::Costume MakeCostume(const Outfit& outfit, const std::vector<Entry>& slots);
    SkeletonData::Costume::Piece MakePiece(const Entry& slot, const Choices& choices);
    Asset<Picture> ChoosePicture(const Data& pattern, const Choices& choices);

    // Animations: SkeletonReaderAnimations.cpp
    void ReadAnimations();
    void ReadVariant(const Entry& variant);
    void KeepOnly(const Data& names);
    void AddAnimation(const std::string& name, const Data& animation, const Data& under, const Data& over);
    void AddPose(const Data& pose, Tracks& tracks, int depth = 0) const;
    void AddTrack(const Data& track, Tracks& tracks) const;
    void AddEcho(const Data& echo, Tracks& tracks) const;

    const SkeletonSource& source;
    SkeletonData made;
    std::map<std::string, Asset<Picture>> pictures;
};

} // namespace qs
