/*
 * Converts single JSON values to bool, int or text, and builds keyed lookups on top of that.
 * `GetValue` and `GetListWhithValuesOf` pass what they find to the `Convert` of the wanted type,
 * where an empty optional means that the value does not fit. The lookups turn that into a console
 * message and a fallback, so callers get a usable result without handling errors.
 */
#include "game/core/JsonValues.h"

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

#include <cmath>

namespace qs::C {

namespace {

// Has no general body: a new type needs its own specialisation here and an instantiation further
// down.
template <class T> std::optional<T> Convert(const Json& value);

template <> std::optional<std::string> Convert(const Json& value) { return TextOf(value); }

template <> std::optional<int> Convert(const Json& value)
{
    // Two to the 31st is exact as a float, while the largest int, 2147483647, is not. So the upper
    // test shuts the limit out, and the lower one lets -2147483648 through, which an int can hold.
    constexpr float limit = 0x1p31f;
    if (value.IsText()) return ParseInt(value.Text());
    if (value.IsBool()) return value.Bool();
    if (!value.IsNumber() || value.Number() < -limit || value.Number() >= limit) return {};
    // A half goes to the even neighbour.
    return static_cast<int>(std::nearbyint(value.Number()));
}

template <> std::optional<bool> Convert(const Json& value)
{
    if (value.IsBool()) return value.Bool();
    if (value.IsNumber()) return value.Number() != 0;
    // Text counts if it spells one of the two words in any case, so " TRUE " is true, but the text
    // "1" gives none although the number 1 is true.
    const std::string word = ToLower(Trim(value.Text()));
    if (word == "true" || word == "false") return word == "true";
    return {};
}

void ReportUnusable(std::string_view key) { Console::Error("The value of \"{}\" is of the wrong kind", key); }

} // namespace

std::optional<Json> DeserializeJson(std::string_view json, std::string* error)
{
    std::optional<Json> parsed = Json::Parse(json, error);
    // Passes on a failed parse, with the parser's own message, as well as a good object. Valid
    // JSON such as `[1]` goes on to be refused below.
    if (!parsed || parsed->IsObject()) return parsed;
    if (error) *error = "it is not a JSON object";
    return {};
}

template <class T> T GetValue(const Json& object, std::string_view key, T defaultValue)
{
    if (!object.Has(key)) return defaultValue;
    const std::optional<T> value = Convert<T>(object[key]);
    if (!value) ReportUnusable(key);
    return value.value_or(defaultValue);
}

template <class T> std::vector<T> GetListWhithValuesOf(const Json& object, std::string_view key)
{
    // Unlike `GetValue`, this reports nothing for a value of the wrong kind, just as for a missing
    // key.
    if (!object[key].IsArray()) return {};
    std::vector<T> list;
    for (const Json& element : object[key].Items()) {
        const std::optional<T> value = Convert<T>(element);
        if (!value) {
            ReportUnusable(key);
            // All or nothing: `[1, null]` read as ints gives an empty list, not a list of one.
            return {};
        }
        list.push_back(*value);
    }
    return list;
}

// The bodies are in this source file, so other files can link just to the types instantiated here.
template bool GetValue(const Json&, std::string_view, bool);
template int GetValue(const Json&, std::string_view, int);
template std::string GetValue(const Json&, std::string_view, std::string);
template std::vector<int> GetListWhithValuesOf(const Json&, std::string_view);
template std::vector<std::string> GetListWhithValuesOf(const Json&, std::string_view);

const Json* GetObject(const Json& object, std::string_view key)
{
    // The pointer leads into `object`, which must outlive it.
    if (object[key].IsObject()) return &object[key];
    if (object.Has(key)) ReportUnusable(key);
    return nullptr;
}

std::optional<std::string> TextOf(const Json& value)
{
    if (value.IsText()) return value.Text();
    if (value.IsNumber()) return FloatText(value.Number());
    if (value.IsBool()) return value.Bool() ? "True" : "False";
    return {};
}

// 0.5 gives "0.5", and 12345678 needs an eighth digit and gives "1.234568E+07".
std::string FloatText(float value) { return fmt::format("{:.7G}", value); }

} // namespace qs::C
