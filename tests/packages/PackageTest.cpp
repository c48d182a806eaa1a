/*
 * Drives the download of content packages through the real interface, against a local host that
 * fails in chosen ways. A test usually arranges the host and the connection, calls Open to set the
 * configuration and boot, then asks for a level whose package is missing and runs frames until the
 * download ends. The Expect helpers check the dialog, the log and the files on disk. Quit followed
 * by Open stands for a second launch over the same user folder. The last test launches the built
 * program instead.
 */
#include "engine/assets/Bundle.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Font.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/C.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/level/TimelineType.h"
#include "game/localisation/LangManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/packages/DownloadManager.h"
#include "game/packages/DownloadManagerPopup.h"
#include "game/ui/popups/ConfirmationPopup.h"
#include "tests/app/LaunchTest.h"
#include "tests/game/ui/UITest.h"
#include "tests/packages/BundleHost.h"

// This program has content packages switched on, and stands beside the content that such a game ships with.
namespace qs {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Mishap = BundleHost::Mishap;

// The first level plays from what is shipped, the second needs the demo package with its scene
// bundle, and the last needs the full package.
const std::string lastShippedLevel = "1_5", demoLevel = "2_1", demoScene = "ab_scene_2_attic", fullLevel = "4_1";

void Connect(const char* kind) { setenv("QUAYSIDE_CONNECTION", kind, 1); }

/// The folder of the one version that was packed.
fs::path HostFolder(const fs::path& build) { return fs::directory_iterator(build / "host")->path(); }

/// On mobile data, where nothing is downloaded unasked.
class PackageTest : public UITest {
protected:
    // The environment outlives a fixture, so each test starts by undoing the connection that
    // another may have left.
    PackageTest() { Connect("MobileData"); }

    /// Runs to the map.
    void Open(const std::string& version = "1.0", const std::string& demoSize = PackedSize("demo"))
    {
        Set("MainConfig.externalBundleHostURL=" + host.Address());
        Set("MainConfig.versionNumberString=" + version);
        Set("MainConfig.demoDownloadByteSize=" + demoSize);
        Set("MainConfig.fullDownloadByteSize=" + PackedSize("full"));
        Boot();
        // A dialog that is already up after booting, as when a new version insists on its
        // packages, is left for the test to answer.
        if (!Asking()) Show(ContentType::MapMenu);
    }

    static std::string PackedSize(const std::string& package)
    {
        // The file holds names, each followed by its size, so with "demo 10 full 20" the word
        // after "full" is 20.
        const std::vector<std::string> words = SplitWords(ReadFile(BuildFolder() / "sizes.txt").value());
        return words.at(IndexOf(words, package) + 1);
    }

    static bool Asking() { return M::UI()->confirmationPopup->StaysOpen(); }
    static std::string Dialog() { return Asking() ? M::UI()->confirmationPopup->descriptionText->GetText() : ""; }
    static bool ShowsProgress() { return M::UI()->downloadPopup->StaysOpen(); }
    static float Bar() { return Get<Slider>("Column/Received")->Value(); }

    // A failed assertion returns from this helper alone, and the test itself goes on.
    void Click(const std::string& button) { ASSERT_TRUE(Play("wait 0.6\nclick " + button)); }
    // What follows depends on the package: a missing one is offered in a dialog, and one that is
    // being downloaded brings up the bar.
    void AskFor(const std::string& level) { M::MM()->PlayLevel(level, TimelineType::Summary); }

    void AcceptOffer(const std::string& level = demoLevel)
    {
        AskFor(level);
        Click("Answers/Confirm");
    }

    void AwaitEnd()
    {
        ASSERT_TRUE(RunUntil([] { return !M::DWM()->IsDownloading(); }));
    }

    void AwaitStall()
    {
        ASSERT_TRUE(RunUntil([&] { return host.HasStalled(); }));
        // The host reports the stall as soon as it has sent the first half, so the game gets some
        // more frames to receive it.
        RunFor(0.5s);
    }

