// The forgiving JSON reader of sheets, profiles and the game's settings.
#include "engine/assets/Json.h"
#include "tests/fuzz/FuzzWorld.h"

namespace {

/// Visits every value, as a reader of the result would.
std::size_t Walk(const qs::Json& value)
{
    std::size_t count = 1 + value.Text().size() + value.Key().size() + value.Bool() + value["values"].IsArray();
    for (const qs::Json& item : value.Items()) count += Walk(item);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    if (const auto json = qs::Json::Parse(qs::fuzz::Text(data, size), &error)) Walk(*json);
    return 0;
}
