// What a frame, a search and drawing cost. Run it from an optimised build; see docs/rendering.md.
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"

#include <benchmark/benchmark.h>

namespace qs {
namespace {

constexpr float frameTime = 1.0f / 60;

// Moves one unit a second along x, so that every update changes a transform.
class Drifter : public Component {
public:
    void Update() override { Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(Time::Delta(), 0, 0)); }
};

World::Settings BuiltContent()
{
    // Found beside the executable, whatever the working directory is.
    return {.contentFolders = {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"}};
}

void AddDrifters(std::int64_t count, bool active)
{
    const Ref<SceneObject> group = SceneObject::Create("Drifters");
    for (int i = 0; i < count; ++i) SceneObject::Create("Drifter", group)->AddComponent<Drifter>();
    // One switch on the parent, thrown after the children have been added, covers the whole group.
    group->SetActive(active);
}

/// Scattered in depth.
void AddSprites(std::int64_t count)
{
    SceneObject::Create("Camera")->AddComponent<Camera>();
    const std::vector<Asset<Picture>> items = LoadAssetFolder<Picture>("Items");
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Sprite");
        // x runs over -8 to 8, y over -4 to 4 and depth over 0 to 12. Sprite 20 lands at (-5, -2,
        // 7). The three cycles share no factor, so a position comes back only after 1989 sprites.
        object->SetPosition(Vec3(i % 17 - 8, i % 9 - 4, i % 13));
        object->AddComponent<SpriteRenderer>()->SetPicture(items.at(i % items.size()));
    }
}

void Frame(benchmark::State& state)
{
    World world(BuiltContent());
    AddDrifters(state.range(0), true);
    AddDrifters(state.range(1), false);
    // An untimed frame first, so that work done only once for new objects stays out of the result.
    world.RunFrame(frameTime);
    for (auto _ : state) world.RunFrame(frameTime);
}
// Set against the first case, the last shows what 100,000 inactive objects add to 1000 active
// ones.
BENCHMARK(Frame)->ArgNames({"active", "inactive"})->Args({1000, 0})->Args({10'000, 0})->Args({1000, 100'000});

void FindByClass(benchmark::State& state)
{
    const World world(BuiltContent());
    // Drifters are neither cameras nor renderers, so their number shows whether unrelated objects
    // slow a search down.
    AddDrifters(state.range(0), true);
    SceneObject::Create("Camera")->AddComponent<Camera>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Find<Camera>());
        benchmark::DoNotOptimize(Find<Renderer>());
    }
}
BENCHMARK(FindByClass)->ArgName("objects")->Arg(100)->Arg(100'000);

/// Sorting and batching, without the graphics driver's share.
void BatchSprites(benchmark::State& state)
{
    const World world(BuiltContent());
    AddSprites(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Graphics::CountDrawCalls());
    // Reported beside the time, to tell how well the sprites were batched.
    state.counters["draw_calls"] = Graphics::CountDrawCalls();
}
BENCHMARK(BatchSprites)->ArgName("sprites")->Arg(500)->Arg(5000);

void LayOutChangingText(benchmark::State& state)
{
    const World world(BuiltContent());
    int count = 0;
    for (auto _ : state) {
        // The number differs in every pass, so a layout remembered for the same text could not
        // answer.
        const std::string text = "The ferry is in, and " + std::to_string(++count) + " people want waffles.";
        benchmark::DoNotOptimize(TextLayout(text, {}, {.size = {300, 80}, .minFontSize = 12}));
    }
}
BENCHMARK(LayOutChangingText);

} // namespace
} // namespace qs
