#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// A parsed JSON value. The reader is forgiving, since sheets are edited by hand: commas between values may be doubled,
/// trailing or missing, and texts may hold raw line breaks. Every number is a 32-bit float, and a repeated key keeps
/// its last value. No accessor fails: the wrong kind gives an empty value.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    /// None for an empty or malformed text; `error` is then told why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool Bool() const { return IsBool() && number != 0; }
    float Number() const { return IsNumber() ? number : 0; }
    const std::string& Text() const { return text; }
    /// The items of an array, or the values of an object, each of which knows its `Key`.
    const std::vector<Json>& Items() const { return items; }
    const std::string& Key() const { return key; }
    /// An object's value, or null when it has no such key.
    const Json& operator[](std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    friend class JsonBuilder;

    Kind kind = Kind::Null;
    float number = 0;
    std::string key, text;
    std::vector<Json> items;
};

} // namespace qs
