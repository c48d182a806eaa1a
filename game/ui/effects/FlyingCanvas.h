#pragma once

#include "game/ui/effects/FlyingObject.h"

namespace qs {

/// The canvas on which items, coins, stars and other rewards fly to the HUD.
class FlyingCanvas : public Component {
public:
    enum class FlyingObjectType { Item, Coin, Star };

    static void Describe(Schema<FlyingCanvas>& schema);

    /// Starts a flight between two world positions. `callback`, which may be none, runs on arrival.
    Ref<FlyingObject> FlyItem(Ref<SceneObject> objectTemplate, FlyingObjectType objectType, Vec2 from, Vec2 to,
                              std::vector<Asset<Picture>> pictures, std::function<void()> callback,
                              FlyingObject::FadeType fade, bool scale);
    Ref<FlyingObject> FlyItem(Ref<SceneObject> objectTemplate, FlyingObjectType objectType, Vec2 from, Vec2 to,
                              Asset<Picture> picture, std::function<void()> callback, FlyingObject::FadeType fade,
                              bool scale);
    Vec2 GetLocalPointFromWorld(Vec2 point) const;

    /// For everything but stars.
    Ref<SceneObject> itemTemplate;
    Ref<SceneObject> starTemplate;

private:
    static void SetFlyingObjectParams(FlyingObject& flier, FlyingObjectType objectType);
};

} // namespace qs
