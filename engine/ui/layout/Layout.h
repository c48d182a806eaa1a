#pragma once

#include "engine/ui/UIElement.h"

namespace qs {

/// The room something asks for along one axis. A negative number leaves the matter to others.
struct SizeWish {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// A component with a say in how much room its object gets.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    /// Widths are settled before heights are asked for.
    virtual SizeWish Wish(int axis) const = 0;
    /// Among the sources of one object the highest priority wins, and then the largest wish.
    virtual int WishPriority() const { return 0; }
};

/// A component that sizes its own rectangle, or sizes and places its children's.
class LayoutController : public UIElement {
public:
    /// Does its work along one axis now, and no one else's.
    virtual void Arrange(int axis) = 0;

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Layout is worked out after the late updates, and only where something changed.
namespace Layout {

/// Asks for the layout that the object takes part in to be worked out again.
void Invalidate(Ref<SceneObject> object);
/// Lays out everything on and below the object now, even while it is inactive.
void Rebuild(Ref<SceneObject> object);
/// Does now what is waiting for the end of the frame: fits the canvases and works out every invalid layout.
void Flush();

/// What the object's enabled sources ask for together; nothing in it is negative.
SizeWish WishOf(const SceneObject& object, int axis);

} // namespace Layout

} // namespace qs
