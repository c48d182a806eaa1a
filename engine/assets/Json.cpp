/*
 * Turns loosely written JSON into a tree of `Json` values in two passes. `Json::Parse` has
 * `MakeStrict` rewrite the text with regular commas and escaped control characters, then lets a
 * RapidJSON reader send events to a `JsonBuilder`. The builder hangs each value in the innermost
 * container still open, drops repeated keys as an object closes, and finally hands over the root.
 * Lookups search the finished tree one entry after another.
 */
#include "engine/assets/Json.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace qs {

class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    bool Null() { return Add(Json::Kind::Null); }
    bool Bool(bool value) { return Add(Json::Kind::Bool, value); }
    bool Int(int value) { return Double(value); }
    bool Uint(unsigned value) { return Double(value); }
    bool Int64(std::int64_t value) { return Double(static_cast<double>(value)); }
    bool Uint64(std::uint64_t value) { return Double(static_cast<double>(value)); }
    bool Double(double value)
    {
        // Converting a double beyond the float range is undefined, so it is clamped first: 1e300
        // becomes the largest float, about 3.4e38.
        constexpr double largest = std::numeric_limits<float>::max();
        return Add(Json::Kind::Number, static_cast<float>(std::clamp(value, -largest, largest)));
    }
    bool String(const char* text, std::size_t length, bool) { return Add(Json::Kind::Text, 0, {text, length}); }
    bool Key(const char* text, std::size_t length, bool)
    {
        // Held until the value arrives, when `Add` takes it and leaves it empty, so the items of
        // an array get no key.
        key.assign(text, length);
        return true;
    }
    bool StartObject() { return Open(Json::Kind::Object); }
    bool StartArray() { return Open(Json::Kind::Array); }
    bool EndObject(std::size_t) { return Close(); }
    bool EndArray(std::size_t) { return Close(); }

    // To be called once, after a successful parse, which has put exactly one value into
    // `document`.
    Json Take() { return std::move(document.items.front()); }

private:
    /// Copying and freeing a value recurse.
    static constexpr std::size_t maxDepth = 64;

    bool Add(Json::Kind kind, float number = 0, std::string text = {})
    {
        Json& value = open.back()->items.emplace_back();
        value.kind = kind;
        value.number = number;
        value.text = std::move(text);
        value.key = std::exchange(key, {});
        return true;
    }

    bool Open(Json::Kind kind)
    {
        Add(kind);
        // The pointer stays good because a container's `items` cannot grow while one of its
        // children is open.
        open.push_back(&open.back()->items.back());
        // `document` takes up one place, so 63 nested containers pass. The 64th gives false, which
        // makes the reader stop with an error.
        return open.size() <= maxDepth;
    }

    bool Close()
    {
        if (open.back()->kind == Json::Kind::Object) KeepLastOfEachKey(open.back()->items);
        open.pop_back();
        return true;
    }

    /// At once for the whole object, since a search at each key would take minutes over a large file.
    static void KeepLastOfEachKey(std::vector<Json>& entries)
    {
        std::vector<bool> isLast(entries.size());
        std::unordered_set<std::string_view> later;
        // Going backwards, the first sight of a key is its last entry: keys a, b, a give false,
        // true, true, so b and the later a remain.
        for (std::size_t i = entries.size(); i-- > 0;) isLast[i] = later.insert(entries[i].key).second;
        if (later.size() == entries.size()) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (isLast[i] && kept++ != i) entries[kept - 1] = std::move(entries[i]);
        }
        entries.resize(kept);
    }

    Json document;
    std::vector<Json*> open{&document};
    std::string key;
};

namespace {

/// Copies the quoted text at the start of `rest` with its control characters escaped, and gives its length.
std::size_t CopyText(std::string_view rest, std::string& strict)
{
    strict += '"';
    bool escaped = false;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        if (static_cast<unsigned char>(c) < ' ') strict += fmt::format("\\u{:04x}", static_cast<int>(c));
        else strict += c;
        if (c == '"' && !escaped) return i + 1;
        escaped = c == '\\' && !escaped;
    }
    return rest.size();
}

/// The same text with exactly one comma between each two values.
std::string MakeStrict(std::string_view rest)
{
    constexpr std::string_view delimiters = " \t\r\n,:[]{}\"";
    std::string strict;
    // Written commas are dropped, and a new one goes before a value that follows a value: `[1
    // 2,,3,]` becomes `[1 ,2,3]`.
    for (bool afterValue = false; !rest.empty();) {
        const char c = rest.front();
        const bool isLiteral = delimiters.find(c) == delimiters.npos;
        if (afterValue && (isLiteral || c == '"' || c == '[' || c == '{')) strict += ',';

        std::size_t length = isLiteral ? std::min(rest.find_first_of(delimiters), rest.size()) : 1;
        if (c == '"') length = CopyText(rest, strict);
        else if (c != ',') strict += rest.substr(0, length);
        rest.remove_prefix(length);

        // A key counts as a value until its colon, so a comma can come before it but not between
        // it and its value.
        if (isLiteral || c == '"' || c == ']' || c == '}') afterValue = true;
        else if (c == ':' || c == '[' || c == '{') afterValue = false;
    }
    return strict;
}

} // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::string strict = MakeStrict(text);
    rapidjson::StringStream stream(strict.c_str());
    JsonBuilder builder;
    // Iterative parsing keeps nesting off the call stack until the builder refuses it.
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, builder);
    if (result) return builder.Take();
    if (error) {
        const auto line = std::ranges::count(strict.substr(0, result.Offset()), '\n') + 1;
        *error = fmt::format("line {}: {}", line, rapidjson::GetParseError_En(result.Code()));
    }
    return std::nullopt;
}

const Json& Json::operator[](std::string_view name) const
{
    static const Json missing;
    const auto found = std::ranges::find(items, name, &Json::key);
    // Array items have empty keys, so without the kind check an empty name would find the first of
    // them.
    return IsObject() && found != items.end() ? *found : missing;
}

bool Json::Has(std::string_view name) const
{
    return IsObject() && std::ranges::find(items, name, &Json::key) != items.end();
}

} // namespace qs
