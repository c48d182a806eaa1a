// What it costs to pose a crowd, which a frame does once for each puppet that it draws.
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <benchmark/benchmark.h>

namespace qs {
namespace {

void PosePuppets(benchmark::State& state)
{
    World world({.contentFolders = {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"}});
    const Asset<SkeletonData> data = LoadAsset<SkeletonData>("Person/E");
    std::vector<Ref<SkeletonAnimation>> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        const auto puppet = crowd.emplace_back(SceneObject::Create("Puppet")->AddComponent<SkeletonAnimation>());
        puppet->SetLook(data->Looks()[i % data->Looks().size()]);
        puppet->SetSkeletonData(data);
        puppet->SetAnimation("walk_angry", true);
    }
    for (auto _ : state) {
        world.RunFrame(1.0f / 60);
        for (const Ref<SkeletonAnimation>& puppet : crowd) benchmark::DoNotOptimize(puppet->Pose().Parts().data());
    }
}
BENCHMARK(PosePuppets)->Arg(25)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qs
