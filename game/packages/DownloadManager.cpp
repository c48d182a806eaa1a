#include "game/packages/DownloadManager.h"

#include "engine/platform/Device.h"
#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<DownloadManager> registration("DownloadManager");
}

bool DownloadManager::NoConnectionDetected() { return !Device::IsNetworkReachable(); }

Routine DownloadManager::Init() { co_return; }

bool DownloadManager::HasAssetsForLevel(const std::string&) const { return true; }

void DownloadManager::HandleDownload() {}

} // namespace qs
