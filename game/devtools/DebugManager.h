#pragma once

#include "engine/scene/Component.h"
#include "game/devtools/EventLogFile.h"
#include "game/level/TimelineType.h"

#include <span>

namespace qs {

class AnimationViewer;
class AspectCommonFrame;
class Button;
class CommonDebugPanel;
class ConfirmationPopup;
class Text;
class Timeline;
class TimelineDebugPanel;
class TimelineEvent;
enum class ContentType;

/// Where every part of the game reports its problems. Warnings and errors go to the event log in every build; debug
/// mode also shows them: script errors on a screen over the game, the rest in the LOG popup. In debug mode it also
/// works the developer tools (docs/debugging.md).
class DebugManager : public Component {
public:
    enum class LogType { Default, Root, Gameplay, Warning, Error };

    static void Describe(Schema<DebugManager>& schema);

    void Init();

    /// A trace message, which goes nowhere.
    void Log(std::string_view) {}
    void LogWarning(const std::string& message);
    void LogError(const std::string& message);
    void LogSheetError(const std::string& sheet, const std::string& error, const std::string& value);
    /// These two put the running timeline's type and line in front, when one runs. The error is dropped outside debug
    /// mode.
    void LogTimelineWarning(const std::string& name, const std::string& value = {});
    void LogTimelineError(const std::string& name, const std::string& value = {});

    /// Appends one line to the event log. A line that cannot be written is lost without disturbing the caller.
    void SaveLogFile(LogType logType, std::string_view msg, std::string_view paramsNames = {},
                     std::span<const std::string> values = {});

    const std::vector<std::string>& TimelineErrorLog() const { return timelineErrorLog; }
    const std::vector<std::string>& WarningLog() const { return warningLog; }
    const std::vector<std::string>& ErrorLog() const { return errorLog; }

    /// `force` opens the LOG popup even when it has nothing to list.
    void ShowDebugScreen(bool force);
    /// Forgets all messages.
    void Clean();
    void ReloadMainSheets();

    /// Warns when `event` is an ACT on an actor that an unfinished ACT among `events` already drives.
    void CheckConcurentTimelineEvents(Ref<TimelineEvent> event, const std::vector<Ref<TimelineEvent>>& events);

    // Switches, in DebugShortcuts.cpp. Showing one of the two panels hides the other.
    void TurnDebugControll();
    void TurnTimelineControll();
    void ToggleSceneFrame();
    void ToggleAspectCommonFrame();
    void ToggleAnimationViewer();
    bool IsAnimationViewerShown() const;
    void ToggleAutoplay();
    static bool ContinuesOnRestart();
    static void SwitchContinueOnRestart();
    void ToggleOnlineMode(Ref<Button> button);
    static void UpdateOnlineToggleLabel(Ref<Button> button);

    // For making controls of one's own in code.
    Ref<Button> NewButton(const std::string& name, std::function<void()> callback, Ref<SceneObject> parent,
                          bool fitContent) const;
    static Ref<SceneObject> NewHorizontalControllPanel(const std::string& name, Ref<SceneObject> parent);

    // In TimelineControl.cpp. Those that take a timeline do nothing without one.
    static void MultiSkip(int steps, Ref<Timeline> timeline, bool pause);
    static void SkipToEnd(Ref<Timeline> timeline);
    /// Restarts the level in place, and pauses that many blocks before where it was.
    void Rewind(int steps, Ref<Timeline> timeline);
    /// Reads the level again. It goes on `offset` blocks before where it was or, with `restart`, from the beginning of
    /// the timeline of `timelineType`.
    void Reload(Ref<Timeline> timeline, int offset, bool restart, TimelineType timelineType, bool forceComplete);
    /// Loads the current content again, and goes on where its timeline was.
    void Reload();
    /// `None` is the level's first timeline.
    void RestartAt(TimelineType type);
    /// Gives the gameplay the first star's score, without effects.
    void ForceComplete();
    /// Jumps to the summary.
    static void CompleteLevel();
    /// Completes the levels before the one with that id or number, or all when there is none, and counts coins anew.
    static void CompleteLevels(const std::string& target);
    static void Level(const std::string& levelID);

    /// The hints play the level by themselves.
    bool autoplay = false;

private:
    /// Where a reload or a rewind is to go on, once a timeline of the `target` type has started.
    struct Resume {
        TimelineType target = TimelineType::None;
        /// In blocks.
        int autoSkip = 0;
        /// The keys rest until then.
        bool reloading = false;
        bool pause = false;
        bool forceComplete = false;
    };

    void OnCreated() override;
    void Update() override;
    void Subscribe();
    void InitPanels();
    void OnContentLoaded(ContentType content);
    void OnTimelineStarted(TimelineType type, Ref<Timeline> timeline);
    void ResumeCurrentTimeline();
    void Replay();
    void OnTimelineSkipped(TimelineType type);
    void ShowTimelineErrors();
    void OpenLogPopup();

    Ref<SceneObject> debugScreen;
    Ref<Text> debugText;
    Ref<ConfirmationPopup> debugPopup;
    Ref<CommonDebugPanel> debugControll;
    Ref<TimelineDebugPanel> timelineControll;
    Ref<AnimationViewer> animationViewer;
    Ref<AspectCommonFrame> aspectCommonFrame;
    Ref<SceneObject> minSceneFrame, buttonTemplate;

    /// Follows the switch at each content and timeline, so that no key works during start-up.
    bool debugMode = false;
    Resume resume;
    int previousTouchCount = 0;

    std::vector<std::string> timelineErrorLog, warningLog, errorLog;
    EventLogFile logFile;
};

} // namespace qs
