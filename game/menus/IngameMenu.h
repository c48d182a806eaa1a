#pragma once

#include "game/ui/Menu.h"

namespace qs {

class HUD;
class ObjectivesUI;
class Popup;

/// The menu that lies over a level: its two HUD layouts, the objective panels, and the Skip and Menu buttons of
/// cutscenes. The level switches it between modes as its timelines start.
class IngameMenu : public Menu {
public:
    static void Describe(Schema<IngameMenu>& schema);

    void Init() override;
    void InitCamera() override {}
    void Disable(std::function<void()> onFinish = {}) override;
    bool Initialized() const { return initialized; }

    void StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera);
    void StartGameCutscene(bool instant);
    void StartMysteryLocation(bool instant);
    void StartGameplay(bool instant);
    void ShowSkipButton(bool show);
    void ShowButtons(bool skip, bool menu);

    void SetVisibleHUD(bool value);
    void ShowHudHorrizontalBottom();
    void ShowHudVerticalLeft();
    /// Gives the HUDs the room that the screen has beyond the widest or narrowest key ratio.
    void ResizeHUDs(int additionalWidth, int additionalHeight);
    Vec2 GetHudVerticalSizeForScale() const;
    /// In world units.
    float GetHorrizontalHeight() const;

    Ref<HUD> hudHorizontal, hudVertical, currentHUD;
    Ref<ObjectivesUI> objectives, ingameBriefing;
    /// Opened when the clock runs out.
    Ref<Popup> dayEndPopup;
    Ref<SceneObject> skipButton, menuButton;

private:
    void OnCreated() override;
    void StartCutscene(bool instant, bool resetCamera, bool withMenuButton);
    void SwitchHud(Ref<HUD> hud);
    void ApplyHudVisibility();

    bool hudVisible = false;
    bool initialized = false;
};

} // namespace qs
