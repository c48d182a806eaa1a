#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace qs {

class Picture;

/// A long-running goal of a profile, in one or more stages. Each kind counts one event of the game; the count is
/// stored in the profile under a key made of the achievement's settings.
class Achievement : public Component {
public:
    struct AchievementStage {
        static void Describe(Schema<AchievementStage>& schema);

        Asset<Picture> icon;
        int goal = 1;
    };
    /// Null stands for no stage.
    using Stage = const AchievementStage*;

    static void Describe(Schema<Achievement>& schema);

    /// Once, at start-up.
    virtual void Init();
    /// It counts nothing more until the next `Init`.
    virtual void UnsubscribeFromEvents();
    /// Takes the count and the seen mark from the selected profile. Nothing unlocks here.
    void LoadFromProfile();
    void LoadState(int newCount, bool newSeen);

    /// Several goals passed by one score unlock once.
    virtual void Score(int score, bool showPopup);
    /// Unlocks if the count has reached the goal it was heading for.
    void UpdateState(bool showPopup);
    /// Raises the count, without toasts, to what the profile's level records imply.
    void Fix() { ScoreUntilFixed(GetExpectedValue()); }
    void ScoreUntilFixed(int expectedValue);
    /// Records every unlock so far as seen, and saves.
    void MarkSeen();

    /// The key in the profile. Changing the title, a goal or a kind's listed values loses the progress.
    const std::string& Type() const { return type; }
    int Count() const { return count; }
    /// Whether the player has been shown its latest unlock.
    bool Seen() const { return seen; }
    bool Complete() const { return !currentTargetStage; }
    /// The translation key of the name shown.
    virtual std::string MessageTitle() const { return title; }

    /// The first that is not reached.
    Stage GetTargetStageByProgress() const;
    Stage GetHighestUnlockedStageByProgress() const { return HighestStageUpTo(count); }
    Stage GetPreviousUnlockedStage() const;
    /// -1 for none.
    int GetStageIndex(Stage stage) const { return stage ? static_cast<int>(stage - stages.data()) : -1; }

    /// By rising goal.
    std::vector<AchievementStage> stages;
    /// Translation keys.
    std::string title, description;

protected:
    /// The subscriptions last for the whole run, across profiles.
    virtual void SubscribeToEvents() {}
    virtual void SendUnlockEvent();
    virtual std::string GetAchievementType() const;
    virtual int GetExpectedValue() const { return 0; }

    void ScoreIf(bool counts);

    /// Subscribes to the one event that this kind counts.
    template <class Event, class Handler> void Listen(Event& event, Handler handler)
    {
        event.Add(this, std::move(handler));
        countedEvent = &event;
    }

private:
    bool CanScore() const;
    void Unlock(bool showPopup);
    Stage HighestStageUpTo(int goal) const;
    /// The unlocks that the profile has recorded and the player has not been shown.
    int UnseenUnlocks() const;

    std::string type;
    int count = 0;
    bool seen = false;
    Stage currentTargetStage = nullptr;
    /// The event hub's, which lives for the whole run.
    SignalBase* countedEvent = nullptr;
};

} // namespace qs
