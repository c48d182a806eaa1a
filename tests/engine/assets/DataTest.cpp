/*
 * Holds the YAML reader to its limits: a map of many keys must load quickly, while a repeated key
 * and aliases that multiply must be refused. A refusal is a DataError that begins with the file's
 * name and the line. The time limits are wide, so they catch a cost that explodes and not a slow
 * machine.
 */
#include "engine/assets/Data.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <vector>

namespace qs {
namespace {

// Once a hang: each key searched the keys before it, which took half a minute over this.
TEST(DataTest, ReadsAMapOfManyKeysAtOnceAndRefusesARepeatedOne)
{
    std::string yaml;
    for (int i = 0; i < 200'000; ++i) yaml += fmt::format("k{}: {}\n", i, i);

    const auto start = std::chrono::steady_clock::now();
    const Data map = Data::Parse(yaml, "many.yaml");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(map.Entries().size(), 200'000u);
    EXPECT_EQ(map["k199999"].AsInt(), 199'999);

    const std::string few = "k0: 0\nk7: 7\n";
    // The repeat comes last with a value, last without one, and after a first giving without a
    // value, so an empty value has to count as given too.
    for (const std::string& repeated : {few + "k7: 1\n", few + "k7:\n", "k7:\n" + few}) {
        try {
            Data::Parse(repeated, "many.yaml");
            // Reached only if nothing was thrown; the loop still goes on to the next text.
            ADD_FAILURE() << "a repeated key was accepted";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::MatchesRegex("many.yaml:[0-9]+: \"k7\" is given twice"));
        }
    }
}

// Once a hang: four kilobytes of anchors nested around an alias took ten seconds to copy.
TEST(DataTest, RefusesAnchorsAndAliasesThatMultiply)
{
    std::string yaml = "- &a [x, x, x, x, x, x, x, x, x, x]\n";
    const std::string levels = "abcde";
    for (std::size_t i = 1; i < levels.size(); ++i) {
        // Each level multiplies the one before: a holds 10 scalars, b 100, c 1,000, d 10,000 and
        // e, with its eight aliases, 80,000.
        const std::vector<std::string> aliases(i < 4 ? 10 : 8, fmt::format("*{}", levels[i - 1]));
        yaml += fmt::format("- &{} [{}]\n", levels[i], fmt::join(aliases, ", "));
    }
    yaml += "- ";
    // Puts one alias of e inside 400 nested lists, each with an anchor. A reader that copies the
    // content of each anchor would copy those 80,000 scalars 400 times, 32 million in all.
    for (int i = 0; i < 400; ++i) yaml += fmt::format("&n{} [", i);
    yaml += "*e" + std::string(400, ']') + "\n";

    const auto start = std::chrono::steady_clock::now();
    try {
        Data::Parse(yaml, "aliases.yaml");
        ADD_FAILURE() << "the copies were made";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::MatchesRegex("aliases.yaml:[0-9]+: the anchors and aliases expand too far"));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

} // namespace
} // namespace qs
