/*
 * Draws a picture as a plain quad, in nine slices, in tiles or partly filled, and tells the layout
 * what size it would like. `Image::Draw` settles the rectangle, colour and highlight in a `Brush`,
 * then picks the one method of it that suits the type and fill settings. Those methods work in the
 * object's local space, with `rect.min` at the bottom left. Picture changes pass through
 * `FollowPicture`, which keeps the natural size and the layout up to date.
 */
#include "engine/ui/Image.h"

#include "engine/render/Batch.h"
#include "engine/scene/Schema.h"

namespace qs {

namespace {

const Registration<Image, Graphic> registration("Image");

/// The ways of laying one picture over one rectangle.
struct Brush {
    // The brush only borrows the batch and the transform, so it must not outlive the draw call
    // that makes it.
    Batch& batch;
    const Picture* picture;
    const Affine& toWorld;
    Rect rect;
    Color color;
    float highlight;

    void Quad(const Rect& part, const Rect& uv) const { batch.DrawQuad(picture, toWorld, part, uv, color, highlight); }

    void Sliced(float borderScale) const
    {
        if (!picture) return Quad(rect, Batch::wholePicture);
        const Picture::Border& border = picture->GetBorder();
        const Vec2 low(border.left, border.bottom), high(border.right, border.top);
        // A border that does not fit shrinks along both axes, so that round corners stay round.
        const Vec2 room = rect.Size() / glm::max(low + high, Vec2(0.001f));
        // Borders of 40 on both sides of a rectangle 60 wide leave a room of 0.75, so each shrinks
        // to 30 and they meet in the middle.
        const float scale = std::min({borderScale, room.x, room.y});

        const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
        // These cuts ignore the scale: the whole border of the picture is shown, however wide it
        // is on the rectangle.
        const Vec2 uvs[] = {Vec2(0), low / picture->Size(), 1.0f - high / picture->Size(), Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const Rect part{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
                // Missing borders, or borders that meet, leave parts without area.
                if (part.Width() <= 0 || part.Height() <= 0) continue;
                Quad(part, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
            }
        }
    }

    void Tiled(float tileScale) const
    {
        if (!picture) return Quad(rect, Batch::wholePicture);
        constexpr float maxTilesAcross = 128;
        // Tiles grow where needed so that about 128 at most fit along each axis, which bounds the
        // number of quads for a tiny picture on a large rectangle.
        const Vec2 tile = glm::max(picture->Size() * tileScale, rect.Size() / maxTilesAcross);
        const glm::ivec2 count = glm::ceil(rect.Size() / tile);
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                const Vec2 corner = rect.min + tile * Vec2(x, y);
                // The last tile in a row or column is cut, not squeezed: over a width of 250,
                // tiles of 100 make three, the third 50 wide and showing half the picture.
                const Vec2 size = glm::min(tile, rect.max - corner);
                Quad({corner, corner + size}, {Vec2(0), size / tile});
            }
        }
    }

    /// A bar keeps its border, and is cut where the fill ends.
    void Bar(int axis, bool fromEnd, float amount, float borderScale) const
    {
        Rect filled = rect;
        // A quarter fill from the end of 0 to 200 covers 150 to 200.
        if (fromEnd) filled.min[axis] = Lerp(rect.max[axis], rect.min[axis], amount);
        else filled.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);

        const Picture::Border border = picture ? picture->GetBorder() : Picture::Border{};
        // Without a border the picture can be cut through its texture coordinates, which needs no
        // clip.
        if (border.left + border.top + border.right + border.bottom == 0) {
            return Quad(filled, {(filled.min - rect.min) / rect.Size(), (filled.max - rect.min) / rect.Size()});
        }
        batch.PushClip(toWorld.Bounds(filled));
        // The slices are laid over the full rectangle; fitting them to the filled part would
        // shrink the border as the bar empties.
        Sliced(borderScale);
        batch.PopClip();
    }

    /// A sector around `hub`, a point of the unit square, with a vertex wherever its rim turns a corner.
    void Fan(Vec2 hub, float startDegrees, float sweepDegrees) const
    {
        // This is the distance from the hub to the farther side on each axis: 0.5 for a centred
        // hub, 1 for one in a corner.
        const Vec2 reach = glm::max(hub, 1.0f - hub);
        std::vector<Vertex> vertices{{rect.min + rect.Size() * hub, hub}};
        std::vector<int> indices;
        constexpr float cornerStep = 45;
        const float sweep = std::abs(sweepDegrees);
        // A sweep of 100 degrees gives rays at 0, 45, 90 and 100. Steps of 45 from a multiple of
        // 90 meet every corner of the rectangle, because the angles are measured in the unit
        // square before stretching.
        for (int step = 0; step <= static_cast<int>(std::ceil(sweep / cornerStep)); ++step) {
            const float turned = std::min(static_cast<float>(step) * cornerStep, sweep);
            const float angle = glm::radians(startDegrees + std::copysign(turned, sweepDegrees));
            const Vec2 ray(std::cos(angle), std::sin(angle));
            // Dividing by the larger component pushes the ray out to the square's edge: at 45
            // degrees from the centre it lands on (1, 1).
            const Vec2 uv = glm::clamp(hub + reach * ray / std::max(std::abs(ray.x), std::abs(ray.y)), 0.0f, 1.0f);
            vertices.push_back({rect.min + rect.Size() * uv, uv});
            // Vertex 0 is the hub and each step adds vertex `step + 1`, so a triangle joins the
            // hub to the last two rim points.
            if (step > 0) indices.insert(indices.end(), {0, step, step + 1});
        }
        batch.DrawTriangles(picture, toWorld, vertices, indices, color, highlight);
    }
};

