/*
 * Plays the game on randomly damaged data and collects what it reports. A trial damages one text,
 * starts a fresh run, walks through a level or some menus, and then takes the messages and faults.
 * For content files RestartWithDamage does the damage and Visit the playing; the test of profiles
 * does its own restarts, since its data lies in the preferences. A trace names the damaged file or
 * shows the damaged text, so that a failing trial tells what it ran on.
 */
#include "engine/assets/Content.h"
#include "engine/platform/Preferences.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "tests/game/endurance/EnduranceTest.h"

#include <fstream>

namespace qs {
namespace {

namespace fs = std::filesystem;

/// Plays on with a few slips of the hand in one file at a time. Messages are welcome; a crash or a hang is not.
class DamagedDataTest : public EnduranceTest {
protected:
    static constexpr int trials = 16;

    std::string Damaged(std::string text)
    {
        // One to four slips, each working on the result of the one before. Slip needs at least one
        // character to pick from, so an emptied text ends the loop.
        for (int slips = 1 + Roll(4); slips > 0 && !text.empty(); --slips) Slip(text);
        return text;
    }

    /// Starts a new run with damage to a file of the content whose path begins with one of these.
    void RestartWithDamage(const std::vector<std::string>& beginnings)
    {
        Restart(Seed());
        // Clears the scratch content, so that the damage of one trial does not add to the next.
        fs::remove_all(ScratchFolder() / "content");
        // The loop below picks again until a beginning matches some file, so at least one of them
        // has to, or it would not end.
        std::vector<std::string> paths;
        while (paths.empty()) paths = FilesOf(Pick(beginnings));
        const std::string path = Pick(paths);
        WriteContent(path, Damaged(Content::Read(path).value()));
        damaged = path;
    }

    static std::vector<std::string> FilesOf(const std::string& beginning)
    {
        // The folder part is listed and the whole beginning then filters the paths:
        // Gameplay/Cafe/5 lists Gameplay/Cafe and keeps what starts with 5.
        std::vector<std::string> paths = Content::List(fs::path(beginning).parent_path());
        std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(beginning); });
        return paths;
    }

    /// Hurries through the story, has autoplay serve for a while, and leaves.
    void Visit(const std::string& level)
    {
        Boot();
        StartLevel(level);
        RunFor(2s);
        M::DM()->autoplay = true;
        M::LM()->SkipCurrentTimeline(true, true);
        RunFor(40s);
        // Autoplay would start a level from the map, so it goes off before the map is shown.
        M::DM()->autoplay = false;
        FinishSwitch();
        Show(ContentType::MapMenu);
        RunFor(1s);
    }

    std::string TakeMessages() { return TakeProblems() + TakeWarnings(); }

    std::string damaged;

private:
    void Slip(std::string& text)
    {
        // Among these are the largest 32-bit int, a number beyond the 32-bit range and a byte that
        // is not valid UTF-8.
        static constexpr std::array oddValues{"",       "0",   "-1",     "2147483647", "-99999999999", "1e38",
                                              "0.0001", "nan", "Nobody", "(",          "true",         "\xff"};
        // The spans are worked out before the text changes. In "TEXT | 60" with at = 2, the line
        // is all 9 characters, the word is TEXT and the number is 60.
        const std::size_t at = Roll(text.size());
        const auto [line, lineSize] = SpanAt(text, at, [](char c) { return c != '\n'; });
        const auto [word, wordSize] = WordFrom(text, at);
        const auto [other, otherSize] = WordFrom(text, Roll(text.size()));
        // With no digit further on, the span is empty and lies at the end, so the new value is
        // appended. A digit inside a word takes the whole word, as in Table2.
        const auto [number, numberSize] = WordFrom(text, std::min(text.find_first_of("0123456789", at), text.size()));
        switch (Roll(16)) {
        case 0: text[at] = static_cast<char>(Roll(256)); break;
        // Only one roll in four cuts the text here; otherwise it stays as it is.
        case 1: text.resize(Roll(4) ? text.size() : at); break;
        case 2:
        // The line break stays, so a blank line is left behind.
        case 3: text.erase(line, lineSize); break;
        case 4: text.insert(line, text.substr(line, lineSize) + '\n'); break;
        case 5:
        case 6:
        case 7: text.replace(word, wordSize, text.substr(other, otherSize)); break;
        case 8:
        case 9:
        case 10: text.replace(word, wordSize, Pick(oddValues)); break;
        // The five rolls from 11 to 15 end here, which makes numbers the most frequent target.
        default: text.replace(number, numberSize, Pick(oddValues));
        }
    }

