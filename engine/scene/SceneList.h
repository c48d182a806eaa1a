#pragma once

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scenes.h"

#include <map>

namespace qs {

/// The loaded scenes, the loads and unloads under way, and the templates read so far.
class SceneList {
public:
    SceneList();

    /// The hidden object above the scenes.
    SceneObject& Root() { return root; }
    SceneObject* Find(const std::string& name);
    /// With no scene loaded this makes a nameless one.
    SceneObject& Active();
    void SetActive(Ref<SceneObject> scene) { active = scene; }

    std::shared_ptr<SceneLoad> Load(const std::string& name, bool alone);
    std::shared_ptr<Operation> Unload(const std::string& name);
    /// Carries out the requests, up to activation.
    void Advance();
    /// Reports the activated loads done, once their first-frame hooks have run.
    void CompleteLoads();

    Ref<SceneObject> Template(const std::string& name);
    /// Throws `DataError` when the template that `name` gives is missing or still being read.
    const SceneObject& TemplateToNest(const Data& name);

    void AddOverride(FieldOverride given) { overrides.push_back(std::move(given)); }

private:
    enum class Action { Add, Replace, Remove };

    struct Request {
        Action action;
        std::string name;
        std::shared_ptr<SceneLoad> operation;
        Ref<SceneObject> built;
    };

    /// False while the request is held.
    bool CarryOut(Request& request);
    Ref<SceneObject> Build(const std::string& name);

    SceneObject& root;
    Ref<SceneObject> active;
    std::vector<Request> requests;
    std::vector<std::shared_ptr<SceneLoad>> activated;
    std::map<std::string, Data> parsedScenes;
    std::map<std::string, Ref<SceneObject>> templates;
    std::vector<std::string> templatesBeingRead;
    std::vector<FieldOverride> overrides;
};

} // namespace qs
