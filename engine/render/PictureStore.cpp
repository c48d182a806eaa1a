/*
 * Reads the text indexes of art sheets into picture descriptions and supplies their pixels.
 * `Sheet` parses an index when first asked, and gives each picture an id that leads through
 * `places` to its page and cell. A requested page is decoded once, cut into cells and kept
 * compressed behind a shared future, whose job is run by the worker or by `PixelsOf`, whichever
 * comes first. The worker touches only the queue and what the job carries, so `pages` and `places`
 * need no lock against it.
 */
#include "engine/render/PictureStore.h"

#include "engine/assets/Content.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"

#include <zstd.h>

namespace qs {
namespace {

const std::string artFolder = "art/";
const std::string indexExtension = ".pictures";
constexpr int longestSide = 16384;
constexpr int fastCompression = 1;

std::vector<char> Compress(const Bitmap& bitmap)
{
    const std::size_t size = bitmap.pixels.size() * sizeof(Pixel), room = ZSTD_compressBound(size);
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    const std::size_t used = ZSTD_compress(buffer.get(), room, bitmap.pixels.data(), size, fastCompression);
    return {buffer.get(), buffer.get() + (ZSTD_isError(used) ? 0 : used)};
}

} // namespace

const Picture* PictureStore::Find(const std::string& name)
{
    // "Items/Coffee" is sought in the sheet "Items" first, then in a sheet of that very name.
    // Without a slash, both are the whole name.
    for (const std::string& sheet : {name.substr(0, name.rfind('/')), name}) {
        for (const Picture& picture : Sheet(sheet)) {
            if (picture.Path() == name) return &picture;
        }
    }
    return nullptr;
}

std::vector<std::string> PictureStore::List(const std::string& folder)
{
    std::vector<std::string> sheetNames{folder}, names;
    for (const std::string& file : Content::List(artFolder + folder)) {
        if (!file.ends_with(indexExtension)) continue;
        // "art/Items/Food.pictures" becomes "Items/Food".
        sheetNames.push_back(file.substr(artFolder.size(), file.size() - artFolder.size() - indexExtension.size()));
    }
    for (const std::string& sheet : sheetNames) {
        try {
            for (const Picture& picture : Sheet(sheet)) names.push_back(picture.Path());
        } catch (const DataError& error) {
            // A malformed index costs only its own pictures; the other sheets are still listed.
            Console::Error("{}", error.what());
        }
    }
    return names;
}

const std::vector<Picture>& PictureStore::Sheet(const std::string& name)
{
    if (const auto known = sheets.find(name); known != sheets.end()) return known->second;

    const std::string file = artFolder + name + indexExtension;
    // A missing one is not remembered: it may yet come with a bundle.
    static const std::vector<Picture> none;
    if (!Content::Exists(file)) return none;

    const std::size_t earlierPages = pages.size();
    std::vector<Picture> sheet;
    int lineNumber = 0;
    for (const std::string& line : Split(Content::Read(file).value_or(""), '\n')) {
        ++lineNumber;
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        if (words[0] == "page" && words.size() == 2) {
            pages.emplace_back().file = artFolder + words[1];
        } else if (pages.size() == earlierPages || !ReadPicture(words, sheet)) {
            throw DataError(fmt::format("{}:{}: expected a page, or a picture with twelve numbers", file, lineNumber));
        }
    }
    return sheets[name] = std::move(sheet);
}

bool PictureStore::ReadPicture(const std::vector<std::string>& words, std::vector<Picture>& sheet)
{
    std::array<float, 12> numbers{};
    if (words[0] != "picture" || words.size() != 2 + numbers.size()) return false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<float> number = ParseFloat(words[2 + i]);
        // Written this way round to refuse NaN too. The bound also keeps the conversions to `int`
        // below in range.
        if (!number || !(std::abs(*number) <= longestSide)) return false;
        numbers[i] = *number;
    }
    const auto [x, y, texelsWide, texelsHigh, width, height, pivotX, pivotY, left, top, right, bottom] = numbers;
    if (x < 0 || y < 0 || texelsWide < 1 || texelsHigh < 1 || width <= 0 || height <= 0) return false;

    Picture& picture = sheet.emplace_back();
    picture.path = words[1];
    picture.cell = {int(x), int(y), int(texelsWide), int(texelsHigh)};
    picture.size = {width, height};
    // The index measures the pivot from the top: 50 down in a height of 200 gives 1 - 0.25 = 0.75.
    picture.pivot = {pivotX / width, 1 - pivotY / height};
    picture.border = {left, top, right, bottom};
    // The id is the index of the entry pushed next, and that entry takes the cell's number before
    // the cell is added. In another order they would lead to the wrong pixels.
    picture.id = Count(places);
    places.push_back({pages.size() - 1, pages.back().cells.size()});
    pages.back().cells.push_back(picture.cell);
    return true;
}

PictureStore::Packed PictureStore::Pack(const std::string& png, const std::vector<Picture::Cell>& cells)
{
    const std::optional<Bitmap> page = Bitmap::Decode(png);
    Packed packed;
    for (const auto& [x, y, width, height] : cells) {
        // One cell outside the page, or a file that cannot be decoded, voids the whole page; the
        // empty result is how `PixelsOf` can tell.
        if (!page || x + width > page->width || y + height > page->height) return {};
        const bool whole = width == page->width && height == page->height;
        packed.push_back(whole ? Compress(*page) : Compress(page->Cropped(x, y, width, height)));
    }
    return packed;
}

void PictureStore::Request(Page& page)
{
    // The file is read here because content sources are not meant for other threads.
    auto pack = [png = Content::Read(page.file).value_or(""), cells = page.cells]() mutable {
        // Moved into a temporary, the file's bytes go when packing ends instead of staying with
        // the job.
        return Pack(std::exchange(png, {}), cells);
    };
    // Deferred, so nothing runs until someone waits for the result, and then on that thread.
    page.packed = std::async(std::launch::deferred, std::move(pack));
}

void PictureStore::Prefetch(const Picture& picture)
{
    Page& page = pages[places.at(picture.Id()).page];
    if (page.packed.valid()) return;
    Request(page);
    if (!worker.joinable()) worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    const std::lock_guard lock(mutex);
    queue.push_back(page.packed);
    queued.notify_one();
}

void PictureStore::Work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true if jobs are queued, hence the second check.
    // A job under way is finished first.
    while (queued.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const std::shared_future<Packed> job = std::move(queue.front());
        queue.pop_front();
        // Packing without the lock lets `Prefetch` go on queueing meanwhile.
        lock.unlock();
        job.wait();
        lock.lock();
    }
}

Bitmap PictureStore::PixelsOf(const Picture& picture)
{
    const Place place = places.at(picture.Id());
    Page& page = pages[place.page];
    if (!page.packed.valid()) Request(page);
    // Runs the job here if the worker has not reached it, or waits if it is under way.
    const Packed& packed = page.packed.get();

    // Starts transparent, and stays so when the page failed. It has the size of the cell, so the
    // unpacked pixels fit exactly.
    Bitmap bitmap(picture.GetCell().width, picture.GetCell().height);
    if (!packed.empty()) {
        const std::vector<char>& bytes = packed[place.cell];
        ZSTD_decompress(bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Pixel), bytes.data(), bytes.size());
    } else if (!std::exchange(page.reported, true)) {
        Console::Error("{}: missing, or not the image its index describes", page.file);
    }
    return bitmap;
}

} // namespace qs
