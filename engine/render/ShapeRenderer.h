#pragma once

#include "engine/render/Renderer.h"

#include <array>

namespace qs {

/// Flat lines and triangles for debugging views. They are given in world coordinates and stay until `Clear`.
class ShapeRenderer : public Renderer {
public:
    static void Describe(Schema<ShapeRenderer>& schema);

    void AddLine(Vec2 from, Vec2 to, Color color) { lines.push_back({from, to, color}); }
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) { triangles.push_back({{a, b, c}, color}); }
    /// Only the outline.
    void AddRect(const Rect& rect, Color color);
    void Clear();

    void Draw(Batch& batch) override;

private:
    struct Line {
        Vec2 from, to;
        Color color;
    };
    struct Triangle {
        std::array<Vec2, 3> corners;
        Color color;
    };

    /// In pixels of the screen.
    float lineWidth = 2;
    std::vector<Line> lines;
    std::vector<Triangle> triangles;
};

} // namespace qs
