#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qs {
class Camera;
class CustomWWW;
class RectTransform;
} // namespace qs

/// The game's shared vocabulary: build switches, settings, keys, sizes, and small operations used everywhere.
/// The readers of JSON values are in JsonValues.h.
namespace qs::C {

// Build switches.
bool IF_LOAD_ASSETS_FROM_BUNDLES();
bool IF_FORCE_STREAMING_ASSETS();
constexpr bool FLAG_TAP = true;
constexpr bool FLAG_PC = false;
constexpr bool FLAG_MOBILE = true;

/// What the main configuration hands over at start-up.
struct Settings {
    bool enableAchievements = false;
    bool enableCollectibles = false;
    bool enableScenePreview = false;
    std::string collectiblesRequiredLevel;
    bool showSplashScreen = false;
    bool showEnvironment = false;
    bool showTranslation = false;
    bool showMissingTranslation = false;
    std::string missingTranslationSign;
    std::string translationSign;
    float loadingScreenMinTime = 0;
};
Settings& CurrentSettings();

inline bool IF_ENABLE_ACHIEVEMENTS() { return CurrentSettings().enableAchievements; }
inline bool IF_ENABLE_COLLECTIBLES() { return CurrentSettings().enableCollectibles; }
inline bool IF_ENABLE_SCENE_PREVIEW() { return CurrentSettings().enableScenePreview; }
inline const std::string& COLLECTIBLES_REQUIRED_LEVEL() { return CurrentSettings().collectiblesRequiredLevel; }
inline bool IF_SHOW_SPLASHSCREEN() { return CurrentSettings().showSplashScreen; }
inline bool IF_SHOW_ENVIRONMENT() { return CurrentSettings().showEnvironment; }
inline bool IF_SHOW_TRANSLATION() { return CurrentSettings().showTranslation; }
inline bool IF_SHOW_MISSING_TRANSLATION() { return CurrentSettings().showMissingTranslation; }
inline const std::string& MISSING_TRANSLATION_SIGN() { return CurrentSettings().missingTranslationSign; }
inline const std::string& TRANSLATION_SIGN() { return CurrentSettings().translationSign; }
inline float LOADING_SCREEN_MIN_TIME() { return CurrentSettings().loadingScreenMinTime; }

// These two follow the main configuration once it is known, and write through to it.
bool IF_DEBUG_MODE();
bool IF_ONLINE_MODE();
/// Also writes the build configuration file.
void SetDebugMode(bool value);
void SetOnlineMode(bool value);

// Preference keys.
constexpr char LANGUAGE_KEY[] = "LANGUAGE";
constexpr char PRIVACY_POLICY_KEY[] = "PRIVACY_POLISY";
constexpr char MUSIC_VOLUME_KEY[] = "MUSIC_VOLUME_KEY";
constexpr char SOUND_VOLUME_KEY[] = "SOUND_VOLUME_KEY";
constexpr char FULLSCREEN_KEY[] = "FULLSCREEN_KEY";
constexpr char FIRST_LAUNCH_KEY[] = "FIRST_LAUNCH_KEY";
constexpr char CONTINUE_AFTER_RESTART_KEY[] = "CONTINUE_AFTER_RESTART";
constexpr char CONTINUE_SCENE_NAME_KEY[] = "CONTINUE_SCENE_NAME";
constexpr char VIEWER_ACTORS_KEY[] = "VIEWER_ACTORS";
constexpr char VIEWER_SKELETONS_KEY[] = "VIEWER_SKELETONS";

// Sizes in pixels, times in seconds.
constexpr float PIXEL_PER_UNIT = 100;
constexpr float BASE_SCENE_SIZE_X = 2048, BASE_SCENE_SIZE_Y = 1024;
constexpr float MIN_SCENE_SIZE_X = 1885, MIN_SCENE_SIZE_Y = 950;
constexpr float HUD_VERTICAL_SIZE_X = 106;
constexpr float MAX_HUD_HORRIZONTAL_SIZE_Y = 160, MIN_HUD_HORRIZONTAL_SIZE_Y = 108;
constexpr float REFERENCE_RESOLUTION_SIZE_X = 2048, REFERENCE_RESOLUTION_SIZE_Y = 1152;
constexpr float MIN_SUPPORTED_ASPECT = 1.25f;
constexpr float CUTSCENE_ZOOM_TIME = 1;
constexpr float FADE_TIME = 0.1f;
constexpr float DEFAULT_MUSIC_VOLUME = 0.5f, DEFAULT_SOUND_VOLUME = 0.5f;
constexpr int escapeKeyCode = 27;

constexpr char TIMELINE_SHEET_SEPARATOR = '@';
constexpr char ORDER_SEQUENCE_SEPARATOR[] = "&";
constexpr char CSV_SEPARATOR = ';';
constexpr char ANIMATION_EAT[] = "eat";
constexpr char ANIMATION_DRINK[] = "drink";
constexpr char ANIMATION_READ[] = "read";
constexpr char DEFAULT_PLAYER_NAME[] = "#blank_slot_name";
constexpr char ASSET_BUNDLE_PREFIX[] = "ab_";
constexpr char ASSET_BUNDLE_THEME_PREFIX[] = "ab_theme_";
constexpr char ASSET_BUNDLE_SCENE_PREFIX[] = "ab_scene_";
constexpr std::array<std::string_view, 2> SplashScreenImageFormats{".png", ".jpg"};
constexpr char MainSceneName[] = "main";

// The keys of timeline parameter texts.
constexpr char SKELETON_ID[] = "skl";
constexpr char SKIN_ID[] = "skn";
constexpr char SPEED_ID[] = "spd";
constexpr char BUBBLE_ID[] = "bbl";
constexpr char BUBBLE_TIP_ID[] = "btp";
constexpr char SLOT_ID[] = "slt";
constexpr char ATTACHMENT_ID[] = "atc";
constexpr char FLIP_ID[] = "flp";
constexpr char DONT_LOOP_ID[] = "dlp";
constexpr char AMBIENT_ID[] = "amb";
constexpr char STOP_ID[] = "stp";
constexpr char POPUP_ID[] = "pop";
constexpr char DIRECTION_ID[] = "dir";
constexpr char AUTOCLOSE_BUBBLE_ID[] = "acb";
constexpr char PROGRESS_FRAME_ID[] = "pgf";
constexpr char SPEECH_VISUALS_ID[] = "vsl";
constexpr char KEY_ID[] = "key";
constexpr char TARGET_ID[] = "tgt";
constexpr char RENEWABLE_ID[] = "rnw";
constexpr char DIALOG_ID[] = "dlg";
constexpr char FACTORY_ID[] = "fac";
constexpr char ORDER_BUBBLE_TYPE_ID[] = "obt";
constexpr char HINT_MANAGER_IGNORE[] = "igh";
constexpr char IDLE_ANIMATION_IGNORE[] = "igi";
constexpr char IGNORE_CLICKS_IN_MOVEMENT[] = "igc";
constexpr char ROTATION_ID[] = "rot";
constexpr char DONT_USE_BUBBLE_TIP_ID[] = "dtp";
constexpr char ARROW_POINT_ID[] = "apt";

using TimelineParams = std::map<std::string, std::string>;

/// Reads "walk(spd=2, flp=1)": "walk" goes under `mainParamName`, and each pair under its key. Of two values for one
/// key the first holds.
TimelineParams GetTimelineParams(std::string_view argString, const std::string& mainParamName);

// Folders and files.
constexpr char LOG_FILE_NAME[] = "log.csv";
constexpr char BUILD_CONFIG_FILE_NAME[] = "build_config.json";
/// Also the bundles' path within the read-only data.
constexpr char ASSET_BUNDLES_DIR[] = "AndroidAssetBundles";
std::filesystem::path LOG_FILE_DIRECTORY();
std::filesystem::path BUILD_CONFIG_FILE_DIRECTORY();
/// Empty while there is no main configuration.
std::string EXTERNAL_BUNDLE_HOST_URL();
std::string BuildBundleURL(const std::string& versionNumber);

std::string EncodeBuildConfig();
std::string EncodeParam(std::string_view paramName, bool paramValue);
/// Writes the text and a line feed, making the folder if need be, and tells whether that worked.
bool WriteToFile(std::string_view text, const std::filesystem::path& directory, std::string_view fileName, bool append);
/// The pieces between line feeds, so a file that ends in one gives an empty last piece.
std::vector<std::string> ReadLinesFromFile(const std::filesystem::path& file);
/// A file of the read-only data.
CustomWWW ReadFromFile(const std::string& path);
bool IsValidImageFile(std::string_view fileName);

enum class SupportedLanguages { en, pl, de, es, fr, it, nl, pt, ru, sv, id, ja, ko, th, vi, zhHant, zhHans, tr };

SupportedLanguages LANGUAGE();
/// Stores the choice and has the translations changed, even when it is the current language.
void SetLanguage(SupportedLanguages language);
/// The language's code, which names its worksheets.
std::string GetLanguageName(SupportedLanguages language);
/// The configured default when no language has that code.
SupportedLanguages GetLanguageByName(std::string_view languageName);

bool PRIVACY_POLICY_ACCEPTED();
void SetPrivacyPolicyAccepted(bool value);

std::string GetID(Ref<const Referent> object);
/// Renames the object, unless `name` is empty, and appends its id so that the name is unique.
void CustomizeName(Ref<SceneObject> object, const std::string& name);
std::string GetDecustomizedName(Ref<SceneObject> object);
/// "Chef" for "Chef_2".
std::string GetActorTemplateName(std::string_view name);
std::string ConcatStrings(const std::vector<std::string>& strings);
void DestroyChildrenInParent(Ref<SceneObject> parent);
void EscapeContent();

/// Whether each corner (bottom left, top left, top right, bottom right) lies on screen, or within `container`.
std::array<bool, 4> GetCornersVisibility(Ref<RectTransform> rect, Ref<Camera> camera,
                                         Ref<RectTransform> container = {});
bool IsFullyVisibleFrom(Ref<RectTransform> rect, Ref<Camera> camera, Ref<RectTransform> container = {});

/// The first component whose object is active. `clearNulls` also drops the destroyed ones that come before it.
template <class T> Ref<T> FindActiveListElement(std::vector<Ref<T>>& list, bool clearNulls = false)
{
    for (auto element = list.begin(); element != list.end();) {
        if (*element && (*element)->Object()->IsActiveInScene()) return *element;
        element = clearNulls && !*element ? list.erase(element) : element + 1;
    }
    return {};
}

template <class T> Ref<T> FindActiveListElementByName(const std::vector<Ref<T>>& list, std::string_view name)
{
    for (const Ref<T>& element : list) {
        if (element && element->Name() == name && element->Object()->IsActiveInScene()) return element;
    }
    return {};
}

/// Among objects or components, active or not.
template <class T> Ref<T> FindListElementByName(const std::vector<Ref<T>>& list, std::string_view name)
{
    for (const Ref<T>& element : list) {
        if (element && element->Name() == name) return element;
    }
    return {};
}

template <class T> Ref<T> GetEnabledComponent(Ref<SceneObject> object)
{
    for (const Ref<T>& component : object->GetComponents<T>()) {
        if (component->IsEnabled()) return component;
    }
    return {};
}

} // namespace qs::C
