#include "game/ui/effects/ScoreLabel.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/ScoreLabelCanvas.h"

namespace qs {

namespace {

const Registration<ScoreLabel> registration("ScoreLabel");

constexpr float stepAsideTime = 0.2f;

} // namespace

void ScoreLabel::Describe(Schema<ScoreLabel>& schema)
{
    schema.Field("lifeTime", &ScoreLabel::lifeTime)
        .Field("moveOffsetY", &ScoreLabel::moveOffsetY)
        .Field("scoreText", &ScoreLabel::scoreText);
}

void ScoreLabel::Show(const std::string& score)
{
    elapsedTime = 0;
    scoreText->SetText(score.empty() ? "" : "+" + score);
    Layout::Rebuild(Object());
    KeepOnScreen();
    UpdateAlpha(1);
    FadeFrom(1);
    endMovementPosition = Object()->LocalPosition() + Vec3(0, moveOffsetY, 0);
    ContinueNormalMovement();
}

void ScoreLabel::KeepOnScreen()
{
    const float spare = RectTransform::Of(Object()->Parent())->Width() - RectTransform::Of(Object())->Width();
    const float reach = std::max(spare / 2, 0.0f);
    const Vec2 place = Object()->LocalPosition();
    Object()->SetLocalPosition(Vec2(std::clamp(place.x, -reach, reach), place.y));
}

void ScoreLabel::Move(Vec2 offset)
{
    Tween::Stop(Object());
    FadeFrom(scoreText->Alpha());
    const Vec3 start = Object()->LocalPosition() + Vec3(offset, 0);
    endMovementPosition = start + Vec3(0, moveOffsetY, 0);
    Tween::MoveTo(Object(), start, stepAsideTime, Tween::Space::Local).Then([this] { ContinueNormalMovement(); });
}

void ScoreLabel::FadeFrom(float alpha)
{
    Tween::Value(Object(), alpha, 0, std::max(TimeLeft(), 0.0f), [this](float value) { UpdateAlpha(value); })
        .Eased(Ease::InQuart)
        .Then([this] { End(); });
}

void ScoreLabel::ContinueNormalMovement()
{
    if (TimeLeft() > 0) Tween::MoveTo(Object(), endMovementPosition, TimeLeft(), Tween::Space::Local);
}

void ScoreLabel::Update() { elapsedTime += Time::Delta(); }

void ScoreLabel::UpdateAlpha(float alpha) { scoreText->SetAlpha(alpha); }

void ScoreLabel::End()
{
    Tween::Stop(Object());
    const Ref<ScoreLabelCanvas> canvas = FindInParents<ScoreLabelCanvas>();
    std::erase(canvas->scoreLabels, this);
    ReturnToPool(*canvas);
}

void ScoreLabel::ReturnToPool(ScoreLabelCanvas& canvas) { canvas.scoreLabelPool.ReturnToPool(this); }

} // namespace qs
