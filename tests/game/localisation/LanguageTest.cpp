/*
 * Checks how keys become texts, how the language is chosen and remembered, and how fonts, sizes
 * and pictures follow it. Tests write small sheets and templates, boot the game, place a text
 * under the popups and change the language while it is showing. Sheets and templates have to be
 * written before they are read, so a sheet changed later takes effect only with the next choice of
 * a language. Frames must run between a change and its check, because translators and font
 * handlers catch up afterwards.
 */
#include "engine/platform/Preferences.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/localisation/LangManager.h"
#include "game/localisation/LanguageConfig.h"
#include "game/localisation/LanguagePopup.h"
#include "game/ui/controls/Text.h"
#include "tests/game/ui/UITest.h"

namespace qs {
namespace {

using Language = C::SupportedLanguages;

class LanguageTest : public UITest {
protected:
    // Runs before any test boots the game, so the Japanese tables are in place when they are first
    // read. They hold just the keys that the tests look at.
    LanguageTest()
    {
        WriteSheet("QuaysideTexts/ja", "#id | #value\ngame_title | 波止場");
        WriteSheet("CommonTexts/ja", "#id | #value\nui_yes | はい\nui_no | いいえ");
    }

    // The half second lets the tables, the font and the pictures of the new language arrive before
    // the caller checks them.
    void Choose(Language language)
    {
        C::SetLanguage(language);
        RunFor(0.5s);
    }

