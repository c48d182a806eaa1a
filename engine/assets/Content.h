#pragma once

#include "engine/assets/Data.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qs {

/// Somewhere read-only files come from: a folder, or a bundle. Paths are relative and use "/".
class ContentSource {
public:
    virtual ~ContentSource() = default;

    virtual bool Exists(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// The paths of all files in and below `folder`.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    /// The file on disk, when it is one.
    virtual std::optional<std::filesystem::path> Locate(const std::string&) const { return std::nullopt; }
};

/// The read-only data: every mounted source seen as one folder, in which a later source hides an earlier one's files.
namespace Content {

void Mount(std::shared_ptr<const ContentSource> source);
void MountFolder(const std::filesystem::path& folder);
void Unmount(const ContentSource& source);

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
std::optional<std::filesystem::path> Locate(const std::string& path);
/// None when the file is missing; throws `DataError` when it is not YAML, or is empty.
std::optional<Data> ReadData(const std::string& path);
/// The sorted paths of all files in and below `folder`.
std::vector<std::string> List(const std::string& folder);
/// The files in and below `folder` that end in `extension`, named without either.
std::vector<std::string> ListNames(const std::string& folder, std::string_view extension);

} // namespace Content

/// The whole of a file on disk; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

} // namespace qs
