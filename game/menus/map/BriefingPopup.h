#pragma once

#include "game/level/TimelineType.h"
#include "game/ui/popups/Popup.h"

#include <deque>
#include <mutex>

namespace qs {

class Image;
struct LevelData;
struct LevelSheetData;

/// Introduces a level, shows the best that has been won there, and starts it.
class BriefingPopup : public Popup {
public:
    using Action = std::function<void()>;

    static void Describe(Schema<BriefingPopup>& schema);

    using Popup::Close;
    using Popup::Open;
    void Init() override;
    /// The level will start from the timeline `startAt`. One that is not in the level table only gives a warning.
    void Open(const std::string& location, const std::string& number, TimelineType startAt, bool showResult);
    void Close() override;
    void OnPlayTouchEnd();

    /// Puts a yes and a no in the place of Play, or takes them away. A button whose action is none keeps what it had.
    void ShowChoiceButtons(bool setActive, Action yes, Action no);
    /// From any thread. One action is run in each frame while the popup is on screen.
    void EnqueueMainThreadAction(Action action);

    std::string GetCurrentlyShownLevelID() const { return levelLocation + "_" + levelNumberInLocation; }

    Ref<Button> playButton;

private:
    void Update() override;
    void ShowHeaders(const LevelSheetData& row);
    void ShowResults(const LevelData& record);

    /// `header` names a service level's location, and `MLHeader` any other's.
    Ref<Text> MLHeader, levelNumber, contentHeaderText, contentText, score;
    Ref<Image> star1, star2, star3, critter, diamond;
    Ref<SceneObject> resultIndicators, choiceButtons;
    Ref<Button> choiceButtonYes, choiceButtonNo;

    TimelineType type = TimelineType::Intro;
    std::string levelLocation, levelNumberInLocation;
    std::deque<Action> mainThreadActions;
    std::mutex actionsLock;
};

} // namespace qs
