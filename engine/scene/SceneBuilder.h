#pragma once

#include "engine/assets/Data.h"
#include "engine/scene/Component.h"

namespace qs {

/// A value given on the command line for every component of a class.
struct FieldOverride {
    const ClassInfo* target;
    std::string field;
    Data value;
};

/// Makes a dormant tree of objects from one parsed scene or template file. A mistake is reported with its line and
/// costs only the object or field it is in. The data must outlive the builder.
class SceneBuilder {
public:
    SceneObject& BuildScene(const std::string& name, const Data& objects);
    SceneObject& BuildTemplate(const std::string& name, const Data& object);
    /// Reads the components' fields, once every object that they may refer to exists.
    void Link(SceneObject& top, const std::vector<FieldOverride>& overrides);

private:
    SceneObject& Build(const Data& description, SceneObject* parent);
    void BuildChildren(const Data& descriptions, SceneObject& parent);
    void Apply(const Data& description, SceneObject& object);
    void ApplyTransform(const Data& description, SceneObject& object);
    void ApplyComponents(const Data& description, SceneObject& object);
    void ApplyComponent(const Data& className, const Data& fields, SceneObject& object,
                        std::vector<Component*>& inherited);

    std::vector<std::pair<Component*, const Data*>> unread;
};

} // namespace qs
