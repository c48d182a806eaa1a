/*
 * Turns the command line into Options. The parser only fills in what was given; the folders, the
 * seed and the size are settled afterwards, so a default is worked out only when it is needed. Bad
 * values and unusable folders end in an exception for the caller to print, while a request for
 * help or the version is answered here and gives no options.
 */
#include "app/Options.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"

#include <CLI/CLI.hpp>

#include <random>

namespace qs {
namespace {

namespace fs = std::filesystem;

Screen::Resolution ParseSize(const std::string& text)
{
    constexpr int longestSide = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the same check as one that is too small. A lone
    // "1280" would serve as both front and back, which is why the sides are counted too.
    const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > longestSide) {
        throw std::runtime_error("--size: \"" + text + "\" is not a size such as 1280x720");
    }
    return {width, height};
}

/// Beside the program where it was built, or else where it was installed.
fs::path DefaultContentFolder()
{
    // The link leads to the running program, whatever the working directory. For
    // /opt/quayside/bin/quayside the two candidates are /opt/quayside/bin/content and
    // /opt/quayside/share/quayside/content.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programFolder / "content";
    return fs::is_directory(built) ? built : programFolder.parent_path() / "share/quayside/content";
}

fs::path DefaultUserFolder()
{
    const char *dataHome = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // A relative path is passed over, as the XDG base directory specification requires, and HOME
    // decides instead.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "quayside";
    // An empty HOME counts as unset, or the saves would go to a path relative to the working
    // directory.
    if (!home || !*home) throw std::runtime_error("HOME is not set: name a folder for saves with --user-dir");
    return fs::path(home) / ".local/share/quayside";
}

void CheckReadable(const fs::path& folder)
{
    std::error_code error;
    // Opened only for its error: this one call finds a missing folder, a plain file and a lack of
    // permission.
    const fs::directory_iterator listing(folder, error);
    if (error) throw std::runtime_error("cannot read the content folder " + folder.string() + ": " + error.message());
}

} // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv)
{
    Options options;
    options.scene = Scenes::boot;
    options.world.headless = false;
    std::vector<std::string> content;
    std::string userFolder, size, script;

    CLI::App parser("Quayside: a summer of running a harbour café.", "quayside");
    parser.set_version_flag("--version", "Quayside " QUAYSIDE_VERSION);
    // Each `--content` takes exactly one folder. Without the last setting, an option that fills a
    // vector would also take the words after it.
    parser.add_option("--content", content, "The read-only data folder; repeat it to lay folders over each other")
        ->type_name("DIR")
        ->allow_extra_args(false);
    parser.add_option("--user-dir", userFolder, "The folder for saves, settings and logs")->type_name("DIR");
    // The option itself is kept, here and for the seed, because its value alone cannot tell "not
    // given" from "given as the default".
    const auto* sized = parser.add_option("--size", size, "A window of that size, never full screen")->type_name("WxH");
    parser.add_flag("--headless", options.world.headless, "No display or sound; steps of 1/60 s, as fast as they go");
    const auto* seeded = parser.add_option("--seed", options.world.seed, "The random seed")->type_name("N");
    parser.add_option("--scene", options.scene, "Open this scene in place of the boot scene")->type_name("NAME");
    parser.add_option("--set", options.overrides, "Override a scene value wherever that class is loaded; repeatable")
        ->type_name("Class.field=value")
        ->allow_extra_args(false);
    parser.add_option("--script", script, "Play an input script, and end when it does")->type_name("FILE");
    parser.add_flag("--stats", options.stats, "At exit, print one line of JSON about the run");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the help or version text. Real parse errors are not a `CLI::Success`, so they
        // pass this handler and reach the caller.
        parser.exit(request);
        return std::nullopt;
    }

    World::Settings& world = options.world;
    world.contentFolders.assign(content.begin(), content.end());
    if (content.empty()) world.contentFolders = {DefaultContentFolder()};
    for (const fs::path& folder : world.contentFolders) CheckReadable(folder);
    // DefaultUserFolder can throw, so it is not called when a folder was named.
    world.userFolder = userFolder.empty() ? DefaultUserFolder() : fs::path(userFolder);
    // Without `--seed` a headless run keeps the seed that the settings start with, so it can be
    // repeated, while a windowed run draws a new one.
    if (!*seeded && !world.headless) world.seed = std::random_device()();
    if (*sized) options.size = ParseSize(size);
    options.script = script;
    return options;
}

} // namespace qs
