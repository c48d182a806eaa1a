/*
 * Serves content files straight from a zip archive, and reads the text that says which bundles
 * need which. `Open` and `IsSound` both wrap an archive in a `Bundle` and run `Index`, which reads
 * each entry to its end and fills `entries`. Lookups go through that map, so nothing can be found
 * before `Index` has run. An archive that failed to open is carried as null until `Index` refuses
 * it.
 */
#include "engine/assets/Bundle.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <zip.h>

namespace qs {
namespace {

constexpr int openFlags = ZIP_RDONLY | ZIP_CHECKCONS;

/// Hands the file to `take` piece by piece, as the size that an archive claims is not to be trusted. False when it is
/// damaged, which its checksum tells at the very end.
bool ReadEntry(zip* archive, std::uint64_t index, const std::function<void(std::string_view)>& take)
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file) return false;
    std::vector<char> piece(1 << 16);
    for (;;) {
        const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size());
        // Zero is the end and a negative count an error, so pieces already handed over may turn
        // out to belong to a damaged file.
        if (count <= 0) return count == 0;
        take({piece.data(), static_cast<std::size_t>(count)});
    }
}

} // namespace

Bundle::Bundle(std::string name, zip* opened) : name(std::move(name)), archive(opened, zip_discard) {}

OpenedBundle Bundle::Open(const std::filesystem::path& file)
{
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return {};
    Bundle bundle(file.filename().string(), zip_open(file.c_str(), openFlags, nullptr));
    if (!bundle.Index()) return {.problem = fmt::format("{}: the bundle is damaged or unreadable", file.string())};
    return {.bundle = std::make_shared<Bundle>(std::move(bundle))};
}

std::shared_ptr<BundleLoad> Bundle::OpenInBackground(const std::filesystem::path& file)
{
    return RunInBackground<OpenedBundle>([file](const std::stop_token&) { return Open(file); });
}

bool Bundle::IsSound(std::string_view bytes)
{
    // The library would take no bytes at all for a new archive.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (!source) return false;
    zip* archive = zip_open_from_source(source, openFlags, nullptr);
    // An opened archive takes over the source, while a failed one leaves it to be freed here. The
    // source refers to `bytes` without a copy; the temporary below closes the archive before this
    // returns.
    if (!archive) zip_source_free(source);
    return Bundle("", archive).Index();
}

bool Bundle::Index()
{
    if (!archive) return false;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* path = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        if (!path || !ReadEntry(archive.get(), index, [](std::string_view) {})) return false;
        // Folders have names that end in a slash. They are left out, so an archive of folders
        // alone is refused below.
        if (!std::string_view(path).ends_with('/')) entries.emplace(path, index);
    }
    return !entries.empty();
}

std::optional<std::string> Bundle::Read(const std::string& path) const
{
    const auto entry = entries.find(path);
    if (entry == entries.end()) return std::nullopt;
    std::string bytes;
    if (!ReadEntry(archive.get(), entry->second, [&](std::string_view piece) { bytes += piece; })) return std::nullopt;
    return bytes;
}

std::vector<std::string> Bundle::List(const std::string& folder) const
{
    // The slash keeps `levels` from matching `levels2/a.yaml`; an empty folder matches everything.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    std::vector<std::string> paths;
    for (const auto& [path, index] : entries) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

BundleManifest::BundleManifest(std::string_view text)
{
    for (const std::string& line : Split(text, '\n')) {
        const std::vector<std::string> names = SplitWords(line);
        // The line `a b c` makes `a` need `b` and `c`; a later line for `a` replaces that.
        if (!names.empty()) dependencies[names.front()].assign(names.begin() + 1, names.end());
    }
}

std::vector<std::string> BundleManifest::DependenciesOf(const std::string& bundleName) const
{
    const auto found = dependencies.find(bundleName);
    return found == dependencies.end() ? std::vector<std::string>() : found->second;
}

} // namespace qs
