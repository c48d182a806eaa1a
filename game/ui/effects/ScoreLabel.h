#pragma once

#include "engine/scene/Component.h"

namespace qs {

class ScoreLabelCanvas;
class Text;

/// The points that rise and fade where they were earned. Labels are pooled by the `ScoreLabelCanvas`.
class ScoreLabel : public Component {
public:
    static void Describe(Schema<ScoreLabel>& schema);

    /// Shows "+" and the score, or nothing for an empty one.
    void Show(const std::string& score);
    /// Steps aside, then carries on rising and fading.
    void Move(Vec2 offset);

protected:
    virtual void ReturnToPool(ScoreLabelCanvas& canvas);
    virtual void UpdateAlpha(float alpha);
    void Update() override;

private:
    /// Within the screen and clear of the HUD, which would hide the start of a label beside it.
    void KeepOnScreen();
    void FadeFrom(float alpha);
    void ContinueNormalMovement();
    void End();
    float TimeLeft() const { return lifeTime - elapsedTime; }

    float lifeTime = 1;
    int moveOffsetY = 60;
    Ref<Text> scoreText;
    Vec3 endMovementPosition{0};
    float elapsedTime = 0;
};

} // namespace qs
