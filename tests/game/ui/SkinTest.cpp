/*
 * Checks how buttons, texts and pictures get their look from skin records. A lookup asks the
 * location's skin first, then the game's, then the built-in pictures of SkinableManager. Skin
 * templates write their own look into a record through Init, and a control with the matching key
 * takes it over when UIGameSkin is called, so Init has to come first. Several tests write a small
 * Sample template before Boot and instantiate it under the interface's popups, and others change
 * the records of the booted game directly.
 */
#include "engine/text/Font.h"
#include "engine/ui/Outline.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Text.h"
#include "game/ui/skin/SkinTemplates.h"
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

    // The order of the keys matters. The first gives the button its gold background and switches
    // the outline off; the second has no record, so the same look must remain. A reset to the
    // template's look would bring the outline back.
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
    // With true as its second argument GetImageSkin hands out a record even from a new
    // configuration, as the location skin below shows, so the result can be used at once.
    skins->gameSkin->GetImageSkin(UIManager::GetImageSkinType("hudstarhard"), true)
        ->SetSprite(LoadAsset<Picture>("UI/Hud/coin"));
    EXPECT_EQ(star(), "coin");
    M::UI()->locationSkin(SceneObject::Create("Skin")->AddComponent<UILocationConfig>());
    M::UI()
        ->locationSkin()
        ->GetImageSkin(ImageSkinType::HudStarHard, true)
        ->SetSprite(LoadAsset<Picture>("UI/Hud/crab"));
    EXPECT_EQ(star(), "crab");
    EXPECT_FALSE(M::UI()->GetDifficultyStarSprite(3, true));
    // The game's skin is kept aside so that it can be put back. With both skins removed the
    // built-in star must answer, untouched by the pictures set in the records.
    const Ref<UIConfig> game = M::UI()->gameSkin();
    M::UI()->locationSkin(nullptr);
    M::UI()->gameSkin(nullptr);
    EXPECT_EQ(star(), "star-hard");
    M::UI()->gameSkin(game);

    bool changeColor = true;
    // The flag is passed by reference. For a key without a colour it is cleared, which tells the
    // caller that the returned default is not a colour to apply.
    EXPECT_EQ(skins->GetColor(ImageSkinType::MiscCoin, changeColor), Color());
    EXPECT_FALSE(changeColor);
}

