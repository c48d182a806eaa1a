/*
 * Answers questions about the machine from environment variables, SDL and the system's list of
 * network interfaces. In a headless world the clipboard, links and display count never reach SDL,
 * while language and connection are still read from the system.
 */
#include "engine/platform/Device.h"

#include "engine/base/Console.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>
#include <cstdlib>

namespace qs::Device {
namespace {

struct HeadlessClipboard : Service {
    std::string text;
};

bool IsHeadless() { return World::Current().GetSettings().headless; }

// By name, "wwan0" and "rmnet0" are modems, while "wlan0" and "eth0" are not.
bool IsModem(std::string_view name) { return name.starts_with("ww") || name.starts_with("rmnet"); }

} // namespace

std::string SystemLanguage()
{
    // The first variable that is set and not empty decides, even if a later one differs.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view setting = value;
        // Cuts off further languages, encoding and variant: "pt_BR.UTF-8" becomes "pt-BR", and
        // "de:en" becomes "de". "C.UTF-8" is cut to "C", which then counts as English.
        const std::string tag = ReplaceAll(setting.substr(0, setting.find_first_of(":.@")), "_", "-");
        return tag == "C" || tag == "POSIX" ? "en" : tag;
    }
    return "en";
}

std::string ClipboardText()
{
    if (IsHeadless()) return World::Get<HeadlessClipboard>().text;
    // SDL hands over memory that must go back through SDL_free, so the text is copied into the
    // string before the pointer lets go.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text)
{
    if (IsHeadless()) World::Get<HeadlessClipboard>().text = text;
    else SDL_SetClipboardText(text.c_str());
}

bool OpenLink(const std::string& link)
{
    // Without a scheme in front, the opener would take it for an option or a file.
    if (!std::isalpha(static_cast<unsigned char>(link[0])) || !Contains(link, ":")) return false;
    if (!IsHeadless()) return SDL_OpenURL(link.c_str()) == 0;
    Console::Info("opening {}", link);
    return true;
}

Connection CurrentConnection()
{
    const char* stated = std::getenv("QUAYSIDE_CONNECTION");
    // A value that names no connection falls through to the interfaces.
    if (const auto connection = EnumFromName<Connection>(stated ? stated : "")) return *connection;

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Connection::None;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    Connection best = Connection::None;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        // This relies on the order of the enumerators: with a modem and a wired interface both
        // running, LocalArea wins.
        best = std::max(best, IsModem(entry->ifa_name) ? Connection::MobileData : Connection::LocalArea);
    }
    return best;
}

int DisplayCount() { return IsHeadless() ? 1 : SDL_GetNumVideoDisplays(); }

} // namespace qs::Device