    /// Nothing half written, and no claim to be installed.
    void ExpectNothingBroken()
    {
        EXPECT_FALSE(M::DWM()->HasAssetsForLevel(demoLevel));
        EXPECT_FALSE(fs::exists(UserFolder() / "AssetsVersion/demo.txt"));
        // With an error code, a missing folder gives an empty loop instead of an exception.
        std::error_code noFolder;
        for (const fs::path& file : fs::directory_iterator(downloads, noFolder)) {
            // Bundles that arrived whole before the failure may stay, but each must equal the
            // packed one byte for byte. A leftover under any other name has no counterpart on the
            // host and fails too.
            EXPECT_EQ(ReadFile(file),
                      ReadFile(HostFolder(BuildFolder()) / "demo" / C::ASSET_BUNDLES_DIR / file.filename()))
                << file;
        }
    }

    void ExpectFailure(const std::string& messageKey, const std::string& logged)
    {
        AcceptOffer();
        AwaitEnd();
        EXPECT_EQ(Dialog(), Translate(messageKey));
        EXPECT_THAT(TakeWarnings(), HasSubstr(logged));
        ExpectNothingBroken();
        // Closes the message, so that the next attempt starts without a dialog.
        Click("Answers/Confirm");
    }

    void ExpectSuccess()
    {
        // Lifts whatever mishap the test arranged, as it would otherwise hit this attempt too.
        host.Arrange(Mishap::None);
        AcceptOffer();
        AwaitEnd();
        EXPECT_EQ(Dialog(), "");
        EXPECT_TRUE(M::DWM()->HasAssetsForLevel(demoLevel));
    }

    // It has its port from the start but refuses connections until a test calls Start, which lets
    // a test try an unreachable host. As a member of the fixture it is destroyed before the world,
    // which belongs to a base class.
    BundleHost host{HostFolder(BuildFolder())};
    const fs::path downloads = UserFolder() / C::ASSET_BUNDLES_DIR;
};

TEST_F(PackageTest, TheDemoIsOfferedPastItsThresholdDownloadedUnderABarAndKept)
{
    // None of this may be there beforehand, or the levels below could play without any download.
    for (const char* file : {"scenes/config.yaml", "scenes/main.yaml", "scenes/1_cafe.yaml", "scenes/2_attic.yaml",
                             "templates/Level/2_1.yaml", "templates/Actors/Maren.yaml", "music/Menu.ogg"}) {
        EXPECT_FALSE(Content::Exists(file)) << file;
    }
    host.Start();
    Open();
    EXPECT_TRUE(M::DWM()->HasAssetsForLevel(lastShippedLevel));
    AskFor(demoLevel);
    EXPECT_THAT(Dialog(), testing::ContainsRegex(" [0-9]+ MB"));
    Click("Answers/Decline");
    RunFor(1s);
    EXPECT_EQ(CountLogged("request;Demo;mobile;True"), 1);
    // Declining must not have fetched even the list of bundles.
    EXPECT_THAT(host.TakeRequests(), IsEmpty());
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MapMenu);

    host.Arrange(Mishap::StallHalfway, demoScene);
    AcceptOffer();
    // The first request was accepted and started the download, so this second one shows the bar
    // instead of another offer.
    AskFor(demoLevel);
    ASSERT_TRUE(ShowsProgress());
    const float atFirst = Bar();
    AwaitStall();
    const float halfway = Bar();
    EXPECT_GT(halfway, atFirst);
    // The host holds back half of the scene bundle, so the bar must not be nearly full yet.
    EXPECT_LT(halfway, 0.9f);
    host.Arrange(Mishap::None);
    AwaitEnd();
    EXPECT_NEAR(Bar(), 1, 0.01f);
    EXPECT_FALSE(ShowsProgress());
    EXPECT_EQ(ReadFile(UserFolder() / "AssetsVersion/demo.txt"), "1.0\n");
    EXPECT_FALSE(M::DWM()->HasAssetsForLevel(fullLevel));

