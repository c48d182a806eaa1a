/*
 * Checks how text is broken into lines, fitted to a box, measured and covered by fonts. Widths are
 * given as the width of a sample string, so the expected breaks don't depend on pixel sizes. Lines
 * are read back by asking the layout which text offset lies at a point, which tests hit-testing
 * along with wrapping. The later tests turn to glyphs, caret positions and fonts that can't be
 * loaded.
 */
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

#include "tests/support/EngineTest.h"

namespace qs {
namespace {

using TextLayoutTest = EngineTest;
using Lines = std::vector<std::string>;

float WidthOf(std::string_view text) { return TextLayout::PreferredSize(text, {}).x; }

// Reads each line back by pointing just left of its start and far right of its end. This relies on
// lines of equal height and on a layout that has at least one line even for empty text.
Lines LinesOf(const std::string& text, float width)
{
    const TextLayout layout(text, {}, {.size = {width, 0}});
    const float lineHeight = layout.Bounds().Height() / static_cast<float>(layout.LineCount());
    Lines lines;
    for (int i = 0; i < layout.LineCount(); ++i) {
        const float y = -(static_cast<float>(i) + 0.5f) * lineHeight;
        const std::size_t begin = layout.OffsetAt({-1, y});
        lines.push_back(text.substr(begin, layout.OffsetAt({9999, y}) - begin));
    }
    return lines;
}

TEST_F(TextLayoutTest, EachScriptBreaksWhereItsReadersExpect)
{
    // The box is as wide as the second string. A space at a break may hang over the edge and stays
    // with its line. A word that is too long is split between letters, Thai breaks between words
    // without spaces, and Korean keeps its words whole. The Japanese full stop may not begin a
    // line, so it takes the character before it along. A final line break opens one more, empty
    // line.
    const struct {
        std::string text, widest;
        Lines lines;
    } cases[] = {
        {"one two three", "one two", {"one two ", "three"}},
        {"one\n\ntwo\n", "one two", {"one", "", "two", ""}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"Добрый вечер", "Добрый ве", {"Добрый ", "вечер"}},
        {"กาแฟอร่อยมาก", "กาแฟอร", {"กาแฟ", "อร่อย", "มาก"}},
        {"いい天気。ね", "いい天気", {"いい天", "気。ね"}},
        {"커피 주세요", "커피 주세", {"커피 ", "주세요"}},
        {"", "m", {""}},
    };
    for (const auto& [text, widest, lines] : cases) EXPECT_EQ(LinesOf(text, WidthOf(widest)), lines);
}

TEST_F(TextLayoutTest, AParagraphDoesNotEndInAWordOrTwoUnderALongLine)
{
    // In the first case three words would fit, leaving "four" alone, so "three" moves down to join
    // it. The second shows that each paragraph is treated by itself: the short one above stays as
    // it is.
    const struct {
        std::string text, widest;
        Lines lines;
    } cases[] = {
        {"one two three four", "one two three", {"one two ", "three four"}},
        {"I'll be brief.\nOne two three four five six seven eight nine ten",
         "One two three four five six seven eight",
         {"I'll be brief.", "One two three four five ", "six seven eight nine ten"}},
        {"上陸の前に、データの取り扱いについてお読みください。",
         "上陸の前に、データの取り扱いについてお読みくださ",
         {"上陸の前に、データの取り扱", "いについてお読みください。"}},
        {"ถักจากของที่คนลืมไว้ตลอดสี่สิบปี", "ถักจากของที่คนลืมไว้ตลอดสี่สิบ", {"ถักจากของที่คน", "ลืมไว้ตลอดสี่สิบปี"}},
        // Neither a word too long for its line, nor the last line of a paragraph that did not wrap.
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"one two\nx", "one two", {"one two", "x"}},
    };
    for (const auto& [text, widest, lines] : cases) EXPECT_EQ(LinesOf(text, WidthOf(widest)), lines) << text;
}

TEST_F(TextLayoutTest, EveryFontCoversEveryLanguageAndTellsWhatItLacks)
{
    // The line break at the end has no glyph of its own and must not be reported as missing.
    const std::string samples = "Zażółć ığİş Straße œ Ёж Tiếng Việt ạữỡ ภาษาไทย 日本語かな 한국어 简体繁體…“”★\n";
    const std::vector<Asset<Font>> fonts = LoadAssetFolder<Font>("Fonts");
    EXPECT_EQ(fonts.size(), 6u);
    for (const Asset<Font>& font : fonts) {
        EXPECT_EQ(font->MissingGlyphs(samples), U"") << font->Name();
        const TextLayout layout(samples, {.font = font}, {});
        // Index 0 is the glyph that fonts show for characters they lack.
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.index, 0u);
    }
    EXPECT_EQ(Font::Default()->MissingGlyphs("a\U00013000b"), U"\U00013000");
}

