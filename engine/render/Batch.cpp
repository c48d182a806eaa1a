/*
 * Turns pictures, meshes, lines, render textures and text in world coordinates into triangles in
 * target pixels for the painter. What is invisible or outside the current clip is dropped early,
 * before the atlas is asked for a patch. For pictures and glyphs the size on the target is worked
 * out first, as the atlas picks a resolution by it. A patch holds only until the next request, so
 * it is used at once. The shapes end in `Add`, which tints, clips and submits them.
 */
#include "engine/render/Batch.h"

#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/text/TextLayout.h"

namespace qs {
namespace {

using Point = Painter::Point;

constexpr std::array quadIndices{0, 1, 2, 0, 2, 3};
constexpr float italicSlant = 0.2f;

bool IsVisible(Color color) { return ChannelByte(color.a) > 0; }

Pixel Premultiplied(Color c)
{
    // Clamping comes before the product, so that no colour exceeds alpha: red 1.5 at alpha 0.5
    // gives 0.5, not 0.75.
    const float alpha = Clamp01(c.a);
    return {ChannelByte(Clamp01(c.r) * alpha), ChannelByte(Clamp01(c.g) * alpha), ChannelByte(Clamp01(c.b) * alpha),
            ChannelByte(alpha)};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 TexelsOf(const Picture& picture) { return {picture.GetCell().width, picture.GetCell().height}; }

/// A convex polygon: a triangle, with room for the corners that clipping adds.
struct Polygon {
    // Each of the four cuts adds at most one corner to a convex shape, so a triangle ends with at
    // most 7.
    std::array<Point, 12> points;
    std::size_t count = 0;

    /// The part where `side * (position[axis] - limit)` is not negative.
    Polygon Cut(int axis, float limit, float side) const
    {
        Polygon kept;
        for (std::size_t i = 0; i < count && kept.count + 2 <= points.size(); ++i) {
            const Point &a = points[i], &b = points[(i + 1) % count];
            const float depthA = side * (a.position[axis] - limit), depthB = side * (b.position[axis] - limit);
            if (depthA >= 0) kept.points[kept.count++] = a;
            if ((depthA >= 0) == (depthB >= 0)) continue;
            // The signs differ here, so the divisor is not zero. Depths of 3 and -1 put the new
            // corner 0.75 of the way to `b`. The colour of `a` will do, as `Add` gives all points
            // the same one.
            const float t = depthA / (depthA - depthB);
            kept.points[kept.count++] = {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.color};
        }
        return kept;
    }
};

void AddClipped(Painter& painter, const Texture& texture, std::span<const Point> points, std::span<const int> indices,
                const Rect& clip)
{
    // Five triangles around the first corner, enough for 7 corners. A shape with 5 corners uses
    // the first 9 indices.
    static constexpr std::array fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Polygon triangle{{points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]}, 3};
        const Polygon inside =
            triangle.Cut(0, clip.min.x, 1).Cut(0, clip.max.x, -1).Cut(1, clip.min.y, 1).Cut(1, clip.max.y, -1);
        if (inside.count < 3) continue;
        painter.AddTriangles(texture, std::span(inside.points).first(inside.count),
                             std::span(fan).first(std::min(fan.size(), 3 * (inside.count - 2))));
    }
}

} // namespace

// The y axis is turned over: a screen height of 0 becomes the full pixel height of the target, so
// that y counts down from the top.
Batch::Batch(Painter& painter, const Camera& camera)
    : painter(painter), camera(camera),
      toTarget(Affine{{1, 0}, {0, -1}, {0, camera.PixelSize().y}} * camera.ToScreen()), clips{{Vec2(0),
                                                                                               camera.PixelSize()}}
{
}

bool Batch::Shows(const Rect& world) const { return clips.back().Overlaps(toTarget.Bounds(world)); }

void Batch::PushClip(const Rect& world)
{
    const Rect wanted = toTarget.Bounds(world), outer = clips.back();
    const Vec2 min = glm::max(wanted.min, outer.min);
    // Clips that do not meet give an empty rectangle, not a negative one: 150 to 200 within 0 to
    // 100 becomes 150 to 150.
    clips.push_back({min, glm::max(min, glm::min(wanted.max, outer.max))});
}

