#pragma once

#include "engine/scene/Routine.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qs {

struct LevelSheetData;

/// Finds the game's bundles and holds them. While a bundle is held its files are part of the content, so whoever has
/// waited for one then loads scenes and assets by name as ever. A missing bundle is passed over, and a damaged one is
/// reported. With packages switched off nothing here does anything, or waits.
namespace Bundles {

/// Bundles that are let go of together.
enum class Shelf { WholeRun, Splash, Content, Miniatures, Fonts, Language, Viewer };

std::filesystem::path DownloadFolder();
/// Whether it names a file of a folder, and nothing beyond.
bool IsPlainName(const std::string& bundleName);
bool IsDownloaded(const std::string& bundleName);

/// Until it has run no bundle has dependencies.
Routine LoadManifest();

/// Loads a bundle, its name put in lower case, with its dependencies. A downloaded copy wins over the shipped one.
Routine RequestAssetBundle(std::string bundleName, Shelf shelf);
/// The same for those who cannot wait.
void OpenAssetBundle(const std::string& bundleName, Shelf shelf);
/// The bundles of a level's actors, themes, scenes and template, onto the `Content` shelf. Tells each frame what share
/// of them has arrived.
Routine RequestLevelBundles(const LevelSheetData& row, std::function<void(float)> showProgress);

/// Whether the bundle of that name, put in lower case, is the one last asked for there, and arrived.
bool HoldsLatest(Shelf shelf, const std::string& bundleName);

void Unload(Shelf shelf);
/// All but the bundle that was last asked for.
void UnloadPrevious(Shelf shelf);

} // namespace Bundles
} // namespace qs