    using Span = std::pair<std::size_t, std::size_t>;

    static Span SpanAt(const std::string& text, std::size_t at, bool (*belongs)(char))
    {
        // The character at the place itself is not tested, so a place on a line break gives the
        // line that it ends.
        std::size_t first = at, end = at;
        while (first > 0 && belongs(text[first - 1])) --first;
        while (end < text.size() && belongs(text[end])) ++end;
        return {first, end - first};
    }

    /// The word or number at that place, or else the next.
    static Span WordFrom(const std::string& text, std::size_t at)
    {
        const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; };
        while (at < text.size() && !inWord(text[at])) ++at;
        return SpanAt(text, at, inWord);
    }
};

// The names by which one place goes in level ids, sheet folders and scene files.
struct Place {
    std::string level, document, scene;
};

const std::array<Place, 5> places{{{"1_5", "Cafe", "1_cafe"},
                                   {"2_1", "Attic", "2_attic"},
                                   {"3_4", "Pavilion", "3_pavilion"},
                                   {"4_1", "Lighthouse", "4_lighthouse"},
                                   {"5_3", "Boathouse", "5_boathouse"}}};

TEST_F(DamagedDataTest, Sheets)
{
    std::string messages;
    for (int trial = 0; trial < trials; ++trial) {
        const Place place = Pick(places);
        // Dropping two characters turns 1_5 into 5, so the part before the underscore has to be
        // one character long.
        const std::string number = place.level.substr(2), story = "Story/" + place.document;
        const std::string gameplay = "Gameplay/" + place.document + "/";
        // The level's own gameplay sheet is listed three times, to be picked more often.
        RestartWithDamage({"MainSheets/", story + "/Intro " + number, gameplay + number, gameplay + number,
                           gameplay + number, gameplay + "C", gameplay + "L", gameplay + "O"});
        SCOPED_TRACE(damaged);
        Visit(place.level);
        const std::string told = TakeMessages();
        EXPECT_EQ(TakeFaults(), 0) << told;
        messages += told;
    }
    // A single trial may pass without a word, but silence in all sixteen would suggest that the
    // damage did not reach the game.
    EXPECT_NE(messages, "");
}

TEST_F(DamagedDataTest, ScenesAndTemplates)
{
    std::string messages;
    for (int trial = 0; trial < trials; ++trial) {
        const Place place = Pick(places);
        RestartWithDamage({"scenes/" + place.scene, "templates/Level/" + place.level,
                           "templates/" + place.document + "/", "templates/Stations/", "templates/Targets/"});
        SCOPED_TRACE(damaged);
        Visit(place.level);
        // A reference that is left out is reported as a fault where it is used.
        TakeFaults();
        messages += TakeMessages();
    }
    EXPECT_NE(messages, "");
}

TEST_F(DamagedDataTest, ProfilesAndPreferences)
{
    BootWithAllLevelsOpen();
    const std::string profile = M::PP()->GetSelectedSlot().Encode();
    Quit();
    const fs::path file = UserFolder() / "preferences.json";
    const std::string preferences = ReadFile(file).value();

    for (int trial = 0; trial < trials; ++trial) {
        const bool inProfile = trial % 2 == 0;
        const std::string text = Damaged(inProfile ? profile : preferences);
        SCOPED_TRACE(text);
        // Even trials put back the good preferences and damage the profile; odd ones damage the
        // preferences file. Writing it whole each time keeps damage from piling up.
        std::ofstream(file, std::ios::binary) << (inProfile ? preferences : text);
        if (inProfile) Preferences::SetText("PlayerProfile0", text);

        Boot();
        for (const ContentType menu : {ContentType::MapMenu, ContentType::Collectibles}) {
            Show(menu);
            RunFor(1s);
        }
        StartLevel("1_2");
        RunFor(1s);
        const std::string told = TakeMessages();
        EXPECT_EQ(TakeFaults(), 0) << told;
        // The game has to be closed before the next trial replaces the file.
        Quit();
    }
}

} // namespace
} // namespace qs
