/*
 * Reads a skeleton's file together with the files it extends, and answers lookups as if they were
 * one. Open walks the chain depth first, so `top.versions` holds the most basic file's root first
 * and the named file's last. Section groups the entries of one name across that list, while Find
 * and the field lookup search from the back, so that later files win.
 */
#include "engine/skeleton/SkeletonSource.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Content.h"

#include <algorithm>

namespace qs {
namespace {

/// An asset, so that a file shared by several skeletons is parsed once.
struct SkeletonFile {
    static std::unique_ptr<SkeletonFile> Load(const std::string& name)
    {
        std::optional<Data> root = Content::ReadData("skeletons/" + name + ".yaml");
        return root ? std::make_unique<SkeletonFile>(SkeletonFile{std::move(*root)}) : nullptr;
    }

    Data root;
};

} // namespace

const Data& SkeletonSource::Entry::operator[](std::string_view field) const
{
    // A null in a later version does not hide an earlier value: with a length of 2 in the base and
    // none above it, the result is 2.
    const auto giver = std::find_if(versions.rbegin(), versions.rend(),
                                    [field](const Data* version) { return !(*version)[field].IsNull(); });
    return (giver == versions.rend() ? Latest() : **giver)[field];
}

const Data& SkeletonSource::Entry::Required(std::string_view field) const
{
    const Data& value = (*this)[field];
    return value ? value : Latest().Required(field);
}

void SkeletonSource::Entry::AllowOnly(std::initializer_list<std::string_view> fields) const
{
    for (const Data* version : versions) version->AllowOnly(fields);
}

std::optional<SkeletonSource> SkeletonSource::Open(const std::string& name)
{
    SkeletonSource source;
    return source.Add(name, 0) ? std::optional(source) : std::nullopt;
}

bool SkeletonSource::Add(const std::string& name, int depth)
{
    const Asset<SkeletonFile> file = LoadAsset<SkeletonFile>(name);
    if (!file) return false;
    for (const Data& base : file->root["extends"].Items()) {
        // The named file is at depth 0, so a file at depth 16 can still be read but may not extend
        // anything, which ends a circle.
        if (depth == deepestSkeletonNesting) base.Fail("\"" + base.AsText() + "\" extends itself");
        if (!Add(base.AsText(), depth + 1)) base.Fail("there is no skeleton file \"" + base.AsText() + "\"");
    }
    // Added after its bases, which is what puts it over them.
    top.versions.push_back(&file->root);
    return true;
}

std::vector<SkeletonSource::Entry> SkeletonSource::Section(std::string_view name) const
{
    std::vector<Entry> entries;
    for (const Data* file : top.versions) {
        for (const Data& version : (*file)[name].Entries()) {
            // Files with a, b and then b, c give a, b, c, where b has two versions, the second
            // file's last.
            const auto known = std::ranges::find(entries, version.Key(), &Entry::Name);
            (known == entries.end() ? entries.emplace_back() : *known).versions.push_back(&version);
        }
    }
    return entries;
}

const Data& SkeletonSource::Find(std::string_view section, const Data& reference) const
{
    for (auto file = top.versions.rbegin(); file != top.versions.rend(); ++file) {
        if (const Data& found = (**file)[section][reference.AsText()]) return found;
    }
    reference.Fail("there is no \"" + reference.AsText() + "\" among the " + std::string(section));
}

} // namespace qs
