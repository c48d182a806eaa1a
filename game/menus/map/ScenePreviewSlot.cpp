/*
 * Shows one level's intro and outro in the scene preview and plays the one that is clicked. The
 * popup calls Init for a new slot and UpdateState at each opening, which runs ShowScene for both
 * scenes on the parts that View gathers. WatchedState decides whether a scene is locked. A click
 * passes through HandleClick, the pulse effect and OnClickEffectComplete to PlayTimeline, with
 * clickedTimelineType carrying the choice across the wait.
 */
#include "game/menus/map/ScenePreviewSlot.h"

#include "engine/base/Strings.h"
#include "engine/render/Picture.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/core/effects/VFXManager.h"
#include "game/data/PlayerProfile.h"
#include "game/level/LevelManager.h"
#include "game/localisation/LangManager.h"
#include "game/menus/map/MapLevels.h"
#include "game/menus/map/ScenePreviewPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Button.h"

namespace qs {

namespace {

const Registration<ScenePreviewSlot> registration("ScenePreviewSlot");

constexpr int watchedToEnd = 2;
constexpr float pulseTime = 1, pulseSize = -0.15f;

void Show(Ref<Component> part, bool shown) { part->Object()->SetActive(shown); }

} // namespace

void ScenePreviewSlot::Describe(Schema<ScenePreviewSlot>& schema)
{
    // OnClickEffectComplete is registered under the very name that HandleClick hands to DoPulse,
    // so the two strings have to change together.
    schema.Field("introButton", &ScenePreviewSlot::introButton)
        .Field("outroButton", &ScenePreviewSlot::outroButton)
        .Field("introCurtainTm", &ScenePreviewSlot::introCurtainTm)
        .Field("outroCurtainTm", &ScenePreviewSlot::outroCurtainTm)
        .Field("introCurtainMl", &ScenePreviewSlot::introCurtainMl)
        .Field("outroCurtainMl", &ScenePreviewSlot::outroCurtainMl)
        .Field("introLockIcon", &ScenePreviewSlot::introLockIcon)
        .Field("outroLockIcon", &ScenePreviewSlot::outroLockIcon)
        .Field("introMovieIcon", &ScenePreviewSlot::introMovieIcon)
        .Field("outroMovieIcon", &ScenePreviewSlot::outroMovieIcon)
        .Field("introWatchedIcon", &ScenePreviewSlot::introWatchedIcon)
        .Field("outroWatchedIcon", &ScenePreviewSlot::outroWatchedIcon)
        .Field("introTitle", &ScenePreviewSlot::introTitle)
        .Field("outroTitle", &ScenePreviewSlot::outroTitle)
        .Field("introTitleMl", &ScenePreviewSlot::introTitleMl)
        .Field("introNumberMl", &ScenePreviewSlot::introNumberMl)
        .Field("outroTitleMl", &ScenePreviewSlot::outroTitleMl)
        .Field("outroNumberMl", &ScenePreviewSlot::outroNumberMl)
        .Operation("OnClickEffectComplete", &ScenePreviewSlot::OnClickEffectComplete);
}

ScenePreviewSlot::SceneView ScenePreviewSlot::View(TimelineType type) const
{
    // The values fill SceneView by position. Many of its members share a type, so two of them in
    // the wrong order would still compile and show the wrong part.
    if (type == TimelineType::Intro) {
        return {introButton,      introCurtainTm, introCurtainMl, introLockIcon, introMovieIcon,
                introWatchedIcon, introTitle,     introTitleMl,   introNumberMl};
    }
    return {outroButton,      outroCurtainTm, outroCurtainMl, outroLockIcon, outroMovieIcon,
            outroWatchedIcon, outroTitle,     outroTitleMl,   outroNumberMl};
}

void ScenePreviewSlot::Init(const std::string& level)
{
    levelName = level;
    Object()->SetName(level);
    introButton->onClick.Add(this, [this] { HandleClick(introButton, TimelineType::Intro); });
    outroButton->onClick.Add(this, [this] { HandleClick(outroButton, TimelineType::Outro); });
}

void ScenePreviewSlot::UpdateState(const Pictures& sceneMiniatures)
{
    ShowScene(View(TimelineType::Intro), TimelineType::Intro, sceneMiniatures);
    ShowScene(View(TimelineType::Outro), TimelineType::Outro, sceneMiniatures);
}

void ScenePreviewSlot::ShowScene(const SceneView& view, TimelineType type, const Pictures& sceneMiniatures) const
{
    const LevelSheetData& row = M::MM()->LevelSheet()->rows.at(levelName);
    const int watched = WatchedState(type);
    // A skipped scene counts as seen: 1 unlocks it, though only 2 earns the watched icon below.
    const bool unlocked = watched > 0;
    const bool mystery = row.type == "ML";

    view.button->SetInteractable(unlocked);
    Show(view.movieIcon, unlocked);
    Show(view.title, unlocked);
    Show(view.titleMl, unlocked && mystery);
    Show(view.numberMl, unlocked && mystery);
    // A locked scene of any type has curtainTm, and each type other than TM adds curtainMl to it.
    Show(view.curtainTm, !unlocked);
    Show(view.curtainMl, !unlocked && row.type != "TM");
    Show(view.lockIcon, !unlocked);
    Show(view.watchedIcon, watched == watchedToEnd && levelName != epilogue);

    view.title->SetText(TitleOf(row, type));
    view.titleMl->SetText(mystery ? Translate("mysteryLocation") : "");
    view.numberMl->SetText(mystery ? std::to_string(row.levelOrder) : "");

    const Asset<Picture> miniature =
        GetSceneMiniature(sceneMiniatures, fmt::format("{}_{}", levelName, EnumName(type)));
    view.button->background->SetPicture(miniature);
    // This comes after the states above: a scene with no picture loses its whole button, locked or
    // not.
    Show(view.button, miniature != nullptr);
}

int ScenePreviewSlot::WatchedState(TimelineType type) const
{
    const bool isIntro = type == TimelineType::Intro;
    // Both cutscenes are the intros of their rows.
    if (levelName == prologue) return isIntro ? M::PP()->GetSelectedSlot().introIsWatched : 0;
    // The two flags sit in the profile's selected slot, not in a level record. The epilogue's
    // intro reads the one called outroIsWatched, and the outros of both rows give 0 and stay
    // locked.
    if (levelName == epilogue) return isIntro ? M::PP()->GetSelectedSlot().outroIsWatched : 0;
    const LevelData* record = M::PP()->GetLevelData(levelName);
    // A level without a record counts as not seen, so both its scenes are locked.
    if (!record) return 0;
    return isIntro ? record->introWatched : record->outroWatched;
}

std::string ScenePreviewSlot::TitleOf(const LevelSheetData& row, TimelineType type) const
{
    const bool isIntro = type == TimelineType::Intro;
    if (IsServiceType(row.type)) {
        // A level order of 4 gives the translated words for level and intro with the 4 between
        // them.
        return fmt::format("{} {} {}", Translate("level"), row.levelOrder, Translate(isIntro ? "intro" : "outro"));
    }
    // Mystery rows get an empty title here, since ShowScene fills titleMl and numberMl for them.
    // Of the CS rows only the intros of the prologue and the epilogue have a title.
    if (row.type != "CS" || !isIntro) return {};
    if (levelName == prologue) return Translate("prologue");
    return levelName == epilogue ? Translate("epilogue") : "";
}

Asset<Picture> ScenePreviewSlot::GetSceneMiniature(const Pictures& pictures, const std::string& timelineName)
{
    const std::string wanted = ToLower(timelineName);
    const auto found =
        std::ranges::find_if(pictures, [&](const auto& picture) { return ToLower(picture->Name()) == wanted; });
    return found == pictures.end() ? nullptr : *found;
}

void ScenePreviewSlot::HandleClick(Ref<Root::Button> clickedButton, TimelineType type)
{
    // The effect's callback takes no arguments, so the choice is kept in a field until then.
    clickedTimelineType = type;
    M::VFX()->DoPulse(clickedButton->Object(), "OnClickEffectComplete", Object(), pulseTime, pulseSize, pulseSize);
}

void ScenePreviewSlot::OnClickEffectComplete()
{
    // During the pulse the player may have closed the popup, or another scene may have started.
    const Ref<UIManager> ui = M::UI();
    if (!ui->scenePreviewPopup->StaysOpen() || M::MM()->IsLoadingScene()) return;

    // The popup is preserved and told its button before the scene starts. Close leaves that button
    // alone, so it is still there when SelectLatestScene runs at the next opening.
    ui->PreservePopup(ui->scenePreviewPopup);
    ui->scenePreviewPopup->ComeBackTo(View(clickedTimelineType).button->Object());
    PlayTimeline();
    // The level may have to be downloaded first, and then there is nothing to come back from.
    if (!M::MM()->IsLoadingScene()) ui->preservedPopup = nullptr;
    ui->scenePreviewPopup->Close();
}

void ScenePreviewSlot::PlayTimeline()
{
    M::EM()->OnScenePlayedFromPreviewPopup(levelName, clickedTimelineType);
    // The target is set before PlayLevel, so it already names the chosen scene when the level
    // starts to load.
    M::LM()->targetTimelineType = clickedTimelineType;
    M::MM()->PlayLevel(levelName, clickedTimelineType);
}

} // namespace qs
