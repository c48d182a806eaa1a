/*
 * Starts the game in different ways, through the splash screens, by opening a location's scene
 * directly or with a level to continue, and checks which content comes up first. The evidence is
 * the "Content loaded." line of the event log, whose end names the new content, the one before it
 * and the level. Preferences and settings are put in place before the launch, since they decide
 * the way it takes. Quit followed by another launch plays a restart with the stored preferences
 * kept.
 */
#include "tests/game/GameTest.h"

#include "engine/assets/Content.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PictureStore.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/C.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public GameTest {
protected:
    const std::string pause = "#event|#delay\nTEXT|1";

    // Compares the newest matching line, so a test can call this again for the content that
    // follows. If nothing is logged in time, the ASSERT leaves this method before back() is called
    // on what may be an empty list; the calling test itself goes on.
    void ExpectFirstContent(const std::string& description)
    {
        ASSERT_TRUE(RunUntilLogged("Content loaded.", 15s));
        EXPECT_THAT(Logged("Content loaded.").back(), testing::EndsWith(description));
    }
};

TEST_F(StartUpTest, AFirstLaunchShowsTheSplashScreensAndThePrologueAndASecondTheTitle)
{
    AddLevel({.id = "0_1", .type = "CS", .intro = pause});
    Launch();
    bool sawPicture = false, sawVideo = false;
    // The condition is evaluated again and again while the game runs. The flags gather with |=
    // because picture and video are on screen at different times.
    ASSERT_TRUE(RunUntil(
        [&] {
            const Ref<SceneObject> picture = FindObject("SplashScreens/Picture");
            // The picture after the video is not left behind the video's last frame.
            sawPicture |= picture && picture->GetComponent<Image>()->Alpha() == 1 && !FindObject("SplashScreens/Video");
            sawVideo |= FindObject("SplashScreens/Video") && Find<VideoPlayer>()->IsPlaying();
            // Holds for each evaluation: the configuration must not be there while the splash
            // screens are still running.
            EXPECT_FALSE(MainManager::Config());
            return MainManager::SplashScreensDone();
        },
        5s));
    EXPECT_TRUE(sawPicture && sawVideo);

    ExpectFirstContent("CutsceneIntro;SplashScreen;0_1");
    EXPECT_FALSE(Scenes::IsLoaded("splash"));
    EXPECT_TRUE(C::PRIVACY_POLICY_ACCEPTED());
    ExpectFirstContent("MainMenu;CutsceneIntro;0_1");

    // The preferences outlast Quit, so this is no longer a first launch: the prologue is left out
    // and the title names level 1_1.
    Quit();
    Launch();
    ExpectFirstContent("MainMenu;SplashScreen;1_1");
}

TEST_F(StartUpTest, TheSplashPicturesMeetTheBackdropWithoutASeamOnAWiderScreen)
{
    Launch();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("SplashScreens/Backdrop")); }, 5s));
    const Color backdrop = FindObject("SplashScreens/Backdrop")->GetComponent<Image>()->GetColor();
    const Pixel edge{ChannelByte(backdrop.r), ChannelByte(backdrop.g), ChannelByte(backdrop.b), 255};
    PictureStore& store = World::Get<PictureStore>();
    const std::vector<std::string> pictures = store.List("SplashScreens");
    // Without this, an empty list would pass the test with no picture looked at.
    ASSERT_FALSE(pictures.empty());
    for (const std::string& name : pictures) {
        const Bitmap bitmap = store.PixelsOf(*store.Find(name));
        int seams = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            // Only the outermost columns matter, as that is where the backdrop takes over on a
            // wider screen.
            for (const int x : {0, bitmap.width - 1}) {
                const Pixel& at = bitmap.At(x, y);
                // A channel may differ by up to 8 of 255: 28 against 20 still passes, 29 counts as
                // a seam.
                constexpr int near = 8;
                seams +=
                    std::abs(at.r - edge.r) > near || std::abs(at.g - edge.g) > near || std::abs(at.b - edge.b) > near;
            }
        }
        EXPECT_EQ(seams, 0) << name;
    }
}

