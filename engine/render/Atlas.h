#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace qs {

class Picture;

/// The one texture that pictures and glyphs are copied into when they come into view, each at about the size it is
/// shown. A frame therefore needs few draw calls however its sheets interleave, and small pictures do not shimmer.
/// Backdrop-sized pictures get textures of their own.
///
/// When it is full it starts afresh, larger if it can, so a patch only holds until the next one is asked for.
class Atlas {
public:
    struct Glyph {
        Patch patch;
        /// Around the glyph's origin, in ems. A blank glyph has no texture.
        Rect bounds;
    };

    /// `flush` must draw whatever still refers to earlier patches.
    Atlas(SDL_Renderer* device, std::function<void()> flush) : device(device), flush(std::move(flush)) {}

    Patch White();
    Patch PatchOf(const Picture& picture, float texelsPerPixel);
    /// `rim` is in ems.
    Glyph GlyphOf(Typeface& typeface, unsigned index, float pixelsPerEm, bool bold, float rim);

    void BeginFrame() { ++frame; }
    /// Drops all but the large pictures of the last frame.
    void Release();

private:
    struct Shelf {
        int top, height, used;
    };
    struct Large {
        std::unique_ptr<Texture> texture;
        Patch patch;
        int lastFrame = 0;
    };

    Patch Add(const Bitmap& bitmap);
    Shelf* ShelfFor(int width, int height);
    void Restart(int width, int height);
    Bitmap PixelsOf(const Picture& picture, int halvings) const;

    SDL_Renderer* device;
    std::function<void()> flush;
    int frame = 0;

    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    std::optional<Patch> white;
    std::unordered_map<int, Patch> pictures;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<int, Large> largePictures;
};

} // namespace qs
