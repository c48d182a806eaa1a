/*
 * Turns bundle names into files, opens them and keeps the open bundles on shelves, keyed by name.
 * FilesToLoad picks what a shelf still lacks; the waiting path and the immediate one both end in
 * Shelve, which mounts a bundle into the content, and unloading unmounts it again. Shelves and
 * manifest live in one World service, so all callers share them.
 */
#include "game/packages/Bundles.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Strings.h"
#include "engine/scene/World.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/data/LevelSheet.h"
#include "game/devtools/DebugManager.h"

namespace qs::Bundles {

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

struct Held {
    std::map<std::string, std::shared_ptr<const Bundle>> bundles;
    // In lower case, and set as soon as a bundle is asked for, whether or not it ever arrives.
    std::string lastRequested;
};

struct Store : Service {
    BundleManifest assetBundleManifest;
    std::map<Shelf, Held> shelves;
};

Held& On(Shelf shelf) { return World::Get<Store>().shelves[shelf]; }

/// Empty when there is none.
fs::path ShippedFile(const std::string& bundleName)
{
    return Content::Locate(C::ASSET_BUNDLES_DIR + ("/" + bundleName)).value_or(fs::path());
}

fs::path PreferredFile(const std::string& bundleName)
{
    // IsDownloaded also turns down names that are not plain, so such a name is not joined to the
    // download folder here.
    const bool downloaded = !C::IF_FORCE_STREAMING_ASSETS() && IsDownloaded(bundleName);
    return downloaded ? DownloadFolder() / bundleName : ShippedFile(bundleName);
}

/// The files of the bundles and of their dependencies, each once, but for those the shelf already holds.
std::set<fs::path> FilesToLoad(const Names& bundleNames, Shelf shelf)
{
    std::set<fs::path> files;
    for (const std::string& name : bundleNames) {
        // With several names the last one stays, and that is the bundle UnloadPrevious keeps.
        On(shelf).lastRequested = ToLower(name);
        files.insert(PreferredFile(ToLower(name)));
        for (const std::string& dependency : World::Get<Store>().assetBundleManifest.DependenciesOf(ToLower(name))) {
            files.insert(ShippedFile(dependency));
        }
    }
    // An empty path is a bundle that was not found. The shelf is keyed by the bundle's own name,
    // so that has to equal the file name for the second test to work.
    std::erase_if(files,
                  [&](const fs::path& file) { return file.empty() || On(shelf).bundles.contains(file.filename()); });
    return files;
}

std::shared_ptr<const Bundle> Arrived(const OpenedBundle& opened)
{
    if (!opened.problem.empty()) M::DM()->LogError(opened.problem);
    return opened.bundle;
}

void Shelve(const OpenedBundle& opened, Shelf shelf)
{
    const std::shared_ptr<const Bundle> bundle = Arrived(opened);
    // Two requests that overlap can both open the same bundle, as neither sees it on the shelf
    // yet. The later copy is not inserted, and so not mounted twice.
    if (bundle && On(shelf).bundles.emplace(bundle->Name(), bundle).second) Content::Mount(bundle);
}

// The names come by value because the routine outlives the local list that its callers build.
Routine Request(Names bundleNames, Shelf shelf, std::function<void(float)> showProgress)
{
    std::vector<std::shared_ptr<BundleLoad>> loads;
    for (const fs::path& file : FilesToLoad(bundleNames, shelf)) loads.push_back(Bundle::OpenInBackground(file));
    // With nothing to load the loop is skipped: no frame passes, no progress is told, and the
    // division by the number of loads never meets zero. With 3 of 4 loads done it tells 0.75.
    for (std::size_t done = 0; done < loads.size();) {
        co_await NextFrame();
        done = std::ranges::count_if(loads, [](const auto& load) { return load->done; });
        if (showProgress) showProgress(static_cast<float>(done) / loads.size());
    }
    // Nothing is mounted until the whole group has finished loading.
    for (const std::shared_ptr<BundleLoad>& load : loads) Shelve(load->result, shelf);
}

Names LevelBundleNames(const LevelSheetData& row)
{
    Names names{C::ASSET_BUNDLE_PREFIX + row.level};
    for (const std::string& actor : row.actors) names.push_back(C::ASSET_BUNDLE_PREFIX + actor);
    for (const std::string& theme : row.themes) names.push_back(C::ASSET_BUNDLE_THEME_PREFIX + theme);
    for (const std::string& scene : row.locations) names.push_back(C::ASSET_BUNDLE_SCENE_PREFIX + scene);
    return names;
}

void UnloadAllBut(const std::string& keptName, Shelf shelf)
{
    std::erase_if(On(shelf).bundles, [&](const auto& entry) {
        if (entry.first == keptName) return false;
        // Unmounted while the entry still holds the bundle, since the shelf's reference may be the
        // last one.
        Content::Unmount(*entry.second);
        return true;
    });
}

} // namespace

