#pragma once

#include "engine/scene/Component.h"
#include "game/core/ContentType.h"

namespace qs {

/// `All` is the demo package and then the full one.
enum class DownloadType { Demo, Full, All };

/// Knows which content packages are installed, decides when to offer one, and downloads it. See docs/packages.md.
///
/// With packages switched off `Init` never runs: all versions stay empty, so they agree and every level is present.
class DownloadManager : public Component {
public:
    using DownloadType = qs::DownloadType;
    using Action = std::function<void()>;
    enum class ErrorType { None, Download, Save, NoSpace, NoConnection };

    static bool NoConnectionDetected();
    static bool IsDataConnection();
    static bool IfNotifyDemoDownload() { return IsDataConnection(); }
    static bool IsCableOrWifiConnection();
    /// "wifi", "mobile" or "none".
    static std::string ConnectionType();

    Routine Init();

    bool HasCurrentAssets(const std::string& version) const;
    bool HasCurrentDemoAssets() const { return HasCurrentAssets(currentDemoVersion); }
    bool HasCurrentFullAssets() const { return HasCurrentAssets(currentFullVersion); }
    bool HasAssetsForLevel(const std::string& levelName) const;
    /// Whether the level table has the level at or before the threshold.
    static bool CheckIfLevelIsWithinThreshold(const std::string& levelName, const std::string& thresholdLevelName);
    /// The installed version of "demo" or "full"; empty when there is none.
    static std::string GetAssetsVersion(const std::string& package);
    /// False, and the error `Save`, when it cannot be written.
    bool SetAssetsVersion(const std::string& package, const std::string& version);
    bool SetDemoAssetsVersion(const std::string& version) { return SetAssetsVersion("demo", version); }
    bool SetFullAssetsVersion(const std::string& version) { return SetAssetsVersion("full", version); }

    /// The first required package that is not current.
    void HandleDownload();
    /// While a download runs, only shows its progress.
    void HandleDownload(DownloadType type, bool forceNotification, bool canBePostponed);
    void HandleInitialDownload();
    /// Insists on replacing the packages of another version.
    void HandleUpdate();
    void RequestDownloadAbort() { abortRequested = isDownloading; }
    bool IsDownloading() const { return isDownloading; }
    static std::uint64_t GetDownloadSize(DownloadType type);
    std::string GetSizeString() const;

    // For taking up a download where it was left.
    static std::vector<std::string> GetExistingFiles(const std::vector<std::string>& fileNames);
    void RemoveExistingFilesFromDownloadList(const std::vector<std::string>& existingFiles);
    void CalculateDownloadSize(const std::vector<std::string>& existingFiles);

private:
    // What to download and when, in DownloadManager.cpp.
    void OnContentLoaded(ContentType type, ContentType sourceContentType, const std::string& levelID);
    void PromptForDownload(DownloadType type, Action downloadAction, bool canBePostponed);
    void StartDownload(DownloadType type);
    void HandleError(ErrorType errorType);

    // The download itself, in PackageDownload.cpp.
    Routine DownloadPackages(std::vector<std::string> packages);
    Routine DownloadAssetCollection(std::string package);
    Routine ReadBundleList(std::string packageUrl);
    Routine DownloadAssetBundle(std::string bundleName, std::string url);
    Routine Save(std::shared_ptr<const std::string> data, std::string fileName);
    static bool CheckAvailableSpace(std::uint64_t requiredSpace);
    void ShowProgress(std::uint64_t unsavedBytes);
    /// The message goes to the event log, the reason only to the console.
    void FailToDownload(const std::string& message, const std::string& reason);
    void FailToSave(const std::string& file, const std::string& reason);
    bool IsInterrupted() const { return abortRequested || encounteredErrorType != ErrorType::None; }
    void CleanupDownload();

    std::string requiredVersion, currentDemoVersion, currentFullVersion;
    std::vector<std::string> fileNamesToDownload;
    /// As announced to the player, for all the packages of this download.
    std::uint64_t downloadSize = 0;
    std::uint64_t savedBytes = 0;
    float currentDownloadProgress = 0;
    ErrorType encounteredErrorType = ErrorType::None;
    bool isDownloading = false;
    bool abortRequested = false;
};

} // namespace qs
