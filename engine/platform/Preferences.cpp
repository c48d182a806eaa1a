/*
 * Keeps the settings as a map in a world service, which reads the JSON file on first access and
 * saves when flushed or destroyed. Getters, setters and deleters reach the map through `All`, so
 * whichever is called first triggers the load, and changes stay in memory until a save. `values`
 * is the live state and `written` is what was last read or saved; comparing them decides whether
 * there is anything to save. A second file holds the values of one save earlier and steps in when
 * the main one is unreadable.
 */
#include "engine/platform/Preferences.h"

#include "engine/assets/Content.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <limits>
#include <map>
#include <variant>

namespace qs::Preferences {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

/// Keys whose values are of no kind that is kept, such as true or a list, are left out and named in `leftOut`: the
/// rest of the file is still good.
std::optional<Values> ReadValues(const fs::path& file, std::vector<std::string>* leftOut = nullptr)
{
    const auto text = ReadFile(file);
    rapidjson::Document document;
    if (text) document.Parse<rapidjson::kParseIterativeFlag>(text->data(), text->size());
    if (!text || document.HasParseError() || !document.IsObject()) return std::nullopt;

    Values values;
    for (const auto& [name, value] : document.GetObject()) {
        const std::string key(name.GetString(), name.GetStringLength());
        // The order of the tests matters: 3 is kept as an int, 3.0 as a float, and a whole number
        // too large for an int also as a float. 1e300 is beyond a float and is left out.
        if (value.IsInt()) values[key] = value.GetInt();
        else if (value.IsString()) values[key] = std::string(value.GetString(), value.GetStringLength());
        else if (value.IsNumber() && std::abs(value.GetDouble()) <= std::numeric_limits<float>::max())
            values[key] = value.GetFloat();
        else if (leftOut) leftOut->push_back(key);
    }
    return values;
}

// A float goes out as a double, which writes 1 as 1.0, so that it is read back as a float and not
// as an int.
std::string ToJson(const Values& values)
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), key.size());
        if (const auto* text = std::get_if<std::string>(&value)) writer.String(text->data(), text->size());
        else if (const auto* whole = std::get_if<int>(&value)) writer.Int(*whole);
        else writer.Double(std::get<float>(value));
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

class Store : public Service {
public:
    ~Store() override { Write(); }

    void Run(Phase phase) override
    {
        if (phase != Phase::EndOfFrame) return;
        if (std::exchange(flushAsked, false)) Write();
        // The file may be read before the first frame, when nobody listens yet.
        if (problem.IsEmpty()) return;
        // The list is emptied before the first message goes out, so a listener that causes another
        // report adds to a fresh list, not to the one being walked.
        for (const std::string& message : std::exchange(untold, {})) problem.Raise(message);
    }

    Values& All()
    {
        // `loaded` is set before `Load` runs, because `Load` may call `Write`, which does nothing
        // while `loaded` is false.
        if (!std::exchange(loaded, true)) Load();
        return values;
    }

    bool flushAsked = false;
    Signal<std::string> problem;

private:
    static bool IsThere(const fs::path& path)
    {
        std::error_code ignored;
        return fs::exists(path, ignored);
    }

    void Report(const std::string& message)
    {
        Console::Warning("{}", message);
        untold.push_back(message);
    }

    void Load()
    {
        if (!IsThere(file)) return;
        std::vector<std::string> leftOut;
        if (auto read = ReadValues(file, &leftOut)) {
            values = written = std::move(*read);
            if (!leftOut.empty()) {
                Report(fmt::format("{}: the values of \"{}\" are neither numbers nor texts, and are left out",
                                   file.string(), Join(leftOut, "\", \"")));
            }
            return;
        }
        // `written` stays empty on this path, so the `Write` below saves the recovered values
        // without touching the previous file they came from.
        const auto earlier = ReadValues(previousFile);
        values = earlier.value_or(Values());
        Report(fmt::format("{} cannot be read and {}; {}", file.string(), SetAside(),
                           earlier ? "the previous one is used" : "there is no usable previous one"));
        // The next launch must not find the file missing and start afresh.
        Write();
    }

    /// Tells what became of the file.
    std::string SetAside()
    {
        fs::path aside;
        // Takes the first free number: if "preferences.json.unreadable-1" exists, the name ends in
        // 2.
        for (int n = 1; aside.empty() || IsThere(aside); ++n) aside = fmt::format("{}.unreadable-{}", file.string(), n);
        std::error_code error;
        // A copy comes first, since it leaves a file in place until `Write` replaces it. If moving
        // fails too, saving is switched off, so that the unreadable bytes are not overwritten.
        fs::copy_file(file, aside, error);
        if (error) fs::rename(file, aside, error);
        readOnly = bool(error);
        return readOnly ? "stays in place, so nothing will be saved" : "was set aside as " + aside.filename().string();
    }

    // The previous file gets the values that were last known to be good, never the bytes now on disk.
    void Write()
    {
        if (!loaded || readOnly || values == written) return;
        std::error_code error = ReplaceFile(file, ToJson(values));
        if (error) return Report(fmt::format("{} could not be written: {}", file.string(), error.message()));
        // Must come before `written` is updated, since it saves the old one: a change from 5 to 7
        // leaves 7 in the main file and 5 in the previous one. A failed main write has already
        // returned with `written` unchanged, so a later call tries again.
        if (!written.empty()) KeepPrevious();
        written = values;
    }

    void KeepPrevious()
    {
        const std::error_code error = ReplaceFile(previousFile, ToJson(written));
        if (error) Report(fmt::format("{} could not be written: {}", previousFile.string(), error.message()));
    }

    const fs::path file = World::UserFolder() / "preferences.json";
    const fs::path previousFile = World::UserFolder() / "preferences.previous.json";
    Values values, written;
    std::vector<std::string> untold;
    bool loaded = false, readOnly = false;
};

Values& All() { return World::Get<Store>().All(); }

template <class T> const T* Find(const std::string& key)
{
    // The result points into the map, so it must be read before the key is set again or deleted.
    const auto found = All().find(key);
    return found == All().end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

int GetInt(const std::string& key, int fallback)
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(const std::string& key, float fallback)
{
    // Someone who edits the file writes 1 for 1.0.
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetText(const std::string& key, const std::string& fallback)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

bool Has(const std::string& key) { return All().contains(key); }

void SetInt(const std::string& key, int value) { All()[key] = value; }

// JSON has no infinity or NaN, so 0 is stored for them, still as a float.
void SetFloat(const std::string& key, float value) { All()[key] = std::isfinite(value) ? value : 0; }

void SetText(const std::string& key, std::string value) { All()[key] = std::move(value); }

void Delete(const std::string& key) { All().erase(key); }

void DeleteAll() { All().clear(); }

void Flush() { World::Get<Store>().flushAsked = true; }

Signal<std::string>& Problem() { return World::Get<Store>().problem; }

} // namespace qs::Preferences
