#include "game/ui/effects/ScoreLabel.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/M.h"
#include "game/menus/IngameMenu.h"
#include "game/ui/UIManager.h"
#include "game/ui/effects/ScoreLabelCanvas.h"
#include "game/ui/hud/HUD.h"

namespace qs {

namespace {

const Registration<ScoreLabel> registration("ScoreLabel");

constexpr float stepAsideTime = 0.2f;
/// Between a label and the edge it is kept from, in canvas units, so that its letters do not touch that edge.
constexpr float edgeMargin = 12;

/// The part of the canvas that the level's HUD leaves uncovered, so that a label beside it does not start beneath it.
Rect UncoveredArea(const RectTransform& canvas)
{
    Rect area = canvas.LocalRect();
    area = {area.min + edgeMargin, area.max - edgeMargin};
    const Ref<IngameMenu> menu = M::UI() ? M::UI()->gamePlayMenu : nullptr;
    const Ref<HUD> hud = menu ? menu->currentHUD : nullptr;
    if (!hud || !hud->IsActiveAndEnabled()) return area;
    const Rect covered = hud->Rectangle()->ScreenRect();
    const Vec2 corner = glm::max(canvas.ScreenToLocal(covered.min), canvas.ScreenToLocal(covered.max));
    if (hud == menu->hudVertical) area.min.x = std::max(area.min.x, corner.x + edgeMargin);
    else area.min.y = std::max(area.min.y, corner.y + edgeMargin);
    return area;
}

/// Where a span from `from` to `to` around `place` lies within `low` to `high`, or is centred there if it is wider.
float Fit(float place, float from, float to, float low, float high)
{
    if (to - from > high - low) return (low + high - from - to) / 2;
    return std::clamp(place, low - from, high - to);
}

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
    const Rect own = RectTransform::Of(Object())->LocalRect();
    const Rect area = UncoveredArea(*RectTransform::Of(Object()->Parent()));
    const Vec2 place = Object()->LocalPosition();
    Object()->SetLocalPosition(
        Vec2(Fit(place.x, own.min.x, own.max.x, area.min.x, area.max.x), std::max(place.y, area.min.y - own.min.y)));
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
