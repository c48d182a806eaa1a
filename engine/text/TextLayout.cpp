#include "engine/text/TextLayout.h"

#include "engine/text/Shaper.h"

#include <limits>

namespace qs {
namespace {

using Kind = ShapedText::Kind;

// In ems, and the same for every typeface, so that a label stays where it is when its language changes.
constexpr float lineHeight = 1.2f, ascent = 0.96f;
/// Lets a text fit a box of exactly its preferred size, whatever the rounding.
constexpr float slack = 0.01f;
constexpr float unlimited = std::numeric_limits<float>::infinity();
/// A paragraph's last line that is shorter than this share of the line above it looks cut off.
constexpr float orphanShare = 1.0f / 3;

/// The lines of a text, each a range of its glyphs. Widths are in ems.
struct Wrapping {
    struct Line {
        std::size_t begin, end;
        float width;
    };

    Wrapping(const ShapedText& shaped, float limit)
    {
        for (std::size_t next = 0; next <= shaped.glyphs.size();) next = AddLine(shaped.glyphs, next, limit);
    }

    /// Takes as much as fits, and gives the glyph that starts the next line. Blanks may hang over the limit.
    std::size_t AddLine(const std::vector<ShapedText::Glyph>& glyphs, std::size_t begin, float limit)
    {
        std::optional<Line> atBreak, atCharacter;
        float pen = 0, inked = 0;
        std::size_t i = begin;
        for (; i < glyphs.size() && glyphs[i].kind != Kind::NewLine; ++i) {
            if (i > begin && glyphs[i].mayStartLine) atBreak = {begin, i, inked};
            if (i > begin && glyphs[i].offset != glyphs[i - 1].offset) atCharacter = {begin, i, inked};
            pen += glyphs[i].advance;
            if (glyphs[i].kind == Kind::Space) continue;
            inked = pen;
            if (pen <= limit || !atCharacter) continue;
            splitsWord |= !atBreak;
            Add(atBreak ? *atBreak : *atCharacter);
            return lines.back().end;
        }
        Add({begin, i, std::max(inked, std::min(pen, limit))});
        return i + 1;
    }

