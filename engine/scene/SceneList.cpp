/*
 * Queues scene loads and unloads until `Advance`, so that a request changes no scene at the moment
 * it is made. A load is built as a dormant tree, may wait there while it is held, then enters the
 * root and is activated; `CompleteLoads` marks it done in a separate step. Templates are instead
 * read on the spot and remembered by name. The functions of `Scenes` and the free ones at the end
 * pass calls on to the current `World`.
 */
#include "engine/scene/SceneList.h"

#include "engine/assets/Content.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/World.h"

namespace qs {
namespace {

std::string SceneFile(const std::string& name) { return "scenes/" + name + ".yaml"; }

std::string TemplateFile(const std::string& name) { return "templates/" + name + ".yaml"; }

SceneList& List() { return World::Current().GetScenes(); }

SceneObject& LoadedScene(const std::string& name)
{
    SceneObject* scene = List().Find(name);
    if (!scene) throw Fault("the scene \"" + name + "\" is not loaded");
    return *scene;
}

void Finish(Operation& operation, bool failed)
{
    operation.done = true;
    operation.failed = failed;
    operation.progress = 1;
}

} // namespace

SceneList::SceneList() : root(SceneObject::CreateDormant("", nullptr))
{
    // Set by hand because the root never goes through `Enter` or `RefreshActivity`. Without these
    // flags, `Enter` would refuse each scene and no object below could become active.
    root.isScene = root.inWorld = root.activeInScene = true;
}

SceneObject* SceneList::Find(const std::string& name)
{
    const auto found = std::ranges::find(root.children, name, &SceneObject::name);
    return found == root.children.end() ? nullptr : *found;
}

SceneObject& SceneList::Active()
{
    if (active) return *active;
    // The root is passed explicitly: with a null parent, `Create` would ask `Active` for one and
    // recurse without end.
    if (root.children.empty()) SceneObject::Create("", &root)->isScene = true;
    return *root.children.front();
}

std::shared_ptr<SceneLoad> SceneList::Load(const std::string& name, bool alone)
{
    requests.push_back({alone ? Action::Replace : Action::Add, name, std::make_shared<SceneLoad>(), {}});
    return requests.back().operation;
}

std::shared_ptr<Operation> SceneList::Unload(const std::string& name)
{
    requests.push_back({Action::Remove, name, std::make_shared<SceneLoad>(), {}});
    return requests.back().operation;
}

void SceneList::Advance()
{
    std::vector<Request> held;
    // The queue is emptied first, so a request made by a hook during this loop goes into the new
    // queue and waits for the next call.
    for (Request& request : std::exchange(requests, {})) {
        if (!CarryOut(request)) held.push_back(std::move(request));
    }
    // Held requests go back ahead of newer ones, in their old order. A held load does not block
    // those behind it.
    requests.insert(requests.begin(), held.begin(), held.end());
}

bool SceneList::CarryOut(Request& request)
{
    if (request.action == Action::Remove) {
        SceneObject* scene = Find(request.name);
        if (scene) World::Current().DestroyNow(*scene);
        Finish(*request.operation, !scene);
        return true;
    }
    // Kept in the request, so a load that is held for several calls is built once.
    if (!request.built) request.built = Build(request.name);
    // Decided before anything is destroyed: a replacement that cannot be built leaves the present
    // scenes loaded.
    if (!request.built) {
        Finish(*request.operation, true);
        return true;
    }
    request.operation->progress = SceneLoad::readyProgress;
    if (request.operation->held) return false;

    // The new scene is not below the root yet, so emptying the root does not touch it.
    while (request.action == Action::Replace && !root.children.empty())
        World::Current().DestroyNow(*root.children.back());
    request.built->Enter(root);
    request.built->RefreshActivity();
    activated.push_back(request.operation);
    return true;
}

void SceneList::CompleteLoads()
{
    for (const auto& load : std::exchange(activated, {})) Finish(*load, false);
}

Ref<SceneObject> SceneList::Build(const std::string& name)
{
    try {
        if (!parsedScenes.contains(name)) {
            auto data = Content::ReadData(SceneFile(name));
            if (!data) throw DataError("content/" + SceneFile(name) + ": there is no such scene");
            // Stored only after a successful read, so a missing scene is looked for again next
            // time, while a loaded one is not read from its file again. The map also keeps the
            // data alive for the builder, which holds pointers into it.
            parsedScenes[name] = std::move(*data);
        }
    } catch (const DataError& error) {
        Console::Error("{}", error.what());
        return nullptr;
    }
    SceneBuilder builder;
    SceneObject& scene = builder.BuildScene(name, parsedScenes[name]);
    builder.Link(scene, overrides);
    return &scene;
}

Ref<SceneObject> SceneList::Template(const std::string& name)
{
    // The entry can be null: a template whose reading failed before its object was built is
    // remembered as such and not tried again.
    if (const auto found = templates.find(name); found != templates.end()) return found->second;
    if (!TemplateExists(name)) return nullptr;

    templatesBeingRead.push_back(name);
    // Reading may load further templates and insert them here; a `std::map` does not move its
    // entries, so the reference stays valid.
    Ref<SceneObject>& result = templates[name];
    try {
        const Data data = Content::ReadData(TemplateFile(name)).value_or(Data());
        SceneBuilder builder;
        // Known before it is linked, so that fields may refer to their own template.
        result = &builder.BuildTemplate(name, data);
        builder.Link(*result, overrides);
    } catch (const DataError& error) {
        Console::Error("{}", error.what());
    }
    templatesBeingRead.pop_back();
    return result;
}

const SceneObject& SceneList::TemplateToNest(const Data& name)
{
    // Tested before `Template`, which would hand out the unfinished entry. When A nests B and B
    // nests A, the list holds A and B and the message ends in (A > B > A). A name stays listed
    // until its fields are linked.
    if (Contains(templatesBeingRead, name.AsText())) {
        name.Fail(fmt::format("the template \"{0}\" nests itself ({1} > {0})", name.AsText(),
                              Join(templatesBeingRead, " > ")));
    }
    const Ref<SceneObject> found = Template(name.AsText());
    if (!found) name.Fail(fmt::format("there is no usable template \"{}\"", name.AsText()));
    return *found;
}

bool Scenes::Exists(const std::string& name) { return Content::Exists(SceneFile(name)); }

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) { return List().Load(name, false); }

