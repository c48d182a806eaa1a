/*
 * Turns references written as text in parsed data into objects, components and listeners, as seen
 * from one owner object. Each reference goes through `Resolve`, which picks a lookup by how the
 * path begins and leaves plain names to `Nearest`. What cannot be resolved ends in `Fail` on the
 * data item concerned, which does not return, so callers get an object that is not null.
 */
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"

#include <fmt/format.h>

namespace qs {
namespace {
constexpr std::string_view templatePrefix = "templates/";
}

Ref<SceneObject> Linker::ResolveObject(const Data& reference) const { return Resolve(reference, reference.AsText()); }

// "Path#2" is the second fitting component of the object, and "Path#Class" the first of that class.
detail::Match Linker::ResolveComponent(const Data& reference, detail::Cast cast, const std::type_info& type) const
{
    const std::vector<std::string> pieces = Split(reference.AsText(), '#');
    const Ref<SceneObject> object = Resolve(reference, pieces[0]);
    const std::string choice = pieces.size() > 1 ? pieces[1] : "1";
    int place = 0;
    for (const detail::Match& match : object->AllOwn(cast)) {
        // Places count the fitting components from 1: with two of them, "Door#2" passes the first
        // at place 1 and returns the second. Without a "#" the choice is "1", the first.
        if (choice == std::to_string(++place) || choice == match.component->Class().name) return match;
    }
    reference.Fail(fmt::format("\"{}\" ({}) has no such {}", reference.AsText(), object->Path(), TypeName(type)));
}

Ref<SceneObject> Linker::Resolve(const Data& reference, const std::string& path) const
{
    Ref<SceneObject> object;
    if (path.starts_with(templatePrefix)) {
        object = LoadTemplate(path.substr(templatePrefix.size()));
    } else if (path.starts_with('/')) {
        object = path == "/" || !top ? top : top->FindChild(path.substr(1));
    } else if (path.starts_with('.')) {
        object = owner;
        for (const std::string& step : Split(path, '/')) {
            // "../Door" steps to the owner's parent, then to its child Door. A step that finds
            // nothing leaves null, which skips the remaining steps and fails below.
            if (object && step != ".") object = step == ".." ? object->parent : object->FindChild(step);
        }
    } else {
        object = Nearest(reference, path);
    }
    if (!object || object->isScene) reference.Fail(fmt::format("there is no object \"{}\"", path));
    return object;
}

// Looks below the owner first, then below its parent, and so on outwards.
Ref<SceneObject> Linker::Nearest(const Data& reference, const std::string& pathEnd) const
{
    for (SceneObject* scope = owner.Get(); scope; scope = scope->parent) {
        std::vector<SceneObject*> matches = scope->Tree();
        std::erase_if(matches, [&](const SceneObject* object) { return !object->HasPathEnd(pathEnd); });
        // Two matches are an error within the innermost scope that has a match. Objects further
        // out with the same name are not looked at and do not count.
        if (matches.size() > 1) {
            reference.Fail(fmt::format("\"{}\" could be {} or {}", pathEnd, matches[0]->Path(), matches[1]->Path()));
        }
        if (!matches.empty()) return matches.front();
    }
    return nullptr;
}

std::vector<Listener> Linker::ReadListeners(const Data& data) const
{
    std::vector<Listener> listeners;
    for (const Data& item : data.IsMap() ? std::vector{data} : data.Items()) {
        item.AllowOnly({"target", "call", "with"});
        const Ref<SceneObject> target = item["target"] ? ResolveObject(item["target"]) : owner;
        const std::string& operation = item.Required("call").AsText();
        // Checked while linking, so that a wrong name is reported at its place in the data and not
        // when the listener is called.
        if (!target->HasOperation(operation)) {
            item.Fail(fmt::format("{} has no operation \"{}\"", target->Path(), operation));
        }
        listeners.push_back({target, operation, item["with"] ? std::make_shared<const Data>(item["with"]) : nullptr});
    }
    return listeners;
}

} // namespace qs
