/*
 * Turns PNG bytes into pixels with premultiplied alpha, and derives crops, half-size copies and
 * edge-padded copies from them. Premultiplying happens once, on decoding, and halving relies on
 * it: averaging four pixels only gives the right colour when a transparent one adds none. The
 * derived bitmaps are new ones, so the source stays as it was.
 */
#include "engine/render/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>

namespace qs {
namespace {

constexpr png_uint_32 longestSide = 16384;

Pixel Premultiplied(Pixel p)
{
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
    return p.a == 255 ? p : Pixel{scaled(p.r), scaled(p.g), scaled(p.b), p.a};
}

Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s)
{
    // Adding 2 rounds halves up: 10, 10, 11 and 11 sum to 42, and 44 / 4 = 11.
    const auto mean = [&](std::uint8_t Pixel::*c) {
        return static_cast<std::uint8_t>((p.*c + q.*c + r.*c + s.*c + 2) / 4);
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
    if (std::max(image.width, image.height) > longestSide) {
        // The size comes from the header, before any pixels are allocated. Leaving here skips the
        // finishing read, which would have freed the image.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    for (Pixel& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
    }
}

Bitmap Bitmap::Cropped(int x, int y, int partWidth, int partHeight) const
{
    Bitmap part(partWidth, partHeight);
    for (int row = 0; row < partHeight; ++row) std::copy_n(&At(x, y + row), partWidth, &part.At(0, row));
    return part;
}

Bitmap Bitmap::Halved() const
{
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            // At an odd size the last column or row pairs with itself: at width 5, x = 2 takes
            // column 4 twice.
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            half.At(x, y) = Mean(At(left, top), At(right, top), At(left, bottom), At(right, bottom));
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const
{
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y) {
        // The first and last rows of the result repeat the source's outer rows, so the corners are
        // filled too. There has to be at least one pixel to repeat.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        larger.At(0, y) = row[0];
        std::copy_n(row, width, &larger.At(1, y));
        larger.At(width + 1, y) = row[width - 1];
    }
    return larger;
}

} // namespace qs
