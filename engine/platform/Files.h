#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace qs {

/// Replaces a file, making its folder if need be, so that it is never seen half written: the bytes go to a temporary
/// file beside it, which is synced and then renamed. On an error the old file is untouched.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                            const char* temporaryExtension = ".tmp");

} // namespace qs
