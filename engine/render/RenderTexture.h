#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <memory>

namespace qs {

struct Bitmap;

/// A picture that changes, filled by the cameras that target it or by a feed. It is only filled in frames in which it
/// is shown, so one that nobody looks at costs nothing. Always held by `std::shared_ptr`.
class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
public:
    /// Something other than a camera that supplies the pixels, such as a video.
    class Feed {
    public:
        virtual ~Feed() = default;
        /// What to show now, stretched over the whole texture; null when it is the same as last time.
        virtual const Bitmap* NewPicture() = 0;
    };

    RenderTexture(int width, int height) : width(std::max(width, 1)), height(std::max(height, 1)) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    Ref<Feed> GetFeed() const { return feed; }
    void SetFeed(Ref<Feed> value) { feed = value; }

private:
    int width, height;
    Ref<Feed> feed;
};

} // namespace qs