void Batch::PopClip()
{
    if (clips.size() > 1) clips.pop_back();
}

void Batch::DrawPicture(const Picture& picture, const Affine& toWorld, Color color, float highlight)
{
    DrawQuad(&picture, toWorld, picture.Bounds(), wholePicture, color, highlight);
}

void Batch::DrawQuad(const Picture* picture, const Affine& toWorld, const Rect& rect, const Rect& uv, Color color,
                     float highlight)
{
    const Affine localToTarget = toTarget * toWorld;
    const Vec2 pixels = glm::abs(rect.Size()) * Vec2(glm::length(localToTarget.x), glm::length(localToTarget.y));
    // Leaving at a size of zero also protects the division by `pixels` below.
    if (!IsVisible(color) || pixels.x * pixels.y == 0 || !clips.back().Overlaps(localToTarget.Bounds(rect))) return;

    Atlas& atlas = painter.GetAtlas();
    if (!picture) return AddQuad(atlas.White(), localToTarget, rect, uv, color, highlight);
    const Vec2 density = glm::abs(uv.Size()) * TexelsOf(*picture) / pixels;
    // The axis with fewer texels per pixel decides, so that it is not blurred: 400 by 400 texels
    // on 100 by 200 pixels give 4 and 2, and 2 is used.
    AddQuad(atlas.PatchOf(*picture, std::min(density.x, density.y)), localToTarget, rect, uv, color, highlight);
}

void Batch::DrawTriangles(const Picture* picture, const Affine& toWorld, std::span<const Vertex> vertices,
                          std::span<const int> indices, Color color, float highlight)
{
    if (!IsVisible(color) || indices.size() < 3) return;
    // The check comes before the trimming, so a bad index in an incomplete last triangle throws
    // too. Passing it also proves that `vertices[0]` exists.
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= Count(vertices); })) {
        throw Fault("a triangle names a vertex that does not exist");
    }
    indices = indices.first(indices.size() / 3 * 3);

    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    float area = 0, uvArea = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The cross product is twice the triangle's area. The factor is in both sums and cancels
        // in their ratio.
        area += std::abs(Cross(b.position - a.position, c.position - a.position));
        uvArea += std::abs(Cross(b.uv - a.uv, c.uv - a.uv));
    }
    const Affine localToTarget = toTarget * toWorld;
    const float pixelArea = area * std::abs(localToTarget.Determinant());
    if (pixelArea == 0 || !clips.back().Overlaps(localToTarget.Bounds(bounds))) return;

    Atlas& atlas = painter.GetAtlas();
    if (!picture) return Add(atlas.White(), localToTarget, vertices, indices, color, highlight);
    const float texelArea = uvArea * TexelsOf(*picture).x * TexelsOf(*picture).y;
    // The root turns a ratio of areas into one of lengths: 4 texels to the area of a pixel are 2
    // along each side.
    Add(atlas.PatchOf(*picture, std::sqrt(texelArea / pixelArea)), localToTarget, vertices, indices, color, highlight);
}

void Batch::DrawTexture(const RenderTexture& texture, const Affine& toWorld, const Rect& rect, Color color)
{
    if (!IsVisible(color) || !Shows(toWorld.Bounds(rect))) return;
    const Patch patch = painter.Fill(texture);
    if (patch.texture) AddQuad(patch, toTarget * toWorld, rect, wholePicture, color, 0);
}

void Batch::DrawLine(Vec2 from, Vec2 to, float widthInPixels, Color color)
{
    const Vec2 along = to - from;
    // The division turns pixels into world units: at 50 pixels per unit, a width of 2 pixels is
    // 0.04. The quad's x axis then runs along the line and its y axis across it, half to each
    // side.
    const Vec2 across = Normalized(Vec2(-along.y, along.x)) * widthInPixels / glm::length(toTarget.x);
    DrawQuad(nullptr, {along, across, from}, {{0, -0.5f}, {1, 0.5f}}, wholePicture, color);
}

