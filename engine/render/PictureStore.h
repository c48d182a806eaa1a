#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <thread>

namespace qs {

/// Reads the indexes of art sheets and supplies the pixels of their pictures.
///
/// Decoding a PNG page takes several frames, so it starts on another thread as soon as a picture of the page is asked
/// for by name, which is normally while a scene loads. Each picture is then kept on its own, compressed to a twentieth
/// of its size, and unpacks in well under a millisecond when it first comes into view.
class PictureStore : public Service {
public:
    /// Null when there is none. Throws `DataError` for a broken index.
    const Picture* Find(const std::string& name);
    std::vector<std::string> List(const std::string& folder);

    /// Has the picture's page decoded in the background.
    void Prefetch(const Picture& picture);
    /// Waits for its page if need be. A page that cannot be read is reported once, and gives transparent pixels.
    Bitmap PixelsOf(const Picture& picture);

private:
    /// The compressed pixels of each picture on a page; none at all when the page is unreadable.
    using Packed = std::vector<std::vector<char>>;

    struct Page {
        std::string file;
        std::vector<Picture::Cell> cells;
        /// Deferred, so that it is done by whichever thread wants it first.
        std::shared_future<Packed> packed;
        bool reported = false;
    };
    struct Place {
        std::size_t page, cell;
    };

    static Packed Pack(const std::string& png, const std::vector<Picture::Cell>& cells);

    const std::vector<Picture>& Sheet(const std::string& name);
    bool ReadPicture(const std::vector<std::string>& words, std::vector<Picture>& sheet);
    void Request(Page& page);
    void Work(const std::stop_token& stop);

    std::map<std::string, std::vector<Picture>> sheets;
    std::vector<Page> pages;
    /// By picture id.
    std::vector<Place> places;

    std::mutex mutex;
    std::condition_variable_any queued;
    std::deque<std::shared_future<Packed>> queue;
    std::jthread worker;
};

} // namespace qs