    Quit();
    // Empties the list, so that the check below sees the second run alone.
    host.TakeRequests();
    // On this connection a missing package would be fetched unasked, so a host without requests
    // proves that the kept one was recognised.
    Connect("LocalArea");
    Open();
    StartLevel(demoLevel);
    EXPECT_TRUE(Scenes::IsLoaded("2_attic"));
    EXPECT_THAT(host.TakeRequests(), IsEmpty());
    Show(ContentType::MapMenu);
    // Leaving the level must let go of its bundle, and the scene file goes with it.
    EXPECT_FALSE(Content::Exists("scenes/2_attic.yaml"));
}

TEST_F(PackageTest, EveryLevelMenuAndFontFindsAllItNeedsInItsBundles)
{
    host.Start();
    Connect("LocalArea");
    // The demo's size is set to 0 here, to see that the bar copes with it and stays at 0.
    Open("1.0", "0");
    AwaitEnd();
    EXPECT_TRUE(M::DWM()->HasCurrentDemoAssets()) << "a local network needs no asking";
    EXPECT_EQ(Bar(), 0) << "a size of nothing shows no progress";
    AcceptOffer(fullLevel);
    AwaitEnd();

    // A run for each place, as what one has loaded stays known to the next.
    std::vector<std::string> place;
    const auto levels = M::MM()->LevelSheet();
    for (const auto& [id, row] : levels->rows) {
        SCOPED_TRACE(id);
        // The exchange yields the previous row's locations while storing this row's. For rows in
        // A, A, B the game quits before the first and the third, and the second plays on in the
        // same run.
        if (std::exchange(place, row.locations) != row.locations) Quit();
        StartLevel(id);
        RunFor(1s);
        EXPECT_EQ(TakeProblems() + TakeWarnings(), "");
    }
    for (const ContentType menu : {ContentType::Collectibles, ContentType::StoryAchievements}) {
        Quit();
        Show(menu);
    }

    for (const auto& [language, font] : {std::pair(C::SupportedLanguages::ja, "Fonts/Japanese/Japanese.yaml"),
                                         std::pair(C::SupportedLanguages::ko, "Fonts/Korean/Korean.yaml")}) {
        M::MM()->StartRoutine(M::MM()->LoadLanguageFonts(language));
        RunFor(1s);
        // Lets go of the bundle of the language before, while the font just loaded must stay.
        M::MM()->UnloadFontAssetBundle();
        EXPECT_TRUE(Content::Exists(font));
        EXPECT_EQ(Count(M::LGM()->fonts), 1);
    }
    // Korean was loaded last, so the Japanese bundle must be gone by now.
    EXPECT_FALSE(Content::Exists("Fonts/Japanese/Japanese.yaml"));
}

TEST_F(PackageTest, ALanguageWithoutAFontOfItsOwnKeepsTheFontsItHas)
{
    Open();
    const auto loadFonts = [this](C::SupportedLanguages language) {
        M::MM()->StartRoutine(M::MM()->LoadLanguageFonts(language));
        RunFor(1s);
        M::MM()->UnloadFontAssetBundle();
    };
    loadFonts(C::SupportedLanguages::ja);
    const std::vector<Asset<Font>> japanese = M::LGM()->fonts;
    ASSERT_EQ(Count(japanese), 1);
    loadFonts(C::SupportedLanguages::en);
    // English brings no font, so the list must stay as it was. The Japanese bundle must survive
    // the unloading too, since the fonts in use come from it.
    EXPECT_EQ(M::LGM()->fonts, japanese);
    EXPECT_TRUE(Content::Exists("Fonts/Japanese/Japanese.yaml"));
}