    void Add(const Line& line)
    {
        lines.push_back(line);
        width = std::max(width, line.width);
    }

    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;
};

float HeightOf(std::size_t lineCount, const TextStyle& style)
{
    return lineHeight * (1 + static_cast<float>(lineCount - 1) * style.lineSpacing);
}

const ShapedText& Shape(std::string_view text, const TextStyle& style)
{
    // Without a readable font, which has been reported, a text shows nothing rather than stopping whoever sets it.
    static const ShapedText nothing;
    const Font* font = style.font ? style.font.Get() : Font::Default().Get();
    return font ? World::Get<Shaper>().Shape(text, *font, IsBold(style.style)) : nothing;
}

/// Whether a paragraph ends in a word or two under a long line, as greedy filling leaves many a text: in a script
/// without spaces, that can be one character.
bool EndsInAnOrphan(const Wrapping& wrapping)
{
    const std::vector<Wrapping::Line>& lines = wrapping.lines;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const bool continues = lines[k - 1].end == lines[k].begin;
        const bool endsParagraph = k + 1 == lines.size() || lines[k].end != lines[k + 1].begin;
        if (continues && endsParagraph && lines[k].width < orphanShare * lines[k - 1].width) return true;
    }
    return false;
}

/// Filled greedily; but where that leaves an orphan, the lines are evened out to the narrowest width that takes
/// no more of them.
Wrapping Wrap(const ShapedText& shaped, float limit)
{
    Wrapping greedy(shaped, limit);
    if (limit == unlimited || greedy.splitsWord || !EndsInAnOrphan(greedy)) return greedy;
    Wrapping best = greedy;
    float narrow = greedy.width / 2, wide = greedy.width;
    for (int step = 0; step < 12; ++step) {
        const float middle = (narrow + wide) / 2;
        Wrapping trial(shaped, middle);
        if (trial.lines.size() == greedy.lines.size() && !trial.splitsWord) {
            best = std::move(trial);
            wide = middle;
        } else {
            narrow = middle;
        }
    }
    return best;
}

Wrapping Wrap(const ShapedText& shaped, const TextBox& box, float size)
{
    return Wrap(shaped, box.wrap && box.size.x > 0 ? (box.size.x + slack / 2) / size : unlimited);
}

bool Fits(const Wrapping& wrapping, const TextStyle& style, const TextBox& box, float size)
{
    return wrapping.width * size <= box.size.x + slack &&
           HeightOf(wrapping.lines.size(), style) * size <= box.size.y + slack;
}

float FittingSize(const ShapedText& shaped, const TextStyle& style, const TextBox& box)
{
    if (box.minFontSize <= 0) return style.size;
    for (float size = style.size; size > box.minFontSize; size -= std::max(1.0f, std::floor(size / 32))) {
        const Wrapping wrapping = Wrap(shaped, box, size);
        if (!wrapping.splitsWord && Fits(wrapping, style, box, size)) return size;
    }
    return std::min(style.size, box.minFontSize);
}

/// The share of the spare room that goes to the left of the text, and above it.
Vec2 SharesOf(TextAlignment alignment)
{
    const int place = static_cast<int>(alignment);
    return Vec2(place % 3, place / 3) / 2.0f;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const TextBox& box) : fontStyle(style.style)
{
    if (!(style.size > 0)) return;
    const ShapedText& shaped = Shape(text, style);
    fontSize = FittingSize(shaped, style, box);
    Wrapping wrapping = Wrap(shaped, box, fontSize);
    overflows = !Fits(wrapping, style, box, fontSize);

    const auto height = [&] { return HeightOf(wrapping.lines.size(), style) * fontSize; };
    while (box.truncate && wrapping.lines.size() > 1 && height() > box.size.y + slack) wrapping.lines.pop_back();

    const Vec2 shares = SharesOf(box.alignment);
    float top = box.size.y - (box.size.y - height()) * shares.y;
    bounds = Rect::Around({box.size.x * shares.x, top}, Vec2(0));
    for (const Wrapping::Line& line : wrapping.lines) {
        const float width = line.width * fontSize, left = (box.size.x - width) * shares.x;
        AddLine(shaped, line.begin, line.end, {left, top});
        bounds = bounds.Including({left, top}).Including({left + width, lines.back().bottom});
        top -= lineHeight * style.lineSpacing * fontSize;
    }
}

void TextLayout::AddLine(const ShapedText& shaped, std::size_t begin, std::size_t end, Vec2 topLeft)
{
    Line& line = lines.emplace_back(Line{topLeft.y - lineHeight * fontSize, topLeft.y, {}});
    Vec2 pen(topLeft.x, topLeft.y - ascent * fontSize);
    for (std::size_t i = begin; i < end; ++i) {
        const ShapedText::Glyph& glyph = shaped.glyphs[i];
        if (line.stops.empty() || line.stops.back().offset != glyph.offset) line.stops.push_back({glyph.offset, pen.x});
        if (glyph.kind == Kind::Ink) glyphs.push_back({glyph.typeface, glyph.index, pen + glyph.shift * fontSize});
        pen.x += glyph.advance * fontSize;
    }
    line.stops.push_back({end < shaped.glyphs.size() ? shaped.glyphs[end].offset : shaped.byteCount, pen.x});
}

Vec2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style, float wrapWidth)
{
    if (!(style.size > 0)) return Vec2(0);
    const Wrapping wrapping = Wrap(Shape(text, style), {.size = {wrapWidth, 0}}, style.size);
    return Vec2(wrapping.width, HeightOf(wrapping.lines.size(), style)) * style.size;
}

Rect TextLayout::CaretAt(std::size_t offset) const
{
    Rect caret;
    for (const Line& line : lines) {
        for (const Stop& stop : line.stops) {
            if (stop.offset > offset) return caret;
            caret = {{stop.x, line.bottom}, {stop.x, line.top}};
        }
    }
    return caret;
}

std::size_t TextLayout::OffsetAt(Vec2 point) const
{
    if (lines.empty()) return 0;
    const Line& line =
        *std::ranges::min_element(lines, {}, [&](const Line& l) { return std::abs((l.bottom + l.top) / 2 - point.y); });
    return std::ranges::min_element(line.stops, {}, [&](const Stop& s) { return std::abs(s.x - point.x); })->offset;
}

} // namespace qs
