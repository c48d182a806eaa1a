/*
 * Chooses which town environment stands behind the map and fades from one to the next. Init
 * prepares the environments and shows the first without a fade, and ChangeEnvironment then handles
 * each later switch. The name on show is kept in the map menu's currentEnviroName, so Init can
 * start from the one that was already there. Two RunningFade records hold the fades under way,
 * which are ended before new ones replace them.
 */
#include "game/menus/map/LevelMenuBackground.h"

#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/menus/map/EnvironmentPopup.h"
#include "game/menus/map/GroupLocationLevelMenu.h"
#include "game/menus/map/LevelMenuEnvironment.h"
#include "game/menus/map/MapLevels.h"
#include "game/menus/map/MapMenu.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<LevelMenuBackground, MenuBackground> registration("LevelMenuBackground");
}

void LevelMenuBackground::Describe(Schema<LevelMenuBackground>& schema)
{
    schema.Field("groupLocationLevelMenu", &LevelMenuBackground::groupLocationLevelMenu)
        .Field("enviros", &LevelMenuBackground::enviros)
        .Field("defaultEnviro", &LevelMenuBackground::defaultEnviro)
        .Field("enviroFadeTime", &LevelMenuBackground::enviroFadeTime);
}

void LevelMenuBackground::Init(ContentType sourceContent)
{
    MenuBackground::Init(sourceContent);
    M::UI()->enviroPopup->Open();
    if (groupLocationLevelMenu) groupLocationLevelMenu->Init(sourceContent);

    // A reference, so filling in the default name also writes it to the map menu, where
    // ChangeEnvironment compares against it.
    std::string& shown = M::UI()->mapMenu->currentEnviroName;
    if (shown.empty()) shown = defaultEnviro->Name();
    for (const Ref<LevelMenuEnvironment>& enviro : enviros) enviro->Init(enviroFadeTime, enviro->Name() == shown);
    ShowFirstEnvironment(sourceContent);
}

void LevelMenuBackground::ShowFirstEnvironment(ContentType sourceContent)
{
    // After a play the town takes the played level's enviroAfter, otherwise the current level's
    // enviroBefore. With no row for the current level, the default environment goes with the last
    // level's chapter.
    if (sourceContent == ContentType::GamePlay) {
        const LevelSheetData* played = FindLevelRow(M::LM()->LevelID());
        ChangeEnvironment(played ? played->enviroAfter : "", played ? played->chapter : "", true);
    } else if (const LevelSheetData* current = FindLevelRow(M::PP()->GetCurrentLevel())) {
        ChangeEnvironment(current->enviroBefore, current->chapter, true);
    } else {
        const LevelSheetData* last = FindLevelRow(M::PP()->GetLastLevel());
        ChangeEnvironment(defaultEnviro->Name(), last ? last->chapter : "", true);
    }
}

void LevelMenuBackground::ChangeEnvironment(const std::string& enviroName, const std::string& chapterName, bool instant)
{
    const Ref<EnvironmentPopup> popup = M::UI()->enviroPopup;
    if (!C::IF_SHOW_ENVIRONMENT()) return popup->Object()->SetActive(false);

    const Ref<LevelMenuEnvironment> newEnviro = GetEnvironment(enviroName);
    // Comes before the name check, so the popup gets the chapter even when the environment stays
    // the same.
    popup->DisplayEnvironement(newEnviro, enviroFadeTime, chapterName, instant);
    const Ref<MapMenu> menu = M::UI()->mapMenu;
    if (newEnviro->Name() == menu->currentEnviroName) return newEnviro->FinishFade(true);

    // If A is still fading to B when C is asked for, A is hidden and B made fully visible at once;
    // then B fades out while C fades in.
    StopCurrentEnvironmentChange();
    if (const auto shown = menu->GetCurrentEnviro()) fadingOut = {shown, StartRoutine(shown->Fade(false, instant))};
    fadingIn = {newEnviro, StartRoutine(newEnviro->Fade(true, instant))};
    menu->currentEnviroName = newEnviro->Name();
}

Ref<LevelMenuEnvironment> LevelMenuBackground::GetEnvironment(const std::string& enviroName) const
{
    if (const Ref<LevelMenuEnvironment> found = C::FindListElementByName(enviros, enviroName)) return found;
    M::DM()->LogWarning("Enviro not found: " + enviroName);
    return defaultEnviro;
}

void LevelMenuBackground::StopCurrentEnvironmentChange()
{
    fadingOut.Finish(false);
    fadingIn.Finish(true);
}

void LevelMenuBackground::RunningFade::Finish(bool fadeIn)
{
    if (!routine.IsRunning()) return;
    // Stopped before the end state is set, or the routine could change the alphas again on a later
    // frame.
    routine.Stop();
    environment->FinishFade(fadeIn);
}

} // namespace qs