std::shared_ptr<SceneLoad> Scenes::LoadAlone(const std::string& name) { return List().Load(name, true); }

std::shared_ptr<Operation> Scenes::Unload(const std::string& name) { return List().Unload(name); }

bool Scenes::IsLoaded(const std::string& name) { return List().Find(name) != nullptr; }

std::vector<std::string> Scenes::Loaded()
{
    std::vector<std::string> names;
    for (const auto& scene : List().Root().Children()) names.push_back(scene->Name());
    return names;
}

void Scenes::SetActive(const std::string& name) { List().SetActive(&LoadedScene(name)); }

std::string Scenes::Active() { return List().Active().Name(); }

std::vector<Ref<SceneObject>> Scenes::TopObjects(const std::string& name)
{
    // A scene that is not loaded gives an empty list here, where `SetActive` and `MoveTo` throw a
    // `Fault`.
    return IsLoaded(name) ? LoadedScene(name).Children() : std::vector<Ref<SceneObject>>();
}

void Scenes::MoveTo(Ref<SceneObject> object, const std::string& name) { object->SetParent(&LoadedScene(name)); }

Ref<SceneObject> LoadTemplate(const std::string& name) { return List().Template(name); }

bool TemplateExists(const std::string& name) { return Content::Exists(TemplateFile(name)); }

std::shared_ptr<Operation> ReleaseUnusedResources() { return World::Current().RequestRelease(); }

} // namespace qs
