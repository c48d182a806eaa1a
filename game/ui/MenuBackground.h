#pragma once

#include "engine/scene/Component.h"
#include "game/core/ContentType.h"

namespace qs {

class Animator;

/// The scenery behind the menu of one content. It hands itself to the UI manager and hides until it is wanted.
class MenuBackground : public Component {
public:
    static void Describe(Schema<MenuBackground>& schema);

    /// Runs each time the background is shown.
    virtual void Init(ContentType sourceContent);

    void OnFirstFrame() override;

    ContentType contentType = ContentType::MainMenu;
    Ref<Animator> transitionAnimator;
};

} // namespace qs
