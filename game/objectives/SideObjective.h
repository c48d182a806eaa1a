#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace qs {

class ObjectivesUI;
class Picture;

/// A level's optional extra rule. Winning it pays a reward at once and earns the level's diamond. Each kind listens to
/// the events it judges from `Init` until it is complete or cleared. The kinds are listed in docs/objectives.md.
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
    /// A short name for its kind.
    virtual std::string GetObjectivesName() const;

    /// The result when the gameplay ends before the objective has decided itself.
    bool succeedAtTimelineEnd = false;
    bool showProgressText = true, showProgressBar = true;
    Asset<Picture> icon;
    int goal = 1;
    int reward = 0;
    /// A translation key.
    std::string description;

protected:
    static Ref<ObjectivesUI> Panel();
    /// For the fields that list names, where an empty list stands for all.
    static bool Covers(const std::vector<std::string>& names, const std::string& name);

    /// Subscribes a lambda until `UnsubscribeFromEvents`.
    template <class F, class... Args> void Listen(Signal<Args...>& event, F handler)
    {
        event.Add(this, std::move(handler));
        subscriptions.push_back(&event);
    }
    void UnsubscribeFromEvents();

    /// One step towards the goal.
    void Score();
    void CheckSuccess();

private:
    void PayReward();

    bool complete = false, success = false;
    int count = 0;
    /// Events of the hub, which outlives every level.
    std::vector<SignalBase*> subscriptions;
};

} // namespace qs
