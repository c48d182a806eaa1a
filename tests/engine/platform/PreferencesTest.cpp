/*
 * Saves numbered generations of preferences, damages or interrupts the storage in various ways,
 * and checks what can be read after a restart. Save writes a number together with a long text
 * derived from it, so a mixture of two saves shows up as a mismatch. Tests that overwrite the file
 * restart first and read afterwards, so that the values come from the file and not from memory.
 */
#include "engine/platform/Preferences.h"

#include "engine/assets/Content.h"
#include "tests/support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace qs {
namespace {

using testing::HasSubstr;

class PreferencesTest : public EngineTest {
protected:
    void Save(int generation)
    {
        Preferences::SetInt("generation", generation);
        Preferences::SetText("text", TextOf(generation));
        Preferences::Flush();
        RunFrames();
    }

    // The quote, the line break and the letters beyond ASCII test the escaping. Padding to 20000
    // characters makes the file large enough for a write to be cut short.
    static std::string TextOf(int generation) { return fmt::format("\"\nกЖ{:x>20000}", generation); }

    const std::filesystem::path file = UserFolder() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesSurviveARestartEvenWithoutAFlush)
{
    Save(-7);
    Preferences::SetFloat("volume", 0.1f);
    Restart();
    EXPECT_EQ(Preferences::GetInt("generation"), -7);
    EXPECT_EQ(Preferences::GetText("text"), TextOf(-7));
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // A text asked for as a number yields the fallback.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndThePreviousOneUsed)
{
    Save(1);
    // The second save makes generation 1 the previous file, which is what the damaged one is
    // replaced by.
    Save(2);
    Restart();
    std::ofstream(file) << "{\"gener";
    EXPECT_EQ(Preferences::GetInt("generation"), 1);
    EXPECT_THAT(TakeProblems(), HasSubstr("preferences.json cannot be read"));
    // After another restart the recovered value must still be there, with the damaged file kept
    // under its new name.
    Restart();
    EXPECT_EQ(Preferences::GetInt("generation"), 1);
    EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), "{\"gener");
}

TEST_F(PreferencesTest, AValueOfAnotherKindIsLeftOutAndTheRestKept)
{
    Save(1);
    Save(2);
    Restart();
    // The boolean, the list and the number too large to store are left out and named in one
    // report; the other two values stay usable.
    std::ofstream(file) << "{\"generation\": 2, \"sound\": true, \"text\": \"kept\", \"list\": [1], \"far\": 1e300}";
    EXPECT_EQ(Preferences::GetInt("generation"), 2);
    EXPECT_EQ(Preferences::GetText("text"), "kept");
    EXPECT_EQ(Preferences::GetInt("sound", 5), 5);
    EXPECT_FALSE(Preferences::Has("far"));
    EXPECT_THAT(TakeProblems(), HasSubstr("preferences.json: the values of \"sound\", \"list\", \"far\" are"));
}

TEST_F(PreferencesTest, AFullDiskIsReportedAndTheOldFileSurvives)
{
    Save(1);
    const auto before = ReadFile(file);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 1000 bytes is far below the size of the text, so the write fails much as on a
    // full disk.
    const rlimit tight{1000, usual.rlim_max};
    // Exceeding the limit raises this signal, which by default would end the process before write
    // could return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Save(2);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(TakeProblems(), HasSubstr("preferences.json could not be written"));
    EXPECT_EQ(ReadFile(file), before);
    Restart();
    // The failed save was not forgotten: its values reach the file once the limit is lifted.
    EXPECT_EQ(Preferences::GetInt("generation"), 2);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesWholeValues)
{
    Save(1);
    for (int round = 0; round < 40; ++round) {
        const int before = Preferences::GetInt("generation");
        const pid_t writer = fork();
        if (writer == 0) {
            // The child saves without end and never returns into the test framework; only the kill
            // stops it.
            for (int generation = before + 1;; ++generation) Save(generation);
        }
        // The delay grows from 500 to 18050 microseconds over the 40 rounds, so that the kill hits
        // different moments of a save.
        usleep(500 + round * 450);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        Restart();
        // The child may have completed any number of saves, so the generation can be higher but
        // never lower.
        ASSERT_GE(Preferences::GetInt("generation"), before);
        ASSERT_EQ(Preferences::GetText("text"), TextOf(Preferences::GetInt("generation")));
    }
}

} // namespace
} // namespace qs