TEST_F(PackageTest, AFontBundleThatFailsToArriveLeavesTheFontsAsTheyWere)
{
    Open();
    M::MM()->StartRoutine(M::MM()->LoadLanguageFonts(C::SupportedLanguages::ja));
    RunFor(1s);
    const std::vector<Asset<Font>> japanese = M::LGM()->fonts;
    ASSERT_EQ(Count(japanese), 1);
    // Clears what was logged so far, so that the check below sees the Korean failure alone.
    TakeWarnings();

    // A file among the downloads is taken before the shipped bundle, so this one makes the Korean
    // font fail. Once it is removed, the same request succeeds.
    ASSERT_FALSE(ReplaceFile(downloads / "ab_font_korean", "no bundle at all"));
    M::MM()->StartRoutine(M::MM()->LoadLanguageFonts(C::SupportedLanguages::ko));
    RunFor(1s);
    EXPECT_EQ(M::LGM()->fonts, japanese);
    EXPECT_THAT(TakeWarnings(), HasSubstr("ab_font_korean"));

    std::filesystem::remove(downloads / "ab_font_korean");
    // Nothing is unloaded between the two, unlike in the tests above, so Japanese is asked for
    // while the Korean bundle is still held.
    for (const C::SupportedLanguages language : {C::SupportedLanguages::ko, C::SupportedLanguages::ja}) {
        M::MM()->StartRoutine(M::MM()->LoadLanguageFonts(language));
        RunFor(1s);
        EXPECT_EQ(Count(M::LGM()->fonts), 1);
        EXPECT_EQ(M::LGM()->fonts == japanese, language == C::SupportedLanguages::ja)
            << "the fonts follow the language asked for last, while the bundle before it is still held";
    }
}

TEST_F(PackageTest, ANewVersionInsistsOnBothPackagesUnderOneBar)
{
    // One version file ends in a carriage return and newline and the other in nothing, and both
    // must read as "1.0".
    ReplaceFile(UserFolder() / "AssetsVersion/demo.txt", "1.0\r\n");
    ReplaceFile(UserFolder() / "AssetsVersion/full.txt", "1.0");
    // Stands in for a bundle of version 1.0 that the update has to replace. The last check opens
    // it as a real bundle.
    ReplaceFile(downloads / demoScene, "of the old version");
    host.Start();
    Connect("None");
    Open("1.1");
    Click("Answers/Confirm");
    AwaitEnd();
    EXPECT_EQ(Dialog(), Translate("ui_download_error_noconnection"));
    EXPECT_FALSE(ShowsProgress()) << "it has no buttons, and would stay for good";
    EXPECT_EQ(DownloadManager::GetAssetsVersion("demo"), "1.0");

    Connect("MobileData");
    // This scene belongs to the full package, which comes second. The stall therefore falls
    // between the two: demo is already recorded as 1.1, and full still as 1.0.
    host.Arrange(Mishap::StallHalfway, "ab_scene_4_lighthouse");
    Show(ContentType::MainMenu);
    EXPECT_FALSE(Shows("Answers/Decline"));
    Click("Answers/Confirm");
    AwaitStall();
    // An update that the game insists on can be neither escaped nor aborted.
    EXPECT_FALSE(M::UI()->downloadPopup->Escape());
    EXPECT_TRUE(ShowsProgress());
    EXPECT_FALSE(Shows("Ways/Abort"));
    EXPECT_EQ(DownloadManager::GetAssetsVersion("demo"), "1.1");
    EXPECT_EQ(DownloadManager::GetAssetsVersion("full"), "1.0");

    host.Arrange(Mishap::None);
    AwaitEnd();
    EXPECT_FALSE(ShowsProgress());
    EXPECT_TRUE(M::DWM()->HasCurrentFullAssets());
    EXPECT_THAT(host.TakeRequests(), Each(testing::StartsWith("/1.1/")));
    EXPECT_TRUE(Bundle::Open(downloads / demoScene).bundle);
}

