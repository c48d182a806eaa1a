/*
 * Launches copies of a template from one world position to another, converting both ends to this
 * canvas's local space first. Both FlyItem overloads end in the one that takes a list of pictures.
 * It places the copy, tunes it by kind, then hands over the pictures and the callback. From then
 * on the FlyingObject runs its own flight and destroys itself.
 */
#include "game/ui/effects/FlyingCanvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"

namespace qs {

namespace {
const Registration<FlyingCanvas> registration("FlyingCanvas");
}

void FlyingCanvas::Describe(Schema<FlyingCanvas>& schema)
{
    schema.Field("itemTemplate", &FlyingCanvas::itemTemplate).Field("starTemplate", &FlyingCanvas::starTemplate);
}

Ref<FlyingObject> FlyingCanvas::FlyItem(Ref<SceneObject> objectTemplate, FlyingObjectType objectType, Vec2 from,
                                        Vec2 to, std::vector<Asset<Picture>> pictures, std::function<void()> callback,
                                        FlyingObject::FadeType fade, bool scale)
{
    const Vec2 start = GetLocalPointFromWorld(from);
    const Ref<FlyingObject> flier = Instantiate(objectTemplate, Object())->GetComponent<FlyingObject>();
    flier->Object()->SetLocalPosition(start);
    // Must come before SetSprites, which derives the time per picture from itemLoopTime, and
    // before Fly, which may read flyingTime at once.
    SetFlyingObjectParams(*flier, objectType);
    flier->SetSprites(std::move(pictures));
    flier->SetParams(fade, scale);
    flier->Fly(start, GetLocalPointFromWorld(to), std::move(callback));
    return flier;
}

Ref<FlyingObject> FlyingCanvas::FlyItem(Ref<SceneObject> objectTemplate, FlyingObjectType objectType, Vec2 from,
                                        Vec2 to, Asset<Picture> picture, std::function<void()> callback,
                                        FlyingObject::FadeType fade, bool scale)
{
    return FlyItem(objectTemplate, objectType, from, to, std::vector{std::move(picture)}, std::move(callback), fade,
                   scale);
}

Vec2 FlyingCanvas::GetLocalPointFromWorld(Vec2 point) const
{
    return RectTransform::Of(Object())->ScreenToLocal(M::CM()->MainCamera()->WorldToScreen(point));
}

// Whatever a kind leaves out keeps the template's value, such as a star's flyingTime. itemMaxScale
// has an effect only when the flight was asked to swell.
void FlyingCanvas::SetFlyingObjectParams(FlyingObject& flier, FlyingObjectType objectType)
{
    switch (objectType) {
    case FlyingObjectType::Item: flier.flyingTime = 0.5f; break;
    case FlyingObjectType::Coin:
        flier.flyingTime = 1;
        flier.itemMaxScale = 2;
        flier.itemLoopTime = 0.25f;
        break;
    case FlyingObjectType::Star:
        flier.itemMaxScale = 1;
        flier.itemLoopTime = 0.25f;
        break;
    }
}

} // namespace qs