TEST_F(SkinTest, EachRewardPictureIsACopyOfThePictureOfItsOwnKey)
{
    Boot();
    using Accessor = Asset<Picture> (UIManager::*)() const;
    // The order of the rows matters: pictures are handed out by index, and the checks on names[15]
    // and names[8] below count on the easy HUD crown and the hard popup critter being in those
    // places.
    const std::vector<std::pair<Accessor, ImageSkinType>> accessors = {
        {&UIManager::starSilverSprite, ImageSkinType::PopupStarEasy},
        {&UIManager::starGoldSprite, ImageSkinType::PopupStarNormal},
        {&UIManager::starRainbowSprite, ImageSkinType::PopupStarHard},
        {&UIManager::guiStarSilverSprite, ImageSkinType::HudStarEasy},
        {&UIManager::guiStarGoldSprite, ImageSkinType::HudStarNormal},
        {&UIManager::guiStarRainbowSprite, ImageSkinType::HudStarHard},
        {&UIManager::critterEasySprite, ImageSkinType::PopupCritterEasy},
        {&UIManager::critterNormalSprite, ImageSkinType::PopupCritterNormal},
        {&UIManager::critterHardSprite, ImageSkinType::PopupCritterHard},
        {&UIManager::guiCritterEasySprite, ImageSkinType::HudCritterEasy},
        {&UIManager::guiCritterNormalSprite, ImageSkinType::HudCritterNormal},
        {&UIManager::guiCritterHardSprite, ImageSkinType::HudCritterHard},
        {&UIManager::diamondEasySprite, ImageSkinType::PopupCrownEasy},
        {&UIManager::diamondNormalSprite, ImageSkinType::PopupCrownNormal},
        {&UIManager::diamondHardSprite, ImageSkinType::PopupCrownHard},
        {&UIManager::guiDiamonEasySprite, ImageSkinType::HudCrownEasy},
        {&UIManager::guiDiamondNormalSprite, ImageSkinType::HudCrownNormal},
        {&UIManager::guiDiamondHardSprite, ImageSkinType::HudCrownHard},
    };
    // A picture of its own for every key, so that an accessor that reads another key shows it.
    const std::vector<std::string> names = Picture::List("UI/Hud");
    ASSERT_GE(names.size(), accessors.size());
    const Ref<UIConfig> skin = M::UI()->gameSkin();
    for (std::size_t i = 0; i < accessors.size(); ++i) {
        skin->GetImageSkin(accessors[i].second, true)->SetSprite(LoadAsset<Picture>(names[i]));
    }
    for (std::size_t i = 0; i < accessors.size(); ++i) {
        const auto& [accessor, key] = accessors[i];
        // The outer parentheses are needed because a call binds more tightly than the member
        // pointer operator.
        const Asset<Picture> picture = (*M::UI().*accessor)();
        ASSERT_TRUE(picture) << names[i];
        EXPECT_EQ(picture->Path(), names[i]);
        // The copy keeps the path of its source but is a separate asset, so changing it leaves the
        // record's picture alone.
        EXPECT_NE(picture, skin->GetImageSkin(key, false)->sprite) << names[i];
    }
    EXPECT_EQ(M::UI()->GetDifficultyDiamondSprite(0, true)->Path(), names[15]);
    EXPECT_EQ(M::UI()->GetDifficultyCritterSprite(2, false)->Path(), names[8]);

    // Without a record the built-in one answers, as a copy too.
    const Ref<SkinableManager> skins = M::UI()->GetSkinableManager();
    EXPECT_EQ(skins->GetImage(ImageSkinType::IconExclamationMark)->Path(), "UI/Bubbles/exclamation");
    EXPECT_NE(skins->GetImage(ImageSkinType::IconExclamationMark), skins->GetImage(ImageSkinType::IconExclamationMark));
}

TEST_F(SkinTest, TheBuiltInsAreFiledUnderTheKeysTheirNamesSay)
{
    WriteContent("templates/Sample.yaml", R"(
name: Sample
components:
  - SkinableManager:
      starOffSprite: UI/Hud/crab
      hudStarGoldSprite: UI/Hud/coin
      starGoldColor: "#ff000080"
      diamondHudHardSprite: UI/Hud/diamond-hard
      paymentSprites: [UI/Hud/coin, ~]
)");
    Boot();
    const Ref<SkinableManager> builtIns =
        Instantiate(LoadTemplate("Sample"), FindObject("Interface/Popups"))->GetComponent<SkinableManager>();
    const auto pathOf = [&](ImageSkinType key) {
        const Asset<Picture> picture = builtIns->GetImage(key);
        return picture ? picture->Path() : "none";
    };
    EXPECT_EQ(pathOf(ImageSkinType::MiscSlotBackground), "UI/Hud/crab");
    // Silver, gold and rainbow stand for easy, normal and hard. The HUD and the popups have
    // separate pictures, so a HUD star alone leaves the popup's key empty.
    EXPECT_EQ(pathOf(ImageSkinType::HudStarNormal), "UI/Hud/coin");
    EXPECT_EQ(pathOf(ImageSkinType::PopupStarNormal), "none");
    EXPECT_EQ(pathOf(ImageSkinType::HudCrownHard), "UI/Hud/diamond-hard");
    EXPECT_EQ(pathOf(ImageSkinType::PopupCrownHard), "none");
    const Color red{1, 0, 0, 128 / 255.0f};
    EXPECT_EQ(builtIns->GetColor(ImageSkinType::PopupStarNormal), red);
    // Colours are shared where pictures are not: the one gold colour answers for the star in the
    // popup and in the HUD. Its alpha of 80 in hexadecimal is 128 of 255.
    EXPECT_EQ(builtIns->GetColor(ImageSkinType::HudStarNormal), red);
    EXPECT_EQ(builtIns->GetColor(ImageSkinType::HudStarEasy), Color());
    // The empty second entry still counts, so the list keeps its length and the positions in it.
    EXPECT_EQ(builtIns->GetAnimationFrames(Root::AnimationSkinType::cash).size(), 2u);
    EXPECT_TRUE(builtIns->GetAnimationFrames(Root::AnimationSkinType::summaryCoins).empty());
}

