/*
 * Steers the running timeline from a panel of buttons and shows its state. One table ties each
 * button's field name, member and action together, and `Describe`, `Init` and `SetButtonsState`
 * walk that same table, so a button added there is declared, wired and enabled with the rest. The
 * actions keep nothing in the panel: they look up the timeline at the moment of the click and hand
 * it to `DebugManager` or the managers behind `M`. `Update` looks it up afresh too, makes the
 * buttons unusable while there is none, and otherwise rewrites the labels from it.
 */
#include "game/devtools/panels/TimelineDebugPanel.h"

#include "engine/ui/Text.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/panels/ButtonBinding.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"

namespace qs {

namespace {

using Panel = TimelineDebugPanel;

const Registration<TimelineDebugPanel> registration("TimelineDebugPanel");

// Light enough for a dark label.
constexpr Color green{0.55f, 0.95f, 0.55f}, red{1, 0.55f, 0.55f};

// The type is a template argument so that each instance has the plain `void(Panel&)` form the
// table takes. `TimelineType::None` serves the button that restarts the level, which names no part
// of it.
template <TimelineType type> void RestartAt(Panel&) { M::DM()->RestartAt(type); }
template <int blocks> void ReloadBack(Panel&)
{
    M::DM()->Reload(Find<Timeline>(), blocks, false, TimelineType::None, false);
}
template <int blocks> void Rewind(Panel&) { M::DM()->Rewind(blocks, Find<Timeline>()); }
template <int blocks> void Skip(Panel&) { DebugManager::MultiSkip(blocks, Find<Timeline>(), true); }

void UndoToBegin(Panel&)
{
    if (const Ref<Timeline> timeline = Find<Timeline>()) timeline->Clear();
}

void PlayOrPause(Panel&)
{
    // The same call as `Skip`, but over zero blocks, and with the timeline's present state as the
    // last argument where `Skip` passes true.
    if (const Ref<Timeline> timeline = Find<Timeline>()) DebugManager::MultiSkip(0, timeline, timeline->Started());
}

void SkipToNextLevel(Panel&)
{
    // Both names are copied before the level is completed, so nothing that `CompleteLevel` or the
    // loading of a level changes can alter which level comes next.
    const std::string level = M::LM()->LevelID(), next = PlayerProfile::GetNextLevel(level);
    M::PP()->CompleteLevel(level, true);
    // The last level has no next one: the campaign goes on to what follows it, as after any level.
    if (next.empty()) return M::MM()->PlayContentAfterLevel();
    // Set before the jump, so that the target is already in place when `Level` starts to load.
    M::LM()->targetTimelineType = TimelineType::Intro;
    DebugManager::Level(next);
}

void Tint(Ref<Button> button, Color color)
{
    StateColors colors = button->Colors();
    // `ShowTimeline` and `ShowContinueOnRestart` call this on each update, so a button that
    // already has the color is left alone. Only `normal` is compared, which suffices because the
    // three colors are set together here.
    if (colors.normal == color) return;
    colors.normal = colors.highlighted = colors.pressed = color;
    button->SetColors(colors);
}

void Write(Ref<Text> label, const std::string& text)
{
    if (label) label->SetText(text);
}

} // namespace

const std::vector<ButtonBinding<Panel>>& TimelineDebugPanel::Bindings()
{
    // Built on the first call, whichever of the three users comes first. It holds pointers to
    // members, not buttons, so one table serves any instance of the panel. The order of the
    // entries carries no meaning.
    static const std::vector<ButtonBinding<Panel>> bindings{
        {"startIntroButton", &Panel::startIntroButton, RestartAt<TimelineType::Intro>},
        {"startGameplayButton", &Panel::startGameplayButton, RestartAt<TimelineType::Gameplay>},
        {"startOutroButton", &Panel::startOutroButton, RestartAt<TimelineType::Outro>},
        {"restartLevelButton", &Panel::restartLevelButton, RestartAt<TimelineType::None>},
        {"reloadLineButton", &Panel::reloadLineButton, ReloadBack<0>},
        {"reloadLineDec3Button", &Panel::reloadLineDec3Button, ReloadBack<3>},
        {"undoToBeginButton", &Panel::undoToBeginButton, UndoToBegin},
        {"undo3LinesButton", &Panel::undo3LinesButton, Rewind<3>},
        {"undoLineButton", &Panel::undoLineButton, Rewind<1>},
        {"playPauseButton", &Panel::playPauseButton, PlayOrPause},
        {"skipToNextLevelButton", &Panel::skipToNextLevelButton, SkipToNextLevel},
        {"skipLineButton", &Panel::skipLineButton, Skip<1>},
        {"skip3LinesButton", &Panel::skip3LinesButton, Skip<3>},
        {"skipToEndButton", &Panel::skipToEndButton, [](Panel&) { DebugManager::SkipToEnd(Find<Timeline>()); }},
        {"toggleFrameButton", &Panel::toggleFrameButton, [](Panel&) { M::DM()->ToggleSceneFrame(); }},
        {"toggleAspectCommonFrameButton", &Panel::toggleAspectCommonFrameButton,
         [](Panel&) { M::DM()->ToggleAspectCommonFrame(); }},
        {"debugPanelButton", &Panel::debugPanelButton, [](Panel&) { M::DM()->TurnDebugControll(); }},
        {"completeLevelButton", &Panel::completeLevelButton, [](Panel&) { DebugManager::CompleteLevel(); }},
        {"continueAfterRestartButton", &Panel::continueAfterRestartButton,
         [](Panel&) { DebugManager::SwitchContinueOnRestart(); }},
    };
    return bindings;
}

void TimelineDebugPanel::Describe(Schema<TimelineDebugPanel>& schema)
{
    for (const auto& binding : Bindings()) binding.Describe(schema);
    // The table covers the buttons; fields of other kinds have to be added by hand here.
    schema.Field("lineText", &Panel::lineText)
        .Field("commentText", &Panel::commentText)
        .Field("timelineLabel", &Panel::timelineLabel)
        .Field("playPauseText", &Panel::playPauseText)
        .Field("playText", &Panel::playText)
        .Field("pauseText", &Panel::pauseText)
        .Field("playColor", &Panel::playColor)
        .Field("pauseColor", &Panel::pauseColor);
}

void TimelineDebugPanel::Init()
{
    // `exchange` returns the old value, so a second call leaves at once and neither blanks the
    // labels nor wires the buttons again.
    if (std::exchange(initialized, true)) return;
    Write(lineText, "");
    Write(timelineLabel, "");
    for (const auto& binding : Bindings()) binding.Wire(*this);
}

void TimelineDebugPanel::SetButtonsState(bool usable) const
{
    for (const auto& binding : Bindings()) {
        // A button that the layout leaves unassigned is passed over, so a panel may carry just
        // some of them.
        if (const Ref<Button> button = this->*binding.button) button->SetInteractable(usable);
    }
}

void TimelineDebugPanel::Update()
{
    const Ref<Timeline> timeline = Find<Timeline>();
    // Comes before the early return, since the buttons must also be turned off when the timeline
    // has gone. The labels then keep their last text.
    SetButtonsState(bool(timeline));
    if (!timeline) return;
    ShowTimeline(*timeline);
    // `ShowContinueOnRestart` uses the button without a check of its own, so the check has to stay
    // here.
    if (continueAfterRestartButton) ShowContinueOnRestart();
}

void TimelineDebugPanel::ShowTimeline(const Timeline& timeline) const
{
    if (playPauseText) {
        // The label names what a click would do, not the present state: a started timeline shows
        // `pauseText`. The tint depends on the label being assigned as well as the button.
        playPauseText->SetText(timeline.Started() ? pauseText : playText);
        if (playPauseButton) Tint(playPauseButton, timeline.Started() ? pauseColor : playColor);
    }
    Write(timelineLabel, std::string(EnumName(timeline.type)));
    // Counts from one for the reader: event index 0 shows as "Row: 1".
    Write(lineText, "Row: " + std::to_string(timeline.CurrentEventIndex() + 1));
    // `Finished` is asked first, so a finished timeline reads "FINISHED" whatever `Started` says.
    Write(commentText, timeline.Finished() ? "FINISHED" : timeline.Started() ? "" : "NOT STARTED");
}

void TimelineDebugPanel::ShowContinueOnRestart() const
{
    const bool on = DebugManager::ContinuesOnRestart();
    Tint(continueAfterRestartButton, on ? green : red);
    Write(continueAfterRestartButton->FindInChildren<Text>(),
          on ? "Continue on restart\nON" : "Continue on restart\nOFF");
}

} // namespace qs
