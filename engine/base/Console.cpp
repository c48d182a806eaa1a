/*
 * Writes each message to standard error, prefixed when it is a warning or an error, or passes it
 * to the sink set by Redirect.
 */
#include "engine/base/Console.h"

#include <cstdio>

namespace qs::Console {
namespace {
Sink redirection;
}

void Write(Level level, const std::string& message)
{
    if (redirection) return redirection(level, message);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
}

void Redirect(Sink sink) { redirection = std::move(sink); }

} // namespace qs::Console
