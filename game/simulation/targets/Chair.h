#pragma once

#include "engine/scene/Component.h"
#include "game/simulation/paths/Node.h"

namespace qs {

class Actor;
class SpriteRenderer;

/// One seat.
class Chair : public Component {
public:
    static void Describe(Schema<Chair>& schema);

    /// Puts the actor on the seat, just in front of it.
    void Sit(Ref<Actor> actor) const;
    /// Figures are drawn facing east, and mirrored for a chair that faces west.
    bool MirrorsSitter() const { return direction == Node::Dir::W; }

    Node::Dir direction = Node::Dir::N;
    /// Shown while the sitter consumes.
    Ref<SpriteRenderer> dishRenderer;
};

} // namespace qs
