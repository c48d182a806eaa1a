/*
 * Owns one SDL texture from construction to destruction. With a null device the handle stays null,
 * and `Write` and the destructor then do nothing.
 */
#include "engine/render/Texture.h"

#include "engine/render/Bitmap.h"

#include <SDL_render.h>
#include <fmt/format.h>

namespace qs {

Texture::Texture(SDL_Renderer* device, int width, int height, Use use) : width(width), height(height)
{
    if (!device) return;
    const int access = use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    handle = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!handle) throw std::runtime_error(fmt::format("no {}x{} texture: {}", width, height, SDL_GetError()));

    // For premultiplied pixels: source + destination * (1 - source alpha), in colour and alpha
    // alike. Half-transparent red (0.5, 0, 0, 0.5) over opaque white gives (1, 0.5, 0.5, 1).
    const SDL_BlendFactor rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    SDL_SetTextureBlendMode(handle, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, rest, SDL_BLENDOPERATION_ADD,
                                                               SDL_BLENDFACTOR_ONE, rest, SDL_BLENDOPERATION_ADD));
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
}

Texture::~Texture()
{
    if (handle) SDL_DestroyTexture(handle);
}

void Texture::Write(int x, int y, const Bitmap& bitmap)
{
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    if (handle) SDL_UpdateTexture(handle, &area, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
}

} // namespace qs
