/*
 * Switches what lies over a level between cutscene and gameplay, and between a horizontal and a
 * vertical HUD. Each mode starts its camera calculation first and then sets the Skip and Menu
 * buttons. Which HUD object is active follows from two pieces of state, `hudVisible` and
 * `currentHUD`, and changes to either go through `ApplyHudVisibility`.
 */
#include "game/menus/IngameMenu.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/menus/SummaryPopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Button.h"
#include "game/ui/hud/Clock.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/ObjectivesUI.h"

namespace qs {
namespace {

const Registration<IngameMenu, Menu> registration("IngameMenu");

} // namespace

void IngameMenu::Describe(Schema<IngameMenu>& schema)
{
    schema.Field("hudHorizontal", &IngameMenu::hudHorizontal)
        .Field("hudVertical", &IngameMenu::hudVertical)
        .Field("objectives", &IngameMenu::objectives)
        .Field("ingameBriefing", &IngameMenu::ingameBriefing)
        .Field("dayEndPopup", &IngameMenu::dayEndPopup)
        .Field("skipButton", &IngameMenu::skipButton)
        .Field("menuButton", &IngameMenu::menuButton);
}

void IngameMenu::OnCreated()
{
    if (skipButton)
        skipButton->GetComponent<Button>()->onClick.Add(this, [] { M::LM()->SkipCurrentTimeline(true, false); });
    if (menuButton) menuButton->GetComponent<Button>()->onClick.Add(this, [] { M::UI()->settingsPopup->Open(); });
}

void IngameMenu::Init()
{
    hudHorizontal->Init();
    hudVertical->Init();
    // Set before the layout is chosen, so that the horizontal HUD comes up active at once.
    hudVisible = true;
    ShowHudHorrizontalBottom();
    Menu::Init();

    M::UI()->summaryPopup->Close(true);
    objectives->Init(nullptr, true, true);
    ingameBriefing->Init(nullptr, true, true);
    dayEndPopup->Init();
    // Until this is set `ResizeHUDs` returns without effect, and it does not remember the sizes it
    // was given.
    initialized = true;
}

void IngameMenu::Disable(std::function<void()> onFinish)
{
    Menu::Disable(std::move(onFinish));
    ingameBriefing->Hide();
}

void IngameMenu::StartLevelCutscene(bool instant, bool /*showCutsceneUI*/, bool resetCamera)
{
    StartCutscene(instant, resetCamera, true);
    objectives->Hide();
}

// Unlike the two other cutscene starts, this one leaves the Menu button hidden.
void IngameMenu::StartGameCutscene(bool instant) { StartCutscene(instant, true, false); }

void IngameMenu::StartMysteryLocation(bool instant) { StartCutscene(instant, true, true); }

void IngameMenu::StartCutscene(bool instant, bool resetCamera, bool withMenuButton)
{
    // The HUD covers an edge that the scenery may not reach, so it stays until the camera has closed in.
    M::CM()->InitCutsceneCalculation(instant, Callback([this] { SetVisibleHUD(false); }), resetCamera);
    // The buttons change without waiting for the camera, unlike the HUD.
    ShowButtons(true, withMenuButton);
}

void IngameMenu::StartGameplay(bool instant)
{
    M::CM()->InitIngameCalculation(instant);
    ShowButtons(false, false);
    SetVisibleHUD(true);
}

void IngameMenu::ShowSkipButton(bool show)
{
    if (skipButton) skipButton->SetActive(show);
}

void IngameMenu::ShowButtons(bool skip, bool menu)
{
    ShowSkipButton(skip);
    if (menuButton) menuButton->SetActive(menu);
}

// The wish is kept apart from the layout. After `SetVisibleHUD(false)`, a switch to the vertical
// HUD leaves both hidden, and the next `SetVisibleHUD(true)` shows the vertical one.
void IngameMenu::SetVisibleHUD(bool value)
{
    hudVisible = value;
    ApplyHudVisibility();
}

void IngameMenu::ShowHudHorrizontalBottom() { SwitchHud(hudHorizontal); }

void IngameMenu::ShowHudVerticalLeft() { SwitchHud(hudVertical); }

void IngameMenu::SwitchHud(Ref<HUD> hud)
{
    // The window may change shape in the middle of the day.
    const Ref<Clock> running = currentHUD && currentHUD != hud ? currentHUD->GetClock() : nullptr;
    // Read before the old HUD is deactivated, and resumed once the new one is active, so the day's
    // time carries over. With no HUD before, or the same one again, there is nothing to hand over.
    const Clock::Reading reading = running ? running->Read() : Clock::Reading();
    currentHUD = hud;
    ApplyHudVisibility();
    if (running && hud->GetClock()) hud->GetClock()->Resume(reading);
}

void IngameMenu::ApplyHudVisibility()
{
    for (const Ref<HUD>& hud : {hudHorizontal, hudVertical}) hud->Object()->SetActive(hudVisible && hud == currentHUD);
}

void IngameMenu::ResizeHUDs(int additionalWidth, int additionalHeight)
{
    if (!initialized) return;
    // Sizes start from the original, so repeated calls do not add up: an original width of 200
    // with 50 extra gives 250 however often this runs.
    hudVertical->Rectangle()->SetSizeDelta({hudVertical->OriginalWidth() + float(additionalWidth), 0});
    hudHorizontal->Rectangle()->SetSizeDelta({0, hudHorizontal->OriginalHeight() + float(additionalHeight)});
}

Vec2 IngameMenu::GetHudVerticalSizeForScale() const { return hudVertical->Rectangle()->Size(); }

float IngameMenu::GetHorrizontalHeight() const
{
    // A little short, so that no seam shows between the HUD and what stands on it.
    constexpr float overlap = 2;
    const Ref<RectTransform> rect = hudHorizontal->Rectangle();
    const float top = rect->AnchoredPosition().y + rect->LocalRect().max.y;
    // The overlap comes off before the conversion and so counts in the HUD's units: a top edge at
    // 150 is converted as 148.
    return rect->Object()->ToWorld().Vector({0, top - overlap}).y;
}

} // namespace qs