TEST_F(TextLayoutTest, ChineseCharactersTakeTheFormOfTheLanguage)
{
    // One character with one code, drawn differently by language, so the glyph's index tells which
    // form was chosen.
    const auto formIn = [](Asset<Font> font) { return TextLayout("骨", {.font = font}, {}).Glyphs().at(0).index; };
    const unsigned japanese = formIn(LoadAsset<Font>("Fonts/Japanese/Japanese"));
    const unsigned simplified = formIn(LoadAsset<Font>("Fonts/ChineseSimplified/ChineseSimplified"));
    const unsigned traditional = formIn(LoadAsset<Font>("Fonts/ChineseTraditional/ChineseTraditional"));
    EXPECT_EQ((std::set{japanese, simplified, traditional}).size(), 3u);
    Font::SetCurrentLanguage("zh-Hant");
    // Without a font, the current language must decide the form.
    EXPECT_EQ(formIn(nullptr), traditional);
}

TEST_F(TextLayoutTest, ATextFitsItsPreferredSizeAndShrinksOrIsCutInLessRoom)
{
    const std::string text = "Strawberry waffles";
    const Vec2 preferred = TextLayout::PreferredSize(text, {});
    // The measured size must be enough for the same text, with no loss to rounding.
    EXPECT_FALSE(TextLayout(text, {}, {.size = preferred}).Overflows());

    const Vec2 narrow(WidthOf("Strawberry") / 2, 500);
    const TextLayout shrunk(text, {}, {.size = narrow, .minFontSize = 8});
    // The size stops at 16, well above the allowed 8, so shrinking goes no further than the text
    // needs.
    EXPECT_EQ(shrunk.FontSize(), 16);
    EXPECT_EQ(shrunk.LineCount(), 2);
    // The minimum holds even where the text doesn't fit.
    EXPECT_EQ(TextLayout(text, {}, {.size = narrow, .minFontSize = 20}).FontSize(), 20);

    // The box is 1 high, too low for any line, yet one line is kept and the overflow is still
    // reported.
    const TextLayout cut(text, {}, {.size = {WidthOf("Strawberry"), 1}, .truncate = true});
    EXPECT_EQ(cut.LineCount(), 1);
    EXPECT_TRUE(cut.Overflows());
}

TEST_F(TextLayoutTest, TheCaretFollowsAlignmentAndStandsOnlyBetweenCharacters)
{
    // Offsets count bytes: a is 0, é is 1 and 2, the stray byte 3, and 語 is 4 to 6. The stray byte
    // counts as a character, so the caret may stand at 0, 1, 3, 4 and 7.
    const std::string text = "aé\xff語";
    const TextLayout layout(text, {}, {.size = {300, 100}, .alignment = TextAlignment::LowerRight});
    EXPECT_NEAR(layout.CaretAt(text.size()).min.x, 300, 0.01);
    EXPECT_NEAR(layout.CaretAt(0).min.y, 0, 0.01);
    for (const std::size_t offset : {0, 1, 3, 4, 7})
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    // Offset 2 lies inside é and falls back to its start.
    EXPECT_EQ(layout.CaretAt(2), layout.CaretAt(1));
}

TEST_F(TextLayoutTest, AFontWithAMissingTypefaceIsReported)
{
    WriteContent("Fonts/Bad.yaml", "typefaces:\n  - Gone.ttf\n");
    EXPECT_FALSE(LoadAsset<Font>("Fonts/Bad"));
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Fonts/Bad.yaml:2"));
}

TEST_F(TextLayoutTest, WithoutAReadableDefaultFontTextsShowNothingAndStopNothing)
{
    // Gives the default font a file that names no typefaces.
    WriteContent("Fonts/Comfortaa/Comfortaa.yaml", "language: en\n");
    LoadScene(R"(
- name: Canvas
  components: [Canvas]
  children:
    - name: Label
      rect: {size: [300, 0]}
      components: [Text: Tea for two]
)");
    RunFrames(2);
    EXPECT_TRUE(Get<Text>("Label")->Lines().Glyphs().empty());
    // Layouts around the label still get a height, though it draws nothing.
    EXPECT_GT(Get<Text>("Label")->PreferredHeight(), 0);
    EXPECT_EQ(TakeFaults(), 0);
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Fonts/Comfortaa/Comfortaa.yaml"));
}

} // namespace
} // namespace qs
