#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// A mistake in authored content. The message starts with the file and line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One node of a parsed YAML file: nothing, a scalar, a list, or a map that keeps its order. It knows where it was
/// written, and every accessor throws `DataError` when the node is not what was asked for.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    Data() = default;
    /// A scalar that comes from no file.
    explicit Data(std::string scalar) : kind(Kind::Scalar), text(std::move(scalar)) {}

    static Data Parse(const std::string& yaml, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    explicit operator bool() const { return !IsNull(); }

    /// The items of a list; null counts as empty.
    const std::vector<Data>& Items() const;
    /// The values of a map, each of which knows its `Key`; null counts as empty.
    const std::vector<Data>& Entries() const;
    const std::string& Key() const { return key; }
    /// The key as a scalar written at the same place.
    Data KeyAsData() const;
    /// A map's value, or null when it has no such key.
    const Data& operator[](std::string_view name) const;
    const Data& Required(std::string_view name) const;
    /// Refuses a map that has any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// `[x, y]`, or one number for both.
    Vec2 AsVec2() const;
    /// `[x, y]` or `[x, y, z]`.
    Vec3 AsVec3() const;
    /// Four numbers, or one for all.
    Vec4 AsVec4() const;
    /// `"#rrggbb"`, `"#rrggbbaa"`, or three or four numbers from 0 to 1.
    Color AsColor() const;
    template <class E> E AsEnum() const { return static_cast<E>(EnumValue(EnumEntries<E>())); }

    std::string TextOr(const std::string& fallback) const { return *this ? AsText() : fallback; }
    bool BoolOr(bool fallback) const { return *this ? AsBool() : fallback; }
    int IntOr(int fallback) const { return *this ? AsInt() : fallback; }
    float FloatOr(float fallback) const { return *this ? AsFloat() : fallback; }

    [[noreturn]] void Fail(const std::string& message) const;

private:
    friend class DataBuilder;
    int EnumValue(const std::vector<EnumEntry>& entries) const;

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string key, text;
    std::vector<Data> children;
};

} // namespace qs
