#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// `All` is the demo package and then the full one.
enum class DownloadType { Demo, Full, All };

/// Knows which content packages are installed. With packages switched off, every level is present.
class DownloadManager : public Component {
public:
    using DownloadType = qs::DownloadType;

    static bool NoConnectionDetected();

    Routine Init();
    bool HasAssetsForLevel(const std::string& levelName) const;
    void HandleDownload();
};

} // namespace qs
