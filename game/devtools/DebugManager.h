#pragma once

#include "engine/scene/Component.h"
#include "game/devtools/EventLogFile.h"

#include <span>

namespace qs {

class ConfirmationPopup;
class Text;
class TimelineEvent;
enum class TimelineType;

/// Where every part of the game reports its problems. Warnings and errors go to the event log in every build; debug
/// mode also shows them: script errors on a screen over the game, the rest in the LOG popup.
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
    /// These two put the running timeline's type and line in front. The error is dropped outside debug mode.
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
    /// Loads the current content again.
    void Reload();
    /// Gives the gameplay the first star's score, without effects.
    void ForceComplete();

    /// Warns when `event` is an ACT on an actor that an unfinished ACT among `events` already drives.
    void CheckConcurentTimelineEvents(Ref<TimelineEvent> event, const std::vector<Ref<TimelineEvent>>& events);

    /// The hints play the level by themselves.
    bool autoplay = false;

private:
    void OnCreated() override;
    void OnTimelineSkipped(TimelineType type);
    void ShowTimelineErrors();
    void OpenLogPopup();

    Ref<SceneObject> debugScreen;
    Ref<Text> debugText;
    Ref<ConfirmationPopup> debugPopup;

    std::vector<std::string> timelineErrorLog, warningLog, errorLog;
    EventLogFile logFile;
};

} // namespace qs
