#pragma once

#include "engine/scene/Component.h"

namespace qs::Root {

/// Sits on the top object of a location. When the scene is opened by itself, as it is while a level is being built, it
/// starts the game in its place and asks for one of the location's levels.
class Root : public Component {
public:
    static void Describe(Schema<Root>& schema);

private:
    void OnCreated() override;

    /// The level's number within the location.
    int debugPlayLevel = 0;
};

} // namespace qs::Root
