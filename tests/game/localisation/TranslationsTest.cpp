/*
 * Checks the shipped texts against the English worksheet, which is the reference throughout. One
 * test compares each other language with it key by key, another asks the default font and the
 * assets for what each language needs to be drawn. The last two collect keys from scripts, levels,
 * scene files and C++ sources by plain text search and look them up in English alone, so a gap in
 * another language shows up in the first test.
 */
#include "engine/render/Picture.h"
#include "engine/text/Font.h"
#include "tests/game/GameTest.h"
#include "tests/game/localisation/Worksheets.h"

#include <fstream>
#include <set>

namespace qs {
namespace {

using Language = C::SupportedLanguages;

/// Everything in `text` that stands between an `open` and the next of the characters `closers`.
std::multiset<std::string> Between(std::string_view text, std::string_view open, std::string_view closers)
{
    // A multiset ignores order but keeps repeats: "[b]Go[/b]" searched with "[" and "]" gives
    // {"/b", "b"}. If no closer follows, the huge count from npos makes substr take the rest of
    // the text.
    std::multiset<std::string> found;
    for (std::size_t start = text.find(open); start != text.npos; start = text.find(open, start)) {
        start += open.size();
        found.emplace(text.substr(start, text.find_first_of(closers, start) - start));
    }
    return found;
}

std::string TextOfFile(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Names of languages, and references to other keys.
bool IsSameEverywhere(const std::string& key, const std::string& english)
{
    // The first test demands that these texts equal the English one, and does not count them as
    // untranslated.
    return key.starts_with("lng_") || english.starts_with("FLAG_");
}

class TranslationsTest : public GameTest {
protected:
    const Worksheets::Texts english = Worksheets::TextsOf(Language::en);

    // Reports a missing key without ending the test, so one run lists them all. Just the presence
    // of the key is checked, not whether its English text is empty.
    void ExpectKey(const std::string& key, const std::string& user) const
    {
        EXPECT_TRUE(english.contains(key)) << user << " uses \"" << key << "\", which has no text";
    }
};

TEST_F(TranslationsTest, EveryLanguageTranslatesEveryKeyAndKeepsItsMarkers)
{
    // With no English texts the comparison below would have no keys to go through, so two known
    // keys have to be there first.
    ASSERT_TRUE(english.contains("ui_play") && english.contains("game_title"));
    for (const Language language : EnumValues<Language>()) {
        if (language == Language::en) continue;
        SCOPED_TRACE(C::GetLanguageName(language));
        const Worksheets::Texts texts = Worksheets::TextsOf(language);
        std::vector<std::string> missing, unchanged;
        for (const auto& [key, original] : english) {
            const auto found = texts.find(key);
            // An empty cell counts as missing too. Skipping the rest keeps one gap from also
            // failing the marker checks.
            if (found == texts.end() || found->second.empty()) {
                missing.push_back(key);
                continue;
            }
            const std::string& text = found->second;
            // Markers may move with the word order but must not be lost, doubled or altered: "{0}
            // of {1}" matches "{1}: {0}", as both give {"0", "1"}.
            EXPECT_EQ(Between(text, "[", "]"), Between(original, "[", "]")) << key;
            EXPECT_EQ(Between(text, "{", "}"), Between(original, "{", "}")) << key;
            if (IsSameEverywhere(key, original)) {
                EXPECT_EQ(text, original) << key;
            } else if (text == original) {
                // A name or a short word may be the same by chance, a sentence not.
                EXPECT_LT(std::ranges::count(text, ' '), 3) << key << " is still English";
                unchanged.push_back(key);
            }
        }
        EXPECT_THAT(missing, testing::IsEmpty());
        // Fewer than a twentieth may stay the same. The division rounds down: 450 keys give a
        // limit of 22, so 21 pass and 22 fail.
        EXPECT_LT(unchanged.size(), english.size() / 20) << testing::PrintToString(unchanged);
        for (const auto& [key, text] : texts) EXPECT_TRUE(english.contains(key)) << key << " is left over";
    }
}

TEST_F(TranslationsTest, EveryLanguageHasItsGlyphsAndItsLogo)
{
    for (const Language language : EnumValues<Language>()) {
        const std::string name = C::GetLanguageName(language);
        for (const auto& [key, text] : Worksheets::TextsOf(language))
            EXPECT_EQ(Font::Default()->MissingGlyphs(text), U"") << name << ": " << key;
        // The folder is in lower case, while the file keeps the spelling of the name.
        EXPECT_TRUE(LoadAsset<Picture>("Localization/" + ToLower(name) + "/logo_" + name)) << name;
    }
}

TEST_F(TranslationsTest, EveryKeyInScriptsScenesAndTemplatesHasAText)
{
    const std::filesystem::path content = BuildFolder() / "content";
    std::vector<Worksheets::Row> rows = Worksheets::ScriptRowsWithText(content);
    ASSERT_FALSE(rows.empty());
    // The rows are not const because operator[] adds an empty cell when a column is absent.
    for (Worksheets::Row& row : rows) ExpectKey(row["#text"], "a script's " + row["#event"]);
    for (Worksheets::Row& row : Worksheets::Rows("MainSheets/Levels.json")) ExpectKey(row["#chapter"], row["#level"]);

    for (const char* folder : {"scenes", "templates"}) {
        for (const std::filesystem::path& file : Worksheets::FilesIn(content / folder, ".yaml")) {
            const std::string yaml = TextOfFile(file);
            // The search heeds case, so "text: " does not find "Text: " and both are listed.
            for (const char* field : {"text: ", "Text: ", "Texts: [", "title: ", "description: ", "message: ",
                                      "collectibleName: ", "collectibleDescription: "}) {
                // The same fields also hold the names of objects, which have no underscore, and quoted sample values.
                for (const std::string& value : Between(yaml, field, ",]} \n")) {
                    if (value.find('_') != value.npos && !value.starts_with('"')) ExpectKey(value, file);
                }
            }
        }
    }
}

TEST_F(TranslationsTest, EveryKeyInTheCodeHasAText)
{
    // Counts the lookups, so that the test cannot pass by finding no keys at all.
    int checked = 0;
    for (const std::filesystem::path& file : Worksheets::FilesIn(GAME_SOURCE_FOLDER, ".cpp")) {
        const std::string code = TextOfFile(file);
        // The search drops the opening, so the second string puts back the part that belongs to
        // the key: "ui_play" in quotes leaves "play" and becomes "ui_play" again. Inside Translate
        // the same key is found by two openings and checked twice, which does no harm.
        const std::pair<std::string, std::string> openings[] = {
            {"Translate(\"", ""}, {"InTranslation(\"", ""}, {"\"ui_", "ui_"}, {"\"escape_", "escape_"}};
        for (const auto& [opening, prefix] : openings) {
            for (const std::string& rest : Between(code, opening, "\"")) {
                // The start of a key that is put together at run time.
                if (rest.ends_with('_')) continue;
                ExpectKey(prefix + rest, file);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace qs
