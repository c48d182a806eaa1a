#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Picture;
class SpriteRenderer;

/// Shows the count of the pile above it: as a numbered frame on its own sprite, or as one of several prepared objects.
class StockerCounter : public Component {
public:
    static void Describe(Schema<StockerCounter>& schema);

    bool IfShowsImages() const;
    /// Takes the counter frames of the UI's skin and its own renderer.
    void Init();
    void Refresh(int count);

private:
    std::vector<Asset<Picture>> counterSprites;
    Ref<SpriteRenderer> spriteRenderer;
    /// The object at k shows k units. For an empty entry, the next lower one stands in.
    std::vector<Ref<SceneObject>> images;
};

} // namespace qs
