#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// Shows the count of the pile above it: as a numbered frame on its own sprite, or as one of several prepared objects.
class StockerCounter : public Component {
public:
    static void Describe(Schema<StockerCounter>& schema);

    bool IfShowsImages() const;
    void Refresh(int count);

private:
    /// The object at k shows k units. For an empty entry, the next lower one stands in.
    std::vector<Ref<SceneObject>> images;
};

} // namespace qs
