#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace qs {

class Camera;
class Painter;
class Picture;
class RenderTexture;
class TextLayout;
struct Patch;

/// `uv` runs over the picture from (0, 0) at its bottom left to (1, 1).
struct Vertex {
    Vec2 position{0}, uv{0};
};

/// A rim around every glyph of a text, `width` units of the text wide.
struct TextOutline {
    float width = 0;
    Color color{0, 0, 0, 1};
};

/// What a renderer draws through. Things appear in the order they are given. Pictures, flat colours and text share an
/// atlas and clipping is done on the geometry, so only a backdrop-sized picture or a render texture costs a draw call.
/// Whatever is out of view or fully transparent is skipped.
///
/// Geometry is local, with `toWorld` placing it; a null picture is plain white; `highlight` lights it up, from 0 to 1.
class Batch {
public:
    static constexpr Rect wholePicture{Vec2(0), Vec2(1)};

    Batch(Painter& painter, const Camera& camera);

    const Camera& GetCamera() const { return camera; }
    /// Whether any of this part of the world is within the view and the clip.
    bool Shows(const Rect& world) const;

    /// At its natural size, `Picture::Bounds`.
    void DrawPicture(const Picture& picture, const Affine& toWorld, Color color = {}, float highlight = 0);
    /// Stretches the part `uv` of the picture over `rect`.
    void DrawQuad(const Picture* picture, const Affine& toWorld, const Rect& rect, const Rect& uv = wholePicture,
                  Color color = {}, float highlight = 0);
    /// Three indices to a triangle, in either winding.
    void DrawTriangles(const Picture* picture, const Affine& toWorld, std::span<const Vertex> vertices,
                       std::span<const int> indices, Color color = {}, float highlight = 0);
    void DrawTexture(const RenderTexture& texture, const Affine& toWorld, const Rect& rect, Color color = {});
    /// `toWorld` places the layout's box, whose bottom left is (0, 0).
    void DrawText(const TextLayout& layout, const Affine& toWorld, Color color, const TextOutline& outline = {});
    /// Between two points of the world.
    void DrawLine(Vec2 from, Vec2 to, float widthInPixels, Color color);

    /// Until the matching `PopClip`, only what is within this part of the world, and within earlier clips, appears.
    void PushClip(const Rect& world);
    void PopClip();

private:
    void DrawGlyphs(const TextLayout& layout, const Affine& localToTarget, Color color, float rim);
    void AddQuad(const Patch& patch, const Affine& localToTarget, const Rect& rect, const Rect& uv, Color color,
                 float highlight);
    void Add(const Patch& patch, const Affine& localToTarget, std::span<const Vertex> vertices,
             std::span<const int> indices, Color color, float highlight);

    Painter& painter;
    const Camera& camera;
    /// From the world to the target's pixels, counted from the top left.
    Affine toTarget;
    /// In the target's pixels. The first is the whole target.
    std::vector<Rect> clips;
};

} // namespace qs
