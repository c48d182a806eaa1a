#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

struct hb_font_t;
struct FT_FaceRec_;

namespace qs {

/// One font file. It is mapped into memory when a text first needs it, so only the pages in use are ever read, and it
/// stays for the rest of the program. One that cannot be read is reported and has no characters.
class Typeface {
public:
    /// White, with the coverage as alpha. `bounds` are in pixels around the glyph's origin.
    struct Image {
        Bitmap bitmap;
        Rect bounds;
    };

    /// How much wider the bold style makes a glyph, in ems.
    static constexpr float boldness = 0.03f;

    /// The file of that name in the content's folder of typefaces.
    static Typeface& Open(const std::string& fileName);

    Typeface(const std::filesystem::path& file, int id);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    int Id() const { return id; }
    bool Has(char32_t character) const;
    hb_font_t* Shaper() const { return shaper; }
    float UnitsPerEm() const;

    /// Unhinted, and grown by `rim` pixels all round. Empty for a blank glyph.
    Image Draw(unsigned glyph, float pixelsPerEm, bool bold, float rim);

private:
    int id;
    hb_font_t* shaper = nullptr;
    FT_FaceRec_* face = nullptr;
};

} // namespace qs
