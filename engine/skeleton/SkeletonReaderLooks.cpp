/*
 * Works out every costume in advance, one for each pairing of a look and a skin. PutOn layers
 * builds, looks and skins into an outfit of named choices, a scale and bone placements;
 * MakeCostume then turns the choices into tints and pictures, slot by slot. The choices point into
 * the source's data, and loaded pictures are shared between costumes through one map.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <span>

namespace qs {
namespace {

/// The first that has been chosen of one name or a list of them; null when none has.
template <class Choices> const Data* FirstChosen(const Data& names, const Choices& choices)
{
    for (const Data& name : names.IsList() ? std::span(names.Items()) : std::span(&names, 1)) {
        const auto found = choices.find(name.AsText());
        // The first name with a choice decides, even when that choice is "none"; later names are
        // then not tried.
        if (found != choices.end()) return found->second->AsText() == "none" ? nullptr : found->second;
    }
    return nullptr;
}

} // namespace

void SkeletonReader::ReadCostumes()
{
    const std::vector<Entry> slots = source.Section("slots"), skins = source.Section("skins");
    // The default skin leads the list, as the unchanged outfit leads each look's costumes below.
    // With three more skins a look takes four costumes, so the second look's start at index 4.
    made.skins.emplace_back(SkeletonData::defaultSkin);
    for (const Entry& skin : skins) made.skins.push_back(skin.Name());

    Outfit bare;
    for (const SkeletonData::Bone& bone : made.bones) bare.bones.push_back(bone.setup);
    std::vector<Outfit> outfits;
    for (const Entry& look : source.Section("looks")) {
        made.looks.push_back(look.Name());
        PutOn(look.Latest(), outfits.emplace_back(bare));
    }
    // An asset without looks still gets one outfit, and so at least one costume.
    if (outfits.empty()) outfits.push_back(bare);

    for (const Outfit& outfit : outfits) {
        made.costumes.push_back(MakeCostume(outfit, slots));
        for (const Entry& skin : skins) {
            // Each skin starts from a copy of the look, so skins do not add up.
            Outfit changed = outfit;
            PutOn(skin.Latest(), changed);
            made.costumes.push_back(MakeCostume(changed, slots));
        }
    }
}

void SkeletonReader::PutOn(const Data& look, Outfit& outfit, int depth) const
{
    if (depth == deepestSkeletonNesting) look.Fail("the build " + look.Key() + " is made with itself");
    // Builds go first, so that what the look itself says comes on top.
    for (const Data& build : look["with"].Items()) PutOn(source.Find("builds", build), outfit, depth + 1);

    // The overall scale replaces an earlier one, while changes to bones add up: 2 and then 1.5
    // give 1.5 here, but 3 for a bone.
    outfit.scale = look["scale"].FloatOr(outfit.scale);
    if (outfit.scale <= 0) look["scale"].Fail("the scale of a look must be above 0");
    for (const Data& change : look["bones"].Entries()) {
        change.AllowOnly({"at", "scale"});
        SkeletonData::Placement& bone = outfit.bones[BoneNamed(change.KeyAsData())];
        if (change["at"]) bone.position += change["at"].AsVec2();
        if (change["scale"]) bone.scale *= change["scale"].AsVec2();
    }
    for (const Data& choice : look.Entries()) {
        // Every other key is a choice.
        if (choice.Key() == "with" || choice.Key() == "scale" || choice.Key() == "bones") continue;
        // Removing a choice lets FirstChosen go on to the next name in a list, which "none" would
        // prevent.
        if (choice.AsText() == "unset") outfit.choices.erase(choice.Key());
        else outfit.choices[choice.Key()] = &choice;
    }
}

SkeletonData::Costume SkeletonReader::MakeCostume(const Outfit& outfit, const std::vector<Entry>& slots)
{
    const Vec2 pivot = source.Top()["pivot"] ? source.Top()["pivot"].AsVec2() : Vec2(0);
    SkeletonData::Costume costume;
    costume.scale = outfit.scale;
    // Scales about the pivot, which stays in place: with pivot (10, 0) and scale 2 the shift is
    // (-10, 0), and 10 * 2 - 10 is 10 again.
    costume.sizing = Affine::From(pivot * (1 - outfit.scale), 0, Vec2(outfit.scale));
    costume.bones = outfit.bones;
    // One piece for each slot, in slot order, as Dress looks them up by the slot's index.
    for (const Entry& slot : slots) costume.pieces.push_back(MakePiece(slot, outfit.choices));
    return costume;
}

SkeletonData::Costume::Piece SkeletonReader::MakePiece(const Entry& slot, const Choices& choices)
{
    SkeletonData::Costume::Piece piece;
    const Data* tint = slot["tint"] ? FirstChosen(slot["tint"], choices) : nullptr;
    if (tint) piece.tint = tint->AsColor();

    // A slot that asks for a tint is worn only when one is chosen.
    const bool worn = tint || !slot["tint"];
    const auto add = [&](const Data& pattern) {
        // An unworn slot still gets an entry for each attachment, so that the indexes fit; Dress
        // skips the null pictures.
        piece.pictures.push_back(worn ? ChoosePicture(pattern, choices) : nullptr);
    };
    if (slot["picture"]) add(slot["picture"]);
    for (const Data& attachment : slot["attachments"].Entries()) add(attachment);
    return piece;
}

Asset<Picture> SkeletonReader::ChoosePicture(const Data& pattern, const Choices& choices)
{
    std::string name = pattern.AsText();
    const Data* culprit = &pattern;
    // What follows the mark names a choice: "hat-$head" with "straw" chosen for "head" becomes
    // "hat-straw". With nothing chosen there is no picture, which is no error.
    if (const std::size_t mark = name.find('$'); mark != std::string::npos) {
        culprit = FirstChosen(Data(name.substr(mark + 1)), choices);
        if (!culprit) return nullptr;
        name = name.substr(0, mark) + culprit->AsText();
    }

    // A reference into the map, so that assigning to it below also stores the picture for the next
    // costume.
    Asset<Picture>& picture = pictures[name];
    if (picture) return picture;
    const std::string path = source.Top().Required("pictures").AsText() + "/" + name;
    for (const Data& view : source.Top()["views"].Items()) {
        // The first view that has a picture wins; the plain name is the last resort.
        if (!picture) picture = LoadAsset<Picture>(path + "-" + view.AsText());
    }
    if (!picture) picture = LoadAsset<Picture>(path);
    // Blames the choice that completed the name, or the pattern if it had no mark.
    if (!picture) culprit->Fail("there is no picture \"" + path + "\"");
    return picture;
}

} // namespace qs
