/*
 * Walks through the game's screens in a given language and measures each label it meets: the key
 * must exist, the text must fit, stay readable and have its glyphs, and a lettered button must
 * keep to one line. The visits go from title to questions, map, rooms and a short level, each
 * bringing up its screens and handing the labels to ExpectFits. Texts that would take long play to
 * see are written straight into the labels that show them. A set of places already measured is
 * shared by all visits, so a label that stays on screen is checked once per text.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "game/localisation/LangManager.h"
#include "game/localisation/Translator.h"
#include "game/menus/achievements/StoryAchievementDisplay.h"
#include "game/menus/collectibles/Collectible.h"
#include "game/menus/collectibles/PurchasePopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/minigames/MinigamePopup.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/controls/Button.h"
#include "game/ui/popups/StoryTextPopup.h"
#include "tests/game/localisation/Worksheets.h"
#include "tests/game/menus/MapTest.h"

#include <set>

namespace qs {
namespace {

using Language = C::SupportedLanguages;

/// In units of the canvas: about 15 pixels in a window that is 720 high.
constexpr float smallestReadableSize = 22;
/// More would hide the scene that is being talked about.
constexpr int mostLinesInABubble = 5;

/// Goes through the shipped screens in one language, and measures the texts as they are really set.
class ScreenTextsTest : public MapTest {
protected:
    // The level ends by itself after 2 s, just long enough to reach its screens and then its
    // summary.
    ScreenTextsTest() { AddLevel({.id = "9_1", .gameplay = "#event | #delay\nFADEIN | 0\nENDLEVEL | 2"}); }

    /// Told only in Russian, where Latin letters stand out.
    bool IsLeftInEnglish(const std::string& text) const
    {
        if (C::LANGUAGE() != Language::ru) return false;
        // Bytes above 127 belong to characters outside ASCII, so one Cyrillic letter clears the
        // text. More than one letter is asked for, so numbers and single letters do not count. The
        // bytes are unsigned because isalpha does not accept negative values.
        const bool isLatin = std::ranges::none_of(text, [](unsigned char byte) { return byte > 127; }) &&
                             std::ranges::count_if(text, [](unsigned char byte) { return std::isalpha(byte); }) > 1;
        // The player's name, a free player place, and the two answers of the purchase popup: never translated.
        if (!isLatin || text == "Ada" || text == "Empty" || text == "PURCHASE" || text == "CANCEL") return false;
        // Latin text that stands in the Russian tables word for word is meant to be so.
        return std::ranges::none_of(Worksheets::TextsOf(Language::ru), [&](auto& row) { return row.second == text; });
    }

    void ExpectFits(Ref<Text> label)
    {
        const std::string& text = label->GetText();
        const std::string where = label->Object()->Path() + ": " + text;
        // Path and text together make the entry, so a label is measured again when its text
        // changes, but not each time another screen finds it.
        if (text.empty() || !measured.insert(where).second) return;
        // A lookup that fails gives the key between two # signs.
        EXPECT_FALSE(text.starts_with('#') && text.ends_with('#')) << "no such key at " << where;
        EXPECT_FALSE(IsLeftInEnglish(text)) << where;
        EXPECT_FALSE(label->Lines().Overflows()) << where;
        // Compares the size after fitting with the size asked for. A label set at 40 may shrink to
        // 22, while one set at 18 may not shrink at all.
        EXPECT_GE(label->Lines().FontSize(), std::min<float>(label->FontSize(), smallestReadableSize)) << where;
        // A label without a font of its own is drawn in the default one, so that is where its
        // glyphs are looked up.
        EXPECT_EQ((label->GetFont() ? label->GetFont() : Font::Default())->MissingGlyphs(text), U"") << where;
        // Beside its neighbours, a lettered button's label that wraps reads as small print.
        const Ref<SceneObject> owner = label->Object()->Parent();
        if (owner && owner->GetComponent<Root::Button>()) {
            EXPECT_EQ(label->Lines().LineCount(), 1) << where;
        }
    }

    /// `screen` has to be showing, and everything else that is gets measured with it.
    void ExpectScreenFits(const std::string& screen)
    {
        RunFrames(3);
        // A failure here leaves only this method: the labels of this screen are not measured, but
        // the visit goes on.
        ASSERT_TRUE(IsShown(screen)) << screen;
        for (const Ref<Text>& label : FindAll<Text>()) ExpectFits(label);
    }

    /// For a label that code fills in with any one of many texts.
    void ExpectFits(Ref<Text> label, const std::string& key)
    {
        label->SetText(Translate(key));
        // Sets the new text at once, so the measures belong to it without a frame having to run.
        Layout::Flush();
        ExpectFits(label);
    }

    std::vector<std::string> KeysStartingWith(std::string_view prefix) const
    {
        std::vector<std::string> keys;
        // The keys come from the English tables in every language, so one that is missing from a
        // translation is still asked for and found out.
        for (const auto& [key, text] : english) {
            if (key.starts_with(prefix)) keys.push_back(key);
        }
        // A prefix that matches nothing would let the caller's loop pass without measuring
        // anything.
        EXPECT_FALSE(keys.empty()) << prefix;
        return keys;
    }

    void ExpectBubbleFits(const std::string& key)
    {
        const Ref<Bubble> bubble = M::UI()->bubbleCanvas->ShowBubble(nullptr, Translate(key));
        const Ref<Text> label = bubble->FindInChildren<Text>();
        ExpectFits(label);
        EXPECT_LE(label->Lines().LineCount(), mostLinesInABubble) << key;
        // Taken away at once, so that bubbles do not pile up over hundreds of lines.
        M::UI()->bubbleCanvas->RemoveAllBubbles();
    }

    // The title menu has to be showing at the start. The order follows the game, and the level
    // comes last because it ends in its summary.
    void VisitEveryScreen()
    {
        VisitTitle();
        AskEveryQuestion();
        VisitMap();
        VisitRoom();
        VisitLevel();
    }

    void VisitTitle()
    {
        ExpectScreenFits("Menus/MainMenu");
        EXPECT_EQ(Get<Image>("MainMenu/Logo")->GetPicture()->Name(), "logo_" + C::GetLanguageName(C::LANGUAGE()));
        for (const char* name : {"LanguagePicker", "Popups/ChangeProfile", "Popups/PrivacyPolicy", "SettingsPopup"}) {
            const Ref<Popup> popup = Get<Popup>(name);
            popup->Open();
            ExpectScreenFits(name);
            popup->Close();
            // Lets the popup go before the next one is opened and measured.
            RunFor(0.4s);
        }
    }

    void AskEveryQuestion()
    {
        const std::array<const char*, 4> questions[] = {
            {"escape_main_title", "escape_main_message", "ui_yes", "ui_no"},
            {"escape_gameplay_title", "escape_gameplay_message", "ui_yes", "ui_no"},
            {"ui_restart", "ui_try_again", "ui_yes", "ui_no"},
            {"ui_level_failed", "ui_try_again", "ui_yes", "ui_no"},
            {"ui_delete_profile_header", "ui_delete_profile_content", "ui_yes", "ui_no"},
            {"ui_navbar_locked_header", "ui_navbar_locked", "ui_ok", "ui_cancel"},
            {"error_generic_title", "error_sheet", "try_again", "ui_cancel"},
            {"ui_download_header_required", "ui_download_content_required", "ui_download_button_yes_required",
             "ui_download_button_no_required"}};
        const Ref<ConfirmationPopup> popup = M::UI()->confirmationPopup;
        // One popup serves all the questions: each opening replaces its texts, and it is closed
        // only after the download errors have been tried in its description as well.
        for (const auto& [title, message, yes, no] : questions) {
            popup->Open({}, {}, Translate(title), Translate(message), Translate(yes), Translate(no));
            ExpectScreenFits("Dialogs/Confirmation");
        }
        for (const std::string& key : KeysStartingWith("ui_download_error")) ExpectFits(popup->descriptionText, key);
        popup->Close();
    }

    void VisitMap()
    {
        SkipMenuTutorials();
        Reach("");
        Show(ContentType::MapMenu);
        RunFor(1s);
        ExpectScreenFits("Menus/MapMenu");
        for (const char* place : {"Cafe", "Pavilion", "Boathouse"}) {
            Get<Button>(place + std::string("/Sign/Pin"))->onClick.Raise();
            ExpectScreenFits("MapMenu/LocationPopup");
        }
        for (const std::string& key : KeysStartingWith("ui_briefing_header_")) {
            // The last three characters name the level: a key ending in 2_1 gives chapter 2 and
            // level 1. This holds as long as both are single digits.
            const std::string level = key.substr(key.size() - 3);
            M::UI()->briefingPopup->Open(level.substr(0, 1), level.substr(2), TimelineType::Intro, true);
            ExpectScreenFits("Popups/Briefing");
        }
        M::UI()->briefingPopup->Close();
        for (const char* name : {"Popups/Achievements", "Popups/ScenePreview"}) {
            const Ref<Popup> popup = Get<Popup>(name);
            popup->Open();
            RunFor(0.3s);
            ExpectScreenFits(name);
            popup->Close();
        }
        // The chapter's title is not on screen now, so the search includes inactive objects, and
        // every chapter's name is then tried in that one label.
        const Ref<Text> chapter =
            FindObject("MapMenu/Chapter", Include::Inactive)->FindInChildren<Text>(Include::Inactive);
        for (const std::string& key : KeysStartingWith("chapter_")) ExpectFits(chapter, key);
    }

    void VisitRoom()
    {
        Show(ContentType::Collectibles);
        ExpectScreenFits("Menus/CollectiblesMenu");
        for (const Ref<Collectible>& piece : FindAll<Collectible>(Include::Inactive)) {
            M::UI()->purchasePopup->Open(piece, {}, {});
            ExpectScreenFits("Popups/Purchase");
        }
        M::UI()->purchasePopup->Close();
        Show(ContentType::StoryAchievements);
        ExpectScreenFits("Menus/StoryAchievementsMenu");
        // Photos that are not showing are included, so their captions are measured directly and
        // not through the screen.
        for (const Ref<StoryAchievementDisplay>& photo : FindAll<StoryAchievementDisplay>(Include::Inactive))
            ExpectFits(photo->FindInChildren<Text>(Include::Inactive));
    }

    void VisitLevel()
    {
        StartLevel("9_1");
        ASSERT_TRUE(RunUntil([] { return M::GM()->IsActive(); }, 5s));
        ExpectScreenFits("Menus/IngameMenu");
        ShowEveryLine();

        M::UI()->PauseGame();
        for (const std::string page : {"Settings", "HowToPlay"}) {
            Get<Button>(page + "Tab")->onClick.Raise();
            ExpectScreenFits(page + "Page");
        }
        M::UI()->settingsPopup->Close();

        // Without a score the level would count as lost and ask to try again, and the summary
        // would not come.
        M::GM()->AddScore(250, M::GM()->Object(), false);
        ASSERT_TRUE(RunUntil([] { return IsShown("Popups/Summary"); }, 20s));
        ExpectScreenFits("Popups/Summary");
    }

    void ShowEveryLine()
    {
        const Ref<Text> objective = Get<Text>("Objectives/Drawer/Description/Words");
        const Ref<Text> credit =
            Instantiate(M::UI()->creditsLineTemplate, FindObject("Interface/Popups"))->GetComponent<Text>();
        // Each row's text is tried in the kind of label that its event writes to, with a speech
        // bubble for all the rest. Matching the start of the name also takes in joined rows such
        // as TEXT... with its dots.
        for (Worksheets::Row& row : scriptRows) {
            const std::string &event = row["#event"], &key = row["#text"];
            if (event.starts_with("CREDITS_LINE")) {
                ExpectFits(credit, key);
            } else if (event.starts_with("OBJECTIVE")) {
                ExpectFits(objective, key);
            } else if (event.starts_with("TEXT")) {
                M::UI()->storyTextPopup->Open(key);
                ExpectFits(M::UI()->storyTextPopup->FindInChildren<Text>(), key);
            } else if (!IsMinigame(row)) {
                // Texts of minigames are left to MeasureMinigameTexts, since their labels exist
                // only in the levels that have these minigames.
                ExpectBubbleFits(key);
            }
        }
        M::UI()->storyTextPopup->Close();
        Destroy(credit->Object());
        for (const std::string& key : KeysStartingWith("ui_tutorial_")) ExpectBubbleFits(key);
        for (const std::string& key : KeysStartingWith("objective_")) ExpectFits(objective, key);
        for (const std::string& key : KeysStartingWith("loading_hint_")) ExpectFits(Get<Text>("Visuals/Hint"), key);
    }

    static bool IsMinigame(Worksheets::Row& row) { return row["#event"] == "MINIGAME" || row["#event"] == "POPUP"; }

    /// What the scripts write into the minigames of the loaded level.
    void MeasureMinigameTexts()
    {
        for (const Ref<MinigamePopup>& minigame : FindAll<MinigamePopup>(Include::Inactive)) {
            for (Worksheets::Row& row : scriptRows) {
                // The arg of the row names the popup, so a row is measured only when the loaded
                // level has a minigame of that name.
                if (IsMinigame(row) && row["#arg"] == minigame->Object()->Name())
                    ExpectFits(minigame->textLabel, row["#text"]);
            }
        }
    }

    /// Banners, the download's progress, the notes and captions of minigames: all that is written as a key and has not
    /// been on screen yet.
    void MeasureHiddenTexts()
    {
        for (const Ref<Translator>& translator : FindAll<Translator>(Include::Inactive)) {
            const Ref<Text> label = translator->GetComponent<Text>();
            // The developers' list of levels is not translated.
            if (label->Object()->Path().find("/LevelList/") != std::string::npos) continue;
            // A label that has not been shown still holds its key, which is translated here by
            // hand. One that already holds a finished text is not a key and stays as it is.
            if (english.contains(label->GetText())) label->SetText(Translate(label->GetText()));
            // Nothing has laid out a hidden label yet, and its room depends on its parent, so the
            // layout is built from there.
            Layout::Rebuild(label->Object()->Parent());
            ExpectFits(label);
        }
    }

    const Worksheets::Texts english = Worksheets::TextsOf(Language::en);
    std::vector<Worksheets::Row> scriptRows = Worksheets::ScriptRowsWithText(BuildFolder() / "content");
    std::set<std::string> measured;
};

TEST_F(ScreenTextsTest, AChangeOfLanguageReachesScreensThatWereAlreadyShown)
{
    BootAs("Ada");
    VisitEveryScreen();
    Show(ContentType::MainMenu);
    RunFor(2s);
    Click({"MainMenu/Language", "lng_ru"});
    // A label left in English would have the same path and text as on the first round and be
    // passed over, which is just the mistake this test is to find.
    measured.clear();
    VisitEveryScreen();
}

class TextFitTest : public ScreenTextsTest, public testing::WithParamInterface<Language> {};

TEST_P(TextFitTest, NoTextOverflowsOrShrinksTooFar)
{
    // Stored before the boot, so the game starts in this language and no screen has been shown in
    // another.
    Preferences::SetText(C::LANGUAGE_KEY, C::GetLanguageName(GetParam()));
    Boot();
    RunFor(1s);
    ExpectScreenFits("Popups/NewProfile");
    // A new player is asked for a name before the title can be visited. IsLeftInEnglish lets this
    // very name through, so the two must agree.
    EnterName("Ada");
    VisitEveryScreen();
    // Minigame and hidden texts are measured in these levels once they are loaded, as the walk
    // above plays only the short level 9_1.
    for (const char* mystery : {"2_1", "4_1"}) {
        StartLevel(mystery);
        MeasureMinigameTexts();
        MeasureHiddenTexts();
    }
}

// Each supported language becomes a test of its own, so a language added to the enum is measured
// without a change here.
INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, testing::ValuesIn(EnumValues<Language>()),
                         [](const auto& test) { return EnumName(test.param); });

} // namespace
} // namespace qs
