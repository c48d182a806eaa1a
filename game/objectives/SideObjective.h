#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qs {

/// A level's optional extra rule. Winning it pays a reward at once and earns the level's diamond. Each kind subscribes
/// to the events it counts in `Init`.
class SideObjective : public Component {
public:
    static void Describe(Schema<SideObjective>& schema);

    /// Shows it on the objectives panel.
    virtual void Init();
    virtual void Clear();
    virtual void Complete(bool won);

    bool IsComplete() const { return complete; }
    bool Success() const { return success; }
    int Count() const { return count; }
    std::string GetObjectiveDescription() const;

    /// The result when the gameplay ends before the objective has decided itself.
    bool succeedAtTimelineEnd = false;
    bool showProgressText = true, showProgressBar = true;
    Asset<Picture> icon;
    int goal = 1;
    int reward = 0;
    /// A translation key.
    std::string description;

protected:
    /// One step towards the goal.
    virtual void Score();
    virtual void UnsubscribeFromEvents() {}
    void CheckSuccess();

    bool complete = false, success = false;
    int count = 0;

private:
    void PayReward();
};

} // namespace qs