/// A radial fill's span, and for each origin its hub and the angle at which a clockwise fill starts.
struct Dial {
    float span;
    std::array<Vec2, 4> hubs;
    std::array<float, 4> starts;
};

const Dial& DialOf(Image::FillMethod method)
{
    static const Dial quarter{90, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, {90, 0, 270, 180}};
    static const Dial half{180, {{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}}, {180, 90, 0, 270}};
    static const Dial whole{360, {Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f)}, {270, 0, 90, 180}};
    return method == Image::FillMethod::Radial90 ? quarter : method == Image::FillMethod::Radial180 ? half : whole;
}

Rect Fitted(Vec2 shape, const Rect& room, Vec2 pivot)
{
    // A 200 by 100 shape in a 100 by 100 room is scaled by 0.5 to 100 by 50, and the pivot shares
    // out the remaining 50.
    const Vec2 size = shape * std::min(room.Width() / shape.x, room.Height() / shape.y);
    const Vec2 corner = room.min + (room.Size() - size) * pivot;
    return {corner, corner + size};
}

} // namespace

void Image::Describe(Schema<Image>& schema)
{
    schema.Field("picture", &Image::picture)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("detailScale", &Image::detailScale)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::OnCreated() { FollowPicture(); }

void Image::SetPicture(Asset<Picture> value)
{
    // Setting the same picture again must not cost a new layout.
    if (picture == value) return;
    picture = std::move(value);
    FollowPicture();
}

void Image::FollowPicture()
{
    const Ref<RectTransform> rect = GetRect();
    if (picture) rect->SetNaturalSize(picture->Size());
    Layout::Invalidate(Object());
}

void Image::SetNativeSize()
{
    if (picture) GetRect()->SetSize(picture->Size());
}

SizeWish Image::Wish(int axis) const
{
    if (!picture) return {};
    // A background that can stretch leaves its size to the content.
    const Picture::Border& border = picture->GetBorder();
    const Vec2 rim(border.left + border.right, border.top + border.bottom);
    // A border on either axis makes a sliced picture stretch on both.
    const bool stretches = type == Type::Tiled || (type == Type::Sliced && rim != Vec2(0));
    return {.preferred = stretches ? 0 : picture->Size()[axis]};
}

void Image::Draw(Batch& batch, Color shown)
{
    // The override changes only what is drawn; the natural size and the layout wish still come
    // from `picture`.
    const Picture* drawn = overridePicture ? overridePicture.Get() : picture.Get();
    Rect rect = GetRect()->LocalRect();
    // The brush divides by the rectangle's size, so an empty one must not get that far.
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    if (preserveAspect && drawn) rect = Fitted(drawn->Size(), rect, GetRect()->Pivot());

    const Color tint = Tint();
    // The highlight is what all three tint channels have above 1: a tint of 1.5, 1.2 and 1.3 gives
    // 0.2, and one with any channel at or below 1 gives none.
    const Brush brush{batch, drawn, Object()->ToWorld(), rect, shown, Clamp01(std::min({tint.r, tint.g, tint.b}) - 1)};
    if (type == Type::Simple) return brush.Quad(rect, Batch::wholePicture);
    if (type == Type::Sliced) return brush.Sliced(detailScale);
    if (type == Type::Tiled) return brush.Tiled(detailScale);

    const float amount = Clamp01(fillAmount);
    if (amount == 0) return;
    if (fillMethod == FillMethod::Horizontal) return brush.Bar(horizontalAxis, fillOrigin != 0, amount, detailScale);
    if (fillMethod == FillMethod::Vertical) return brush.Bar(verticalAxis, fillOrigin != 0, amount, detailScale);
    const Dial& dial = DialOf(fillMethod);
    // The dials have four origins, so other values are held to that range, while a bar takes any
    // value but 0 as its far end.
    const int origin = std::clamp(fillOrigin, 0, 3);
    // A counterclockwise fill starts where the full clockwise one would end: for a quarter at
    // origin 0, the first runs from 0 up to 90 degrees and the second from 90 down to 0.
    if (fillClockwise) brush.Fan(dial.hubs[origin], dial.starts[origin], -dial.span * amount);
    else brush.Fan(dial.hubs[origin], dial.starts[origin] - dial.span, dial.span * amount);
}

} // namespace qs
