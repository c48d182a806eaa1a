#pragma once

#include "engine/assets/Json.h"

/// Tolerant readers of parsed JSON. A missing key gives the default; so does a value that cannot be converted, which is
/// also reported on the console. `T` is bool, int or text.
namespace qs::C {

/// None unless the text is a JSON object; `error` is then told why.
std::optional<Json> DeserializeJson(std::string_view json, std::string* error = nullptr);

template <class T> T GetValue(const Json& object, std::string_view key, T defaultValue);
/// Empty when the value is no array, or when any of its elements cannot be converted.
template <class T> std::vector<T> GetListWhithValuesOf(const Json& object, std::string_view key);
/// Null when the key is missing or holds no object.
const Json* GetObject(const Json& object, std::string_view key);

/// None for null, an array or an object.
std::optional<std::string> TextOf(const Json& value);
/// Up to seven significant digits, as numbers read in sheets, profiles and the event log.
std::string FloatText(float value);

} // namespace qs::C
