/*
 * Takes labels from three pools, puts them at a speaker's bubble point and keeps them from
 * covering each other. Each request places a label, shows it and then adds it to the front of
 * scoreLabels, which makes the older ones step aside. A label takes itself off that list and goes
 * back to a pool when its time is up. Warnings are bonus labels from a pool of their own, shown
 * without a score.
 */
#include "game/ui/effects/ScoreLabelCanvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {

namespace {

const Registration<ScoreLabelCanvas> registration("ScoreLabelCanvas");

constexpr int noLimit = -1;
constexpr float gapBetweenLabels = 2;

// Where the label would be after rising that far, in the canvas's space. The label's scale is left
// out, which fits the scale of 1 that Place sets.
Rect RectOf(Ref<ScoreLabel> label, float rise)
{
    const Rect own = RectTransform::Of(label->Object())->LocalRect();
    const Vec2 place = Vec2(label->Object()->LocalPosition()) + Vec2(0, rise);
    return {own.min + place, own.max + place};
}

} // namespace

void ScoreLabelCanvas::Describe(Schema<ScoreLabelCanvas>& schema)
{
    schema.Field("scoreLabelTemplate", &ScoreLabelCanvas::scoreLabelTemplate)
        .Field("bonusLabelTemplate", &ScoreLabelCanvas::bonusLabelTemplate)
        .Field("warningLabelTemplate", &ScoreLabelCanvas::warningLabelTemplate);
}

void ScoreLabelCanvas::OnFirstFrame()
{
    // A kind of label without its template is not shown; the others still are.
    const auto init = [this](auto& pool, Ref<SceneObject> labelTemplate, const char* field, int initialSize) {
        if (labelTemplate) pool.Init(labelTemplate, noLimit, initialSize, Object());
        else M::DM()->LogWarning("ScoreLabelCanvas " + Name() + " has no " + field);
    };
    init(bonusLabelPool, bonusLabelTemplate, "bonusLabelTemplate", 10);
    init(warningLabelPool, warningLabelTemplate, "warningLabelTemplate", 5);
    init(scoreLabelPool, scoreLabelTemplate, "scoreLabelTemplate", 5);
}

void ScoreLabelCanvas::ShowScoreLabel(Ref<BubbleSpeaker> bs, int score)
{
    // Without a template the pool was never initialised, so nothing may be taken from it.
    if (!scoreLabelTemplate) return;
    const Ref<ScoreLabel> label = scoreLabelPool.GetFromPool();
    // Show keeps the label on screen and sets the end of its rise from where it stands, so it has
    // to be placed first.
    Place(label, bs);
    label->Show(std::to_string(score));
    Add(label);
}

void ScoreLabelCanvas::ShowScoreLabel(Ref<BubbleSpeaker> bs, int score, const std::string& label)
{
    if (bonusLabelTemplate) ShowBonusLabel(bs, label, std::to_string(score), bonusLabelPool);
}

void ScoreLabelCanvas::ShowWarningLabel(Ref<BubbleSpeaker> bs, const std::string& label)
{
    if (warningLabelTemplate) ShowBonusLabel(bs, label, "", warningLabelPool);
}

void ScoreLabelCanvas::ShowBonusLabel(Ref<BubbleSpeaker> bs, const std::string& label, const std::string& score,
                                      BonusLabelPool& pool)
{
    const Ref<BonusLabel> bonusLabel = pool.GetFromPool();
    Place(bonusLabel, bs);
    bonusLabel->Show(label, score);
    // Only after Show, because the overlap test needs the size that the new text gives the label.
    Add(bonusLabel);
}

void ScoreLabelCanvas::Place(Ref<ScoreLabel> label, Ref<BubbleSpeaker> bs) const
{
    const Vec2 onScreen = M::CM()->MainCamera()->WorldToScreen(bs->BubblePoint());
    label->Object()->SetLocalPosition(RectTransform::Of(Object())->ScreenToLocal(onScreen));
    label->Object()->SetLocalScale(1);
}

void ScoreLabelCanvas::Add(Ref<ScoreLabel> label)
{
    scoreLabels.insert(scoreLabels.begin(), label);
    UpdateScoreLabelPositions();
}

// Works from the newest label to the oldest and adds up what each must rise, so a pushed label can
// push the next. With labels at 0 to 20, 10 to 30 and 25 to 45, the second overlaps by 10 and
// rises 12 to 22. The third then overlaps it by 17 and rises 19 to 44. The newest never moves.
void ScoreLabelCanvas::UpdateScoreLabelPositions()
{
    std::vector<float> rises(scoreLabels.size(), 0);
    for (std::size_t newer = 0; newer < scoreLabels.size(); ++newer) {
        const Rect a = RectOf(scoreLabels[newer], rises[newer]);
        for (std::size_t older = newer + 1; older < scoreLabels.size(); ++older) {
            const Rect b = RectOf(scoreLabels[older], rises[older]);
            if (a.Overlaps(b))
                rises[older] += std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) + gapBetweenLabels;
        }
    }
    for (std::size_t i = 0; i < scoreLabels.size(); ++i) {
        // Each label gets its whole rise in one call, since Move stops the running tweens and
        // starts new ones. A label that need not rise goes on undisturbed.
        if (rises[i] > 0) scoreLabels[i]->Move({0, rises[i]});
    }
}

} // namespace qs
