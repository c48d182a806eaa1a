#include "game/core/Root.h"

#include "engine/base/Console.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"

namespace qs::Root {

namespace {

const Registration<Root> registration("Root");

struct BootAttempt : Service {
    bool made = false;
};

} // namespace

void Root::Describe(Schema<Root>& schema) { schema.Field("debugPlayLevel", &Root::debugPlayLevel); }

void Root::OnCreated()
{
    if (M::MM()) return;
    MainManager::SetSceneName(
        MainManager::MergeLevelID(MainManager::SplitLocationName(Name()), std::max(debugPlayLevel, 1)));

    if (std::exchange(World::Get<BootAttempt>().made, true)) {
        Console::Error("CRITICAL ERROR: Loading of scene containing Manager.Main failed");
    } else {
        Scenes::LoadAlone(Scenes::boot);
    }
    // Nothing in a location can run without the managers.
    for (const Ref<SceneObject> top : Scenes::TopObjects(Object()->SceneName())) top->SetActive(false);
}

} // namespace qs::Root
