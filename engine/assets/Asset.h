#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace qs {

/// A shared, read-only resource such as a picture, a sound or a skeleton; or none. A call through none throws `Fault`.
///
/// An asset class `T` has `static std::unique_ptr<T> Load(const std::string& name)`, which gives none for a missing
/// asset and throws `DataError` for a broken one, and, to be loaded by folder,
/// `static std::vector<std::string> List(const std::string& folder)`. An asset stays loaded as long as the world, so it
/// should be a small description: pixels and samples belong in a `Service` that drops them at `ReleaseUnused`.
template <class T> class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    /// For an asset made at run time.
    explicit Asset(std::shared_ptr<const T> made) : asset(std::move(made)) {}

    explicit operator bool() const { return asset != nullptr; }
    const T* Get() const { return asset.get(); }
    const T& operator*() const { return *operator->(); }
    const T* operator->() const
    {
        if (!asset) detail::ThrowMissing(typeid(T*), false);
        return asset.get();
    }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<const T> asset;
};

namespace detail {
using AssetLoader = std::shared_ptr<const void> (*)(const std::string& name);
std::shared_ptr<const void> LoadAsset(const std::type_info& type, const std::string& name, AssetLoader load);
} // namespace detail

/// The asset of that name, read once. None when it is missing, or broken, which is also reported.
template <class T> Asset<T> LoadAsset(const std::string& name)
{
    const detail::AssetLoader load = [](const std::string& n) -> std::shared_ptr<const void> { return T::Load(n); };
    return Asset<T>(std::static_pointer_cast<const T>(detail::LoadAsset(typeid(T), name, load)));
}

template <class T> std::vector<Asset<T>> LoadAssetFolder(const std::string& folder)
{
    std::vector<Asset<T>> assets;
    for (const std::string& name : T::List(folder)) {
        if (Asset<T> asset = LoadAsset<T>(name)) assets.push_back(asset);
    }
    return assets;
}

} // namespace qs