TEST_F(PackageTest, AFailedDownloadIsExplainedLeavesNothingBrokenAndCanBeTriedAgain)
{
    const std::string package = host.Address() + "1.0/demo/" + C::ASSET_BUNDLES_DIR;
    const std::string list = "Failed to read content file: " + package + "/content.txt";
    const std::string bundle = "Download error: " + package + "/" + demoScene;
    // The event log names the address alone, and the console tells why.
    const auto expectFailure = [&](const std::string& logged, const std::string& reason) {
        // The newline right after the address proves that the event log adds no reason, while the
        // console goes on with one in brackets.
        ExpectFailure("ui_download_error_download", logged + "\n");
        EXPECT_THAT(TakeProblems(), testing::AllOf(HasSubstr(logged + " ("), HasSubstr(reason)));
    };
    Open();
    // The host has not been started, so the very first request, for the list, is refused.
    expectFailure(list, "");
    host.Start();

    // Each case gives the mishap, the ending of the path it hits, the body sent instead, the
    // expected message and a part of the reason. The list is fetched first, so a bad one fails
    // under its own address. A missing manifest is reported under the address of its bundle. The
    // last four lists hold names that would lead out of the download folder, and one such name
    // spoils the whole list.
    const std::tuple<Mishap, std::string, std::string, std::string, std::string> cases[] = {
        {Mishap::NotFound, "content.txt", "", list, ""},
        {Mishap::CutShort, "content.txt", "", list, ""},
        {Mishap::NotFound, demoScene, "", bundle, ""},
        {Mishap::NotFound, demoScene + ".manifest", "", bundle, ""},
        {Mishap::CutShort, demoScene, "", bundle, ""},
        {Mishap::OtherBody, demoScene, "<html>Please log in</html>", bundle, "damaged"},
        {Mishap::OtherBody, "content.txt", "../preferences.json\n", list, "no bundle name"},
        {Mishap::OtherBody, "content.txt", "ab_2_1\n/etc/passwd\n", list, "no bundle name"},
        {Mishap::OtherBody, "content.txt", "a\\b", list, "no bundle name"},
        {Mishap::OtherBody, "content.txt", "..", list, "no bundle name"},
    };
    for (const auto& [mishap, pathEnd, body, logged, reason] : cases) {
        SCOPED_TRACE(pathEnd + " " + body);
        host.Arrange(mishap, pathEnd, body);
        expectFailure(logged, reason);
        // Holds even where the bundle itself arrived and only its manifest was missing.
        EXPECT_FALSE(fs::exists(downloads / demoScene));
    }
    ExpectSuccess();
}

TEST_F(PackageTest, TheListMayHaveCarriageReturnsAndEmptyLines)
{
    host.Start();
    host.Arrange(Mishap::OtherBody, "content.txt", "\nab_2_1\r\n\r\n" + demoScene);
    Open();
    AcceptOffer();
    AwaitEnd();
    EXPECT_TRUE(M::DWM()->HasCurrentDemoAssets());
    // The list named only the first two, so the third must not have been fetched.
    EXPECT_EQ(Count(DownloadManager::GetExistingFiles({"ab_2_1", demoScene, "ab_3_1"})), 2);
}

TEST_F(PackageTest, WhatCannotBeSavedDoesNotCountAsInstalled)
{
    host.Start();
    // Nine quintillion bytes still fit a signed 64-bit number, whose limit is about 9.22
    // quintillion, but no disk has that much room.
    Open("1.0", "9000000000000000000");
    ExpectFailure("ui_download_error_nospace", "");
    Quit();
    Open();

    // A file in a folder's place stops even a user who may write anywhere.
    for (const fs::path& folder : {downloads, UserFolder() / "AssetsVersion"}) {
        // The first round blocks the bundles themselves. The second lets them be saved but not the
        // version file, and without that the package must not count as installed.
        ReplaceFile(folder, "");
        ExpectFailure("ui_download_error_save", "Failed To Save Data to: ");
        fs::remove(folder);
    }
    ExpectSuccess();
}

