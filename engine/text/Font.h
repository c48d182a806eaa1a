#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// A list of typefaces, `content/Fonts/<folder>/<name>.yaml` (docs/formats/fonts.md). Each character is set in the
/// first of them that has it.
class Font {
public:
    static std::unique_ptr<Font> Load(const std::string& name);
    static std::vector<std::string> List(const std::string& folder);
    /// The font of a text that names none.
    static Asset<Font> Default();

    /// The language that texts laid out from now on are in, such as "ja" or "zh-Hant", unless their font names its
    /// own. It picks the regional forms of Chinese characters and the rules for breaking lines.
    static void SetCurrentLanguage(const std::string& language);

    /// As it is loaded: "Fonts/Comfortaa/Comfortaa".
    const std::string& Path() const { return path; }
    /// The last piece of the path: "Comfortaa".
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    const std::vector<std::string>& Typefaces() const { return typefaces; }
    const std::string& Language() const { return language; }

    /// The characters of a UTF-8 text that none of its typefaces has.
    std::u32string MissingGlyphs(std::string_view text) const;

private:
    std::string path, language;
    std::vector<std::string> typefaces;
};

} // namespace qs
