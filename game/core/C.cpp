/*
 * Keeps the two mode flags, the settings and the language in one State, fetched from the World at
 * each access. Where there is a main configuration, it has the last word on both flags: their
 * readers copy its value into State, and their setters write to both sides. A new language goes to
 * State, then to the preferences, then to the translations. The other functions mostly work on
 * their arguments: they parse timeline texts, read and write files, tag object names with ids and
 * test corners against an area of the screen.
 */
#include "game/core/C.h"

#include "engine/assets/Content.h"
#include "engine/base/Console.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/data/SheetReader.h"
#include "game/devtools/DebugManager.h"
#include "game/localisation/LangManager.h"
#include "game/localisation/LanguageConfig.h"

#include <fstream>

namespace qs::C {

namespace fs = std::filesystem;

namespace {

struct State : Service {
    Settings settings;
    bool debugMode = false;
    bool onlineMode = false;
    SupportedLanguages language = SupportedLanguages::en;
};

State& Current() { return World::Get<State>(); }

/// The key and value of "key=value"; anything after a second separator is dropped.
std::pair<std::string, std::string> SplitPair(std::string_view text, char separator)
{
    const std::vector<std::string> parts = Split(text, separator);
    // A piece without a separator becomes a key with an empty value, so a bare flag can still be
    // looked up.
    return {parts[0], parts.size() > 1 ? parts[1] : ""};
}

} // namespace

Settings& CurrentSettings() { return Current().settings; }

bool IF_DEBUG_MODE()
{
    // Copying on each call leaves the last known value in State for when there is no
    // configuration.
    if (const Ref<MainConfig> config = MainManager::Config()) Current().debugMode = config->debugMode;
    return Current().debugMode;
}

bool IF_ONLINE_MODE()
{
    if (const Ref<MainConfig> config = MainManager::Config()) Current().onlineMode = config->onlineMode;
    return Current().onlineMode;
}

void SetDebugMode(bool value)
{
    Current().debugMode = value;
    // Without this, the next IF_DEBUG_MODE would copy the old value back from the configuration.
    if (const Ref<MainConfig> config = MainManager::Config()) config->debugMode = value;
    WriteToFile(EncodeBuildConfig(), BUILD_CONFIG_FILE_DIRECTORY(), BUILD_CONFIG_FILE_NAME, false);
}

void SetOnlineMode(bool value)
{
    Current().onlineMode = value;
    // The build configuration file is not written here; the new value reaches it with the next
    // SetDebugMode.
    if (const Ref<MainConfig> config = MainManager::Config()) config->onlineMode = value;
}

TimelineParams GetTimelineParams(std::string_view argString, const std::string& mainParamName)
{
    const std::vector<std::string> obsolete = Split(argString, TIMELINE_SHEET_SEPARATOR);
    // "walk@spd:2" gives "walk" here and spd = 2 below. Without an '@' this is the whole text,
    // brackets included, until the bracket step replaces it.
    TimelineParams params{{mainParamName, obsolete[0]}};
    for (const std::string& piece : std::span(obsolete).subspan(1)) {
        M::DM()->LogTimelineWarning("You are using obsolete way of setting timeline params: ",
                                    TIMELINE_SHEET_SEPARATOR + piece);
        // Neither insert nor the emplace below replaces a key, so an '@' piece wins over the same
        // key in brackets, and no pair can displace the main parameter.
        params.insert(SplitPair(piece, ':'));
    }

    const std::size_t opening = argString.find_first_of("()");
    if (opening == argString.npos) return params;
    params[mainParamName] = argString.substr(0, opening);
    const std::string_view rest = argString.substr(opening + 1);
    // For "walk(spd=2, flp=1)" the rest is "spd=2, flp=1)", cut at the closing bracket. The second
    // piece is then " flp=1", hence the trimming. A list that is never closed runs to the end of
    // the text.
    for (const std::string& pair : Split(rest.substr(0, rest.find_first_of("()")), ',')) {
        const auto [key, value] = SplitPair(pair, '=');
        params.emplace(Trim(key), Trim(value));
    }
    return params;
}

fs::path LOG_FILE_DIRECTORY() { return World::UserFolder() / "log"; }

fs::path BUILD_CONFIG_FILE_DIRECTORY() { return World::UserFolder() / "config"; }

std::string EXTERNAL_BUNDLE_HOST_URL()
{
    const Ref<MainConfig> config = MainManager::Config();
    return config ? BuildBundleURL(config->VersionString()) : "";
}

std::string BuildBundleURL(const std::string& versionNumber)
{
    // Needs the main configuration to exist; EXTERNAL_BUNDLE_HOST_URL checks that before calling.
    return MainManager::Config()->ExternalBundleHostURL() + versionNumber;
}

std::string EncodeBuildConfig()
{
    return "{" + EncodeParam("online", Current().onlineMode) + EncodeParam("debug", Current().debugMode) + "}";
}

std::string EncodeParam(std::string_view paramName, bool paramValue)
{
    return fmt::format("\"{}\": {},", paramName, paramValue);
}

bool WriteToFile(std::string_view text, const fs::path& directory, std::string_view fileName, bool append)
{
    std::error_code ignored;
    // An error here needs no handling: if the folder is missing, the file fails to open and the
    // check below reports it.
    fs::create_directories(directory, ignored);
    std::ofstream file(directory / fileName, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    // The flush brings a failed write to light before the stream is tested.
    file << text << '\n' << std::flush;
    if (!file) Console::Warning("{}: cannot write the file", (directory / fileName).string());
    return bool(file);
}

// A file that cannot be read gives the same result as an empty one.
std::vector<std::string> ReadLinesFromFile(const fs::path& file) { return Split(ReadFile(file).value_or(""), '\n'); }

CustomWWW ReadFromFile(const std::string& path)
{
    CustomWWW file;
    file.Load(path);
    return file;
}

bool IsValidImageFile(std::string_view fileName)
{
    // The comparison is case-sensitive, so "a.PNG" is refused.
    return std::ranges::any_of(SplashScreenImageFormats, [&](auto format) { return fileName.ends_with(format); });
}

SupportedLanguages LANGUAGE() { return Current().language; }

void SetLanguage(SupportedLanguages language)
{
    // State changes before the translations do, so LANGUAGE() already gives the new language
    // during ChangeLanguage.
    const SupportedLanguages oldLanguage = std::exchange(Current().language, language);
    Preferences::SetText(LANGUAGE_KEY, GetLanguageName(language));
    Preferences::Flush();
    M::LANG()->ChangeLanguage(oldLanguage, language);
}

std::string GetLanguageName(SupportedLanguages language)
{
    // An enumerator cannot contain a hyphen, so these two codes are spelled out.
    if (language == SupportedLanguages::zhHant) return "zh-Hant";
    if (language == SupportedLanguages::zhHans) return "zh-Hans";
    return EnumName(language);
}

SupportedLanguages GetLanguageByName(std::string_view languageName)
{
    for (const SupportedLanguages language : EnumValues<SupportedLanguages>()) {
        // Comparing through GetLanguageName keeps both directions in step: "zh-Hant" is found,
        // while "zhHant" falls through to the default.
        if (GetLanguageName(language) == languageName) return language;
    }
    return M::CFG()->languageConfig->DefaultLanguage();
}

bool PRIVACY_POLICY_ACCEPTED() { return Preferences::GetInt(PRIVACY_POLICY_KEY) == 1; }

void SetPrivacyPolicyAccepted(bool value) { Preferences::SetInt(PRIVACY_POLICY_KEY, value); }

std::string GetID(Ref<const Referent> object) { return std::to_string(object->InstanceId()); }

void CustomizeName(Ref<SceneObject> object, const std::string& name)
{
    // With an empty name the id follows the present name, so a second such call appends it again.
    object->SetName((name.empty() ? object->Name() : name) + GetID(object));
}

std::string GetDecustomizedName(Ref<SceneObject> object)
{
    const std::string id = GetID(object);
    return object->Name().ends_with(id) ? ReplaceAll(object->Name(), id, "") : object->Name();
}

// Without an underscore, find gives npos and the whole name is kept.
std::string GetActorTemplateName(std::string_view name) { return std::string(name.substr(0, name.find('_'))); }

std::string ConcatStrings(const std::vector<std::string>& strings) { return Join(strings, ""); }

void DestroyChildrenInParent(Ref<SceneObject> parent)
{
    // Going backwards keeps the remaining indices valid even if a child leaves the parent at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) Destroy(parent->Child(i));
}

void EscapeContent() { M::MM()->EscapeContent(); }

std::array<bool, 4> GetCornersVisibility(Ref<RectTransform> rect, Ref<Camera> camera, Ref<RectTransform> container)
{
    Vec2 low{0}, high = Screen::Size();
    if (container) {
        // Corners 0 and 2 are bottom left and top right, which bound the container as long as it
        // is not rotated on screen.
        low = camera->WorldToScreen(container->WorldCorners()[0]);
        high = camera->WorldToScreen(container->WorldCorners()[2]);
    }

    std::array<bool, 4> visible{};
    std::ranges::transform(rect->WorldCorners(), visible.begin(), [&](Vec2 corner) {
        const Vec2 point = camera->WorldToScreen(corner);
        // The low edges count as inside and the high ones as outside: on a screen 1920 wide, x = 0
        // is visible and x = 1920 is not.
        return point.x >= low.x && point.x < high.x && point.y >= low.y && point.y < high.y;
    });
    return visible;
}

bool IsFullyVisibleFrom(Ref<RectTransform> rect, Ref<Camera> camera, Ref<RectTransform> container)
{
    return std::ranges::all_of(GetCornersVisibility(rect, camera, container), std::identity());
}

} // namespace qs::C