TEST_F(PackageTest, TheBarCanBePutAwayOrTheDownloadCancelledWhileTheHostStalls)
{
    host.Start();
    host.Arrange(Mishap::StallHalfway, demoScene);
    Open();
    AcceptOffer();
    AwaitStall();
    AskFor(demoLevel);
    // Hiding puts away only the bar, and the download goes on behind it.
    Click("Ways/Hide");
    RunFor(0.5s);
    EXPECT_FALSE(ShowsProgress());
    EXPECT_TRUE(M::DWM()->IsDownloading());

    AskFor(demoLevel);
    EXPECT_GT(Bar(), 0);
    Click("Ways/Abort");
    AwaitEnd();
    EXPECT_EQ(CountLogged("progress;Demo;mobile;True"), 1);
    // A cancelled download is no failure, so no message may appear.
    EXPECT_FALSE(ShowsProgress() || Asking());
    EXPECT_FALSE(fs::exists(downloads / demoScene));
    ExpectNothingBroken();

    // A second click on the fading button must not cancel the next download.
    M::UI()->downloadPopup->OnCancel();
    ExpectSuccess();
}

TEST_F(PackageTest, LeavingTheFirstLevelOffersTheDemo)
{
    // The host is never started, as the offer alone matters here.
    Open();
    StartLevel("1_1");
    Show(ContentType::MapMenu);
    EXPECT_TRUE(Asking());
}

TEST_F(PackageTest, ABundleDamagedOnDiskIsReportedAndItsLevelCanBeLeft)
{
    host.Start();
    Open();
    ExpectSuccess();
    const std::string sound = ReadFile(downloads / demoScene).value();
    std::string flipped = sound;
    // Flips a single bit in the middle, so the size stays right and only a check of the contents
    // can notice.
    flipped[sound.size() / 2] ^= 1;

    // The three kinds of damage are a changed bit, a missing second half and an empty file.
    for (const std::string& damaged : {flipped, sound.substr(0, sound.size() / 2), std::string()}) {
        ReplaceFile(downloads / demoScene, damaged);
        StartLevel(demoLevel);
        const std::string warnings = TakeWarnings();
        EXPECT_THAT(warnings, HasSubstr(demoScene + ": the bundle is damaged"));
        EXPECT_THAT(warnings, HasSubstr("Failed to load scene asset bundle"));
        EXPECT_THAT(TakeProblems(), HasSubstr("2_attic.yaml"));
        // The map must still open after the failed level, and the next round starts from there.
        Show(ContentType::MapMenu);
    }
}

using PackagedProgramTest = LaunchTest;

TEST_F(PackagedProgramTest, AFirstLaunchRunsFromShippedBundlesAndTheNextPlaysFromDownloadedOnes)
{
    BundleHost host(HostFolder(BuildFolder()));
    host.Start();
    Connect("LocalArea");
    const std::string options = "--headless --set MainConfig.externalBundleHostURL=" + host.Address();

    const Outcome first =
        Launch(options, "until CutsceneIntro\nwait 2\nshot prologue.png\nkey escape\nwait 0.5\nkey escape\nwait 30\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(Written("user/AssetsVersion/demo.txt"), "1.0\n");
    // Taking the requests also empties the list for the second launch.
    EXPECT_THAT(host.TakeRequests(), Not(IsEmpty()));

    Preferences::SetInt(C::CONTINUE_AFTER_RESTART_KEY, 1);
    Preferences::SetText(C::CONTINUE_SCENE_NAME_KEY, demoLevel);
    Restart();
    const Outcome second = Launch(options + " --set MainConfig.debugMode=true",
                                  ReadFile(BuildFolder() / "../play/levels/2_1.steps").value());
    EXPECT_EQ(second.status, 0) << second.errors;
    // The connection would allow a download unasked, so an empty list shows that the second launch
    // needed none.
    EXPECT_THAT(host.TakeRequests(), IsEmpty());
    EXPECT_THAT(Written("user/log/log.csv"), Not(HasSubstr(";Error;")));
}

} // namespace
} // namespace qs
