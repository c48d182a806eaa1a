/*
 * Fetches content packages one after another: reads a package's list of bundles, checks the free
 * space, then downloads, checks and saves each bundle with its manifest. The routines return no
 * result. A failure is left in encounteredErrorType and a cancellation in abortRequested, and each
 * later step asks IsInterrupted before it starts. A package's version is recorded only after all
 * its bundles are saved, and cleanup runs at the end whatever happened.
 */
#include "game/packages/DownloadManager.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Download.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/packages/Bundles.h"
#include "game/packages/DownloadManagerPopup.h"
#include "game/ui/UIManager.h"

#include <fmt/format.h>

namespace qs {

namespace {

namespace fs = std::filesystem;

constexpr float downloadWaitForSeconds = 0.1f;
constexpr char manifestExtension[] = ".manifest";
constexpr char temporaryExtension[] = ".temp";

// The task shares ownership of the data, so the bytes stay alive for the worker even if the
// waiting routine is gone.
std::shared_ptr<Task<bool>> CheckInBackground(std::shared_ptr<const std::string> bundle)
{
    return RunInBackground<bool>([bundle](const std::stop_token&) { return Bundle::IsSound(*bundle); });
}

std::shared_ptr<Task<std::error_code>> WriteInBackground(fs::path file, std::shared_ptr<const std::string> data)
{
    return RunInBackground<std::error_code>(
        [file, data](const std::stop_token&) { return ReplaceFile(file, *data, temporaryExtension); });
}

} // namespace

Routine DownloadManager::DownloadPackages(std::vector<std::string> packages)
{
    // Has to be set before the first wait: RequestDownloadAbort copies this flag, so a
    // cancellation during the wait would otherwise be lost.
    isDownloading = true;
    // Whoever started this opens and closes popups next, and even an instant failure has to come after that.
    co_await RealSeconds(downloadWaitForSeconds);
    for (const std::string& package : packages) {
        if (!IsInterrupted()) co_await DownloadAssetCollection(package);
    }
    // Cleanup leaves encounteredErrorType alone, so the error can still be handed on, and by then
    // the popup is closed and isDownloading is false.
    CleanupDownload();
    HandleError(encounteredErrorType);
}

Routine DownloadManager::DownloadAssetCollection(std::string package)
{
    if (NoConnectionDetected()) {
        encounteredErrorType = ErrorType::NoConnection;
        co_return;
    }

    const std::string packageUrl =
        fmt::format("{}/{}/{}", C::BuildBundleURL(requiredVersion), package, C::ASSET_BUNDLES_DIR);
    co_await ReadBundleList(packageUrl);
    // The size covers all packages of this download, so what is already saved is taken off: 100
    // announced and 30 saved leave 70 to find. Without the min, 120 saved would wrap the unsigned
    // difference round to a huge number.
    if (!IsInterrupted() && !CheckAvailableSpace(downloadSize - std::min(savedBytes, downloadSize))) {
        encounteredErrorType = ErrorType::NoSpace;
    }
    for (const std::string& name : fileNamesToDownload) {
        const std::string url = packageUrl + "/" + name;
        if (!IsInterrupted()) co_await DownloadAssetBundle(name, url);
    }
    // An abort that arrives during the last save ends here too, and the package keeps its former
    // version.
    if (IsInterrupted()) co_return;
    if (package == "demo") SetDemoAssetsVersion(requiredVersion);
    else SetFullAssetsVersion(requiredVersion);
}

Routine DownloadManager::ReadBundleList(std::string packageUrl)
{
    // The list is a member shared by all packages, so the names of the previous one must go first.
    fileNamesToDownload.clear();
    const std::string url = packageUrl + "/content.txt";
    Download list(url);
    while (!list.IsDone()) {
        co_await RealSeconds(downloadWaitForSeconds);
        if (abortRequested) co_return;
    }
    if (list.HasFailed()) co_return FailToDownload("Failed to read content file: " + url, list.Error());

    for (std::string& name : Split(list.TakeBody(), '\n')) {
        // Splitting at the line feed leaves a carriage return on lines that end in both, and it
        // would become part of the address and the file name.
        if (name.ends_with('\r')) name.pop_back();
        if (!name.empty()) fileNamesToDownload.push_back(std::move(name));
    }
    // Each name is appended to the address and to the download folder, so a line that is more than
    // a plain name could lead elsewhere. One such line rejects the whole list.
    if (!std::ranges::all_of(fileNamesToDownload, Bundles::IsPlainName)) {
        FailToDownload("Failed to read content file: " + url, "a line is no bundle name");
    }
}

Routine DownloadManager::DownloadAssetBundle(std::string bundleName, std::string url)
{
    // Both requests run side by side, and the loop waits until the slower one is done.
    Download bundle(url), manifest(url + manifestExtension);
    while (!bundle.IsDone() || !manifest.IsDone()) {
        co_await RealSeconds(downloadWaitForSeconds);
        if (abortRequested) co_return;
        ShowProgress(bundle.BytesReceived() + manifest.BytesReceived());
    }
    for (const Download* request : {&bundle, &manifest}) {
        if (request->HasFailed()) co_return FailToDownload("Download error: " + url, request->Error());
    }

    // A hotel's log-in page arrives with every sign of success, and would count as installed for good.
    const auto bundleData = std::make_shared<const std::string>(bundle.TakeBody());
    const std::shared_ptr<Task<bool>> soundness = CheckInBackground(bundleData);
    co_await soundness;
    if (!soundness->result) co_return FailToDownload("Download error: " + url, "the bundle is damaged");

    const auto manifestData = std::make_shared<const std::string>(manifest.TakeBody());
    const std::string manifestName = bundleName + manifestExtension;
    co_await Save(bundleData, bundleName);
    // Only an error stops the manifest here, not an abort, so a cancellation while the bundle is
    // being written still leaves the pair complete.
    if (encounteredErrorType == ErrorType::None) co_await Save(manifestData, manifestName);
}

Routine DownloadManager::Save(std::shared_ptr<const std::string> data, std::string fileName)
{
    const fs::path file = Bundles::DownloadFolder() / fileName;
    const std::shared_ptr<Task<std::error_code>> writing = WriteInBackground(file, data);
    co_await writing;
    // Bytes count as saved only once the file is written; until then they reach the bar through
    // BytesReceived.
    if (writing->failed || writing->result) FailToSave(file.string() + temporaryExtension, writing->result.message());
    else savedBytes += data->size();
}

bool DownloadManager::CheckAvailableSpace(std::uint64_t requiredSpace)
{
    // When the system cannot tell, saving will.
    std::error_code unknown;
    // The call fills in the error code before the right side of the "or" reads it, so an unknown
    // amount of space counts as enough.
    return fs::space(World::UserFolder(), unknown).available >= requiredSpace || unknown;
}

void DownloadManager::ShowProgress(std::uint64_t unsavedBytes)
{
    // Guards the division below. With 30 bytes saved and 20 under way out of 200, the bar stands
    // at 0.25; the cap at 1 covers an announced size that was too small.
    if (downloadSize == 0) return;
    currentDownloadProgress = std::min(static_cast<float>(savedBytes + unsavedBytes) / downloadSize, 1.0f);
    M::UI()->downloadPopup->SetProgress(currentDownloadProgress, false);
}

void DownloadManager::FailToDownload(const std::string& message, const std::string& reason)
{
    encounteredErrorType = ErrorType::Download;
    M::DM()->LogError(message);
    // The event log names only the address; why it failed is for whoever looks into it.
    Console::Warning("{} ({})", message, reason);
}

void DownloadManager::FailToSave(const std::string& file, const std::string& reason)
{
    encounteredErrorType = ErrorType::Save;
    M::DM()->LogWarning("Failed To Save Data to: " + ReplaceAll(file, "/", "\\"));
    M::DM()->LogWarning("Error: " + reason);
}

void DownloadManager::CleanupDownload()
{
    // Closing a popup that is not open would still resume the game, perhaps in the middle of a pause.
    if (M::UI()->downloadPopup->StaysOpen()) M::UI()->downloadPopup->Close();
    abortRequested = isDownloading = false;
    currentDownloadProgress = 0;
}

std::vector<std::string> DownloadManager::GetExistingFiles(const std::vector<std::string>& fileNames)
{
    std::vector<std::string> existing;
    std::ranges::copy_if(fileNames, std::back_inserter(existing), Bundles::IsDownloaded);
    return existing;
}

void DownloadManager::RemoveExistingFilesFromDownloadList(const std::vector<std::string>& existingFiles)
{
    for (const std::string& name : existingFiles) std::erase(fileNamesToDownload, name);
}

void DownloadManager::CalculateDownloadSize(const std::vector<std::string>& existingFiles)
{
    for (const std::string& name : existingFiles) {
        std::error_code missing;
        const std::uint64_t size = fs::file_size(Bundles::DownloadFolder() / name, missing);
        // A file whose size cannot be read takes nothing off, and the min stops the unsigned size
        // at 0 when the files are larger than what was announced.
        if (!missing) downloadSize -= std::min(size, downloadSize);
    }
}

} // namespace qs
