#include "tests/app/LaunchTest.h"

namespace qs {
namespace {

using InstallTest = LaunchTest;

TEST_F(InstallTest, TheInstalledProgramFindsItsContentFromAnyFolder)
{
    WriteContent("run.script", "until \"Level started\"\nwait 2\nshot prologue.png\n");
    const std::string command =
        fmt::format("cd '{}' && cmake --install '{}' --prefix prefix >/dev/null && cd user && "
                    "../prefix/bin/quayside --headless --user-dir . --script ../content/run.script 2>../errors",
                    ScratchFolder().string(), BuildFolder().string());
    EXPECT_EQ(std::system(command.c_str()), 0) << Written("errors");
    EXPECT_THAT(Written("errors"), testing::Not(testing::ContainsRegex("error|warning")));
    EXPECT_EQ(Shot("prefix/share/icons/hicolor/256x256/apps/org.quayside.game.png").width, 256);
}

} // namespace
} // namespace qs
