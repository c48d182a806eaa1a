#pragma once

#include "engine/assets/Content.h"
#include "engine/platform/Background.h"

#include <map>

struct zip;

namespace qs {

class Bundle;

/// The bundle; or else what is wrong with its file, which is nothing when there is no such file.
struct OpenedBundle {
    std::shared_ptr<const Bundle> bundle;
    std::string problem;
};
using BundleLoad = Task<OpenedBundle>;

/// A zip archive of content files, to be given to `Content::Mount`. The names inside it are only ever looked up:
/// nothing is unpacked to disk.
class Bundle : public ContentSource {
public:
    /// Checks every file in it, so that damage shows here and not halfway through a level.
    static OpenedBundle Open(const std::filesystem::path& file);
    static std::shared_ptr<BundleLoad> OpenInBackground(const std::filesystem::path& file);
    /// Whether these are the bytes of an undamaged bundle.
    static bool IsSound(std::string_view bytes);

    /// That of its file.
    const std::string& Name() const { return name; }

    bool Exists(const std::string& path) const override { return entries.contains(path); }
    std::optional<std::string> Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;

private:
    Bundle(std::string name, zip* opened);

    /// Fills `entries`; false when one of them is damaged.
    bool Index();

    std::string name;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    /// The place of each file in the archive.
    std::map<std::string, std::uint64_t> entries;
};

/// Which bundles each bundle cannot do without. As text, a line for each: its name, then theirs.
class BundleManifest {
public:
    BundleManifest() = default;
    explicit BundleManifest(std::string_view text);

    std::vector<std::string> DependenciesOf(const std::string& bundleName) const;

private:
    std::map<std::string, std::vector<std::string>> dependencies;
};

} // namespace qs
