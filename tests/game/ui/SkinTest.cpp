#include "engine/ui/Outline.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/controls/Button.h"
#include "game/ui/skin/SkinableManager.h"
#include "tests/game/ui/UITest.h"

namespace qs {
namespace {

using SkinTest = UITest;
using Root::ImageSkinType;

TEST_F(SkinTest, AButtonTakesTheLookOfItsKeyAndKeepsItsOwnWithoutARecord)
{
    Boot();
    const Ref<SceneObject> object = Instantiate(LoadTemplate("UI/Button"), FindObject("Interface/Popups"));
    const Ref<Root::SkinableButton> button = object->GetComponent<Root::SkinableButton>();
    EXPECT_TRUE(button->text->GetComponent<Outline>()->IsEnabled());

    for (const char* key : {"buttonBrown", "noSuchKey"}) {
        button->skinType = UIManager::GetButtonSkinType(key);
        button->UIGameSkin();
        EXPECT_EQ(button->background->GetPicture()->Name(), "button-gold");
        EXPECT_FALSE(button->text->GetComponent<Outline>()->IsEnabled());
    }

    EventSystem::Current().SetSelected(object);
    RunFrames(2);
    EXPECT_TRUE(button->selectionFrame->Object()->IsActiveSelf());
}

TEST_F(SkinTest, TheLocationsSkinComesBeforeTheGamesAndThatBeforeTheBuiltIns)
{
    Boot();
    const Ref<SkinableManager> skins = M::UI()->GetSkinableManager();
    const auto star = [] { return M::UI()->GetDifficultyStarSprite(2, true)->Name(); };
    EXPECT_EQ(star(), "star-hard");
    skins->gameSkin->SkinOf(UIManager::GetImageSkinType("hudstarhard")).SetSprite(LoadAsset<Picture>("UI/Hud/coin"));
    EXPECT_EQ(star(), "coin");
    skins->locationSkin = SceneObject::Create("Skin")->AddComponent<UILocationConfig>();
    skins->locationSkin->SkinOf(ImageSkinType::HudStarHard).SetSprite(LoadAsset<Picture>("UI/Hud/crab"));
    EXPECT_EQ(star(), "crab");
    EXPECT_FALSE(M::UI()->GetDifficultyStarSprite(3, true));

    bool changeColor = true;
    EXPECT_EQ(skins->GetColor(ImageSkinType::MiscCoin, changeColor), Color());
    EXPECT_FALSE(changeColor);
}

} // namespace

} // namespace qs
