#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace qs {

/// A scene on its way in. It is done once its objects' first-frame hooks have run, or once it has failed.
struct SceneLoad : Operation {
    /// The progress at which a held load waits.
    static constexpr float readyProgress = 0.9f;

    /// While set, the scene is read but not activated.
    bool held = false;
};

/// The loaded scenes, `content/scenes/<name>.yaml`. Loads and unloads happen at the start of the next frame, in the
/// order they were asked for.
namespace Scenes {

/// The scene the program opens with.
inline const std::string boot = "boot";

bool Exists(const std::string& name);
/// Adds the scene to those loaded. A missing or broken one is reported, and the load fails.
std::shared_ptr<SceneLoad> Load(const std::string& name);
/// Loads the scene in place of all others.
std::shared_ptr<SceneLoad> LoadAlone(const std::string& name);
/// Fails, quietly, when no such scene is loaded by then.
std::shared_ptr<Operation> Unload(const std::string& name);

bool IsLoaded(const std::string& name);
std::vector<std::string> Loaded();
/// The scene that takes new objects without a parent: the one chosen here, or else the first loaded.
void SetActive(const std::string& name);
std::string Active();
std::vector<Ref<SceneObject>> TopObjects(const std::string& name);
/// Moves an object to the top of a loaded scene.
void MoveTo(Ref<SceneObject> object, const std::string& name);

} // namespace Scenes

/// The template `content/templates/<name>.yaml`, read once. None when it is missing, or broken, which is also reported.
Ref<SceneObject> LoadTemplate(const std::string& name);
bool TemplateExists(const std::string& name);

/// At the end of the frame, frees everything destroyed so far and lets the services drop their caches.
std::shared_ptr<Operation> ReleaseUnusedResources();

} // namespace qs
