/*
 * Checks two things that only show over time: that loading levels again and again leaves no extra
 * live objects, and that a profile survives the game being killed while it saves. For the second,
 * the test forks in each round. The child plays and saves until it is killed, and reports each
 * finished frame through one atomic in shared memory, while the parent waits for that number to
 * move, kills the child and boots again from what was saved.
 */
#include "game/data/LevelSheet.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "tests/game/endurance/EnduranceTest.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace qs {
namespace {

using LongRunTest = EnduranceTest;

TEST_F(LongRunTest, FiftyLevelLoadsLeaveNothingBehind)
{
    BootWithAllLevelsOpen();
    const std::array levels{"1_5", "2_1", "3_4", "4_1", "5_3"};
    std::vector<int> liveAtTheTitle;
    for (int round = 0; round < 10; ++round) {
        for (const char* level : levels) {
            // Left in the middle of its work.
            if (PlayerProfile::GetLevelType(level) == "TM") M::LM()->targetTimelineType = TimelineType::Gameplay;
            StartLevel(level);
            M::DM()->autoplay = PlayerProfile::GetLevelType(level) == "TM";
            RunFor(15s);
            M::DM()->autoplay = false;
        }
        Show(ContentType::MainMenu);
        RunFor(3s);
        liveAtTheTitle.push_back(World::Current().LiveObjectCount());
    }
    // The first rounds fill the pools.
    EXPECT_EQ(liveAtTheTitle.back(), liveAtTheTitle[3]) << testing::PrintToString(liveAtTheTitle);
}

class KillTest : public EnduranceTest {
protected:
    // The mapping is made before any fork and is shared, so the child's writes reach the parent.
    // Anonymous memory starts zeroed, so the first score is 1.
    KillTest()
        : saved(static_cast<std::atomic<int>*>(
              mmap(nullptr, sizeof *saved, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)))
    {
    }
    ~KillTest() override { munmap(saved, sizeof *saved); }

    /// Saves a better result in every frame, so that a kill is likely to meet a write.
    [[noreturn]] void PlayUntilKilled()
    {
        Boot();
        // Goes on from the last reported score, so scores keep rising from one child to the next.
        for (int score = *saved + 1; !HasFailure(); ++score) {
            M::PP()->GetLevelData("1_1")->bestScore = score;
            M::PP()->Save();
            RunFrames();
            *saved = score;
        }
        // Leaves without running the exit handlers and destructors that the child copied from the
        // parent.
        _exit(1);
    }

    void KillSoonAfterASave(pid_t game)
    {
        // With WNOHANG, waitpid gives 0 while the child still runs, so any other result means that
        // it stopped before it was killed.
        for (const int before = *saved; *saved == before; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "it ended by itself";
        }
        // Up to 19,999 microseconds, so that the kill falls at a different point of a frame each
        // time.
        std::this_thread::sleep_for(std::chrono::microseconds(Roll(20'000)));
        kill(game, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the next Boot reads.
        waitpid(game, nullptr, 0);
    }

    /// The last score whose frame was finished, shared between the processes.
    std::atomic<int>* const saved;
};

TEST_F(KillTest, EveryResultSavedBeforeAKillIsThereAtTheNextLaunch)
{
    BootWithAllLevelsOpen();
    const int coins = M::PP()->GetCoins();
    for (int kill = 0; kill < 12; ++kill) {
        // A new world has read nothing yet and has no threads.
        Quit();
        const pid_t game = fork();
        ASSERT_NE(game, -1);
        if (game == 0) PlayUntilKilled();
        ASSERT_NO_FATAL_FAILURE(KillSoonAfterASave(game));

        Boot();
        // The score is reported only after its save and its frame. With 41 reported, a kill just
        // after 42 was written gives a difference of 1, and a kill before that gives 0.
        EXPECT_THAT(M::PP()->GetLevelData("1_1")->bestScore - *saved, testing::AnyOf(0, 1));
        EXPECT_EQ(M::PP()->GetCurrentName(), "Kim");
        EXPECT_EQ(M::PP()->GetCoins(), coins);
        EXPECT_TRUE(M::PP()->IsLevelCompleted("5_3"));
    }
}

} // namespace
} // namespace qs
