#pragma once

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qs {

struct Bitmap;

/// Premultiplied, smoothly filtered pixels on the graphics device. Without a device it has only a size, which is
/// enough to count draw calls.
class Texture {
public:
    enum class Use { Pictures, Target };

    /// Throws `std::runtime_error` when the device refuses it.
    Texture(SDL_Renderer* device, int width, int height, Use use = Use::Pictures);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    SDL_Texture* Handle() const { return handle; }

    void Write(int x, int y, const Bitmap& bitmap);

private:
    int width, height;
    SDL_Texture* handle = nullptr;
};

/// The part of a texture that holds one picture or glyph.
struct Patch {
    const Texture* texture = nullptr;
    /// The texture coordinates of its bottom left, and from there to its top right.
    Vec2 origin{0, 1}, extent{1, -1};
};

} // namespace qs
