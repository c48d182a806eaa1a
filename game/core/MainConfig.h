/*
 * Holds the settings a project can change without touching code, with the defaults for a new
 * config. Some are public fields or have getters, while others, such as the switch for
 * achievements, leave this class through the copy that `Init` makes. The byte sizes and threshold
 * levels describe two separate downloads, demo and full, each with its own switch.
 */
#pragma once

#include "game/menus/HowToPlayPanel.h"

#include <cstdint>

namespace qs {

/// The project's settings, in the "config" scene.
class MainConfig : public Component {
public:
    static void Describe(Schema<MainConfig>& schema);

    /// Hands the build-wide settings to `C`.
    void Init();

    /// Seconds between the end of the gameplay and the outro.
    float OutroDelay() const { return outroDelay; }
    // To be read together with `LastLevelWithHints`, which is empty by default and so names no
    // level by itself.
    bool DisableHintsAfterCertainLevel() const { return disableHintsAfterCertainLevel; }
    const std::string& LastLevelWithHints() const { return lastLevelWithHints; }
    const std::string& VersionString() const { return versionNumberString; }

    const std::string& ExternalBundleHostURL() const { return externalBundleHostURL; }
    bool RequireDemoDownload() const { return requireDemoDownload; }
    const std::string& SampleContentThresholdLevel() const { return sampleContentThresholdLevel; }
    std::uint64_t DemoDownloadSize() const { return demoDownloadByteSize; }
    bool RequireFullDownload() const { return requireFullDownload; }
    const std::string& DemoContentThresholdLevel() const { return demoContentThresholdLevel; }
    std::uint64_t FullDownloadSize() const { return fullDownloadByteSize; }

    std::string mainDocument;
    std::string mainWorksheet = "Main";
    std::string levelsWorksheet = "Levels";
    std::string balanceWorksheet = "Balance";
    bool debugMode = false;
    bool onlineMode = false;
    bool showSplashScreen = true;
    bool showEnvironment = true;
    bool showMissingTranslationSign = true;
    std::string missingTranslationSign = "#";
    bool showTranslationSign = false;
    std::string translationSign = "%";
    // Seconds. While a location loads, the bar shows no more than the elapsed share of this time:
    // with 3, it stands at half at most after 1.5 seconds, however fast the files arrive. Zero or
    // less removes the wait.
    float loadingScreenMinTime = 3;
    /// Translation keys.
    std::vector<std::string> projectLoadingScreenHints;
    // The element type is nested in `HowToPlayPanel`, and a nested type cannot be declared ahead
    // from outside, so this header includes the panel's.
    std::vector<HowToPlayPanel::HowToPlayHint> howToPlayHints;
    bool useController = false;

private:
    // Private, as it is meant to be called through `Component`.
    void OnCreated() override;

    bool enableAchievements = true;
    bool enableCollectibles = true;
    std::string collectiblesRequiredLevel;
    bool enableScenePreview = true;
    float outroDelay = 3;
    bool disableHintsAfterCertainLevel = false;
    std::string lastLevelWithHints;
    std::string versionNumberString;

    std::string externalBundleHostURL;
    bool requireDemoDownload = false;
    std::string sampleContentThresholdLevel;
    // Unsigned and 64 bits wide, so sizes beyond 4 GB fit.
    std::uint64_t demoDownloadByteSize = 0;
    bool requireFullDownload = false;
    std::string demoContentThresholdLevel;
    std::uint64_t fullDownloadByteSize = 0;
};

} // namespace qs