fs::path DownloadFolder() { return World::UserFolder() / C::ASSET_BUNDLES_DIR; }

bool IsPlainName(const std::string& bundleName)
{
    // The letter is unsigned so that bytes above 127, as in UTF-8 names, do not count as negative
    // and fall under the control characters.
    const auto isForbidden = [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; };
    return !bundleName.empty() && bundleName != "." && !Contains(bundleName, "..") &&
           std::ranges::none_of(bundleName, isForbidden);
}

bool IsDownloaded(const std::string& bundleName)
{
    // With an error code a file that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return IsPlainName(bundleName) && fs::is_regular_file(DownloadFolder() / bundleName, ignored);
}

Routine LoadManifest()
{
    // The manifest sits in a bundle named like the folder itself. It goes on no shelf and is let
    // go once read.
    const std::shared_ptr<BundleLoad> load = Bundle::OpenInBackground(PreferredFile(C::ASSET_BUNDLES_DIR));
    co_await load;
    if (const std::shared_ptr<const Bundle> bundle = Arrived(load->result)) {
        World::Get<Store>().assetBundleManifest = BundleManifest(bundle->Read("AssetBundleManifest").value_or(""));
    }
}

Routine RequestAssetBundle(std::string bundleName, Shelf shelf)
{
    const Names names = C::IF_LOAD_ASSETS_FROM_BUNDLES() ? Names(1, bundleName) : Names();
    return Request(names, shelf, nullptr);
}

void OpenAssetBundle(const std::string& bundleName, Shelf shelf)
{
    if (!C::IF_LOAD_ASSETS_FROM_BUNDLES()) return;
    for (const fs::path& file : FilesToLoad({bundleName}, shelf)) Shelve(Bundle::Open(file), shelf);
}

// The row is read again after the wait, so the caller must keep it alive until the routine ends.
Routine RequestLevelBundles(const LevelSheetData& row, std::function<void(float)> showProgress)
{
    if (!C::IF_LOAD_ASSETS_FROM_BUNDLES()) co_return;
    const Names names = LevelBundleNames(row);
    co_await Request(names, Shelf::Content, showProgress);
    for (const std::string& scene : row.locations) {
        // A bundle without a file is dropped silently earlier on, so a missing scene shows up only
        // here.
        if (!On(Shelf::Content).bundles.contains(ToLower(C::ASSET_BUNDLE_SCENE_PREFIX + scene))) {
            M::DM()->LogError("Failed to load scene asset bundle");
        }
    }
}

bool HoldsLatest(Shelf shelf, const std::string& bundleName)
{
    const std::string name = ToLower(bundleName);
    return On(shelf).lastRequested == name && On(shelf).bundles.contains(name);
}

void Unload(Shelf shelf) { UnloadAllBut("", shelf); }

void UnloadPrevious(Shelf shelf) { UnloadAllBut(On(shelf).lastRequested, shelf); }

} // namespace qs::Bundles
