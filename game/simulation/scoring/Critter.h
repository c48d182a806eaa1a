#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// One place where the level's critter can peep out. Its animator calls the three operations below.
class Critter : public Component {
public:
    static void Describe(Schema<Critter>& schema);

    /// Hides it at once.
    void Init() { Show(false, false); }
    void Show(bool show, bool animate);

    void OnShowAnimationStart() { SetVisible(true); }
    void OnHideAnimationEnd() { SetVisible(false); }
    void TurnOffInput() { SetClickable(false); }

    bool visible = false;

private:
    void SetVisible(bool value);
    void SetClickable(bool value);

    Ref<SceneObject> critter, hole;
    bool showHole = true;
};

} // namespace qs
