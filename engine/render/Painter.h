#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"

#include <map>
#include <span>

namespace qs {

class Renderer;

/// Draws frames on one graphics device, or on none to count their draw calls. It walks the cameras and gathers the
/// triangles of their batches into one draw call for as long as the texture stays the same.
class Painter {
public:
    /// In pixels of the target and coordinates of the texture.
    struct Point {
        Vec2 position, uv;
        Pixel color;
    };

    explicit Painter(SDL_Renderer* device);

    /// Into `canvas`, or the window when that is null. Gives the number of draw calls.
    int DrawFrame(const Texture* canvas);
    void Release();

    // For batches.
    Atlas& GetAtlas() { return atlas; }
    /// Brings the texture up to date, once a frame. It has no patch while it is empty or being drawn into.
    Patch Fill(const RenderTexture& source);
    void AddTriangles(const Texture& texture, std::span<const Point> points, std::span<const int> indices);

private:
    struct Filled {
        std::unique_ptr<Texture> texture;
        int frame = 0;
        /// By a feed, rather than by cameras.
        bool fed = false;
    };
    struct Layered {
        Ref<Renderer> renderer;
        int order;
        float z;
    };

    void SortRenderers();
    void DrawCameras(const RenderTexture* source, Pixel background);
    void DrawCamera(const Camera& camera);
    void FillFromFeed(RenderTexture::Feed& feed, Filled& filled);
    void FillFromCameras(const RenderTexture& source, Filled& filled);
    void SetTarget(const Texture* texture);
    void Flush();

    SDL_Renderer* device;
    Atlas atlas;
    std::map<std::weak_ptr<const RenderTexture>, Filled, std::owner_less<>> filledTextures;

    std::optional<std::uint64_t> hierarchyVersion;
    std::vector<Ref<Camera>> cameras;
    /// In hierarchy order, and as they are drawn.
    std::vector<Ref<Renderer>> renderers;
    std::vector<Layered> sorted;

    int frame = 0, drawCalls = 0;
    /// The innermost is last; null is the window.
    std::vector<const Texture*> targets;
    const Texture* pendingTexture = nullptr;
    std::vector<Point> pendingPoints;
    std::vector<int> pendingIndices;
};

} // namespace qs
