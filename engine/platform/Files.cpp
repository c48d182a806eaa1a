/*
 * Saves bytes so that a reader finds either the old contents or the new: `WriteSynced` makes the
 * system calls, `ReplaceFile` adds the folder, the rename and the cleanup, and the caller gets the
 * first error of writing or renaming.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qs {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteSynced(const fs::path& file, std::string_view bytes)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return LastError();
    std::error_code error;
    while (!bytes.empty() && !error) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A write may take only part: of 10000 bytes it may take 4096, and the next turn offers
        // the other 5904. After EINTR the same bytes are offered again.
        if (written >= 0) bytes.remove_prefix(written);
        else if (errno != EINTR) error = LastError();
    }
    if (!error && fsync(descriptor) != 0) error = LastError();
    if (close(descriptor) != 0 && !error) error = LastError();
    return error;
}

} // namespace

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes, const char* temporaryExtension)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const fs::path temporary = file.string() + temporaryExtension;
    std::error_code error = WriteSynced(temporary, bytes);
    if (!error) fs::rename(temporary, file, error);
    if (error) fs::remove(temporary, ignored);
    return error;
}

} // namespace qs
