#pragma once

#include "game/core/ObjectPool.h"
#include "game/ui/effects/BonusLabel.h"

namespace qs {

class BubbleSpeaker;

/// A label sets all of itself when it is shown, so there is nothing to clear.
template <class Label> class LabelPool : public ObjectPool<Label> {
    void ClearObject(Ref<Label>) override {}
};

using ScoreLabelPool = LabelPool<ScoreLabel>;
using BonusLabelPool = LabelPool<BonusLabel>;

/// Shows score, bonus and warning labels at a speaker's bubble point, and pushes older labels up out of a new one's
/// way.
class ScoreLabelCanvas : public Component {
public:
    static void Describe(Schema<ScoreLabelCanvas>& schema);

    void ShowScoreLabel(Ref<BubbleSpeaker> bs, int score);
    // A `label` is a translation key.
    void ShowScoreLabel(Ref<BubbleSpeaker> bs, int score, const std::string& label);
    void ShowWarningLabel(Ref<BubbleSpeaker> bs, const std::string& label);

    /// Those on screen, newest first.
    std::vector<Ref<ScoreLabel>> scoreLabels;
    ScoreLabelPool scoreLabelPool;
    BonusLabelPool bonusLabelPool, warningLabelPool;

private:
    void OnFirstFrame() override;
    void ShowBonusLabel(Ref<BubbleSpeaker> bs, const std::string& label, const std::string& score,
                        BonusLabelPool& pool);
    void Place(Ref<ScoreLabel> label, Ref<BubbleSpeaker> bs) const;
    void Add(Ref<ScoreLabel> label);
    void UpdateScoreLabelPositions();

    Ref<SceneObject> scoreLabelTemplate, bonusLabelTemplate, warningLabelTemplate;
};

} // namespace qs
