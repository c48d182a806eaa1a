/*
 * Packs scaled pictures and drawn glyphs into one texture and remembers where each went, so that a
 * repeated request is a map lookup. `PatchOf` and `GlyphOf` round the wanted size to a coarse
 * step, look it up, and on a miss pass the pixels to `Add`, which finds room through `ShelfFor`.
 * When there is none, `Restart` flushes pending drawing and empties the lookups, so a result must
 * be stored after `Add` has returned. Pictures too big to share bypass the shelves.
 */
#include "engine/render/Atlas.h"

#include "engine/render/PictureStore.h"

namespace qs {
namespace {

constexpr int firstSide = 2048, lastSide = 4096;
constexpr int mostSharedTexels = 400'000;
constexpr int mostHalvings = 3;
/// Linear filtering skips texels from two to the pixel on.
constexpr float mostTexelsPerPixel = 1.9f;

// Rounds up, so that an odd edge is not lost: 5 halved once gives 3, and twice gives 2.
int Halved(int side, int halvings) { return (side + (1 << halvings) - 1) >> halvings; }

/// Glyphs are drawn at two sizes to the octave, so that text that grows and shrinks does not fill the atlas. Small
/// ones are oversampled, which keeps them sharp wherever they fall between pixels.
int GlyphSizeStep(float pixelsPerEm)
{
    // At 20 pixels per em the aim is 27, which gives step 10 and a drawn size of 32. Steps run
    // from 8, for 16 pixels, to 16, for 256.
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * 1.35f, 64.0f));
    return static_cast<int>(std::ceil(2 * std::log2(std::clamp(wanted, 16.0f, 256.0f))));
}

Patch PatchAt(const Texture& texture, Vec2 topLeft, Vec2 size)
{
    const Vec2 whole(texture.Width(), texture.Height());
    return {&texture, (topLeft + Vec2(0, size.y)) / whole, Vec2(size.x, -size.y) / whole};
}

/// Halving an odd side adds half a texel that is no part of the picture.
Patch Trimmed(Patch patch, const Picture::Cell& cell, int halvings)
{
    const Vec2 stored(Halved(cell.width, halvings), Halved(cell.height, halvings));
    const Vec2 share = Vec2(cell.width, cell.height) / (stored * static_cast<float>(1 << halvings));
    // The origin is the bottom left and the extent points up, so spare texels at the bottom are
    // skipped by moving the origin. A height of 5 stored in 3 texels uses 5/6 of them.
    patch.origin.y += patch.extent.y * (1 - share.y);
    patch.extent *= share;
    return patch;
}

} // namespace

Patch Atlas::White()
{
    if (!white) white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
    return *white;
}

Patch Atlas::PatchOf(const Picture& picture, float texelsPerPixel)
{
    int halvings = 0;
    // 5 texels per pixel become 2.5 and then 1.25, which makes two halvings.
    for (; texelsPerPixel > mostTexelsPerPixel && halvings < mostHalvings; texelsPerPixel /= 2) ++halvings;
    const int key = picture.Id() * (mostHalvings + 1) + halvings;
    const Picture::Cell& cell = picture.GetCell();
    const int width = Halved(cell.width, halvings), height = Halved(cell.height, halvings);

    if (width * height <= mostSharedTexels && std::max(width, height) + 2 <= firstSide) {
        if (const auto known = pictures.find(key); known != pictures.end()) return known->second;
        const Patch patch = Trimmed(Add(PixelsOf(picture, halvings)), cell, halvings);
        return pictures[key] = patch;
    }

    Large& large = largePictures[key];
    if (!large.texture) {
        large.texture = std::make_unique<Texture>(device, width, height);
        if (device) large.texture->Write(0, 0, PixelsOf(picture, halvings));
        large.patch = Trimmed({large.texture.get()}, cell, halvings);
    }
    large.lastFrame = frame;
    return large.patch;
}

Bitmap Atlas::PixelsOf(const Picture& picture, int halvings) const
{
    if (!device) return {Halved(picture.GetCell().width, halvings), Halved(picture.GetCell().height, halvings)};
    Bitmap bitmap = World::Get<PictureStore>().PixelsOf(picture);
    for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
    return bitmap;
}

Atlas::Glyph Atlas::GlyphOf(Typeface& typeface, unsigned index, float pixelsPerEm, bool bold, float rim)
{
    constexpr int rimStepsPerEm = 256;
    const int sizeStep = GlyphSizeStep(pixelsPerEm);
    const int rimStep = static_cast<int>(std::ceil(std::clamp(rim, 0.0f, 0.5f) * rimStepsPerEm));
    // The low fields cannot overlap: the rim step is at most 128 and the size step at most 16.
    const std::uint64_t key = std::uint64_t(typeface.Id()) << 32 | index << 16 | rimStep << 8 | sizeStep << 1 | bold;
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    const float size = std::exp2(static_cast<float>(sizeStep) / 2);
    const Typeface::Image image = typeface.Draw(index, size, bold, size * static_cast<float>(rimStep) / rimStepsPerEm);
    Glyph glyph;
    if (!image.bitmap.pixels.empty()) glyph = {Add(image.bitmap), {image.bounds.min / size, image.bounds.max / size}};
    return glyphs[key] = glyph;
}

Patch Atlas::Add(const Bitmap& bitmap)
{
    // The extra texel on each side is a border, which keeps linear filtering from picking up a
    // neighbour.
    const int width = bitmap.width + 2, height = bitmap.height + 2;
    if (!texture) Restart(firstSide, firstSide);
    Shelf* shelf = ShelfFor(width, height);
    if (!shelf) {
        // Grows from 2048 by 2048 to 4096 by 2048, then to 4096 by 4096. From there on it starts
        // again at the same size.
        Restart(lastSide, texture->Width() == lastSide ? lastSide : firstSide);
        shelf = ShelfFor(width, height);
    }
    const int left = std::exchange(shelf->used, shelf->used + width);
    if (device) texture->Write(left, shelf->top, bitmap.Extruded());
    return PatchAt(*texture, Vec2(left + 1, shelf->top + 1), Vec2(bitmap.width, bitmap.height));
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height)
{
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= texture->Width();
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // For a height of 100, a shelf up to 158 high is taken. Rather than waste a taller one, a new
    // shelf of 112 is opened. If no room is left below, the taller one serves after all, or the
    // result is null when nothing fits.
    const bool snug = best && best->height <= height + height / 2 + 8;
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (snug || top + height > texture->Height()) return best;
    // A little headroom lets the shelf take the next pictures of about this height.
    return &shelves.emplace_back(Shelf{top, std::min(height + height / 8, texture->Height() - top), 0});
}

void Atlas::Restart(int width, int height)
{
    // Comes first, because triangles still waiting refer to the texture that is about to be
    // overwritten or destroyed.
    flush();
    shelves.clear();
    white.reset();
    pictures.clear();
    glyphs.clear();
    if (texture && texture->Width() == width && texture->Height() == height) return;
    // Frees the old texture before the new one is made, so that the two are not held at once.
    texture.reset();
    texture = std::make_unique<Texture>(device, width, height);
}

void Atlas::Release()
{
    if (texture) Restart(firstSide, firstSide);
    std::erase_if(largePictures, [this](const auto& entry) { return entry.second.lastFrame != frame; });
}

} // namespace qs
