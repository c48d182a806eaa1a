/*
 * Installs the build under a prefix in the scratch folder, runs the installed program from a
 * different folder, and checks the icon and the desktop entry installed with it. It builds its own
 * command instead of calling Launch, which would pass the content folders and so hide whether the
 * program finds them itself.
 */
#include "tests/app/LaunchTest.h"

namespace qs {
namespace {

using InstallTest = LaunchTest;

TEST_F(InstallTest, TheInstalledProgramFindsItsContentFromAnyFolder)
{
    WriteContent("run.script", "until \"Level started\"\nwait 2\nshot prologue.png\n");
    // The chain stops at the first command that fails, so status 0 covers the installation as well
    // as the run. Only the program's own errors go to the file.
    const std::string command =
        fmt::format("cd '{}' && cmake --install '{}' --prefix prefix >/dev/null && cd user && "
                    "../prefix/bin/quayside --headless --user-dir . --script ../content/run.script 2>../errors",
                    ScratchFolder().string(), BuildFolder().string());
    EXPECT_EQ(std::system(command.c_str()), 0) << Written("errors");
    EXPECT_THAT(Written("errors"), testing::Not(testing::ContainsRegex("error|warning")));
    EXPECT_EQ(Shot("prefix/share/icons/hicolor/256x256/apps/org.quayside.game.png").width, 256);

    // A desktop menu starts the program by its installed name and shows the icon installed above.
    const std::string entry = "prefix/share/applications/org.quayside.game.desktop";
    EXPECT_THAT(Written(entry), testing::AllOf(testing::HasSubstr("\nExec=quayside\n"),
                                               testing::HasSubstr("\nIcon=org.quayside.game\n")));
    const std::string validate =
        fmt::format("cd '{}' && desktop-file-validate {} >validated 2>&1", ScratchFolder().string(), entry);
    EXPECT_EQ(std::system(validate.c_str()), 0) << Written("validated");
}

} // namespace
} // namespace qs
