/*
 * Works out which asset packages are out of date, asks the player where needed, starts the
 * download and records the installed versions. Init reads those versions and the bundle manifest;
 * after that, a change of content leads to HandleUpdate or HandleDownload, which pick a type and
 * go through a prompt or straight to StartDownload. A package is current when its recorded version
 * equals the one the config requires. While isDownloading is set, no second download starts.
 */
#include "game/packages/DownloadManager.h"

#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/level/LevelManager.h"
#include "game/localisation/LangManager.h"
#include "game/packages/Bundles.h"
#include "game/packages/DownloadManagerPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {

namespace {

const Registration<DownloadManager> registration("DownloadManager");

const std::string demoPackage = "demo", fullPackage = "full";
/// Whoever has played this level is likely to want the rest.
constexpr char firstLevel[] = "1_1";
constexpr std::uint64_t megabyte = 1000000;

std::filesystem::path VersionFile(const std::string& package)
{
    return World::UserFolder() / "AssetsVersion" / (package + ".txt");
}

} // namespace

bool DownloadManager::NoConnectionDetected() { return Device::CurrentConnection() == Device::Connection::None; }

bool DownloadManager::IsDataConnection() { return Device::CurrentConnection() == Device::Connection::MobileData; }

bool DownloadManager::IsCableOrWifiConnection() { return Device::CurrentConnection() == Device::Connection::LocalArea; }

std::string DownloadManager::ConnectionType()
{
    if (IsCableOrWifiConnection()) return "wifi";
    return IsDataConnection() ? "mobile" : "none";
}

Routine DownloadManager::Init()
{
    isDownloading = false;
    // The versions are in place before the wait for the manifest, so HasCurrentAssets can already
    // answer while that loads.
    requiredVersion = MainManager::Config()->VersionString();
    currentDemoVersion = GetAssetsVersion(demoPackage);
    currentFullVersion = GetAssetsVersion(fullPackage);
    M::EM()->ContentLoaded.AddOnce(this, &DownloadManager::OnContentLoaded);
    co_await Bundles::LoadManifest();
}

bool DownloadManager::HasCurrentAssets(const std::string& version) const
{
    return C::IF_FORCE_STREAMING_ASSETS() || version == requiredVersion;
}

bool DownloadManager::HasAssetsForLevel(const std::string& levelName) const
{
    // Past this line the full package is not current, which is why lacksFull below needs no
    // version test of its own.
    if (HasCurrentFullAssets()) return true;
    const Ref<MainConfig> config = MainManager::Config();
    // The two thresholds split the sheet into three bands. With the sample ending at row 4 and the
    // demo at row 19, and both downloads required, row 3 needs nothing, row 10 needs the demo
    // package, and row 25 stays closed until the full one is current.
    const bool lacksDemo = config->RequireDemoDownload() && !HasCurrentDemoAssets() &&
                           !CheckIfLevelIsWithinThreshold(levelName, config->SampleContentThresholdLevel());
    const bool lacksFull =
        config->RequireFullDownload() && !CheckIfLevelIsWithinThreshold(levelName, config->DemoContentThresholdLevel());
    return !lacksDemo && !lacksFull;
}

bool DownloadManager::CheckIfLevelIsWithinThreshold(const std::string& levelName, const std::string& thresholdLevelName)
{
    const auto levels = M::MM()->LevelSheet();
    const int index = levels->rows.IndexOfKey(levelName);
    // The threshold level itself is inside: with a threshold at row 5, row 5 passes and row 6 does
    // not. A level that is not in the sheet has a negative index and is outside.
    return index >= 0 && index <= levels->rows.IndexOfKey(thresholdLevelName);
}

std::string DownloadManager::GetAssetsVersion(const std::string& package)
{
    // Only the first line counts, without a carriage return, so a file holding "1.2\r\n" still
    // compares equal to "1.2".
    return ReplaceAll(Split(ReadFile(VersionFile(package)).value_or(""), '\n').front(), "\r", "");
}

bool DownloadManager::SetAssetsVersion(const std::string& package, const std::string& version)
{
    // An error code that tests true is a failure. The version in memory changes only after the
    // file is written, so the two do not drift apart when saving fails.
    if (const std::error_code error = ReplaceFile(VersionFile(package), version + "\n")) {
        FailToSave(VersionFile(package).string(), error.message());
        return false;
    }
    (package == demoPackage ? currentDemoVersion : currentFullVersion) = version;
    return true;
}

void DownloadManager::OnContentLoaded(ContentType type, ContentType sourceContentType, const std::string&)
{
    if (type == ContentType::MainMenu && C::PRIVACY_POLICY_ACCEPTED()) HandleUpdate();

    const bool afterFirstLevel =
        type == ContentType::MapMenu && sourceContentType == ContentType::GamePlay && M::LM()->LevelID() == firstLevel;
    // The test of isDownloading matters because HandleDownload would otherwise bring up the
    // progress popup over the map.
    if (afterFirstLevel && !HasCurrentDemoAssets() && !isDownloading) HandleDownload();
}

