/*
 * Reads the project's settings from scene data and passes them on to the rest of the game.
 * `Describe` ties the stored names to the members, and `Init` then makes this object the main
 * manager's config and copies the build-wide values into `C`. The debug manager is started last,
 * when those values are in place. Created without a main manager around, the component sends the
 * game to the boot scene instead.
 */
#include "game/core/MainConfig.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"

#include <charconv>

namespace qs {

// Byte sizes are read from the text of the value straight into 64 bits, so no digits are lost on
// the way through a float. The specialisation must stand before `Describe`, whose byte size fields
// would otherwise use the general codec.
template <> struct Codec<std::uint64_t> : PlainCodec<std::uint64_t> {
    static void Read(const Data& data, std::uint64_t& value, const Linker&)
    {
        const std::string& text = data.AsText();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Both tests are needed. An empty text, "-1" or a number too large for 64 bits sets the
        // error, while "12MB" parses as 12 without one and is caught because reading stopped at
        // the M.
        if (error != std::errc() || end != text.data() + text.size()) data.Fail("expected a number of bytes");
    }
};

namespace {
// Exists for what its constructor does; nothing else refers to it.
const Registration<MainConfig> registration("MainConfig");
}

void MainConfig::Describe(Schema<MainConfig>& schema)
{
    // The quoted names are the ones in the stored data. A member can be renamed freely, but
    // changing its text here cuts it off from data already saved. A new setting needs a line here
    // and, if it is to be read through `C`, one in `Init` too.
    schema.Field("mainDocument", &MainConfig::mainDocument)
        .Field("mainWorksheet", &MainConfig::mainWorksheet)
        .Field("levelsWorksheet", &MainConfig::levelsWorksheet)
        .Field("balanceWorksheet", &MainConfig::balanceWorksheet)
        .Field("debugMode", &MainConfig::debugMode)
        .Field("onlineMode", &MainConfig::onlineMode)
        .Field("showSplashScreen", &MainConfig::showSplashScreen)
        .Field("showEnvironment", &MainConfig::showEnvironment)
        .Field("enableAchievements", &MainConfig::enableAchievements)
        .Field("enableCollectibles", &MainConfig::enableCollectibles)
        .Field("collectiblesRequiredLevel", &MainConfig::collectiblesRequiredLevel)
        .Field("enableScenePreview", &MainConfig::enableScenePreview)
        .Field("showMissingTranslationSign", &MainConfig::showMissingTranslationSign)
        .Field("missingTranslationSign", &MainConfig::missingTranslationSign)
        .Field("showTranslationSign", &MainConfig::showTranslationSign)
        .Field("translationSign", &MainConfig::translationSign)
        .Field("outroDelay", &MainConfig::outroDelay)
        .Field("loadingScreenMinTime", &MainConfig::loadingScreenMinTime)
        .Field("projectLoadingScreenHints", &MainConfig::projectLoadingScreenHints)
        .Field("howToPlayHints", &MainConfig::howToPlayHints)
        .Field("useController", &MainConfig::useController)
        .Field("disableHintsAfterCertainLevel", &MainConfig::disableHintsAfterCertainLevel)
        .Field("lastLevelWithHints", &MainConfig::lastLevelWithHints)
        .Field("versionNumberString", &MainConfig::versionNumberString)
        .Field("externalBundleHostURL", &MainConfig::externalBundleHostURL)
        .Field("requireDemoDownload", &MainConfig::requireDemoDownload)
        .Field("sampleContentThresholdLevel", &MainConfig::sampleContentThresholdLevel)
        .Field("demoDownloadByteSize", &MainConfig::demoDownloadByteSize)
        .Field("requireFullDownload", &MainConfig::requireFullDownload)
        .Field("demoContentThresholdLevel", &MainConfig::demoContentThresholdLevel)
        .Field("fullDownloadByteSize", &MainConfig::fullDownloadByteSize);
}

void MainConfig::OnCreated()
{
    // The scene was opened by itself.
    if (!M::MM()) Scenes::LoadAlone(Scenes::boot);
}

// Must run before anything reads these settings through `C`, and needs a `DebugManager` in the
// loaded scenes, since the last line uses it without a test.
void MainConfig::Init()
{
    MainManager::SetConfig(this);
    C::SetDebugMode(debugMode);
    C::SetOnlineMode(onlineMode);
    // Replaces the whole struct, so a setting left out of this list falls back to its default. The
    // entries have to follow the order in which the struct declares its members. The values are
    // copies: a later change to a field here shows up in `C` only after another `Init`.
    C::CurrentSettings() = {
        .enableAchievements = enableAchievements,
        .enableCollectibles = enableCollectibles,
        .enableScenePreview = enableScenePreview,
        .collectiblesRequiredLevel = collectiblesRequiredLevel,
        .showSplashScreen = showSplashScreen,
        .showEnvironment = showEnvironment,
        .showTranslation = showTranslationSign,
        .showMissingTranslation = showMissingTranslationSign,
        .missingTranslationSign = missingTranslationSign,
        .translationSign = translationSign,
        .loadingScreenMinTime = loadingScreenMinTime,
    };
    M::DM()->Init();
}

} // namespace qs
