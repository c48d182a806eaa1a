#pragma once

#include "engine/base/Math.h"
#include "engine/scene/World.h"

#include <unordered_map>

struct UBreakIterator;
struct hb_buffer_t;

namespace qs {

class Font;
class Typeface;

/// A text as a row of glyphs, measured in ems, with the places where a line may or must end.
struct ShapedText {
    enum class Kind { Ink, Space, NewLine };

    struct Glyph {
        Typeface* typeface = nullptr;
        unsigned index = 0;
        /// Of the first byte of the characters it shows. Glyphs that share one are never parted.
        std::size_t offset = 0;
        float advance = 0;
        Vec2 shift{0};
        Kind kind = Kind::Ink;
        bool mayStartLine = false;
    };

    std::vector<Glyph> glyphs;
    std::size_t byteCount = 0;
};

/// Turns texts into glyphs, and remembers the recent ones.
class Shaper : public Service {
public:
    Shaper();
    ~Shaper() override;

    void SetLanguage(const std::string& value) { language = value; }

    /// Good until the next call.
    const ShapedText& Shape(std::string_view text, const Font& font, bool bold);
    static std::u32string MissingGlyphs(std::string_view text, const Font& font);

    void ReleaseUnused() override { cache.clear(); }

private:
    struct Run {
        Typeface* typeface;
        std::size_t begin, end;
    };

    static std::vector<Run> RunsOf(const std::string& text, const Font& font);
    void ShapeRun(const std::string& text, const Run& run, const std::string& textLanguage, ShapedText& shaped);
    void MarkBreaks(const std::string& text, const std::string& textLanguage, ShapedText& shaped);

    std::string language = "en";
    std::unordered_map<std::string, ShapedText> cache;
    hb_buffer_t* buffer;
    std::unordered_map<std::string, UBreakIterator*> lineBreakers;
};

} // namespace qs
