#include "engine/assets/Asset.h"

#include "engine/assets/Data.h"
#include "engine/base/Console.h"
#include "engine/scene/World.h"

#include <map>

namespace qs {
namespace {

struct AssetCache : Service {
    std::map<std::type_index, std::unordered_map<std::string, std::shared_ptr<const void>>> byType;
};

} // namespace

std::shared_ptr<const void> detail::LoadAsset(const std::type_info& type, const std::string& name, AssetLoader load)
{
    auto& assets = World::Get<AssetCache>().byType[type];
    if (const auto found = assets.find(name); found != assets.end()) return found->second;

    // The empty entry stays for a broken asset, which is so reported once, and stops one that includes itself.
    assets[name] = nullptr;
    try {
        auto asset = load(name);
        // A missing one may yet come with a bundle.
        if (asset) assets[name] = asset;
        else assets.erase(name);
        return asset;
    } catch (const DataError& error) {
        Console::Error("{}", error.what());
        return nullptr;
    }
}

} // namespace qs