    // Each call writes the same template anew and then makes one object from it. The game must be
    // running, since the text is placed under its popups.
    Ref<Text> AddText(const std::string& components)
    {
        WriteContent("templates/Sample.yaml", "{name: Sample, template: UI/Text, components: [" + components + "]}");
        return Instantiate(LoadTemplate("Sample"), FindObject("Interface/Popups"))->GetComponent<Text>();
    }
};

TEST_F(LanguageTest, LooksKeysUp)
{
    // The game's own sheet wins over the common one, so ui_no is Nope. A flag picks another key,
    // which is looked up in turn: tap leads to pc, and pc, its flag being off, to ui_yes, which
    // gives Yes. An entry that leads back to itself must end as an unknown key, not go round
    // forever.
    WriteSheet("QuaysideTexts/en", R"(#id | #value
        ui_no | Nope
        tap | FLAG_TAP ? pc : ui_no
        pc | FLAG_PC ? ui_no : ui_yes
        tablet | FLAG_TABLET ? a : b
        short | FLAG_TAP ? a
        odd | FLAG_TAP if a : b
        circle | FLAG_TAP ? circle : circle)");
    Boot();
    const std::pair<const char*, const char*> cases[] = {{" ui_yes ", "Yes"},
                                                         {"ui_no", "Nope"},
                                                         {"  ", ""},
                                                         {"absent", "#absent#"},
                                                         {"tap", "Yes"},
                                                         {"tablet", "#UNKNOWN FLAG#"},
                                                         {"short", "#ERROR: INVALID LENGTH WHILE PARSING FLAG#"},
                                                         {"odd", "#ERROR: INVALID FLAG PARSING FORMAT#"},
                                                         {"circle", "#circle#"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Translate(key), text);
}

TEST_F(LanguageTest, MapsTheSystemsLanguage)
{
    Boot();
    // A region is dropped where only the language is known, as in pt-BR. For Chinese a named
    // script counts before the region, so zh-Hant-CN is traditional, and zh alone falls back to
    // English like an unknown tag.
    const std::pair<const char*, Language> cases[] = {{"pt-BR", Language::pt},
                                                      {"sv", Language::sv},
                                                      {"zh-TW", Language::zhHant},
                                                      {"zh-CN", Language::zhHans},
                                                      {"zh-Hant-CN", Language::zhHant},
                                                      {"zh", Language::en},
                                                      {"el", Language::en},
                                                      {"", Language::en}};
    for (const auto& [tag, language] : cases) EXPECT_EQ(M::CFG()->languageConfig->LanguageOfTag(tag), language) << tag;
}

TEST_F(LanguageTest, TheFirstLaunchTakesTheSystemsLanguageAndLaterOnesKeepIt)
{
    // No choice is stored, and the fixture must not make one.
    Preferences::SetText(C::LANGUAGE_KEY, "");
    setenv("LANGUAGE", "de_AT.UTF-8", true);
    Boot();
    // With the variable gone, the second boot can get German only from what the first one stored.
    unsetenv("LANGUAGE");
    EXPECT_EQ(Translate("ui_no"), "Nein");

    Quit();
    Boot();
    EXPECT_EQ(Translate("ui_no"), "Nein");
}

TEST_F(LanguageTest, ThePickersChoiceAppliesAtOnceAndSurvivesARestart)
{
    Boot();
    const Ref<Text> text = AddText("SkinableText: {text: ui_yes}");
    M::UI()->languagePopup->Open();
    ASSERT_TRUE(Play("wait 1\nclick lng_ja\nwait 0.5"));
    EXPECT_EQ(text->GetText(), "はい");
    EXPECT_FALSE(Shows("LanguagePicker"));

    Quit();
    Boot();
    EXPECT_EQ(Translate("game_title"), "波止場");
}

TEST_F(LanguageTest, ATextKeepsItsKeyAndItsOwnLookThroughBeingHiddenAndShown)
{
    Boot();
    const Ref<Text> text = AddText("SkinableText: {text: ui_yes, size: 40}, Translator: {type: Dynamic},"
                                   "LanguageFontHandler: {fontSizes: [{language: ja, fontSize: 28}]}");
    Choose(Language::ja);
    // Showing the text again must translate its key, not the Japanese word that is on display by
    // then.
    text->Object()->SetActive(false);
    text->Object()->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(text->GetText(), "はい");
    EXPECT_EQ(text->GetFont()->Name(), "Japanese");
    EXPECT_EQ(text->FontSize(), 28);

    text->SetText("ui_no");
    RunFrames(1);
    EXPECT_EQ(text->GetText(), "いいえ");

    // English has no font or size of its own here, so the text goes back to no font and to its 40.
    Choose(Language::en);
    EXPECT_EQ(text->GetText(), "No");
    EXPECT_FALSE(text->GetFont());
    EXPECT_EQ(text->FontSize(), 40);
}

TEST_F(LanguageTest, TheLanguagesLookGoesOverTheSkinsAndNeedsNoText)
{
    // An object with the font handler but no text has to live through the changes of language too.
    WriteContent("templates/Bare.yaml", "{name: Bare, components: [LanguageFontHandler]}");
    Boot();
    Instantiate(LoadTemplate("Bare"), FindObject("Interface/Popups"));
    const Ref<Text> text = AddText("SkinableText: {text: ui_yes, size: 40}, LanguageFontHandler");
    RunFrames(3);
    // A key given after the text was first shown: its skin is larger than the text's own size.
    const Ref<Root::SkinableText> skinned = text.As<Root::SkinableText>();
    skinned->skinType = Root::TextSkinType::popupHeader;
    // Changing skinType alone does nothing visible: this call applies the skin, whose size of 52
    // the language's look must then replace with the text's own 40.
    skinned->UIGameSkin();
    ASSERT_EQ(text->FontSize(), 52);

    Choose(Language::ja);
    EXPECT_EQ(text->GetFont()->Name(), "Japanese");
    EXPECT_EQ(text->FontSize(), 40);
    Choose(Language::en);
    EXPECT_FALSE(text->GetFont());
    EXPECT_EQ(text->FontSize(), 40);
}

TEST_F(LanguageTest, AChangeRightAfterAnotherLetsBothBringTheirAssetsAndTheLastOneStands)
{
    Boot();
    const Ref<Text> text = AddText("SkinableText: {text: ui_yes, size: 40}, LanguageFontHandler");
    RunFrames(3);
    int changed = 0, loaded = 0;
    M::EM()->LanguageChanged.Add([&] { ++changed; });
    M::EM()->LanguageSpritesLoaded.Add([&] { ++loaded; });
    C::SetLanguage(Language::ko);
    // Waits only for the report of the change, so that the Korean assets can still be loading when
    // the next change comes.
    ASSERT_TRUE(RunUntil([&] { return changed == 1; }, 5s));
    // As the hub reports it once the next language's tables are read, while the first one's assets still come in.
    M::EM()->OnLanguageChanged(Language::ko, Language::ja);
    RunFor(0.5s);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(text->GetFont()->Name(), "Japanese");
}

TEST_F(LanguageTest, ADynamicTextTranslatesEveryKeyWrittenIntoItEvenTheSameOneAgain)
{
    // A popup that opens again for the same thing writes the key it showed last time.
    Boot();
    const Ref<Text> text = AddText("SkinableText: {text: ui_yes}, Translator: {type: Dynamic}");
    RunFrames(1);
    // After the first ui_no the label shows No, so writing ui_no again changes its text though the
    // key is the same. A translator that compared only keys would leave the bare key on screen.
    for (const char* key : {"ui_no", "ui_no", "ui_yes"}) {
        text->SetText(key);
        RunFrames(1);
        EXPECT_EQ(text->GetText(), Translate(key)) << key;
    }
}

TEST_F(LanguageTest, AKeyWrittenIntoAHiddenDynamicTextOutlivesALanguageChange)
{
    Boot();
    const Ref<Text> text = AddText("SkinableText: {text: ui_yes}, Translator: {type: Dynamic}");
    RunFrames(1);
    text->Object()->SetActive(false);
    // Written while the object is hidden and before the language changes, so the key has to be
    // kept until the text is shown again.
    text->SetText("ui_no");
    Choose(Language::ja);
    text->Object()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(text->GetText(), "いいえ");
}

TEST_F(LanguageTest, ChoosingTheLanguageInUseReadsItsTablesAgainButLeavesTheTextsAsTheyAre)
{
    WriteContent("templates/Sample.yaml", R"(
name: Sample
children:
  - {name: Dynamic, template: UI/Text, components: [SkinableText: {text: ui_yes}, Translator: {type: Dynamic}]}
  - {name: Static, template: UI/Text, components: [SkinableText: {text: ui_no}]}
)");
    Boot();
    Instantiate(LoadTemplate("Sample"), FindObject("Interface/Popups"));
    const Ref<Text> dynamic = Get<Text>("Sample/Dynamic"), fixed = Get<Text>("Sample/Static");
    RunFrames(1);
    // The sheet changes after both texts were shown. Choosing English again makes new lookups give
    // Aye, while the labels keep the words they had.
    WriteSheet("QuaysideTexts/en", "#id | #value\nui_yes | Aye\nui_no | Nay");
    Choose(Language::en);
    EXPECT_EQ(Translate("ui_yes"), "Aye");
    EXPECT_EQ(dynamic->GetText(), "Yes");
    EXPECT_EQ(fixed->GetText(), "No");
}

TEST_F(LanguageTest, APictureFollowsTheLanguageThatHasAVersionOfIt)
{
    WriteContent("templates/Sample.yaml", R"(
name: Sample
children:
  - {name: Plain, components: [Image: UI/Hud/coin, LanguageSpriteHandler: {spriteType: LevelComplete}]}
  - {name: Skinned, components: [SkinableImage: {imageSkinType: LevelComplete}, LanguageSpriteHandler]}
)");
    Boot();
    Instantiate(LoadTemplate("Sample"), FindObject("Interface/Popups"));
    // Plain names its picture by spriteType and Skinned by its skin, and both find the Japanese
    // one. English has no version, so each must return to its own picture, coin or trophy.
    Choose(Language::ja);
    EXPECT_EQ(PictureOf("Sample/Plain"), "Level_Complete_JA");
    EXPECT_EQ(PictureOf("Sample/Skinned"), "Level_Complete_JA");
    Choose(Language::en);
    EXPECT_EQ(PictureOf("Sample/Plain"), "coin");
    EXPECT_EQ(PictureOf("Sample/Skinned"), "trophy");
}

TEST_F(LanguageTest, ATextThatIsShownBeforeTheTablesAreReadIsTranslatedWhenTheyArrive)
{
    // Unlike the other tests, this one does not wait for the tables, and the assertion makes sure
    // that they are still missing when the text is made.
    Launch();
    RunFrames(2);
    ASSERT_FALSE(M::LANG()->HasTables());
    const Ref<Text> text = AddText("SkinableText: {text: ui_yes}, Translator: {type: Dynamic}");
    EXPECT_TRUE(RunUntil([&] { return text->GetText() == "Yes"; }, 30s)) << text->GetText();
}

} // namespace

} // namespace qs
