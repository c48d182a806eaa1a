#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace qs {

/// The colour channels are premultiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// None when the bytes are no PNG image.
    static std::optional<Bitmap> Decode(std::string_view file);
    /// Makes the file's folder if need be. Throws `std::runtime_error` when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The part must lie within the bitmap.
    Bitmap Cropped(int x, int y, int partWidth, int partHeight) const;
    /// Half the size, rounded up.
    Bitmap Halved() const;
    /// One pixel larger on every side, repeating the edge, so that filtering never reaches a neighbour in an atlas.
    Bitmap Extruded() const;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

} // namespace qs
