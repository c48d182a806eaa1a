#include "engine/assets/Json.h"

#include <gmock/gmock.h>

namespace qs {
namespace {

TEST(JsonTest, ForgivesCommasAndKeepsTheLastOfARepeatedKey)
{
    const auto json = Json::Parse("{,\"a\": 1 \"list\": [,true,, \"x,\\\"\n\" [] 2.5,], \"a\": 3,}");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["a"].Number(), 3);
    const auto& list = (*json)["list"].Items();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].Text(), "x,\"\n");
    EXPECT_EQ(list[3].Number(), 2.5f);
}

TEST(JsonTest, RefusesWhatIsMalformed)
{
    for (const std::string& text : {std::string(), {"{\"a\": "}, {"[\"open"}, {"[] []"}, std::string(100'000, '[')}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_THAT(error, testing::StartsWith("line 1: "));
    }
}

} // namespace
} // namespace qs
