/*
 * Shows the briefing of one level and starts that level. `Open` first stores the location, the
 * number and the timeline, because the level id is put together from them. That id then leads to
 * the table row for the headers, to the translated texts and to the profile's record for the
 * results. Play reads the same stored values later, so it starts whatever was last passed to
 * `Open`. Apart from this, a queue guarded by `actionsLock` carries work from other threads into
 * `Update`.
 */
#include "game/menus/map/BriefingPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/localisation/LangManager.h"
#include "game/menus/map/LocationPopup.h"
#include "game/menus/map/MapLevels.h"
#include "game/menus/map/MapMenu.h"
#include "game/ui/UIManager.h"

#include <fmt/format.h>

namespace qs {

namespace {
const Registration<BriefingPopup, Popup> registration("BriefingPopup");
}

void BriefingPopup::Describe(Schema<BriefingPopup>& schema)
{
    schema.Field("MLHeader", &BriefingPopup::MLHeader)
        .Field("levelNumber", &BriefingPopup::levelNumber)
        .Field("contentHeaderText", &BriefingPopup::contentHeaderText)
        .Field("contentText", &BriefingPopup::contentText)
        .Field("score", &BriefingPopup::score)
        .Field("star1", &BriefingPopup::star1)
        .Field("star2", &BriefingPopup::star2)
        .Field("star3", &BriefingPopup::star3)
        .Field("critter", &BriefingPopup::critter)
        .Field("diamond", &BriefingPopup::diamond)
        .Field("resultIndicators", &BriefingPopup::resultIndicators)
        .Field("playButton", &BriefingPopup::playButton)
        .Field("choiceButtons", &BriefingPopup::choiceButtons)
        .Field("choiceButtonYes", &BriefingPopup::choiceButtonYes)
        .Field("choiceButtonNo", &BriefingPopup::choiceButtonNo);
}

void BriefingPopup::Init()
{
    Popup::Init();
    playButton->onClick.AddOnce(this, &BriefingPopup::OnPlayTouchEnd);
}

void BriefingPopup::Open(const std::string& location, const std::string& number, TimelineType startAt, bool showResult)
{
    levelLocation = location;
    levelNumberInLocation = number;
    type = startAt;
    resultIndicators->SetActive(showResult);

    const std::string level = GetCurrentlyShownLevelID();
    const LevelSheetData* row = FindLevelRow(level);
    // With location "3" and number "5" the id looked up is "3_5". When the table has no such row,
    // the popup is neither filled nor opened and no event is sent, though the stored location,
    // number and timeline have already changed.
    if (!row) return M::DM()->LogWarning("Level " + level + " not declaired");

    ShowHeaders(*row);
    contentHeaderText->SetText(Translate("ui_briefing_header_" + level));
    contentText->SetText(Translate("ui_briefing_content_" + level));
    if (const LevelData* record = M::PP()->GetLevelData(level)) ShowResults(*record);
    Popup::Open();
    M::EM()->OnBriefingPopupOpen(level);
}

void BriefingPopup::ShowHeaders(const LevelSheetData& row)
{
    // Exactly one of the two headers ends up active, and the level's number is shown only beside
    // `header`.
    const bool service = IsServiceType(row.type);
    header->Object()->SetActive(service);
    levelNumber->Object()->SetActive(service);
    MLHeader->Object()->SetActive(!service);
    (service ? header : MLHeader)->SetText(Translate("location_name_" + levelLocation));
    if (service) levelNumber->SetText(fmt::format("{} {}", Translate("level"), row.levelOrder));
}

void BriefingPopup::ShowResults(const LevelData& record)
{
    // A negative `wonAt` means the reward has not been won, and its image is hidden. Zero and
    // above picks the sprite: with `stars[0]` at 2 and `stars[1]` at -1, `star1` gets the sprite
    // for 2 and `star2` disappears.
    const auto show = [](Ref<Image> image, int wonAt, auto spriteOf) {
        image->Object()->SetActive(wonAt >= 0);
        if (wonAt >= 0) image->SetPicture(std::invoke(spriteOf, *M::UI(), wonAt, false));
    };
    show(star1, record.stars[0], &UIManager::GetDifficultyStarSprite);
    show(star2, record.stars[1], &UIManager::GetDifficultyStarSprite);
    show(star3, record.stars[2], &UIManager::GetDifficultyStarSprite);
    show(critter, record.critter, &UIManager::GetDifficultyCritterSprite);
    show(diamond, record.diamond, &UIManager::GetDifficultyDiamondSprite);
    score->SetText(std::to_string(record.bestScore));
}

void BriefingPopup::Close()
{
    // The button that opened it loses its selected look.
    if (const Ref<LocationPopup> levels = M::UI()->mapMenu->locationPopup; levels->isOpen) levels->UpdateButtons();
    Popup::Close();
}

void BriefingPopup::OnPlayTouchEnd()
{
    // A second tap while the scene is already loading must not start another load.
    if (M::MM()->IsLoadingScene()) return;
    // Set before `PlayLevel`, so that the choice is in place by the time loading begins.
    M::LM()->targetTimelineType = type;
    M::MM()->PlayLevel(GetCurrentlyShownLevelID(), TimelineType::Summary);
}

void BriefingPopup::ShowChoiceButtons(bool setActive, Action yes, Action no)
{
    choiceButtons->SetActive(setActive);
    playButton->Object()->SetActive(!setActive);
    // Nothing is touched when the choice is being taken away or the action is empty. Otherwise the
    // old handlers are cleared first, or a tap would also run the answer to an earlier question.
    const auto bind = [&](Ref<Button> button, Action action) {
        if (!setActive || !action) return;
        button->onClick.Clear();
        button->onClick.Add(this, std::move(action));
    };
    bind(choiceButtonYes, std::move(yes));
    bind(choiceButtonNo, std::move(no));
}

void BriefingPopup::EnqueueMainThreadAction(Action action)
{
    const std::lock_guard lock(actionsLock);
    mainThreadActions.push_back(std::move(action));
}

void BriefingPopup::Update()
{
    // The lock covers only taking the action out, not running it. The mutex is not recursive, so
    // an action that enqueues another one would otherwise block on itself. Actions run in the
    // order they came: three queued together need three calls of `Update`.
    std::unique_lock lock(actionsLock);
    if (mainThreadActions.empty()) return;
    const Action action = std::move(mainThreadActions.front());
    mainThreadActions.pop_front();
    lock.unlock();
    action();
}

} // namespace qs
