/*
 * Answers requests for content files from a stack of mounted sources kept in the world's `Mounts`
 * service. A request for one file goes through `SourceOf`, which asks the newest source first and
 * stops at the first that has the path. `List` instead merges what all sources hold.
 * `FolderSource` is the source for a plain folder, and its `Exists` and `Read` both rest on
 * `Locate`.
 */
#include "engine/assets/Content.h"

#include "engine/scene/World.h"

#include <fstream>
#include <ranges>
#include <set>
#include <sstream>

namespace qs {
namespace {

namespace fs = std::filesystem;

class FolderSource : public ContentSource {
public:
    explicit FolderSource(fs::path root) : root(std::move(root)) {}

    bool Exists(const std::string& path) const override { return Locate(path).has_value(); }

    std::optional<std::string> Read(const std::string& path) const override
    {
        const auto file = Locate(path);
        return file ? ReadFile(*file) : std::nullopt;
    }

    std::vector<std::string> List(const std::string& folder) const override
    {
        std::vector<std::string> paths;
        std::error_code ignored;
        // With the error code, a folder that does not exist gives an empty list and no exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file(ignored)) paths.push_back(entry.path().lexically_relative(root).generic_string());
        }
        return paths;
    }

    std::optional<fs::path> Locate(const std::string& path) const override
    {
        // Names come from sheets and downloads too, and must not lead out of the folder.
        const fs::path relative = fs::path(path).lexically_normal();
        // Normalizing has folded inner dots, so a path that leads out starts with them:
        // `a/../../b` became `../b`. The test for empty comes first because `begin()` must not be
        // read on an empty path.
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
        std::error_code ignored;
        return fs::is_regular_file(root / relative, ignored) ? std::optional(root / relative) : std::nullopt;
    }

private:
    fs::path root;
};

struct Mounts : Service {
    std::vector<std::shared_ptr<const ContentSource>> sources;
};

const ContentSource* SourceOf(const std::string& path)
{
    for (const auto& source : World::Get<Mounts>().sources | std::views::reverse) {
        if (source->Exists(path)) return source.get();
    }
    return nullptr;
}

} // namespace

void Content::Mount(std::shared_ptr<const ContentSource> source)
{
    World::Get<Mounts>().sources.push_back(std::move(source));
}

void Content::MountFolder(const fs::path& folder) { Mount(std::make_shared<FolderSource>(folder)); }

void Content::Unmount(const ContentSource& source)
{
    // Matches by address. If the mounts held the last owner, the source is destroyed here and the
    // caller's reference dangles.
    std::erase_if(World::Get<Mounts>().sources, [&](const auto& mounted) { return mounted.get() == &source; });
}

bool Content::Exists(const std::string& path) { return SourceOf(path) != nullptr; }

std::optional<std::string> Content::Read(const std::string& path)
{
    const ContentSource* source = SourceOf(path);
    // The newest source that has the path decides: if its read fails, older ones are not tried.
    return source ? source->Read(path) : std::nullopt;
}

std::optional<fs::path> Content::Locate(const std::string& path)
{
    const ContentSource* source = SourceOf(path);
    // None when a bundle hides a folder's file of the same path, as a bundle's file has no place
    // on disk.
    return source ? source->Locate(path) : std::nullopt;
}

std::optional<Data> Content::ReadData(const std::string& path)
{
    const auto text = Read(path);
    if (!text) return std::nullopt;
    Data data = Data::Parse(*text, "content/" + path);
    // A file cut to nothing would otherwise pass for a scene or a template with nothing in it.
    if (data.IsNull()) throw DataError("content/" + path + ": the file holds nothing");
    return data;
}

std::vector<std::string> Content::List(const std::string& folder)
{
    // The set sorts, and lists a path once even when several sources have it.
    std::set<std::string> paths;
    for (const auto& source : World::Get<Mounts>().sources) {
        for (std::string& path : source->List(folder)) paths.insert(std::move(path));
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Content::ListNames(const std::string& folder, std::string_view extension)
{
    std::vector<std::string> names;
    for (const std::string& path : List(folder)) {
        if (!path.ends_with(extension)) continue;
        // With `levels` and `.yaml`, `levels/caves/one.yaml` gives 21 - 6 - 1 - 5 = 9 characters
        // from position 7: `caves/one`. The 1 is the slash after the folder, so `folder` must come
        // without one.
        names.push_back(path.substr(folder.size() + 1, path.size() - folder.size() - 1 - extension.size()));
    }
    return names;
}

std::optional<std::string> ReadFile(const fs::path& file)
{
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || fs::is_directory(file, ignored)) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    // An empty file sets only the fail bit of `text`, so it gives an empty string and not none.
    return stream.bad() ? std::nullopt : std::optional(std::move(text).str());
}

} // namespace qs
