/*
 * Draws a frame by walking the cameras in order, and for each the sorted renderers, whose batches
 * hand back triangles. These wait until the texture or target changes, a camera clears its
 * background or the atlas asks, and then go out as one draw call. A renderer that shows a render
 * texture can make `Fill` draw that texture's cameras in the middle of the outer camera, so
 * `targets` is a stack. Without a device the SDL calls are left out, but draw calls are still
 * counted.
 */
#include "engine/render/Painter.h"

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"

#include <SDL_render.h>

namespace qs {

Painter::Painter(SDL_Renderer* device) : device(device), atlas(device, [this] { Flush(); }) {}

int Painter::DrawFrame(const Texture* canvas)
{
    ++frame;
    drawCalls = 0;
    atlas.BeginFrame();
    std::erase_if(filledTextures, [](const auto& entry) { return entry.first.expired(); });
    cameras = Camera::All();
    SortRenderers();

    targets = {canvas};
    SetTarget(canvas);
    DrawCameras(nullptr, {0, 0, 0, 255});
    Flush();
    return drawCalls;
}

void Painter::SortRenderers()
{
    // The stored version is empty at first, so the first frame gathers the renderers; later ones
    // do so only when the hierarchy has changed.
    if (std::exchange(hierarchyVersion, SceneObject::HierarchyVersion()) != SceneObject::HierarchyVersion()) {
        renderers = FindAll<Renderer>();
    }
    sorted.clear();
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer || !renderer->IsEnabled()) continue;
        const float z = renderer->Object()->Position().z;
        // A NaN would give the sort an inconsistent order, so it counts as 0.
        sorted.push_back({renderer, renderer->SortingOrder(), std::isnan(z) ? 0 : z});
    }
    // Lower orders come first, then higher z: at equal order, z 5 is drawn before z 1 and lies
    // beneath it. Ties keep hierarchy order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Layered& a, const Layered& b) {
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    });
}

void Painter::DrawCameras(const RenderTexture* source, Pixel background)
{
    if (device) {
        SDL_SetRenderDrawColor(device, background.r, background.g, background.b, background.a);
        SDL_RenderClear(device);
    }
    for (const Ref<Camera>& camera : cameras) {
        if (camera->Target().get() == source) DrawCamera(*camera);
    }
}

void Painter::DrawCamera(const Camera& camera)
{
    Batch batch(*this, camera);
    // A camera sees the whole of its target, so an opaque background can be cleared to. A software renderer does that
    // far faster than it fills a quad of that size, which is as much as a backdrop costs it.
    if (const Color background = camera.Background(); ChannelByte(background.a) == 255) {
        // Triangles of earlier cameras may still be waiting; drawn after the clear, they would
        // show over this camera's background.
        Flush();
        if (device) {
            SDL_SetRenderDrawColor(device, ChannelByte(background.r), ChannelByte(background.g),
                                   ChannelByte(background.b), 255);
            SDL_RenderClear(device);
        }
    } else {
        batch.DrawQuad(nullptr, {}, camera.View(), Batch::wholePicture, background);
    }
    for (const Layered& layered : sorted) {
        Renderer& renderer = *layered.renderer;
        Guarded(&renderer, [&] {
            if (renderer.IsSeenBy(camera)) renderer.Draw(batch);
        });
    }
}

Patch Painter::Fill(const RenderTexture& source)
{
    Filled& filled = filledTextures[source.weak_from_this()];
    // Marked before filling: if the texture's own cameras show it, the nested call skips this
    // block and, finding it among `targets`, gives no patch instead of recursing forever. `filled`
    // stays valid while nested fills add entries, as a map does not move its elements.
    if (std::exchange(filled.frame, frame) != frame) {
        if (const Ref<RenderTexture::Feed> feed = source.GetFeed()) {
            FillFromFeed(*feed, filled);
        } else {
            FillFromCameras(source, filled);
        }
    }
    return {Contains(targets, filled.texture.get()) ? nullptr : filled.texture.get()};
}

void Painter::FillFromFeed(RenderTexture::Feed& feed, Filled& filled)
{
    if (!device) {
        // A texture object is enough for the triangles that use it to be counted.
        if (!filled.texture) filled.texture = std::make_unique<Texture>(nullptr, 1, 1);
        return;
    }
    const Bitmap* picture = feed.NewPicture();
    // With nothing new, the last picture, if there was one, stays in use.
    if (!picture) return;
    if (!filled.texture || filled.texture->Width() != picture->width || filled.texture->Height() != picture->height) {
        filled.texture = std::make_unique<Texture>(device, picture->width, picture->height);
    }
    filled.texture->Write(0, 0, *picture);
    filled.fed = true;
}

void Painter::FillFromCameras(const RenderTexture& source, Filled& filled)
{
    // A texture made for a feed is not a render target, so it is replaced when cameras take over.
    if (!filled.texture || std::exchange(filled.fed, false)) {
        filled.texture = std::make_unique<Texture>(device, source.Width(), source.Height(), Texture::Use::Target);
    }
    targets.push_back(filled.texture.get());
    SetTarget(targets.back());
    DrawCameras(&source, {});
    targets.pop_back();
    SetTarget(targets.back());
}

void Painter::SetTarget(const Texture* texture)
{
    // What is waiting belongs to the old target, so it has to go out before the switch.
    Flush();
    if (device) SDL_SetRenderTarget(device, texture ? texture->Handle() : nullptr);
}

void Painter::AddTriangles(const Texture& texture, std::span<const Point> points, std::span<const int> indices)
{
    if (pendingTexture != &texture) Flush();
    pendingTexture = &texture;
    // Indices count from the caller's own points: with 4 points waiting, 0, 1, 2 become 4, 5, 6.
    const int first = Count(pendingPoints);
    pendingPoints.insert(pendingPoints.end(), points.begin(), points.end());
    for (const int index : indices) pendingIndices.push_back(first + index);
}

void Painter::Flush()
{
    if (pendingIndices.empty()) return;
    ++drawCalls;
    if (device) {
        const Point& first = pendingPoints.front();
        SDL_RenderGeometryRaw(device, pendingTexture->Handle(), &first.position.x, sizeof(Point),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Point), &first.uv.x,
                              sizeof(Point), Count(pendingPoints), pendingIndices.data(), Count(pendingIndices),
                              sizeof(int));
    }
    pendingPoints.clear();
    pendingIndices.clear();
}

void Painter::Release()
{
    atlas.Release();
    // Keeps only the textures that the latest frame asked for.
    std::erase_if(filledTextures, [this](const auto& entry) { return entry.second.frame != frame; });
}

} // namespace qs
