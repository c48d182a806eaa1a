#include "game/devtools/LevelPopup.h"

#include "engine/render/Picture.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/data/PlayerProfile.h"
#include "game/level/TimelineType.h"
#include "game/menus/map/BriefingPopup.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

const Registration<LevelMenuRow> rowRegistration("LevelMenuRow");
const Registration<LevelPopup, ScrollableListPopup> popupRegistration("LevelPopup");

void ShowReward(Ref<Image> image, const Asset<Picture>& picture)
{
    image->SetPicture(picture);
    image->SetEnabled(bool(picture));
}

} // namespace

void LevelMenuRow::Describe(Schema<LevelMenuRow>& schema)
{
    schema.Field("introButton", &LevelMenuRow::introButton)
        .Field("playButton", &LevelMenuRow::playButton)
        .Field("outroButton", &LevelMenuRow::outroButton)
        .Field("star1", &LevelMenuRow::star1)
        .Field("star2", &LevelMenuRow::star2)
        .Field("star3", &LevelMenuRow::star3)
        .Field("racoon", &LevelMenuRow::racoon)
        .Field("diamond", &LevelMenuRow::diamond)
        .Field("levelLabel", &LevelMenuRow::levelLabel)
        .Field("debugLevelLabel", &LevelMenuRow::debugLevelLabel)
        .Operation("PlayIntro", &LevelMenuRow::PlayIntro)
        .Operation("PlayGameplay", &LevelMenuRow::PlayGameplay)
        .Operation("PlayOutro", &LevelMenuRow::PlayOutro);
}

void LevelMenuRow::OnCreated()
{
    playButton->onClick.Add(this, &LevelMenuRow::PlayGameplay);
    introButton->onClick.Add(this, &LevelMenuRow::PlayIntro);
    outroButton->onClick.Add(this, &LevelMenuRow::PlayOutro);
    debugLevelLabel->Object()->SetActive(C::IF_DEBUG_MODE());
}

void LevelMenuRow::Init(const std::string& location, const std::string& level, const std::string& name)
{
    levelLocation = location;
    levelNumber = level;
    const std::string id = location + "_" + level;
    Object()->SetName(id);
    debugLevelLabel->SetText(id);
    levelLabel->SetText(name);

    const LevelData* stored = M::PP()->GetLevelData(id);
    const LevelData record = stored ? *stored : LevelData();
    const Ref<UIManager> ui = M::UI();
    ShowReward(star1, ui->GetDifficultyStarSprite(record.stars[0], false));
    ShowReward(star2, ui->GetDifficultyStarSprite(record.stars[1], false));
    ShowReward(star3, ui->GetDifficultyStarSprite(record.stars[2], false));
    ShowReward(racoon, ui->GetDifficultyCritterSprite(record.critter, false));
    ShowReward(diamond, ui->GetDifficultyDiamondSprite(record.diamond, false));
    for (const Ref<Button>& button : {introButton, playButton, outroButton}) button->SetInteractable(true);
}

void LevelMenuRow::PlayIntro() { OpenBriefing(TimelineType::Intro); }

void LevelMenuRow::PlayGameplay() { OpenBriefing(TimelineType::Gameplay); }

void LevelMenuRow::PlayOutro() { OpenBriefing(TimelineType::Outro); }

void LevelMenuRow::OpenBriefing(TimelineType type) const
{
    M::UI()->briefingPopup->Open(levelLocation, levelNumber, type, true);
}

void LevelPopup::Describe(Schema<LevelPopup>& schema) { schema.Field("layoutGroup", &LevelPopup::layoutGroup); }

void LevelPopup::Open()
{
    Popup::Open();
    RectTransform::Of(layoutGroup)->SetAnchoredPosition(Vec2(0));

    int rows = 0, serviceLevels = 0, mysteries = 0;
    for (const auto& [id, level] : M::MM()->LevelSheet()->rows) {
        if (level.type == "CS") continue;
        std::string name;
        if (level.type.empty() || level.type == "TM") name = "Level " + std::to_string(++serviceLevels);
        else if (level.type == "ML") name = "ML " + std::to_string(++mysteries);
        const auto [location, number] = MainManager::SplitLevelID(id);
        Row(rows++)->Init(std::to_string(location), std::to_string(number), name);
    }

    scrollbar->SetValue(1);
    UpdateButtons();
    scrollPerRow = 1.0f / static_cast<float>(std::max(rows, 1));
}

Ref<LevelMenuRow> LevelPopup::Row(int index) const
{
    if (index == layoutGroup->ChildCount()) Instantiate(rowTemplate, layoutGroup);
    return layoutGroup->Child(index)->GetComponent<LevelMenuRow>();
}

} // namespace qs
