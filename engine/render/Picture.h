#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace qs {

/// A named drawing from an art sheet (docs/formats/art.md). This is only its description: the pixels are read when
/// they are needed.
class Picture {
public:
    /// Sheet pixels to a world unit. A sheet pixel is also one unit of a canvas.
    static constexpr float pixelsPerUnit = 100;

    /// The part of a sliced image that does not stretch, in sheet pixels.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    /// Where its texels lie on a page, from the top left.
    struct Cell {
        int x = 0, y = 0, width = 0, height = 0;
    };

    static std::unique_ptr<Picture> Load(const std::string& name);
    /// The pictures of the sheet `folder`, and of all sheets in and below that folder.
    static std::vector<std::string> List(const std::string& folder);

    /// As it is loaded: "Items/Coffee".
    const std::string& Path() const { return path; }
    /// The last piece of the path: "Coffee".
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    /// In sheet pixels.
    Vec2 Size() const { return size; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const { return pivot; }
    const Border& GetBorder() const { return border; }
    /// Around the pivot, in world units.
    Rect Bounds() const { return {-pivot * size / pixelsPerUnit, (1.0f - pivot) * size / pixelsPerUnit}; }

    const Cell& GetCell() const { return cell; }
    /// Its number among the pictures of the current world.
    int Id() const { return id; }

private:
    friend class PictureStore;

    std::string path;
    Vec2 size{0}, pivot{0};
    Border border;
    Cell cell;
    int id = 0;
};

} // namespace qs
