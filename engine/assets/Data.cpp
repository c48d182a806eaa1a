/*
 * Turns YAML text into a tree of `Data` nodes and converts those nodes to typed values.
 * `Data::Parse` feeds the parser's events to a `DataBuilder`, which keeps a stack of unfinished
 * lists and maps; each finished node goes through `Add` into the one on top, or becomes the result
 * when the stack is empty. Nodes carry their file and line, so that the `As...` methods, which
 * check only when a value is asked for, can name the place through `Fail`.
 */
#include "engine/assets/Data.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <map>
#include <sstream>
#include <unordered_set>

namespace qs {

/// Builds the tree straight from the parser's events, which is several times faster than going through its nodes.
class DataBuilder : public YAML::EventHandler {
public:
    explicit DataBuilder(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

    Data Take()
    {
        // Set here as well because a text without any node leaves `result` untouched by the
        // events. The builder is spent afterwards.
        result.file = file;
        return std::move(result);
    }

private:
    /// An anchored node is copied to be kept, and an alias to be used, so nested anchors and aliases of aliases
    /// multiply; no honest file comes near this.
    static constexpr std::size_t maxCopiedNodes = 200'000;

    // A list or map whose end has not been reached. In a map, `key` holds the key that still waits
    // for its value; in a list it stays unset.
    struct Open {
        Data node;
        YAML::anchor_t anchor;
        std::optional<Data> key;
        /// A map's keys so far, since a search at each key would take minutes over a large file.
        std::unordered_set<std::string> keys{};
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Data::Kind::Null, mark), anchor); }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& value) override
    {
        Data node = Make(Data::Kind::Scalar, mark);
        // The tag is dropped, so a quoted "12" and a bare 12 read alike.
        node.text = value;
        Add(std::move(node), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        const auto found = anchored.find(anchor);
        // A node is kept under its anchor only once it is complete, so the alias in `&a [*a]`
        // finds nothing.
        if (found == anchored.end()) Make(Data::Kind::Null, mark).Fail("an alias cannot be part of what it names");
        Copying(found->second, Make(Data::Kind::Null, mark));
        // Anchor 0 means none: the copy is not kept a second time.
        Add(found->second, 0);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        open.push_back({Make(Data::Kind::List, mark), anchor, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        open.push_back({Make(Data::Kind::Map, mark), anchor, {}});
    }

    static std::size_t Size(const Data& node)
    {
        std::size_t size = 1;
        for (const Data& child : node.children) size += Size(child);
        return size;
    }

    Data Make(Data::Kind kind, const YAML::Mark& mark) const
    {
        Data node;
        node.kind = kind;
        // The parser counts lines from zero.
        node.line = mark.line + 1;
        node.file = file;
        return node;
    }

    void Close()
    {
        Open closed = std::move(open.back());
        // Must come before `Add`, which takes the top of the stack for the parent.
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    /// `where` names the place in the file for the message.
    void Copying(const Data& node, const Data& where)
    {
        // The total runs over the whole document and is checked before the copy is made. `&a [1,
        // 1]` followed by `&b [*a, *a]` brings it to 3, then 6 and 9 for the aliases, then 16 for
        // `b` with its 7 nodes.
        copiedNodes += Size(node);
        if (copiedNodes > maxCopiedNodes) where.Fail("the anchors and aliases expand too far");
    }

    void Add(Data node, YAML::anchor_t anchor)
    {
        if (anchor) {
            Copying(node, node);
            // Kept before the node gets a map key, so an alias to it inside a list carries no key.
            anchored[anchor] = node;
        }
        if (open.empty()) result = std::move(node);
        else if (open.back().node.IsList()) open.back().node.children.push_back(std::move(node));
        else if (!open.back().key) open.back().key = std::move(node);
        else AddEntry(open.back(), std::move(node));
    }

    static void AddEntry(Open& map, Data value)
    {
        // Fails for a key that is a list, a map or null.
        value.key = map.key->AsText();
        // Messages about an entry point to its key, even when the value starts further down or was
        // copied from an anchor elsewhere.
        value.line = map.key->line;
        if (!map.keys.insert(value.key).second) value.Fail(fmt::format("\"{}\" is given twice", value.key));
        map.node.children.push_back(std::move(value));
        map.key.reset();
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Data> anchored;
    std::size_t copiedNodes = 0;
    Data result;
};

namespace {

// `numbers` supplies what a shorter list leaves out: `[1, 2]` read by `AsVec3` gives (1, 2, 0),
// and a colour of three channels gets alpha 1. `most` must not exceed 4.
Vec4 Numbers(const Data& list, std::size_t least, std::size_t most, Vec4 numbers)
{
    if (!list.IsList() || list.Items().size() < least || list.Items().size() > most) {
        list.Fail(least == most ? fmt::format("expected a list of {} numbers", least)
                                : fmt::format("expected a list of {} or {} numbers", least, most));
    }
    int index = 0;
    for (const Data& item : list.Items()) numbers[index++] = item.AsFloat();
    return numbers;
}

} // namespace

Data Data::Parse(const std::string& yaml, const std::string& fileName)
{
    std::istringstream stream(yaml);
    DataBuilder builder(fileName);
    try {
        // Reads the first document only; what follows a further `---` is ignored.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return builder.Take();
}

const std::vector<Data>& Data::Items() const
{
    // Null passes as an empty list, so a key with nothing after it can be looped over.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<Data>& Data::Entries() const
{
    if (!IsMap() && !IsNull()) Fail("expected a map of keys and values");
    return children;
}

Data Data::KeyAsData() const
{
    Data scalar(key);
    // Gives the key its place, so that a failed conversion of it names the file and line.
    scalar.file = file;
    scalar.line = line;
    return scalar;
}

const Data& Data::operator[](std::string_view name) const
{
    // Static, so the returned reference stays valid. It belongs to no file, so a failure on it
    // could name no place; `Required` therefore fails on the map.
    static const Data missing;
    for (const Data& entry : Entries()) {
        if (entry.key == name) return entry;
    }
    return missing;
}

const Data& Data::Required(std::string_view name) const
{
    const Data& value = (*this)[name];
    if (!value) Fail(fmt::format("\"{}\" is missing", name));
    return value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const Data& entry : Entries()) {
        if (std::find(keys.begin(), keys.end(), entry.key) == keys.end()) {
            entry.Fail(fmt::format("unknown key \"{}\" (known are: {})", entry.key, fmt::join(keys, ", ")));
        }
    }
}

const std::string& Data::AsText() const
{
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

bool Data::AsBool() const
{
    // `AsText` runs first and refuses lists and maps. Other YAML spellings such as `yes` or `True`
    // are refused too.
    if (AsText() != "true" && text != "false") Fail(fmt::format("expected true or false, not \"{}\"", text));
    return text == "true";
}

int Data::AsInt() const
{
    const auto number = ParseInt(AsText());
    if (!number) Fail(fmt::format("expected a whole number, not \"{}\"", text));
    return *number;
}

float Data::AsFloat() const
{
    const auto number = ParseFloat(AsText());
    if (!number) Fail(fmt::format("expected a number, not \"{}\"", text));
    return *number;
}

// A single number fills both parts: 2 gives (2, 2).
Vec2 Data::AsVec2() const { return IsScalar() ? Vec2(AsFloat()) : Vec2(Numbers(*this, 2, 2, Vec4(0))); }

Vec3 Data::AsVec3() const { return Numbers(*this, 2, 3, Vec4(0)); }

Vec4 Data::AsVec4() const { return IsScalar() ? Vec4(AsFloat()) : Numbers(*this, 4, 4, Vec4(0)); }

Color Data::AsColor() const
{
    if (IsList()) {
        const Vec4 channels = Numbers(*this, 3, 4, Vec4(1));
        return {channels.x, channels.y, channels.z, channels.w};
    }
    // Six digits get full alpha: `#1f9c96` becomes `#1f9c96ff`. Without quotes, YAML would take
    // the text for a comment.
    const std::string hex = text.size() == 7 ? text + "ff" : text;
    const char* end = hex.data() + hex.size();
    std::uint32_t packed = 0;
    // The parse must end exactly at `end`, which refuses a stray letter among the eight digits.
    if (hex.size() != 9 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, packed, 16).ptr != end) {
        Fail("expected a colour such as \"#1f9c96\", in quotes");
    }
    // Red is in the top byte: `#1f9c96ff` shifted by 24 leaves 0x1f, and 31 / 255 is about 0.12.
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

int Data::EnumValue(const std::vector<EnumEntry>& entries) const
{
    if (const EnumEntry* entry = detail::FindEnumEntry(entries, AsText())) return entry->value;
    std::vector<std::string> names;
    for (const EnumEntry& entry : entries) names.push_back(entry.name);
    Fail(fmt::format("\"{}\" is not one of: {}", text, Join(names, ", ")));
}

// Always throws, and callers count on it: `AsInt` reads its number right after the check.
void Data::Fail(const std::string& message) const
{
    throw DataError(file ? fmt::format("{}:{}: {}", *file, line, message) : message);
}

} // namespace qs
