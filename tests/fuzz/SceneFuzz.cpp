// Scenes and templates: the YAML read into objects and components, whose fields are then read and linked, as a load
// does before it activates the scene.
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneList.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qs::fuzz::StartWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The objects of a world are freed with it.
    static int runs = 0;
    if (++runs % 256 == 0) qs::fuzz::RestartWorld();

    // What the scene list does with a file, which reports a template's mistakes as it does.
    try {
        const qs::Data parsed = qs::Data::Parse(std::string(qs::fuzz::Text(data, size)), "scenes/fuzz.yaml");
        qs::SceneBuilder builder;
        // A scene is a list of objects, and a template one object.
        qs::SceneObject& top =
            parsed.IsMap() ? builder.BuildTemplate("Fuzz/fuzz", parsed) : builder.BuildScene("fuzz", parsed);
        builder.Link(top, {});
        qs::World::Current().DestroyNow(top);
    } catch (const qs::DataError&) {
    }
    return 0;
}
