#pragma once

#include "engine/scene/Signal.h"

#include <string>

/// Integers, floats and texts by key, kept in "preferences.json" in the user folder. A key that is missing, or holds
/// another type, gives the fallback. Whenever the program is stopped, the file holds either the old or the new values.
namespace qs::Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetText(const std::string& key, const std::string& fallback = "");
bool Has(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetText(const std::string& key, std::string value);
void Delete(const std::string& key);
void DeleteAll();

/// Writes the changes at the end of this frame. They are also written when the world ends.
void Flush();

/// Told at the end of a frame, as the console is at once, when the file was unreadable or could not be written.
Signal<std::string>& Problem();

} // namespace qs::Preferences
