#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// A place in a level that controller navigation can land on.
class SelectableStation : public Component {
public:
    /// Makes the station stand for that object, such as a figure waiting at it.
    void SetOverrideObject(Ref<SceneObject> standIn);
    void ResetOverrideObject();

    bool useOverrideObject = false;
    Ref<SceneObject> overrideObject;
    /// Keeps the station selectable until it is next deselected.
    bool toDeselectFlag = false;
};

} // namespace qs