TEST_F(SkinTest, AButtonTemplateKeepsTheSelectedColourAndFadeTimeOfTheRecord)
{
    WriteContent("templates/Sample.yaml", R"(
name: Sample
children:
  - name: Look
    components:
      - Image: UI/Controls/button-teal
      - RootButton: {targetGraphic: ., background: ., colors: {normal: "#102030", selected: "#ff0000", fadeDuration: 0.5}}
      - ButtonSkinTemplate: {buttonSkinTypes: [facebook], changeColor: true}
  - name: Skinned
    components:
      - Image: UI/Controls/button-gold
      - SkinableButton: {skinType: facebook, background: .}
)");
    Boot();
    Instantiate(LoadTemplate("Sample"), FindObject("Interface/Popups"));
    Get<Root::SkinTemplate>("Sample/Look")->Init(*M::UI()->gameSkin());
    const Ref<Root::SkinableButton> button = Get<Root::SkinableButton>("Sample/Skinned");
    button->UIGameSkin();
    const StateColors& colors = button->Colors();
    // The normal colour is taken from the template: 10, 20 and 30 in hexadecimal are 16, 32 and
    // 48. The template's red for the selected state and its fade of 0.5 are not taken over, so the
    // record's zeros reach the button.
    EXPECT_EQ(colors.normal, (Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}));
    EXPECT_EQ(colors.selected, (Color{0, 0, 0, 0}));
    EXPECT_EQ(colors.fadeDuration, 0);
}

TEST_F(SkinTest, TheLastVariantOfTheLanguageSetsTheSizeAndStyleAndTheLanguagesFont)
{
    WriteContent("templates/Sample.yaml", R"(
name: Sample
children:
  - name: Look
    components:
      - Text: {font: Fonts/Japanese/Japanese, size: 20}
      - TextSkinTemplate:
          textSkinTypes: [dayEnd]
          languageDependent: true
          languageVariants: [{language: en, size: 30, style: Bold}, {language: ru, size: 50}, {language: en, size: 34, style: Italic}]
  - {name: Skinned, components: [SkinableText: {skinType: dayEnd, font: Fonts/Thai/Thai, size: 12}]}
)");
    Boot();
    Instantiate(LoadTemplate("Sample"), FindObject("Interface/Popups"));
    Get<Root::SkinTemplate>("Sample/Look")->Init(*M::UI()->gameSkin());
    const Ref<Root::SkinableText> text = Get<Root::SkinableText>("Sample/Skinned");
    text->UIGameSkin();
    // Two variants match the language en, and the later one wins with 34 and Italic over 30 and
    // Bold. The ru entry between them is passed over, and the template's own size of 20 gives way
    // to the variant.
    EXPECT_EQ(text->FontSize(), 34);
    EXPECT_EQ(text->Style(), FontStyle::Italic);
    // The language has no font of its own, so the text keeps its own.
    EXPECT_FALSE(M::LGM()->LanguageFont());
    // The template's Japanese font must not arrive here either, since a text that depends on the
    // language takes its font from the language.
    EXPECT_EQ(text->GetFont()->Name(), "Thai");
}

} // namespace

} // namespace qs
