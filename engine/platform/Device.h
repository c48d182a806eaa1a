#pragma once

#include <string>

/// What the game asks of the machine it runs on. A headless world keeps to itself: its clipboard is its own, and its
/// links are noted on the console instead of opened.
namespace qs::Device {

/// Part of saved keys: it must never change.
inline const std::string applicationIdentifier = "org.quayside.game";

/// The user's language as a tag such as "de", "pt-BR" or "zh-TW"; "en" when none is set.
std::string SystemLanguage();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// Hands a link to the desktop, without a shell. False when it is no link or nothing could be started.
bool OpenLink(const std::string& link);

enum class Connection { None, MobileData, LocalArea };

/// The cheapest kind of network interface that is up, the loopback aside. The environment variable QUAYSIDE_CONNECTION,
/// set to one of these names, speaks for the interfaces: they cannot tell of a phone's hotspot, say.
Connection CurrentConnection();

int DisplayCount();

} // namespace qs::Device
