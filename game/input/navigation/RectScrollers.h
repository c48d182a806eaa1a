#pragma once

#include "engine/scene/Component.h"

namespace qs {

class AchievementsPopup;
class RectTransform;
class ScenePreviewPopup;

/// On or above a map's object, it brings the slot that is about to be selected into view.
class IRectScroller : public Component {
public:
    static void Describe(Schema<IRectScroller>& schema);

    /// Finds the popup it scrolls; the map calls it once it has found its scroller.
    virtual void Init() {}
    /// What lies outside the list, such as a close button, needs no scrolling.
    bool IfObjectFitsRect(Ref<SceneObject> subject) const;
    virtual void ScrollToObject(Ref<SceneObject> subject) = 0;
    /// The player is about to move the selection within the map. A list that moves by itself hands over to them.
    virtual void OnSteered() {}

protected:
    /// The part of the list that can be seen.
    Ref<RectTransform> containerRect;
};

/// Beside a `ScenePreviewPopup`. It gives the strip a push.
class ScenePreviewRectScroller : public IRectScroller {
public:
    void Init() override;
    void ScrollToObject(Ref<SceneObject> subject) override;

private:
    Ref<ScenePreviewPopup> scenePreviewPopup;
};

/// Beside an `AchievementsPopup`.
class AchievementsRectScroller : public IRectScroller {
public:
    void Init() override;
    void ScrollToObject(Ref<SceneObject> subject) override;
    /// The tour of the newly unlocked rows ends, and each plays its unlock where it is.
    void OnSteered() override;

private:
    Ref<AchievementsPopup> achievementsPopup;
    RoutineHandle scrolling;
};

} // namespace qs
