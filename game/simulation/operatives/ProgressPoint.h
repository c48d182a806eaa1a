#pragma once

#include "game/simulation/operatives/OperativeTarget.h"

namespace qs {

class Slider;

/// A long job that an operative works on for as long as it has nothing else to do. Its `Stageable`, if it has one,
/// steps along with the bar. It stays hidden until a side objective shows it.
class ProgressPoint : public OperativeTarget {
public:
    static void Describe(Schema<ProgressPoint>& schema);

    void Init();
    void Show(bool show);
    void Interact(Ref<PathWalker> walker, std::function<void()> onFinish) override;

    /// From 0 to 1.
    float progress = 0;
    float progressSpeed = 0.1f;
    Ref<Slider> progressBar;

private:
    Routine Work(Ref<Operative> worker, std::function<void()> onFinish);
    void CallForAttention();
    void HideBubble();
    void ShowBar(bool show) const;
    bool IsWorkedOnBy(const Operative& worker) const;
    void Advance();
    float NextStageThreshold() const;
    void StepStage();
    void Complete();

    int currentStageIndex = 0;
};

} // namespace qs
