/*
 * Draws the stored shapes on each call, triangles before lines. Drawing leaves both lists as they
 * are, so the same shapes come again for the next camera or frame.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/render/Batch.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<ShapeRenderer, Renderer> registration("ShapeRenderer");

} // namespace

void ShapeRenderer::Describe(Schema<ShapeRenderer>& schema) { schema.Field("lineWidth", &ShapeRenderer::lineWidth); }

void ShapeRenderer::AddRect(const Rect& rect, Color color)
{
    const std::array<Vec2, 4> corners{{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}};
    // The modulo closes the outline: for i = 3 the line runs from corner 3 to corner (3 + 1) % 4 =
    // 0.
    for (std::size_t i = 0; i < corners.size(); ++i) AddLine(corners[i], corners[(i + 1) % corners.size()], color);
}

void ShapeRenderer::Clear()
{
    lines.clear();
    triangles.clear();
}

void ShapeRenderer::Draw(Batch& batch)
{
    for (const auto& [corners, color] : triangles) {
        const std::array<Vertex, 3> vertices{{{corners[0]}, {corners[1]}, {corners[2]}}};
        batch.DrawTriangles(nullptr, {}, vertices, std::array{0, 1, 2}, color);
    }
    for (const Line& line : lines) batch.DrawLine(line.from, line.to, lineWidth, line.color);
}

} // namespace qs
