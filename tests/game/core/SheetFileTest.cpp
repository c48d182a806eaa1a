#include "tests/game/GameTest.h"

#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "game/core/C.h"
#include "game/core/MainManager.h"
#include "game/data/LevelColumnSheets.h"
#include "game/data/LevelSheet.h"
#include "game/level/TimelineType.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <future>

namespace qs {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// A content file behind a pipe, as on a very slow disk: reading it waits until the test lets its text through. A game
/// that read it on the main thread would keep the test from ever doing so, so the text also goes through on its own
/// after a while, and such a game fails the test rather than hanging it.
class HeldFile : public ContentSource {
public:
    HeldFile(const fs::path& folder, std::string path, std::string text)
        : path(std::move(path)), text(std::move(text)), pipe(folder / "held")
    {
        mkfifo(pipe.c_str(), 0600);
        // Open both ways, so that a reader's open does not wait for a writer.
        const int end = open(pipe.c_str(), O_RDWR);
        writer = std::async(std::launch::async, [this, end, letGo = let.get_future()] {
            letGo.wait_for(std::chrono::seconds(5));
            const ssize_t written = write(end, this->text.data(), this->text.size());
            close(end);
            delivered = written == static_cast<ssize_t>(this->text.size());
        });
    }

    ~HeldFile() override { Release(); }

    void Release()
    {
        if (!std::exchange(released, true)) let.set_value();
        writer.wait();
    }

    bool Exists(const std::string& wanted) const override { return wanted == path; }
    std::optional<std::string> Read(const std::string& wanted) const override
    {
        if (wanted != path) return std::nullopt;
        return delivered ? std::optional(text) : ReadFile(pipe);
    }
    std::vector<std::string> List(const std::string&) const override { return {}; }
    /// A second read finds the text at once.
    std::optional<fs::path> Locate(const std::string& wanted) const override
    {
        return wanted == path && !delivered ? std::optional(pipe) : std::nullopt;
    }

private:
    std::string path, text;
    fs::path pipe;
    std::promise<void> let;
    bool released = false;
    std::atomic<bool> delivered = false;
    std::future<void> writer;
};

class SheetFileTest : public GameTest {
protected:
    /// Holds the next read of that content file until `Release`.
    std::shared_ptr<HeldFile> Hold(const std::string& path)
    {
        auto held = std::make_shared<HeldFile>(ScratchFolder(), path, Content::Read(path).value());
        Content::Mount(held);
        return held;
    }

    /// What the log says from `first` on, but for the change of language, which runs beside the start-up.
    std::vector<std::string> LoggedFrom(std::size_t first) const
    {
        std::vector<std::string> lines = Logged();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())));
        std::erase_if(lines, [](const std::string& line) { return Contains(line, "Language"); });
        return lines;
    }
};

TEST_F(SheetFileTest, TheStartUpWaitsForASheetWithoutHoldingUpTheFramesAndComesToTheSameTitle)
{
    Boot();
    const std::vector<std::string> unhindered = LoggedFrom(0);
    Quit();
    const std::size_t first = Logged().size();

    const std::shared_ptr<HeldFile> held = Hold("MainSheets/Levels.json");
    MainManager::SetSplashScreensDone();
    Launch();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MainManager::Config()); }, 5s));
    RunFor(1s);
    EXPECT_FALSE(M::MM()->LevelSheet()) << "the frames went on only once the sheet was read";
    EXPECT_THAT(LoggedFrom(first), IsEmpty());

    held->Release();
    ASSERT_TRUE(RunUntil([] { return M::MM()->IsLoadingScene(); }, 5s));
    FinishSwitch();
    EXPECT_EQ(LoggedFrom(first), unhindered);
}

TEST_F(SheetFileTest, ALevelWaitsForItsSheetsUnderTheLoadingScreenAndThenLoadsInItsUsualTime)
{
    AddLevel({.intro = "#event|#delay\nTEXT|100", .orders = "Coffee | any"});
    /// Runs until the level's part of the switch has begun, and gives the lines logged before it.
    const auto load = [this] {
        Set("MainConfig.loadingScreenMinTime=1");
        Show(ContentType::MapMenu);
        const std::size_t first = Logged().size();
        M::MM()->PlayLevel("9_1", TimelineType::Summary);
        EXPECT_TRUE(RunUntil([] { return M::MM()->IsLoading(); }));
        return first;
    };
    const auto timeToLoad = [this](float from) {
        FinishSwitch();
        return Time::RealNow() - from;
    };

    std::size_t first = load();
    const float usualTime = timeToLoad(Time::RealNow());
    const std::vector<std::string> unhindered = LoggedFrom(first);
    Quit();

    const std::shared_ptr<HeldFile> held = Hold("Test9_1/Orders.json");
    first = load();
    RunFor(3s);
    EXPECT_TRUE(FindObject("LoadingMenu/Visuals"));
    EXPECT_EQ(Get<Image>("LoadingMenu/Visuals/Bar/Fill")->FillAmount(), 0);

    held->Release();
    EXPECT_NEAR(timeToLoad(Time::RealNow()), usualTime, 0.1f) << "the bar's timing begins once the sheets are read";
    EXPECT_EQ(LoggedFrom(first), unhindered);
    EXPECT_EQ(M::MM()->OrderSheet()->GetRandom("any"), "Coffee");
}

} // namespace
} // namespace qs
