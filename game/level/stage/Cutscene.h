#pragma once

#include "game/ui/MenuBackground.h"

namespace qs {

class SkeletonAnimation;

/// A self-contained animation that calls back at its end. This base has nothing to show, and ends at once.
class Cutscene : public Component {
public:
    virtual void Play(std::function<void()> onFinish);
    virtual void Play() { Finish(); }
    virtual void Finish();

private:
    std::function<void()> onEnd;
};

/// Shows a skeleton for one run of the animation that the scene gives it.
class SkeletonCutscene : public Cutscene {
public:
    static void Describe(Schema<SkeletonCutscene>& schema);

    using Cutscene::Play;
    void Play() override;
    void Finish() override;

    Ref<SkeletonAnimation> skeletonAnimation;
};

/// A menu background that holds cutscenes.
class CutsceneBackground : public MenuBackground {
public:
    static void Describe(Schema<CutsceneBackground>& schema);

    void Init(ContentType sourceContent) override;
    /// Kept for scenes that bind it; no background here starts a cutscene of its own.
    void PlayCutscene() {}

    std::vector<Ref<Cutscene>> cutscenes;
    int cutsceneID = 0;
};

} // namespace qs
