/*
 * Runs the loading screen, whose bar is moved by a routine and not by the code that reports
 * progress. `SetProgress` only stores a target, which `AnimateBar` reads every frame. Hiding the
 * visuals also restarts that routine, so the bar is ready for the next load.
 */
#include "game/menus/LoadingMenu.h"

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/localisation/LangManager.h"

namespace qs {

namespace {

const Registration<LoadingMenu, Menu> registration("LoadingMenu");

/// A running bar is never quite empty or quite full.
constexpr float minFill = 0.01f, maxFill = 0.99f;

// With a minimum time of 2, half a second gives 0.25. A minimum of zero or less gives 1, which
// avoids the division and lets the bar reach its target in one frame.
float ShareOfMinTime(float seconds)
{
    const float minTime = C::LOADING_SCREEN_MIN_TIME();
    return minTime > 0 ? Clamp01(seconds / minTime) : 1;
}

} // namespace

void LoadingMenu::Describe(Schema<LoadingMenu>& schema)
{
    schema.Field("loadingVisuals", &LoadingMenu::loadingVisuals)
        .Field("progressBar", &LoadingMenu::progressBar)
        .Field("character", &LoadingMenu::character)
        .Field("loadingHint", &LoadingMenu::loadingHint)
        .Field("genericLoadingScreenHints", &LoadingMenu::genericLoadingScreenHints);
}

void LoadingMenu::Init()
{
    Menu::Init();
    // The base part runs on every call, the rest only on the first, so the figure is requested
    // once.
    if (std::exchange(initialized, true)) return;
    HideLoadingVisuals();
    // On the main manager, which stays active while this menu comes and goes.
    M::MM()->StartRoutine(
        M::MM()->LoadLoadingCharacter(Callback([this](Ref<SceneObject> loaded) { SetCharacter(loaded); })));
}

void LoadingMenu::ShowLoadingVisuals()
{
    loadingVisuals->SetActive(true);
    character->Object()->SetActive(true);
    SetRandomAnimation();
    if (loadingHint) loadingHint->SetText(GetRandomLoadingHint());
}

void LoadingMenu::HideLoadingVisuals()
{
    loadingVisuals->SetActive(false);
    character->Object()->SetActive(false);
    ResetProgressBar();
}

void LoadingMenu::ResetProgressBar()
{
    // The old routine must end first, or two of them would write the fill in turn.
    barRoutine.Stop();
    actualProgress = 0;
    progressBar->SetFillAmount(0);
    barRoutine = StartRoutine(AnimateBar());
}

Routine LoadingMenu::AnimateBar()
{
    while (actualProgress == 0) co_await NextFrame();

    // `easedTo` holds the fill at which the final run to 1 begins.
    float shown = 0, easedTo = 0, fillingTime = 0;
    while (shown < 1) {
        if (actualProgress < 1) {
            // Covers a share of the remaining gap each frame. From 0.2 towards 0.6, with a frame
            // of 0.1 s and a minimum time of 2 s, the bar moves to 0.22.
            shown = easedTo = std::lerp(shown, actualProgress, ShareOfMinTime(Time::Delta()));
            fillingTime = 0;
        } else {
            fillingTime += Time::Delta();
            // Linear from `easedTo`: starting at 0.4 with a minimum time of 2 s, it stands at 0.7
            // after one second and at 1 after two, which ends the routine.
            shown = std::lerp(easedTo, 1.0f, ShareOfMinTime(fillingTime));
        }
        SetLoadBarFill(shown);
        co_await NextFrame();
    }
}

void LoadingMenu::SetLoadBarFill(float value) { progressBar->SetFillAmount(std::lerp(minFill, maxFill, value)); }

std::string LoadingMenu::GetRandomLoadingHint() const
{
    std::vector<std::string> keys = genericLoadingScreenHints;
    std::ranges::copy(MainManager::Config()->projectLoadingScreenHints, std::back_inserter(keys));
    return keys.empty() ? "" : Translate(Random::Pick(keys));
}

void LoadingMenu::SetCharacter(Ref<SceneObject> characterTemplate)
{
    const Ref<SkeletonGraphic> source = characterTemplate->GetComponent<SkeletonGraphic>();
    // A template without a skeleton leaves the present figure as it is.
    if (!source) return;
    character->SetSkeletonData(source->GetSkeletonData());
    character->SetLook(source->Look());
}

void LoadingMenu::SetRandomAnimation()
{
    const Asset<SkeletonData> skeleton = character->GetSkeletonData();
    if (!skeleton || skeleton->Animations().empty()) return;
    character->Initialize();
    character->SetAnimation(Random::Pick(skeleton->Animations()).name, true);
    // On real time, the figure keeps walking while game time is slowed or halted.
    character->SetTimeMode(TimeMode::Real);
}

} // namespace qs
