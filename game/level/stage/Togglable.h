#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// Scenery that a script's TOGGLE row switches. This kind shows one of its children: the next, or the one named.
class Togglable : public Component {
public:
    void Init() { Reset(); }
    virtual void Toggle(const std::string& newState = {});
    virtual void Reset();

    /// The index of the child shown.
    int state = 0;
};

/// Switches a list of objects on ("1") or off ("0").
class ObjectTogglable : public Togglable {
public:
    static void Describe(Schema<ObjectTogglable>& schema);

    void Toggle(const std::string& newState = {}) override;

    std::vector<Ref<SceneObject>> objectsToToggle;

private:
    bool MeansOn(const std::string& newState) const;
};

/// Switches its own object on or off.
class SimpleTogglable : public Togglable {
public:
    static void Describe(Schema<SimpleTogglable>& schema);

    void Toggle(const std::string& newState = {}) override;
    void Reset() override { Object()->SetActive(initState); }

    bool initState = true;
};

} // namespace qs