void Batch::DrawText(const TextLayout& layout, const Affine& toWorld, Color color, const TextOutline& outline)
{
    const Vec2 reach(layout.FontSize() + outline.width);
    const Rect inked{layout.Bounds().min - reach, layout.Bounds().max + reach};
    if (layout.Glyphs().empty() || toWorld.Determinant() == 0 || !Shows(toWorld.Bounds(inked))) return;

    // All rims first, or each would cut into the letter before it.
    if (outline.width > 0) DrawGlyphs(layout, toTarget * toWorld, outline.color, outline.width / layout.FontSize());
    DrawGlyphs(layout, toTarget * toWorld, color, 0);
}

void Batch::DrawGlyphs(const TextLayout& layout, const Affine& localToTarget, Color color, float rim)
{
    if (!IsVisible(color)) return;
    const bool bold = IsBold(layout.Style());
    const float size = layout.FontSize();
    // Maps ems to target pixels. The slant moves a point one em up by 0.2 em sideways. The origin
    // is set for each glyph in the loop.
    Affine emToTarget = localToTarget * Affine{{size, 0}, {IsItalic(layout.Style()) ? size * italicSlant : 0, size}};
    const float pixelsPerEm = size * std::max(glm::length(localToTarget.x), glm::length(localToTarget.y));

    for (const TextLayout::Glyph& placed : layout.Glyphs()) {
        emToTarget.origin = localToTarget.Point(placed.position);
        // Tested before `GlyphOf`, so that hidden glyphs take no room in the atlas. The true
        // bounds are not known yet, and a wide square stands in for them.
        if (!clips.back().Overlaps(Rect::Around(emToTarget.origin, Vec2(4 * pixelsPerEm)))) continue;
        const Atlas::Glyph glyph = painter.GetAtlas().GlyphOf(*placed.typeface, placed.index, pixelsPerEm, bold, rim);
        if (glyph.patch.texture) AddQuad(glyph.patch, emToTarget, glyph.bounds, wholePicture, color, 0);
    }
}

void Batch::AddQuad(const Patch& patch, const Affine& localToTarget, const Rect& rect, const Rect& uv, Color color,
                    float highlight)
{
    const std::array<Vertex, 4> corners{{{rect.min, uv.min},
                                         {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                                         {rect.max, uv.max},
                                         {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
    Add(patch, localToTarget, corners, quadIndices, color, highlight);
}

void Batch::Add(const Patch& patch, const Affine& localToTarget, std::span<const Vertex> vertices,
                std::span<const int> indices, Color color, float highlight)
{
    // Kept between calls to save allocations and shared by all batches, so `Add` must not run on
    // two threads at once or within itself.
    static std::vector<Point> points;
    points.clear();
    const Pixel tint = Premultiplied(color);
    bool needsClipping = false;
    for (const Vertex& vertex : vertices) {
        // Coordinates outside the picture repeat its edge. Unclamped, they would reach into its
        // neighbours in the atlas.
        const Vec2 uv = glm::clamp(patch.origin + glm::clamp(vertex.uv, 0.0f, 1.0f) * patch.extent, 0.0f, 1.0f);
        points.push_back({localToTarget.Point(vertex.position), uv, tint});
        // The bottom clip is the whole target and is not cut against. When all corners lie inside
        // a rectangle, so do the triangles between them.
        needsClipping |= clips.size() > 1 && !clips.back().Contains(points.back().position);
    }
    const auto submit = [&] {
        if (needsClipping) return AddClipped(painter, *patch.texture, points, indices, clips.back());
        painter.AddTriangles(*patch.texture, points, indices);
    };
    submit();
    if (highlight <= 0) return;

    // With premultiplied colours, drawing at an alpha of 0 adds light: no other blend mode, so no other draw call.
    // The light takes the tint, or a white picture that is coloured by its tint would bleach.
    Pixel light = Premultiplied(color.WithAlpha(highlight * Clamp01(color.a)));
    // Red 1 at alpha 0.5 with a highlight of 0.4 adds 0.2 of red.
    light.a = 0;
    for (Point& point : points) point.color = light;
    // `submit` refers to `points` itself, so this repeats the same shape and clipping in the new
    // colour.
    submit();
}

} // namespace qs
