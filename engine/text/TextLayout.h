#pragma once

#include "engine/base/Math.h"
#include "engine/text/Font.h"

namespace qs {

class Typeface;
struct ShapedText;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }
inline bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    /// None stands for `Font::Default`.
    Asset<Font> font;
    /// The height of an em, in the units of the box.
    float size = 32;
    FontStyle style = FontStyle::Normal;
    /// A factor on the distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

struct TextBox {
    Vec2 size{0};
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    /// Leaves out the lines, but for the first, that do not fit the height.
    bool truncate = false;
    /// Above 0, the text shrinks as far as this size to fit the box without splitting a word.
    float minFontSize = 0;

    bool operator==(const TextBox&) const = default;
};

/// A UTF-8 text set in a box that reaches from (0, 0) at its bottom left to `TextBox::size`, ready for
/// `Batch::DrawText`. It does not depend on the scale it is drawn at. Keep it until text, style or box change; the
/// costly part, shaping, is cached across layouts of the same text.
class TextLayout {
public:
    struct Glyph {
        Typeface* typeface;
        unsigned index;
        /// Of its origin on the baseline.
        Vec2 position;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const TextBox& box);

    /// The room the text needs, wrapped at `wrapWidth` when that is above 0. An empty text is one line high.
    static Vec2 PreferredSize(std::string_view text, const TextStyle& style, float wrapWidth = 0);

    /// The rectangle around its lines.
    const Rect& Bounds() const { return bounds; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    FontStyle Style() const { return fontStyle; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// Whether the text reaches out of the box, or would have without `truncate`.
    bool Overflows() const { return overflows; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }

    /// The caret before the byte at `offset`: no width, one line high.
    Rect CaretAt(std::size_t offset) const;
    /// The byte offset of the caret position nearest to a point.
    std::size_t OffsetAt(Vec2 point) const;

private:
    struct Stop {
        std::size_t offset;
        float x;
    };
    struct Line {
        float bottom, top;
        /// Where the caret can stand, from the line's start to its end.
        std::vector<Stop> stops;
    };

    void AddLine(const ShapedText& shaped, std::size_t begin, std::size_t end, Vec2 topLeft);

    float fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    bool overflows = false;
    Rect bounds;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
};

} // namespace qs
