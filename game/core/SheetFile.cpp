#include "game/core/SheetFile.h"

#include "engine/assets/Content.h"
#include "game/core/JsonValues.h"
#include "game/data/SheetReader.h"

#include <algorithm>

namespace qs {

namespace {

/// Sheets take a few frames to read at best, so looking more often would only cost.
constexpr int framesBetweenLooks = 4;

} // namespace

std::shared_ptr<const SheetFile::Read> SheetFile::Start(const std::string& document, const std::string& worksheet)
{
    const std::string path = SheetReader::WorksheetPath(document, worksheet);
    // A bundle is shared with what the frames load meanwhile, so only a file on disk is read on the other thread.
    const std::optional<std::filesystem::path> onDisk = Content::Locate(path);
    const std::optional<std::string> inBundle = onDisk ? std::nullopt : Content::Read(path);

    return RunInBackground<SheetFile>([path, onDisk, inBundle](const std::stop_token&) {
        std::optional<std::string> text = onDisk ? ReadFile(*onDisk) : inBundle;
        SheetFile file;
        if (text) file.path = path;
        file.text = std::move(text).value_or("");
        file.json = C::DeserializeJson(file.text, &file.error);
        return file;
    });
}

Routine SheetFile::AwaitAll(Reads reads)
{
    const auto done = [&] { return std::ranges::all_of(reads, [](const auto& read) { return read->done; }); };
    for (int frame = 0; frame != 0 || !done(); frame = (frame + 1) % framesBetweenLooks) co_await NextFrame();
}

SheetFile::operator SheetText() const
{
    SheetText sheet(text, path);
    sheet.parsed = &json;
    sheet.error = error;
    return sheet;
}

} // namespace qs