TEST_F(StartUpTest, AVideoThatCannotPlayIsPassedOver)
{
    WriteContent("SplashScreens/Broken.ogv", "not a video");
    // One file exists but holds no video, the other doesn't exist. Both must be reported and
    // neither may stop the start-up.
    Set("SplashScreenMenu.splashVideoNames=[Broken.ogv, Missing.ogv]");
    Preferences::SetInt(C::FIRST_LAUNCH_KEY, 0);
    Launch();
    ExpectFirstContent("MainMenu;SplashScreen;1_1");
    EXPECT_THAT(TakeProblems(), testing::AllOf(HasSubstr("Broken.ogv"), HasSubstr("Missing.ogv")));
}

TEST_F(StartUpTest, ADamagedLevelTableIsReportedAndTheTitleScreenStillComes)
{
    // The text breaks off inside the first row, so no level is known and even the fallback 0_1 is
    // reported as undeclared.
    WriteContent("MainSheets/Levels.json", R"({"values": [["#level")");
    MainManager::SetSplashScreensDone();
    Launch();
    ExpectFirstContent("MainMenu;SplashScreen;0_1");
    EXPECT_THAT(TakeWarnings(),
                testing::AllOf(HasSubstr("MainSheets/Levels.json"), HasSubstr("Level 0_1 not declaired")));
}

TEST_F(StartUpTest, ALocationOpenedByItselfStartsItsLevelInDebugModeOnly)
{
    // The location's number and debugPlayLevel make up the level: scene 9_test with 4 gives 9_4.
    AddLevel({.id = "9_4", .scene = "[{name: 9_test, components: [Root: {debugPlayLevel: 4}]}]", .intro = pause});
    Set("MainConfig.debugMode=true");
    Scenes::Load("9_test");
    ExpectFirstContent("GamePlay;MapMenu;9_4");

    // Debug mode is not set again after this, so the same scene now leads to the title instead of
    // its level.
    Quit();
    Preferences::SetInt(C::FIRST_LAUNCH_KEY, 0);
    Scenes::Load("9_test");
    ExpectFirstContent("MainMenu;SplashScreen;1_1");
    EXPECT_LT(Time::RealNow(), 1.5f) << "no splash screens";
}

TEST_F(StartUpTest, AShippedLocationPlaysTheLevelAskedForEvenOnAFirstLaunch)
{
    Set("MainConfig.debugMode=true");
    // Overrides the value in the shipped scene. No preference is set here, so the game takes this
    // for a first launch, and the level still comes before the prologue.
    Set("Root.debugPlayLevel=3");
    Scenes::Load("1_cafe");
    ExpectFirstContent("GamePlay;MapMenu;1_3");
}

TEST_F(StartUpTest, TheLevelToContinueAfterARestartIsTakenOnce)
{
    AddLevel({.intro = pause});
    Set("MainConfig.debugMode=true");
    Preferences::SetInt(C::CONTINUE_AFTER_RESTART_KEY, 1);
    Preferences::SetText(C::CONTINUE_SCENE_NAME_KEY, "9_1");
    Launch();
    ExpectFirstContent("GamePlay;MapMenu;9_1");
    EXPECT_FALSE(Scenes::IsLoaded("splash"));
    // The stored name is cleared once used; otherwise the next start would lead to the same level
    // again.
    EXPECT_EQ(Preferences::GetText(C::CONTINUE_SCENE_NAME_KEY), "");
}

TEST_F(StartUpTest, TheBuildConfigurationIsWrittenBeforeTheOnlineSwitchIsKnown)
{
    Set("MainConfig.debugMode=true");
    Set("MainConfig.onlineMode=true");
    Boot();
    // Debug mode is already in the file, but online still reads false although it was set above.
    // The comparison is exact, down to the comma before the closing brace.
    EXPECT_EQ(ReadFile(UserFolder() / "config/build_config.json"), "{\"online\": false,\"debug\": true,}\n");
    EXPECT_THAT(TakeWarnings(), HasSubstr("Online sheets are not allowed"));
}

} // namespace
} // namespace qs
