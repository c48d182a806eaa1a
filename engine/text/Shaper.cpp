/*
 * Turns a text into glyphs measured in ems and marks where lines may start. When the cache has no
 * answer, Shape blanks control characters, RunsOf splits the text by typeface, ShapeRun appends
 * each run's glyphs from HarfBuzz, and MarkBreaks compares them with ICU's line breaks. Glyph
 * offsets are bytes of the whole text and must ascend, since MarkBreaks goes through them only
 * once. The HarfBuzz buffer and the line breakers are reused between calls.
 */
#include "engine/text/Shaper.h"

#include "engine/text/Font.h"
#include "engine/text/Typeface.h"

#include <fmt/format.h>
#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace qs {
namespace {

constexpr std::size_t mostCachedTexts = 2048;

/// Reads the character at `offset` and steps over it. Bad UTF-8 gives the replacement character.
UChar32 NextCharacter(std::string_view text, std::size_t& offset)
{
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return character;
}

bool IsInvisible(UChar32 character)
{
    return character < ' ' || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsMark(UChar32 character) { return U_GET_GC_MASK(character) & U_GC_M_MASK; }

bool IsHangul(UChar32 character) { return character >= 0xac00 && character <= 0xd7a3; }

Typeface* TypefaceFor(UChar32 character, const Font& font)
{
    for (const std::string& file : font.Typefaces()) {
        if (Typeface& typeface = Typeface::Open(file); typeface.Has(character)) return &typeface;
    }
    return nullptr;
}

/// Korean has blanks between its words and reads best broken only there, though the general rules allow any syllable.
bool IsWithinKoreanWord(std::string_view text, std::size_t offset)
{
    constexpr std::size_t syllableBytes = 3;
    if (offset < syllableBytes) return false;
    // A syllable takes three bytes in UTF-8, so one that starts here ends right at the break, and
    // the second call below reads the character after it. The left side of && runs first and moves
    // the offset.
    offset -= syllableBytes;
    return IsHangul(NextCharacter(text, offset)) && IsHangul(NextCharacter(text, offset));
}

} // namespace

Shaper::Shaper() : buffer(hb_buffer_create()) {}

Shaper::~Shaper()
{
    hb_buffer_destroy(buffer);
    for (const auto& [name, breaker] : lineBreakers) ubrk_close(breaker);
}

const ShapedText& Shaper::Shape(std::string_view text, const Font& font, bool bold)
{
    const std::string& textLanguage = font.Language().empty() ? language : font.Language();
    // Language affects glyph forms and breaks, and bold widens the advances, so each combination
    // needs a result of its own.
    std::string key = fmt::format("{}|{}|{}|{}", font.Path(), textLanguage, bold, text);
    if (const auto known = cache.find(key); known != cache.end()) return known->second;
    if (cache.size() >= mostCachedTexts) cache.clear();

    std::string plain(text);
    // One byte for one byte keeps the offsets those of the caller's text: with a tab between a and
    // b, the b stays at 2. Taken as unsigned, the bytes of longer characters are at least 128 and
    // are left alone.
    std::ranges::replace_if(
        plain, [](unsigned char c) { return c < ' ' && c != '\n'; }, ' ');
    ShapedText shaped;
    shaped.byteCount = plain.size();
    for (const Run& run : RunsOf(plain, font)) ShapeRun(plain, run, textLanguage, shaped);
    MarkBreaks(plain, textLanguage, shaped);
    for (ShapedText::Glyph& glyph : shaped.glyphs) {
        // Accents without an advance get none here, so they stay over their letters.
        // Typeface::Draw thickens outlines by the same share of an em.
        if (bold && glyph.advance > 0) glyph.advance += Typeface::boldness;
    }
    return cache[std::move(key)] = std::move(shaped);
}

std::vector<Shaper::Run> Shaper::RunsOf(const std::string& text, const Font& font)
{
    std::vector<Run> runs;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t begin = offset;
        const UChar32 character = NextCharacter(text, offset);
        // An accent stays in the typeface of its letter, and a character that none has shows as the first one's box.
        const bool follows = !runs.empty() && (IsMark(character) || IsInvisible(character));
        Typeface* typeface = follows ? runs.back().typeface : TypefaceFor(character, font);
        if (!typeface) typeface = &Typeface::Open(font.Typefaces().front());

        if (runs.empty() || runs.back().typeface != typeface) runs.push_back({typeface, begin, begin});
        runs.back().end = offset;
    }
    return runs;
}

void Shaper::ShapeRun(const std::string& text, const Run& run, const std::string& textLanguage, ShapedText& shaped)
{
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text along with the run's range, so it sees the neighbours, and its
    // clusters count from the start of the text, not of the run.
    hb_buffer_add_utf8(buffer, text.data(), Count(text), run.begin, static_cast<int>(run.end - run.begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(textLanguage.c_str(), -1));
    // Fills in only what is still unset, here the script; the direction set above keeps the glyphs
    // in the order of the text.
    hb_buffer_guess_segment_properties(buffer);
    // Without optional ligatures, so that a caret can stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(run.typeface->Shaper(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = run.typeface->UnitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
        ShapedText::Glyph glyph{run.typeface, infos[i].codepoint, infos[i].cluster};
        if (text[glyph.offset] == '\n') {
            glyph.kind = ShapedText::Kind::NewLine;
        } else {
            if (text[glyph.offset] == ' ') glyph.kind = ShapedText::Kind::Space;
            glyph.advance = static_cast<float>(positions[i].x_advance) / em;
            glyph.shift = Vec2(positions[i].x_offset, positions[i].y_offset) / em;
        }
        shaped.glyphs.push_back(glyph);
    }
}

void Shaper::MarkBreaks(const std::string& text, const std::string& textLanguage, ShapedText& shaped)
{
    UErrorCode status = U_ZERO_ERROR;
    // A reference to the map's slot, so that a breaker opened here is kept for its language until
    // the destructor closes it.
    UBreakIterator*& breaker = lineBreakers[textLanguage];
    if (!breaker) breaker = ubrk_open(UBRK_LINE, (textLanguage + "@lb=strict").c_str(), nullptr, 0, &status);
    UText source = UTEXT_INITIALIZER;
    utext_openUTF8(&source, text.data(), Count(text), &status);
    // No glyph is marked then, and TextLayout can wrap only between characters.
    if (U_FAILURE(status)) return;

    ubrk_setUText(breaker, &source, &status);
    auto glyph = shaped.glyphs.begin();
    for (int next = ubrk_next(breaker); next != UBRK_DONE; next = ubrk_next(breaker)) {
        const auto offset = static_cast<std::size_t>(next);
        while (glyph != shaped.glyphs.end() && glyph->offset < offset) ++glyph;
        if (glyph == shaped.glyphs.end()) break;
        // In "ab cd" the break at 3 marks the c. A break inside a cluster finds no glyph with its
        // offset and marks none.
        glyph->mayStartLine = glyph->offset == offset && !IsWithinKoreanWord(text, offset);
    }
    utext_close(&source);
}

std::u32string Shaper::MissingGlyphs(std::string_view text, const Font& font)
{
    std::u32string missing;
    for (std::size_t offset = 0; offset < text.size();) {
        const UChar32 character = NextCharacter(text, offset);
        if (!IsInvisible(character) && !TypefaceFor(character, font)) missing += static_cast<char32_t>(character);
    }
    return missing;
}

} // namespace qs
