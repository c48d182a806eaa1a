/*
 * Finds parts of a skeleton by name and picks the costume for a look and skin, leaving the reading
 * to SkeletonReader. Names are searched linearly and the first match wins; a miss is `none`, which
 * callers pass on or turn into null, false or index 0.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/skeleton/SkeletonReader.h"

namespace qs {
namespace {

template <class List, class Projection = std::identity>
int IndexNamed(const List& list, std::string_view name, Projection nameOf = {})
{
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? SkeletonData::none : static_cast<int>(found - list.begin());
}

} // namespace

int SkeletonData::Slot::FindAttachment(std::string_view attachment) const
{
    return IndexNamed(attachments, attachment);
}

std::unique_ptr<SkeletonData> SkeletonData::Load(const std::string& name)
{
    const std::optional<SkeletonSource> source = SkeletonSource::Open(name);
    // Null when Open yields no source.
    return source ? std::make_unique<SkeletonData>(SkeletonReader(*source).Read(name)) : nullptr;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view animation) const
{
    const int index = IndexNamed(animations, animation, &SkeletonClip::name);
    return index == none ? nullptr : &animations[index];
}

bool SkeletonData::HasLook(std::string_view look) const { return IndexNamed(looks, look) != none; }

bool SkeletonData::HasSkin(std::string_view skin) const { return IndexNamed(skins, skin) != none; }

const SkeletonData::Costume& SkeletonData::GetCostume(std::string_view look, std::string_view skin) const
{
    // With 3 skins, look 1 in skin 2 is costume 5. A miss is -1, raised to 0, so the default skin
    // has to be the first in skins.
    return costumes[std::max(IndexNamed(looks, look), 0) * skins.size() + std::max(IndexNamed(skins, skin), 0)];
}

int SkeletonData::FindBone(std::string_view bone) const { return IndexNamed(bones, bone, &Bone::name); }

int SkeletonData::FindSlot(std::string_view slot) const { return IndexNamed(slots, slot, &Slot::name); }

bool SkeletonData::HasAttachment(std::string_view slot, std::string_view attachment) const
{
    const int index = FindSlot(slot);
    // The slot is tested first, as `none` would index before the start of slots.
    return index != none && slots[index].FindAttachment(attachment) != none;
}

} // namespace qs
