#pragma once

#include "engine/scene/Component.h"
#include "game/core/ContentType.h"
#include "game/objectives/hints/HintSearch.h"

namespace qs {

class HintPoint;
class HintPointer;
class Popup;
class Timeline;
enum class TimelineType;

/// Watches the customers during gameplay. When the least satisfied one falls to a threshold, it points at the one thing
/// to click that helps, until the player acts on it or the moment has passed. The developer tools' autoplay is this
/// with no threshold and no delays, and a pointer that clicks.
class HintManager : public Component {
public:
    /// In force while the level has more than `customerCount` customers.
    struct SatisfactionThreshold {
        static void Describe(Schema<SatisfactionThreshold>& schema);

        int customerCount = 0;
        /// In hearts.
        float satisfactionValue = 0;
    };

    struct Suggestion {
        /// None when the hints have no answer.
        Ref<OperativeTarget> target;
        int priority = 0;
        bool topPriority = false;
    };

    static constexpr float SATISFACTION_THRESHOLD_IN_AUTOPLAY = 5;

    static void Describe(Schema<HintManager>& schema);

    /// At the start of a gameplay timeline.
    void Init();
    void Clear();
    bool Initialized() const { return initialized; }

    /// The player's choice, which is kept in the profile.
    void ToggleHints(bool value);
    // For this level only.
    void EnableHints() { hintsEnabled = true; }
    void DisableHints();

    /// Where to go next for that item of that order.
    Suggestion GetOperativeTarget(Ref<Order> order, Ref<Item> item);

    /// The first point registered for a target holds.
    void RegisterHintPoint(Ref<SceneObject> target, Ref<HintPoint> hintPoint);
    Ref<HintPoint> GetHintPoint(Ref<Component> target) const;
    /// None before the first gameplay.
    Ref<HintPointer> Pointer() const { return hintPointer; }

    // The debug manager has switched autoplay on, or off.
    void Autoplay();
    void AutoplayOff();

    /// The one with the largest count that applies is used.
    std::vector<SatisfactionThreshold> satisfactionThresholds;
    /// Seconds from one hint's end to the search for the next.
    float hintTimeCooldown = 0.5f;
    /// Seconds from finding a hint to showing it.
    float hintSpawnDelay = 0.5f;
    /// Tutorials use it too.
    Ref<SceneObject> hintPointerTemplate;
    /// The arrow of the menus' tutorials.
    Ref<SceneObject> UIhintPointerTemplate;

private:
    /// A hint that has been chosen and waits for its delay.
    struct HintRequest {
        HintSearch::Hint hint;
        float timeLeft = 0;
    };

    void OnFirstFrame() override;
    void Update() override;
    void HideWhenFollowed();
    void AdvanceTimers();
    bool HintCooldownExpired() const { return !hintCooldown; }
    bool HintPreSpawnTimerExpired() const { return !request; }
    float CurrentThreshold() const;
    void ChooseHint();
    bool IsPointing() const;
    /// Shown, or about to be.
    HintSearch::Hint CurrentHint() const;
    void HideHint();

    // In hints/Autoplay.cpp.
    void SubscribeAutoplay();
    void AutoplaySkipTimeline(Ref<Timeline> timeline);
    Routine AutoplayLoadCurrentLevel();
    void AutoplayLeaveMenu();

    bool hintsEnabled = true;
    bool initialized = false;
    HintSearch search;
    Ref<HintPointer> hintPointer;
    std::unordered_map<Ref<SceneObject>, Ref<HintPoint>> hintPoints;
    /// Seconds left.
    std::optional<float> hintCooldown;
    std::optional<HintRequest> request;

    float autoplayStoredCooldown = 0, autoplayStoredSpawnDelay = 0;
    /// The level last started from a menu. Coming back to a menu without getting past it ends the run.
    std::string autoplayLevel;
};

} // namespace qs
