#include "game/devtools/DebugManager.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/AspectCommonFrame.h"
#include "game/devtools/panels/CommonDebugPanel.h"
#include "game/devtools/panels/TimelineDebugPanel.h"
#include "game/devtools/viewer/AnimationViewer.h"
#include "game/level/Timeline.h"
#include "game/level/events/ActEvents.h"
#include "game/ui/popups/ConfirmationPopup.h"

#include <fmt/format.h>

namespace qs {

namespace {

const Registration<DebugManager> registration("DebugManager");

/// From the index of a row to its line in the spreadsheet, which counts from 1 and begins with the column names.
constexpr int firstRowLine = 2;

/// The running timeline's type and line in front, when there is one: a problem found before the first timeline of a
/// level exists, such as two actors of one name, still says what it is.
std::string CurrentTimelineMessage(const std::string& message, const std::string& value)
{
    const std::string quoted = value.empty() ? "" : " \"" + value + "\"";
    const Ref<Timeline> timeline = Find<Timeline>();
    if (!timeline) return message + quoted;
    const int line = timeline->CurrentEventIndex() + firstRowLine;
    return fmt::format("{} LINE {}: {}{}", EnumName(timeline->type), line, message, quoted);
}

std::string Listed(const std::vector<std::string>& messages, std::string_view prefix)
{
    std::string text;
    for (const std::string& message : messages) text += fmt::format("\n{}{}", prefix, message);
    return text;
}

} // namespace

void DebugManager::Describe(Schema<DebugManager>& schema)
{
    schema.Field("debugScreen", &DebugManager::debugScreen)
        .Field("debugText", &DebugManager::debugText)
        .Field("debugPopup", &DebugManager::debugPopup)
        .Field("debugControll", &DebugManager::debugControll)
        .Field("timelineControll", &DebugManager::timelineControll)
        .Field("animationViewer", &DebugManager::animationViewer)
        .Field("aspectCommonFrame", &DebugManager::aspectCommonFrame)
        .Field("minSceneFrame", &DebugManager::minSceneFrame)
        .Field("buttonTemplate", &DebugManager::buttonTemplate);
}

void DebugManager::OnCreated()
{
    // A preferences file that could not be read is set aside with the player's progress in it: the log says so.
    Preferences::Problem().Add(this, &DebugManager::LogWarning);
}

void DebugManager::Init()
{
    Subscribe();
    ShowDebugScreen(false);
    InitPanels();
    if (debugPopup) debugPopup->Init();
}

void DebugManager::LogWarning(const std::string& message)
{
    warningLog.push_back(message);
    SaveLogFile(LogType::Warning, message);
}

void DebugManager::LogError(const std::string& message)
{
    errorLog.push_back(message);
    ShowDebugScreen(false);
    SaveLogFile(LogType::Error, message);
}

void DebugManager::LogSheetError(const std::string& sheet, const std::string& error, const std::string& value)
{
    LogError(fmt::format("{}: {} \"{}\"", sheet, error, value));
}

void DebugManager::LogTimelineWarning(const std::string& name, const std::string& value)
{
    LogWarning(CurrentTimelineMessage(name, value));
}

void DebugManager::LogTimelineError(const std::string& name, const std::string& value)
{
    if (!C::IF_DEBUG_MODE()) return;
    timelineErrorLog.push_back(CurrentTimelineMessage(name, value));
    ShowDebugScreen(false);
}

void DebugManager::SaveLogFile(LogType logType, std::string_view msg, std::string_view paramsNames,
                               std::span<const std::string> values)
{
    logFile.Append(EnumName(logType), msg, paramsNames, values);
}

void DebugManager::ShowDebugScreen(bool force)
{
    if (!C::IF_DEBUG_MODE()) return;
    ShowTimelineErrors();
    if (force || !errorLog.empty() || !warningLog.empty()) OpenLogPopup();
}

void DebugManager::ShowTimelineErrors()
{
    if (!debugScreen || !debugText) return LogWarning("The debug screen or its text is missing");
    debugText->SetText(Listed(timelineErrorLog, ""));
    debugScreen->SetActive(!timelineErrorLog.empty());
}

void DebugManager::OpenLogPopup()
{
    if (!debugPopup) return LogWarning("The LOG popup is missing");
    ConfirmationPopup::Action onConfirm;
    if (!errorLog.empty()) onConfirm = Callback([this] { ReloadMainSheets(); });
    debugPopup->Open(onConfirm, "LOG", Listed(errorLog, "ERROR: ") + Listed(warningLog, "WARNING: "), "X");
}

void DebugManager::Clean()
{
    timelineErrorLog.clear();
    warningLog.clear();
    errorLog.clear();
    ShowDebugScreen(false);
}

void DebugManager::ReloadMainSheets()
{
    Clean();
    M::MM()->ReplayWithReload();
}

void DebugManager::CheckConcurentTimelineEvents(Ref<TimelineEvent> event, const std::vector<Ref<TimelineEvent>>& events)
{
    if (typeid(*event) != typeid(TimelineEventACT)) return;
    const Ref<SceneObject> actor = event.As<TimelineEventACT>()->Actor();
    const auto drivesSameActor = [&](Ref<TimelineEvent> other) {
        const Ref<TimelineEventACT> act = other.As<TimelineEventACT>();
        return act && !act->finished && act->Actor() == actor;
    };
    if (actor && std::ranges::any_of(events, drivesSameActor)) {
        LogTimelineWarning("Concurent ACT event on the same actor", actor->Name());
    }
}

} // namespace qs
