#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Batch;
class Camera;

/// A component that cameras draw while it is enabled: by ascending sorting order, then from the largest z to the
/// smallest, then in hierarchy order.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    /// Must not change the scene: it is called once for each camera that sees it, and not at all in most headless
    /// frames.
    virtual void Draw(Batch& batch) = 0;
    /// By default, whether the camera sees its object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// The upright rectangle around what it draws, in the world. By default only its position.
    virtual Rect Bounds() const;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    int sortingOrder = 0;
};

} // namespace qs
