// The YAML reader of scenes, templates and the engine's settings, and the accessors that the readers call on its nodes.
#include "engine/assets/Data.h"
#include "tests/fuzz/FuzzWorld.h"

namespace {

using qs::Data;

/// Asks every node for every kind of value, as readers that expect the wrong thing would.
void Walk(const Data& node)
{
    const auto attempt = [&](auto&& read) {
        try {
            read();
        } catch (const qs::DataError&) {
        }
    };
    if (node.IsScalar()) {
        attempt([&] { node.AsBool(); });
        attempt([&] { node.AsInt(); });
        attempt([&] { node.AsFloat(); });
        attempt([&] { node.AsColor(); });
    } else if (node.IsList()) {
        attempt([&] { node.AsVec3(); });
        attempt([&] { node.AsColor(); });
    } else if (node.IsMap()) {
        attempt([&] { node.AllowOnly({"name", "children"}); });
        attempt([&] { node.Required("name").AsText(); });
    }
    attempt([&] { node.KeyAsData().AsText(); });
    if (node.IsList()) {
        for (const Data& item : node.Items()) Walk(item);
    } else if (node.IsMap()) {
        for (const Data& entry : node.Entries()) Walk(entry);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Walk(Data::Parse(std::string(qs::fuzz::Text(data, size)), "fuzz.yaml"));
    } catch (const qs::DataError&) {
    }
    return 0;
}
