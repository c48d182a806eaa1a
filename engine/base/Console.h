#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

/// Messages for developers and authors, written to standard error.
namespace qs::Console {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, const std::string&)>;

void Write(Level level, const std::string& message);

/// Sends messages to `sink` in place of standard error; an empty one restores that.
void Redirect(Sink sink);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace qs::Console
