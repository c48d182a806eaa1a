/*
 * Feeds messages to the debug manager in and out of debug mode and compares what reaches the
 * warning log, the error popup and the on-screen list of script errors. A waiting level gives
 * timeline messages a place to name. TakeWarnings hands over the text collected so far, so each
 * check has to follow the calls that it covers.
 */
#include "tests/game/GameTest.h"

#include "engine/ui/Text.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/actors/Actor.h"
#include "game/ui/popups/ConfirmationPopup.h"

#include <fstream>

namespace qs {
namespace {

class DebugLogTest : public GameTest {
protected:
    static Ref<ConfirmationPopup> LogPopup() { return M::DM()->FindInChildren<ConfirmationPopup>(Include::Inactive); }

    const TestLevel waitingLevel{.intro = "#event|#delay\nTEXT|100"};
};

TEST_F(DebugLogTest, OutsideDebugModeProblemsAreLoggedButNeverShown)
{
    StartLevel(waitingLevel);
    RunFor(0.5s);
    M::DM()->LogError("broken");
    M::DM()->LogTimelineError("dropped");
    M::DM()->LogTimelineWarning("Item not available", "cake");

    EXPECT_EQ(TakeWarnings(), "broken\nIntro LINE 2: Item not available \"cake\"\n");
    EXPECT_FALSE(LogPopup()->isOpen || FindObject("ScriptErrors"));
}

TEST_F(DebugLogTest, AScriptWarningBeforeAnyTimelineKeepsItsMessage)
{
    Boot();
    const Ref<Actor> first = SceneObject::Create("Twin")->AddComponent<Actor>();
    const Ref<Actor> second = SceneObject::Create("Twin")->AddComponent<Actor>();
    first->Init();
    second->Init();
    // No timeline has started, so there is no place to name and the message stands without a
    // prefix.
    M::DM()->LogTimelineWarning("Concurent ACT event on the same actor");

    EXPECT_EQ(TakeWarnings(), "Duplicated Actor names on the scene \"Twin\"\nConcurent ACT event on the same actor\n");
}

TEST_F(DebugLogTest, InDebugModeConfirmingErrorsClearsThemAndReloads)
{
    Set("MainConfig.debugMode=true");
    StartLevel(waitingLevel);
    RunFor(0.5s);
    M::DM()->LogTimelineError("first");
    M::DM()->LogTimelineError("second", " ");
    EXPECT_EQ(FindObject("ScriptErrors")->FindInChildren<Text>()->GetText(),
              "\nIntro LINE 2: first\nIntro LINE 2: second \" \"");

    M::DM()->LogWarning("odd");
    EXPECT_FALSE(LogPopup()->isOpen);
    M::DM()->LogError("broken");
    // The popup lists the newest message first, and includes the warning that did not open it.
    EXPECT_EQ(LogPopup()->descriptionText->GetText(), "\nERROR: broken\nWARNING: odd");
    EXPECT_EQ(TakeWarnings(), "odd\nbroken\n");

    ASSERT_TRUE(Play("wait 0.5\nclick Log/Panel/Content/Answers/Confirm\nuntil Content loaded."));
    EXPECT_THAT(M::DM()->WarningLog(), testing::IsEmpty());
    EXPECT_FALSE(FindObject("ScriptErrors"));
}

TEST_F(DebugLogTest, AnUnreadablePreferencesFileIsMentionedInTheLog)
{
    Quit();
    // The JSON stops before the value. It has to be written between Quit and Launch to be what the
    // next start reads.
    std::ofstream(UserFolder() / "preferences.json") << "{\"LANGUAGE\": ";
    Launch();
    ASSERT_TRUE(RunUntilLogged("Application started"));
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("preferences.json"));
    TakeProblems();
}

} // namespace
} // namespace qs