void DownloadManager::HandleUpdate()
{
    const Ref<MainConfig> config = MainManager::Config();
    if (config->RequireDemoDownload() && currentDemoVersion.empty() && !HasCurrentDemoAssets()) HandleInitialDownload();

    // Outdated means that some version is recorded but not the required one. A full package with
    // no recorded version is therefore not forced on the player here.
    const bool demoOutdated = config->RequireDemoDownload() && !currentDemoVersion.empty() && !HasCurrentDemoAssets();
    const bool fullOutdated = config->RequireFullDownload() && !currentFullVersion.empty() && !HasCurrentFullAssets();
    if (demoOutdated && fullOutdated) HandleDownload(DownloadType::All, true, false);
    else if (demoOutdated) HandleDownload(DownloadType::Demo, true, false);
    else if (fullOutdated) HandleDownload(DownloadType::Full, true, false);
}

void DownloadManager::HandleInitialDownload()
{
    // On mobile data nothing is offered at this point; the offer can still come after the first
    // level.
    if (IsCableOrWifiConnection()) HandleDownload();
}

void DownloadManager::HandleDownload()
{
    const Ref<MainConfig> config = MainManager::Config();
    // The demo package goes first: the full one is offered only once the demo is current or not
    // required.
    if (config->RequireDemoDownload() && !HasCurrentDemoAssets()) HandleDownload(DownloadType::Demo, false, true);
    else if (config->RequireFullDownload() && !HasCurrentFullAssets()) HandleDownload(DownloadType::Full, false, true);
}

void DownloadManager::HandleDownload(DownloadType type, bool forceNotification, bool canBePostponed)
{
    // During a download a new request only shows the progress. This has to come before the resets
    // below, which would change the figures in the middle of it.
    if (isDownloading) return M::UI()->downloadPopup->Open(type, currentDownloadProgress, false);

    savedBytes = 0;
    downloadSize = GetDownloadSize(type);
    // The one case that starts without asking: the demo alone, not forced, with its notification
    // switched off.
    if (type == DownloadType::Demo && !forceNotification && !IfNotifyDemoDownload()) return StartDownload(type);
    PromptForDownload(type, Callback([this, type] { StartDownload(type); }),
                      canBePostponed && type != DownloadType::All);
}

void DownloadManager::PromptForDownload(DownloadType type, Action downloadAction, bool canBePostponed)
{
    // The connection is looked up when the player answers, so it can differ from the one at the
    // time of the prompt.
    const auto report = [type](bool canceled) {
        M::EM()->OnDownloadPopupClosed("request", type, ConnectionType(), canceled);
    };
    // Everything is captured by copy, as the popup calls this after the function has returned.
    const auto confirm = [=] {
        downloadAction();
        report(false);
        if (!canBePostponed) M::UI()->downloadPopup->Open(type, 0, true);
    };

    const std::string title = Translate("ui_download_header_required");
    // The size comes from downloadSize, which HandleDownload must have set before prompting.
    const std::string message =
        ReplaceAll(Translate(canBePostponed ? "ui_download_content_required" : "ui_download_content_forced"),
                   "[download_size]", GetSizeString());
    const Ref<ConfirmationPopup> popup = M::UI()->confirmationPopup;
    // A forced download has a single button and no way to decline, so it is never reported as
    // canceled.
    if (!canBePostponed) return popup->Open(confirm, title, message, Translate("ui_ok"));
    const auto decline = [report] { report(true); };
    popup->Open(confirm, decline, title, message, Translate("ui_download_button_yes_required"),
                Translate("ui_download_button_no_required"));
}

void DownloadManager::StartDownload(DownloadType type)
{
    // Tested again because another download may have begun while the prompt was open.
    if (isDownloading) return;
    std::vector<std::string> packages;
    // All matches both conditions and gives demo, then full; each other type gives just its own
    // package.
    if (type != DownloadType::Full) packages.push_back(demoPackage);
    if (type != DownloadType::Demo) packages.push_back(fullPackage);
    StartRoutine(DownloadPackages(std::move(packages)));
}

std::uint64_t DownloadManager::GetDownloadSize(DownloadType type)
{
    const Ref<MainConfig> config = MainManager::Config();
    // All adds up both sizes: 30 and 120 million bytes make 150 million.
    return (type != DownloadType::Full ? config->DemoDownloadSize() : 0) +
           (type != DownloadType::Demo ? config->FullDownloadSize() : 0);
}

// Whole megabytes, rounded down: 45700000 bytes read "45 MB".
std::string DownloadManager::GetSizeString() const { return std::to_string(downloadSize / megabyte) + " MB"; }

void DownloadManager::HandleError(ErrorType errorType)
{
    static const std::map<ErrorType, const char*> messages{{ErrorType::Download, "ui_download_error_download"},
                                                           {ErrorType::Save, "ui_download_error_save"},
                                                           {ErrorType::NoSpace, "ui_download_error_nospace"},
                                                           {ErrorType::NoConnection, "ui_download_error_noconnection"}};

    encounteredErrorType = ErrorType::None;
    // None has no message, and at() would throw for it. A new error type needs an entry in the map
    // for the same reason.
    if (errorType == ErrorType::None) return;
    // A failed download with no connection left is explained by the lost connection instead.
    if (errorType == ErrorType::Download && NoConnectionDetected()) errorType = ErrorType::NoConnection;
    M::UI()->confirmationPopup->Open(nullptr, Translate("ui_download_error_header"), Translate(messages.at(errorType)),
                                     Translate("ui_ok"));
}

} // namespace qs
