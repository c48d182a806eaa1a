/*
 * Loads a font's description and checks it at once, so that the text code can count on at least
 * one typeface, whose file was there at loading. Questions of language and missing glyphs are
 * passed on to Shaper.
 */
#include "engine/text/Font.h"

#include "engine/assets/Content.h"
#include "engine/text/Shaper.h"

namespace qs {
namespace {

const std::string extension = ".yaml";

} // namespace

std::unique_ptr<Font> Font::Load(const std::string& name)
{
    const std::optional<Data> data = Content::ReadData(name + extension);
    if (!data) return nullptr;
    data->AllowOnly({"typefaces", "language"});

    auto font = std::make_unique<Font>();
    font->path = name;
    // Left empty, it makes Shaper use its current language instead.
    font->language = (*data)["language"].TextOr("");
    for (const Data& file : data->Required("typefaces").Items()) {
        if (!Content::Exists("typefaces/" + file.AsText())) file.Fail("there is no typeface \"" + file.AsText() + "\"");
        font->typefaces.push_back(file.AsText());
    }
    // Shaper::RunsOf takes the first typeface for characters that none has, so the list must not
    // be empty.
    if (font->typefaces.empty()) data->Fail("a font needs a typeface");
    return font;
}

std::vector<std::string> Font::List(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& file : Content::List(folder)) {
        // "Comfortaa.yaml" is listed as "Comfortaa"; files with other endings are passed over.
        if (file.ends_with(extension)) names.push_back(file.substr(0, file.size() - extension.size()));
    }
    return names;
}

Asset<Font> Font::Default() { return LoadAsset<Font>("Fonts/Comfortaa/Comfortaa"); }

void Font::SetCurrentLanguage(const std::string& language) { World::Get<Shaper>().SetLanguage(language); }

std::u32string Font::MissingGlyphs(std::string_view text) const { return Shaper::MissingGlyphs(text, *this); }

} // namespace qs
