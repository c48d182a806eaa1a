#include "game/devtools/panels/CommonDebugPanel.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/panels/ButtonBinding.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/Popup.h"

namespace qs {

namespace {

using Panel = CommonDebugPanel;

const Registration<CommonDebugPanel> registration("CommonDebugPanel");

template <ContentType content> void GoTo(Panel&) { M::MM()->PlayContent(content, M::MM()->GetContentType()); }

void OpenJournal(Panel&)
{
    if (const Ref<Popup> journal = M::UI()->jounalPopup) journal->Open();
    else M::DM()->LogWarning("There is no journal popup to open");
}

} // namespace

const std::vector<ButtonBinding<Panel>>& CommonDebugPanel::Bindings()
{
    static const std::vector<ButtonBinding<Panel>> bindings{
        {"timescaleZeroButton", &Panel::timescaleZeroButton, [](Panel&) { M::MM()->TimeScaleDebugSet(0); }},
        {"timescaleHalfButton", &Panel::timescaleHalfButton, [](Panel&) { M::MM()->TimeScaleDebugMultiply(0.5f); }},
        {"timescaleOneButton", &Panel::timescaleOneButton, [](Panel&) { M::MM()->TimeScaleDebugSet(1); }},
        {"timescaleDoubbleButton", &Panel::timescaleDoubbleButton, [](Panel&) { M::MM()->TimeScaleDebugMultiply(2); }},
        {"mainMenuButton", &Panel::mainMenuButton, GoTo<ContentType::MainMenu>},
        {"mapMenuButton", &Panel::mapMenuButton, GoTo<ContentType::MapMenu>},
        {"journalButton", &Panel::journalButton, OpenJournal},
        {"introButton", &Panel::introButton, GoTo<ContentType::CutsceneIntro>},
        {"outroButton", &Panel::outroButton, GoTo<ContentType::CutsceneOutro>},
        {"creditsButton", &Panel::creditsButton, GoTo<ContentType::CutsceneCredits>},
        {"toggleOnlineButton", &Panel::toggleOnlineButton,
         [](Panel& panel) { M::DM()->ToggleOnlineMode(panel.toggleOnlineButton); }},
        {"openLogButton", &Panel::openLogButton, [](Panel&) { M::DM()->ShowDebugScreen(true); }},
        {"timelineDebugButton", &Panel::timelineDebugButton, [](Panel&) { M::DM()->TurnTimelineControll(); }},
        {"completeLevelsButton", &Panel::completeLevelsButton,
         [](Panel& panel) { M::DM()->CompleteLevels(panel.targetLevelName->GetText()); }},
    };
    return bindings;
}

void CommonDebugPanel::Describe(Schema<CommonDebugPanel>& schema)
{
    for (const auto& binding : Bindings()) binding.Describe(schema);
    schema.Field("targetLevelName", &Panel::targetLevelName).Field("contentText", &Panel::contentText);
}

void CommonDebugPanel::Init()
{
    for (const auto& binding : Bindings()) binding.Wire(*this);
    if (toggleOnlineButton) DebugManager::UpdateOnlineToggleLabel(toggleOnlineButton);
}

void CommonDebugPanel::Update()
{
    if (!contentText) return;
    using enum ContentType;
    const ContentType content = M::MM()->GetContentType();
    const bool isLevel = content == GamePlay || content == CutsceneIntro || content == CutsceneOutro;
    contentText->SetText(std::string(EnumName(content)) + (isLevel ? " " + M::MM()->LevelID() : ""));
}

} // namespace qs
