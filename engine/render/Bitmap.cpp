#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace qs {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel Premultiplied(Pixel p)
{
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
    return p.a == 255 ? p : Pixel{scaled(p.r), scaled(p.g), scaled(p.b), p.a};
}

Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s)
{
    const auto mean = [&](std::uint8_t Pixel::*c) {
        return static_cast<std::uint8_t>((p.*c + q.*c + r.*c + s.*c + 2) / 4);
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

void InitCodecs()
{
    // Once, because pages are decoded on two threads and the library counts its users without a lock.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG);
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file)
{
    InitCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
        std::transform(row, row + bitmap.width, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    InitCodecs();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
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
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        larger.At(0, y) = row[0];
        std::copy_n(row, width, &larger.At(1, y));
        larger.At(width + 1, y) = row[width - 1];
    }
    return larger;
}

} // namespace qs
