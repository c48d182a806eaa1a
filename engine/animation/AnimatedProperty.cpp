/*
 * Finds the object that a controller's target names, and stores a function that writes a key to
 * the keyed property. The constructor offers the property to the object's own transform and active
 * state first, then to its components. Whichever matches first sets `subject`, which turns down
 * later candidates and lets Write through; without it, Write does nothing.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace qs {

AnimatedProperty::AnimatedProperty(const AnimatorTarget& target, Ref<SceneObject> root)
{
    // An empty path means the animator's own object.
    const Ref<SceneObject> object = target.path.empty() ? root : root->FindChild(target.path);
    if (!object && target.optional) return;
    if (!object) target.source.Fail(root->Path() + " has no child \"" + target.path + "\"");
    BindTransform(target.property, object);
    BindComponent(target.property, object);
    // "Optional" excuses a missing object, not one that is there but lacks the property.
    if (!subject) target.source.Fail(object->Path() + " has nothing with a " + EnumName(target.property));
}

template <class T, class F> void AnimatedProperty::Try(Ref<SceneObject> object, F set)
{
    const Ref<T> component = object->GetComponent<T>();
    // The first component found wins, so the order of the calls in BindComponent is an order of
    // preference.
    if (subject || !component) return;
    subject = component;
    write = [component, set](const AnimatorKey& key) { set(*component, key); };
}

void AnimatedProperty::BindTransform(KeyedProperty property, Ref<SceneObject> object)
{
    using Key = const AnimatorKey&;
    // Keys move an object in the plane; its depth is read afresh and kept.
    const auto place = [object](float x, float y) { object->SetOffset({x, y, object->Offset().z}); };
    // Shift is relative to the place at binding. From x 10, a key of 3 gives 13 however often it
    // is written, so shifts do not add up.
    const Vec2 rest = object->Offset();
    switch (property) {
    case KeyedProperty::Position: write = [=](Key key) { place(key.value.x, key.value.y); }; break;
    case KeyedProperty::Shift: write = [=](Key key) { place(rest.x + key.value.x, rest.y + key.value.y); }; break;
    case KeyedProperty::X: write = [=](Key key) { place(key.value.x, object->Offset().y); }; break;
    // Properties of a single number hold it in `value.x`, so Y reads x as well.
    case KeyedProperty::Y: write = [=](Key key) { place(object->Offset().x, key.value.x); }; break;
    case KeyedProperty::Scale: write = [=](Key key) { object->SetLocalScale(Vec2(key.value)); }; break;
    case KeyedProperty::Angle: write = [=](Key key) { object->SetLocalAngle(key.value.x); }; break;
    case KeyedProperty::Active: write = [=](Key key) { object->SetActive(key.value.x != 0); }; break;
    // Returns with `subject` unset, which leaves the property to BindComponent.
    default: return;
    }
    subject = object;
}

void AnimatedProperty::BindComponent(KeyedProperty property, Ref<SceneObject> object)
{
    using Key = const AnimatorKey&;
    const auto setColor = [](auto& on, Key key) { on.SetColor({key.value.x, key.value.y, key.value.z, key.value.w}); };
    // Takes the colour as it is at the time of writing, so an Alpha track can run beside something
    // else that changes the colour.
    const auto setAlpha = [](auto& on, Key key) { on.SetColor(on.GetColor().WithAlpha(key.value.x)); };
    const auto setPicture = [](auto& on, Key key) { on.SetPicture(key.picture); };
    switch (property) {
    case KeyedProperty::Size:
        Try<RectTransform>(object, [](auto& rect, Key key) { rect.SetSizeDelta(key.value); });
        break;
    case KeyedProperty::Fill:
        Try<Image>(object, [](Image& image, Key key) { image.SetFillAmount(key.value.x); });
        break;
    case KeyedProperty::Color:
        Try<Graphic>(object, setColor);
        Try<SpriteRenderer>(object, setColor);
        Try<SkeletonAnimation>(object, setColor);
        break;
    case KeyedProperty::Alpha:
        // On an object with both a CanvasGroup and a Graphic, the group is faded and the Graphic's
        // own colour is left alone.
        Try<CanvasGroup>(object, [](CanvasGroup& group, Key key) { group.SetAlpha(key.value.x); });
        Try<Graphic>(object, setAlpha);
        Try<SpriteRenderer>(object, setAlpha);
        Try<SkeletonAnimation>(object, setAlpha);
        break;
    case KeyedProperty::Picture:
        Try<Image>(object, setPicture);
        Try<SpriteRenderer>(object, setPicture);
        break;
    default: break;
    }
}

} // namespace qs
