/*
 * Builds the rig and directs the whole reading. Bones come first, then slots, draw order, costumes
 * and animations, because each step turns names into indexes of what the earlier ones have put
 * into `made`. Those indexes are what the pose uses later, so the order of bones, slots and
 * attachments must not change afterwards.
 */
#include "engine/skeleton/SkeletonReader.h"

namespace qs {
namespace {

constexpr int none = SkeletonData::none;

} // namespace

SkeletonData SkeletonReader::Read(const std::string& name)
{
    source.Top().AllowOnly({"extends", "pictures", "views", "size", "pivot", "bones", "slots", "hide", "before",
                            "builds", "looks", "skins", "poses", "animations", "variants", "still", "only"});
    made.name = name;
    made.size = source.Top().Required("size").AsVec2();
    for (const Entry& bone : source.Section("bones")) ReadBone(bone);
    for (const Entry& slot : source.Section("slots")) ReadSlot(slot);
    ReadDrawOrder();
    ReadCostumes();
    ReadAnimations();
    // A member is not moved by a plain return. This leaves `made` emptied, so a reader serves for
    // one Read.
    return std::move(made);
}

void SkeletonReader::ReadBone(const Entry& entry)
{
    entry.AllowOnly({"parent", "at", "turn", "scale", "upright", "follows", "bend"});
    SkeletonData::Bone bone;
    bone.name = entry.Name();
    if (entry["parent"]) bone.parent = BoneNamed(entry["parent"]);
    if (entry["at"]) bone.setup.position = entry["at"].AsVec2();
    if (entry["scale"]) bone.setup.scale = entry["scale"].AsVec2();
    bone.setup.turn = entry["turn"].FloatOr(0);
    bone.upright = entry["upright"].BoolOr(false);
    bone.bend = entry["bend"].FloatOr(1);
    if (const Data& target = entry["follows"]) {
        // Reach bends these two bones and takes both indexes unchecked.
        if (bone.parent == none || made.bones[bone.parent].parent == none) {
            target.Fail("a bone that follows another needs a parent and a grandparent to bend");
        }
        bone.follows = BoneNamed(target);
    }
    // Added last, so that a bone cannot find itself as its parent or target.
    made.bones.push_back(std::move(bone));
}

void SkeletonReader::ReadSlot(const Entry& entry)
{
    entry.AllowOnly({"bone", "picture", "attachments", "shows", "tint", "blink"});
    SkeletonData::Slot slot;
    slot.name = entry.Name();
    slot.bone = BoneNamed(entry.Required("bone"));
    // A slot with a `picture` gets an attachment of its own name, at index 0 and shown from the
    // start. MakePiece lists its pictures in this same order, and an attachment's index must fit
    // both.
    if (entry["picture"]) {
        slot.attachments.push_back(slot.name);
        slot.setupAttachment = 0;
    }
    for (const Data& attachment : entry["attachments"].Entries()) slot.attachments.push_back(attachment.Key());
    // Looked up only now, when the slot has all its attachments.
    if (entry["shows"]) slot.setupAttachment = AttachmentNamed(slot, entry["shows"]);

    if (const Data& blink = entry["blink"]) {
        blink.AllowOnly({"from", "to", "every", "for"});
        for (const Data& from : blink.Required("from").Items()) slot.blink.from.push_back(AttachmentNamed(slot, from));
        slot.blink.to = AttachmentNamed(slot, blink.Required("to"));
        // The blink's result is used as an index into the pictures without another test for
        // `none`. In `from`, by contrast, "none" does no harm, since an empty slot is skipped
        // before blinking.
        if (slot.blink.to == none) blink.Fail("a blink needs an attachment to show");
        slot.blink.period = blink.Required("every").AsFloat();
        slot.blink.duration = blink.Required("for").AsFloat();
    }
    made.slots.push_back(std::move(slot));
}

void SkeletonReader::ReadDrawOrder()
{
    std::vector<int>& order = made.drawOrder;
    // Slots are drawn in the order they are written, the first at the back.
    for (int slot = 0; slot < std::ssize(made.slots); ++slot) order.push_back(slot);
    for (const Data& move : source.Top()["before"].Entries()) {
        const int anchor = SlotNamed(move.KeyAsData());
        for (const Data& name : move.Items()) {
            const int slot = SlotNamed(name);
            std::erase(order, slot);
            // Each slot goes right before the anchor, so a list keeps its order: in a, b, c, d,
            // moving d and c before b gives a, d, c, b. The anchor is searched for after the
            // erasure, which shifts positions.
            order.insert(std::ranges::find(order, anchor), slot);
        }
    }
    // Hiding comes last, so a hidden slot can still be an anchor. It stays among the slots, and
    // their indexes hold.
    for (const Data& name : source.Top()["hide"].Items()) std::erase(order, SlotNamed(name));
}

int SkeletonReader::BoneNamed(const Data& name) const
{
    const int bone = made.FindBone(name.AsText());
    if (bone == none) name.Fail("there is no bone \"" + name.AsText() + "\" before this");
    return bone;
}

int SkeletonReader::SlotNamed(const Data& name) const
{
    const int slot = made.FindSlot(name.AsText());
    if (slot == none) name.Fail("there is no slot \"" + name.AsText() + "\"");
    return slot;
}

int SkeletonReader::AttachmentNamed(const SkeletonData::Slot& slot, const Data& name)
{
    const int attachment = slot.FindAttachment(name.AsText());
    // The word "none" is allowed to find nothing and stands for an empty slot; any other unknown
    // name is a mistake.
    if (attachment == none && name.AsText() != "none") {
        name.Fail("the slot " + slot.name + " has no attachment \"" + name.AsText() + "\"");
    }
    return attachment;
}

} // namespace qs
