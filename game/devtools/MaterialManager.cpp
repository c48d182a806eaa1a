#include "game/devtools/MaterialManager.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {

const Registration<MaterialManager> registration("MaterialManager");

/// Above everything that a location draws.
constexpr int onTop = 1000;

} // namespace

DebugMaterial MaterialManager::InitMaterial(Color color) { return {color.WithAlpha(1), onTop}; }

// Each is constant once made, so it can be shared by all runs.
const DebugMaterial& MaterialManager::BLACK()
{
    static const DebugMaterial material = InitMaterial({0, 0, 0});
    return material;
}

const DebugMaterial& MaterialManager::GREY()
{
    static const DebugMaterial material = InitMaterial({0.5f, 0.5f, 0.5f});
    return material;
}

const DebugMaterial& MaterialManager::WHITE()
{
    static const DebugMaterial material = InitMaterial({1, 1, 1});
    return material;
}

const DebugMaterial& MaterialManager::RED()
{
    static const DebugMaterial material = InitMaterial({1, 0, 0});
    return material;
}

const DebugMaterial& MaterialManager::GREEN()
{
    static const DebugMaterial material = InitMaterial({0, 1, 0});
    return material;
}

const DebugMaterial& MaterialManager::BLUE()
{
    static const DebugMaterial material = InitMaterial({0, 0, 1});
    return material;
}

} // namespace qs
