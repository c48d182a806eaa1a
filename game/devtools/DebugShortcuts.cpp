// The debug manager's keys, and what they and the panels switch on and off.

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/AspectCommonFrame.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/panels/CommonDebugPanel.h"
#include "game/devtools/panels/TimelineDebugPanel.h"
#include "game/devtools/viewer/AnimationViewer.h"
#include "game/level/Timeline.h"
#include "game/objectives/HintManager.h"

namespace qs {

namespace {

struct Shortcut {
    Key key;
    void (*action)(DebugManager&);
};

constexpr Shortcut shortcuts[] = {
    {Key::F8, [](DebugManager& tools) { tools.ToggleSceneFrame(); }},
    {Key::F9, [](DebugManager&) { M::MM()->TimeScaleDebugSet(0); }},
    {Key::F10, [](DebugManager&) { M::MM()->TimeScaleDebugMultiply(0.5f); }},
    {Key::F11, [](DebugManager&) { M::MM()->TimeScaleDebugSet(1); }},
    {Key::F12, [](DebugManager&) { M::MM()->TimeScaleDebugMultiply(2); }},
    {Key::T, [](DebugManager& tools) { tools.TurnTimelineControll(); }},
    {Key::D, [](DebugManager& tools) { tools.TurnDebugControll(); }},
    {Key::BackQuote, [](DebugManager& tools) { tools.ShowDebugScreen(true); }},
    {Key::A, [](DebugManager& tools) { tools.ToggleAutoplay(); }},
    {Key::V, [](DebugManager& tools) { tools.ToggleAnimationViewer(); }},
    {Key::C, [](DebugManager& tools) { tools.ToggleAspectCommonFrame(); }},
    {Key::I, [](DebugManager& tools) { tools.RestartAt(TimelineType::Intro); }},
    {Key::P, [](DebugManager& tools) { tools.RestartAt(TimelineType::Gameplay); }},
    {Key::O, [](DebugManager& tools) { tools.RestartAt(TimelineType::Outro); }},
};

/// Fingers that bring up the debug panel where there is no keyboard.
constexpr int panelTouchCount = 3;

void Toggle(Ref<SceneObject> object) { object->SetActive(!object->IsActiveSelf()); }

void TogglePanel(Ref<Component> panel, Ref<Component> other)
{
    Toggle(panel->Object());
    Layout::Rebuild(panel->Object());
    other->Object()->SetActive(false);
}

} // namespace

void DebugManager::Subscribe()
{
    EventManager& events = *M::EM();
    events.ContentLoaded.Add(this, [this](ContentType content, auto, auto&) { OnContentLoaded(content); });
    events.TimelineStarted.Add(this, &DebugManager::OnTimelineStarted);
    events.TimelineSkipped.Add(this, [this](TimelineType type, auto, int) { OnTimelineSkipped(type); });
}

void DebugManager::InitPanels()
{
    timelineControll->Init();
    timelineControll->Object()->SetActive(false);
    debugControll->Init();
    debugControll->Object()->SetActive(false);
}

void DebugManager::OnContentLoaded(ContentType content)
{
    debugMode = C::IF_DEBUG_MODE();
    if (content != ContentType::GamePlay) timelineControll->Object()->SetActive(false);
}

void DebugManager::Update()
{
    if (!debugMode || resume.reloading) return;
    ResumeCurrentTimeline();

    for (const Shortcut& shortcut : shortcuts) {
        if (!Input::IsTyping() && Input::Keyboard(shortcut.key).down) shortcut.action(*this);
    }
    const int touches = Input::TouchCount();
    if (std::exchange(previousTouchCount, touches) != touches && touches == panelTouchCount) TurnDebugControll();
}

void DebugManager::TurnDebugControll() { TogglePanel(debugControll, timelineControll); }

void DebugManager::TurnTimelineControll() { TogglePanel(timelineControll, debugControll); }

void DebugManager::ToggleSceneFrame()
{
    if (minSceneFrame) Toggle(minSceneFrame);
}

void DebugManager::ToggleAspectCommonFrame() { aspectCommonFrame->ToggleDisplay(); }

bool DebugManager::IsAnimationViewerShown() const
{
    return animationViewer && animationViewer->Object()->IsActiveSelf();
}

void DebugManager::ToggleAnimationViewer()
{
    if (IsAnimationViewerShown()) animationViewer->Hide();
    else if (animationViewer) animationViewer->Show();
}

void DebugManager::ToggleAutoplay()
{
    autoplay = !autoplay;
    if (autoplay) M::HM()->Autoplay();
    else M::HM()->AutoplayOff();
}

bool DebugManager::ContinuesOnRestart() { return Preferences::GetInt(C::CONTINUE_AFTER_RESTART_KEY) == 1; }

void DebugManager::SwitchContinueOnRestart()
{
    Preferences::SetInt(C::CONTINUE_AFTER_RESTART_KEY, ContinuesOnRestart() ? 0 : 1);
}

void DebugManager::ToggleOnlineMode(Ref<Button> button)
{
    C::SetOnlineMode(!C::IF_ONLINE_MODE());
    ReloadMainSheets();
    UpdateOnlineToggleLabel(button);
}

void DebugManager::UpdateOnlineToggleLabel(Ref<Button> button)
{
    button->FindInChildren<Text>(Include::Inactive)
        ->SetText(C::IF_ONLINE_MODE() ? "Using ONLINE sheets" : "Using OFFLINE sheets");
}

Ref<Button> DebugManager::NewButton(const std::string& name, std::function<void()> callback, Ref<SceneObject> parent,
                                    bool fitContent) const
{
    const Ref<Button> button = Instantiate(buttonTemplate, parent)->GetComponent<Button>();
    const Ref<Text> label = button->FindInChildren<Text>(Include::Inactive);
    label->SetText(name);
    button->onClick.Add(std::move(callback));
    const float margins = button->GetRect()->Width() - label->GetRect()->Width();
    if (fitContent) button->GetRect()->SetWidth(label->PreferredWidth() + margins);
    return button;
}

Ref<SceneObject> DebugManager::NewHorizontalControllPanel(const std::string& name, Ref<SceneObject> parent)
{
    const Ref<SceneObject> panel = SceneObject::Create(name, parent);
    const Ref<HorizontalLayoutGroup> row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetControlsSize(true, false);
    row->SetExpands(true, false);
    panel->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::Fit::Preferred);
    return panel;
}

} // namespace qs
