/*
 * Pins down what the JSON reader forgives and what it refuses. Stray or missing commas and
 * repeated keys are accepted, while a text that is empty, unfinished or followed by a second value
 * gives no result and an error that names the line.
 */
#include "engine/assets/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>

namespace qs {
namespace {

TEST(JsonTest, ForgivesCommasAndKeepsTheLastOfARepeatedKey)
{
    // The list holds true, the string, an empty array and 2.5: extra commas add no items, and
    // missing ones still part them. The string keeps its raw line break.
    const auto json = Json::Parse("{,\"a\": 1 \"list\": [,true,, \"x,\\\"\n\" [] 2.5,], \"a\": 3,}");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["a"].Number(), 3);
    const auto& list = (*json)["list"].Items();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].Text(), "x,\"\n");
    EXPECT_EQ(list[3].Number(), 2.5f);
}

// Once a hang: each key searched the keys before it, which took half a minute over this.
TEST(JsonTest, ReadsAnObjectOfManyKeysAtOnce)
{
    std::string text = "{";
    for (int i = 0; i < 200'000; ++i) text += fmt::format("\"k{}\": {},", i, i);
    // Gives k0 a second time. The earlier entry has to go, so the size stays 200,000, k1 becomes
    // the first and k0 the last.
    text += "\"k0\": -1}";

    const auto start = std::chrono::steady_clock::now();
    const auto json = Json::Parse(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_TRUE(json);
    ASSERT_EQ(json->Items().size(), 200'000u);
    EXPECT_EQ(json->Items().front().Key(), "k1");
    EXPECT_EQ(json->Items().back().Key(), "k0");
    EXPECT_EQ((*json)["k0"].Number(), -1);
    EXPECT_EQ((*json)["k199999"].Number(), 199'999);
}

TEST(JsonTest, RefusesWhatIsMalformed)
{
    // The last text opens 100,000 arrays, which must end in an error and not in an exhausted
    // stack.
    for (const std::string& text : {std::string(), {"{\"a\": "}, {"[\"open"}, {"[] []"}, std::string(100'000, '[')}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_THAT(error, testing::StartsWith("line 1: "));
    }
}

} // namespace
} // namespace qs
