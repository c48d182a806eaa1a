/*
 * Opens each typeface file once and draws its glyphs. One mapping of the file serves both
 * HarfBuzz, for shaping and character lookup, and FreeType, for drawing. Library owns the
 * typefaces for the whole process, so references from Open stay good until it is destroyed at
 * exit.
 */
#include "engine/text/Typeface.h"

#include "engine/assets/Content.h"
#include "engine/base/Console.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <map>

namespace qs {
namespace {

class Library {
public:
    Library()
    {
        FT_Init_FreeType(&handle);
        FT_Stroker_New(handle, &stroker);
    }
    ~Library()
    {
        // Typeface's destructor gives its face back to FreeType, so this must come before the
        // library is closed; left to the member's own destruction, it would come after.
        typefaces.clear();
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }

    static Library& Shared()
    {
        static Library library;
        return library;
    }

    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<std::string, Typeface> typefaces;
};

FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

/// With a clear pixel all round, for filtering to fade into.
Typeface::Image ImageOf(const FT_BitmapGlyphRec& glyph)
{
    const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};
    Bitmap bitmap(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            bitmap.At(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    // `left` and `top` place the bitmap from the glyph's origin, with y upwards. A 10 by 12 glyph
    // at left 1, top 9 covers (0, -4) to (12, 10), the same 12 by 14 as the padded bitmap.
    return {std::move(bitmap), {{glyph.left - 1, glyph.top - height - 1}, {glyph.left + width + 1, glyph.top + 1}}};
}

} // namespace

Typeface& Typeface::Open(const std::string& fileName)
{
    auto& typefaces = Library::Shared().typefaces;
    if (const auto known = typefaces.find(fileName); known != typefaces.end()) return known->second;
    const std::string path = "typefaces/" + fileName;
    // Typefaces are not removed one by one, so the count gives 0, 1, 2 and no id twice.
    const int id = static_cast<int>(typefaces.size());
    return typefaces.try_emplace(fileName, Content::Locate(path).value_or(path), id).first->second;
}

Typeface::Typeface(const std::filesystem::path& file, int id) : id(id)
{
    hb_blob_t* mapped = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(mapped, 0);
    shaper = hb_font_create(tables);

    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(mapped, &length));
    if (hb_face_get_glyph_count(tables) == 0 || FT_New_Memory_Face(Library::Shared().handle, bytes, length, 0, &face)) {
        Console::Error("{}: missing, or not a font", file.string());
    }
    // The shaper keeps both alive.
    hb_face_destroy(tables);
    hb_blob_destroy(mapped);
}

Typeface::~Typeface()
{
    // FreeType reads the mapped bytes without copying them, and the shaper keeps those alive, so
    // the face goes first.
    FT_Done_Face(face);
    hb_font_destroy(shaper);
}

bool Typeface::Has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, character, &glyph);
}

float Typeface::UnitsPerEm() const { return static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper))); }

Typeface::Image Typeface::Draw(unsigned glyph, float pixelsPerEm, bool bold, float rim)
{
    if (!face || FT_Set_Char_Size(face, 0, Fixed(pixelsPerEm), 72, 72)) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    if (bold) FT_Outline_Embolden(&face->glyph->outline, Fixed(pixelsPerEm * boldness));

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return {};
    if (rim > 0) {
        const FT_Stroker stroker = Library::Shared().stroker;
        FT_Stroker_Set(stroker, Fixed(rim), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border replaces the shape: filled, it is the letter grown by `rim` all round.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    }
    Image image;
    // On success this frees the outline and puts a bitmap in `shape`; on failure the outline
    // stays. Either way one glyph is left for FT_Done_Glyph.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        image = ImageOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return image;
}

} // namespace qs
