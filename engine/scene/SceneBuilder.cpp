/*
 * Builds a dormant tree in two passes over parsed data. The first creates the objects, sets their
 * names, transforms and components, and merely queues the components' fields in `unread`; `Link`
 * then reads that queue, so it has to follow `BuildScene` or `BuildTemplate` on the same builder.
 * A nested template arrives as a finished copy, over which `Apply` lays the description's own
 * values. Steps are wrapped in `Reporting` at several depths, and the innermost wrapper around an
 * error decides how much is skipped.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/base/Console.h"
#include "engine/scene/SceneCopier.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/World.h"

namespace qs {
namespace {

template <class F> void Reporting(F step)
{
    // Catches `DataError` alone; other exceptions, such as a `Fault`, pass through to the caller.
    try {
        step();
    } catch (const DataError& error) {
        Console::Error("{}", error.what());
    }
}

bool Carries(const SceneObject& object, std::string_view className)
{
    const ClassInfo& info = *ClassInfo::Find(className);
    return std::ranges::any_of(object.Components(), [&](const Component* own) { return own->Class().IsA(info); });
}

/// What a lone value sets, as in `Text: Play` or `rect: stretch`.
std::string FirstField(const ClassInfo& info)
{
    // The base class is asked only while a class declares no field, so giving a derived class its
    // first own field changes what a lone value sets.
    if (!info.fields.empty()) return info.fields.front().name;
    return info.base ? FirstField(*info.base) : "";
}

} // namespace

SceneObject& SceneBuilder::BuildScene(const std::string& name, const Data& objects)
{
    SceneObject& scene = SceneObject::CreateDormant(name, nullptr);
    scene.isScene = true;
    Reporting([&] { BuildChildren(objects, scene); });
    return scene;
}

SceneObject& SceneBuilder::BuildTemplate(const std::string& name, const Data& object)
{
    // Not wrapped in `Reporting`: when the template nested at the top is unusable there is no
    // object to return, and the error goes on to the caller.
    SceneObject& top = Build(object, nullptr);
    // "ui/Button" becomes "Button"; without a slash, `npos + 1` is 0 and the whole name is kept.
    // This also replaces a name copied from a nested template.
    if (!object["name"]) top.name = name.substr(name.rfind('/') + 1);
    return top;
}

void SceneBuilder::BuildChildren(const Data& descriptions, SceneObject& parent)
{
    for (const Data& description : descriptions.Items()) {
        Reporting([&] {
            // A child made from a template can take its name from there. Checking before `Build`
            // means that a nameless entry leaves no object behind.
            if (!description["template"]) description.Required("name");
            Build(description, &parent);
        });
    }
}

SceneObject& SceneBuilder::Build(const Data& description, SceneObject* parent)
{
    const Data& source = description["template"];
    SceneObject& object = source ? SceneCopier().Copy(World::Current().GetScenes().TemplateToNest(source), parent)
                                 : SceneObject::CreateDormant("", parent);
    // An error that escapes the inner steps of `Apply` skips the rest of this object, including
    // its children, but the object itself stays in the tree.
    Reporting([&] { Apply(description, object); });
    return object;
}

void SceneBuilder::Apply(const Data& description, SceneObject& object)
{
    Reporting([&] {
        description.AllowOnly({"name", "template", "tag", "layer", "active", "position", "z", "angle", "scale", "rect",
                               "components", "overrides", "children"});
    });
    // A key that is absent keeps the present value, because the object may be a filled template
    // copy or the target of an override.
    object.name = description["name"].TextOr(object.name);
    object.tag = description["tag"].TextOr(object.tag);
    object.activeSelf = description["active"].BoolOr(object.activeSelf);
    if (const Data& layer = description["layer"]) object.layer = layer.AsEnum<Layer>();
    ApplyTransform(description, object);
    ApplyComponents(description, object);
    // Runs before the children are built, so a key is looked up among the template's objects and
    // not among those that this description adds.
    for (const Data& change : description["overrides"].Entries()) {
        Reporting([&] {
            const Ref<SceneObject> target = object.FindChild(change.Key());
            if (!target) change.Fail(fmt::format("{} has no child \"{}\" to override", object.name, change.Key()));
            Apply(change, *target);
        });
    }
    BuildChildren(description["children"], object);
}

void SceneBuilder::ApplyTransform(const Data& description, SceneObject& object)
{
    if (const Data& position = description["position"]) {
        const Vec3 given = position.AsVec3();
        // Two numbers keep the present z: [1, 2] on a template at z 5 gives (1, 2, 5). A separate
        // "z" is read afterwards and wins over a third number.
        object.SetOffset({Vec2(given), position.Items().size() == 3 ? given.z : object.offset.z});
    }
    object.SetOffset({Vec2(object.offset), description["z"].FloatOr(object.offset.z)});
    object.SetLocalAngle(description["angle"].FloatOr(object.angle));
    if (const Data& scale = description["scale"]) object.SetLocalScale(scale.AsVec2());
}

void SceneBuilder::ApplyComponents(const Data& description, SceneObject& object)
{
    static const Data noFields;
    // A copy of the list, from which each mention claims one component. With one Lantern in the
    // template, a first "Lantern" entry changes it and a second adds another.
    std::vector<Component*> inherited = object.components;
    if (const Data& rect = description["rect"]) ApplyComponent(Data("RectTransform"), rect, object, inherited);
    for (const Data& item : description["components"].Items()) {
        Reporting([&] {
            if (item.IsScalar()) return ApplyComponent(item, noFields, object, inherited);
            if (item.Entries().size() != 1) item.Fail("expected one class with its fields, as in \"- Lantern: {...}\"");
            const Data& fields = item.Entries().front();
            ApplyComponent(fields.KeyAsData(), fields, object, inherited);
        });
    }
    // Added before linking, so that a field can refer to a rectangle that was not spelled out.
    if (!Carries(object, "RectTransform") && (Carries(object, "UIElement") || Carries(object, "Canvas"))) {
        object.Attach(*ClassInfo::Find("RectTransform"));
    }
}

// The first mention of a class changes the template's first component of that class, and so on; the rest are added.
void SceneBuilder::ApplyComponent(const Data& className, const Data& fields, SceneObject& object,
                                  std::vector<Component*>& inherited)
{
    const ClassInfo* info = ClassInfo::Find(className.AsText());
    if (!info || !info->create) className.Fail(fmt::format("there is no component class \"{}\"", className.AsText()));
    // Compares the exact class, so naming a base class does not change a derived component.
    const auto found = std::ranges::find(inherited, info, &Component::info);
    Component* component = found != inherited.end() ? *found : &object.Attach(*info);
    std::erase(inherited, component);
    // Keeps the address of the node, so `fields` must be a reference into the parsed data and not
    // a local copy. `className` is used up here and may be a temporary.
    if (fields.IsScalar() || !fields.Entries().empty()) unread.emplace_back(component, &fields);
}

void SceneBuilder::Link(SceneObject& top, const std::vector<FieldOverride>& overrides)
{
    const auto read = [&](Component* component, const std::string& field, const Data& value) {
        Reporting([&] {
            // Set directly on the component, so a class's own field called "enabled" would not be
            // reached from data.
            if (field == "enabled") component->enabled = value.AsBool();
            else component->Class().ReadField(field, value, component, Linker(component->Object(), &top));
        });
    };
    for (const auto& [component, fields] : unread) {
        if (fields->IsScalar()) read(component, FirstField(component->Class()), *fields);
        else
            for (const Data& value : fields->Entries()) read(component, value.Key(), value);
    }
    // Applied after the file's values so that they win, and to the whole tree, including
    // components copied from nested templates.
    for (const FieldOverride& given : overrides) {
        for (SceneObject* object : top.Tree()) {
            for (Component* component : object->components) {
                if (component->Class().IsA(*given.target)) read(component, given.field, given.value);
            }
        }
    }
}

} // namespace qs
