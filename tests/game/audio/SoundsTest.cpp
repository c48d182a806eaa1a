/*
 * Drives the sound manager with scene text and raised events, and recognises what sounded by its
 * pitch in a recording or by the length that PlaySound returns. The fixture loads a Global config
 * whose interface clicks are at 1000 Hz; OnlySound then gives one game marker 1800 Hz, so both
 * groups can be told apart in the same recording. Timing matters, because a tone left ringing from
 * one case would be heard in the next.
 */
#include "engine/assets/Content.h"
#include "engine/platform/Window.h"
#include "game/audio/ClipSet.h"
#include "game/audio/SoundConfig.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/menus/SummaryPopup.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/controls/Button.h"
#include "tests/game/audio/AudioTest.h"
#include "tests/support/Player.h"

namespace qs {
namespace {

using enum GameSoundMarker;

class SoundsTest : public AudioTest {
protected:
    SoundsTest()
    {
        // Short1000 lasts 1 s, Short1400 0.5 s and Short1800 0.25 s, so a length names the tone.
        // buttonClick stands here twice, and the tests expect the first entry to win.
        LoadScene(R"(
- name: Global
  components:
    - SoundConfig:
        uiConfig:
          - {marker: buttonClick, clip: [sounds/Tones/Short1000]}
          - {marker: buttonClick, clip: [sounds/Tones/Long200]}
          - {marker: buttonHover, clip: [sounds/Tones/Short1000]}
          - {marker: popupShow, clip: [sounds/Tones/Short1000]}
          - {marker: summaryCoin, clip: [sounds/Tones/Short1000, sounds/Tones/Short1400, sounds/Tones/Short1800]}
)");
    }

    /// Makes that marker, and no other game marker, sound at 1800 Hz.
    void OnlySound(GameSoundMarker marker)
    {
        LoadScene(fmt::format("- name: Place\n  components: [LocationSoundConfig: {{gameConfig: [{{marker: {}, clip: "
                              "[sounds/Tones/Short1800]}}]}}]",
                              EnumName(marker)));
        audio->sound->Stop();
        RunFrames(2);
    }

    static Ref<Item> NewItem(Item::Type type)
    {
        const Ref<Item> item = SceneObject::Create("Item")->AddComponent<Item>();
        item->type = type;
        return item;
    }
};

TEST_F(SoundsTest, TheObjectIsAskedFirstThenTheLocationWhileItIsLoaded)
{
    LoadScene(R"(
- name: Location
  components:
    - LocationSoundConfig:
        uiConfig:
          - {marker: buttonClick, clip: [sounds/Tones/Short1400]}
          - {marker: buttonHover, clip: [sounds/Tones/Short1400]}
          - {marker: popupShow}
- {name: Bell, components: [ObjectSoundConfig: {uiConfig: [{marker: buttonClick, clip: [sounds/Tones/Short1800]}]}]}
)");
    const Ref<SceneObject> bell = FindObject("Bell");
    // Bell has a click of its own, 0.25 s; its hover comes from the location, 0.5 s.
    EXPECT_NEAR(audio->PlaySound(UISoundMarker::buttonClick, bell), 0.25, 0.01);
    EXPECT_NEAR(audio->PlaySound(UISoundMarker::buttonHover, bell), 0.5, 0.01);
    // The location lists popupShow without a clip, which does not end the search: the global 1 s
    // tone plays. No config lists popupHide, hence 0.
    EXPECT_NEAR(audio->PlaySound(UISoundMarker::popupShow, bell), 1, 0.01);
    EXPECT_EQ(audio->PlaySound(UISoundMarker::popupHide, bell), 0);

    Destroy(FindObject("Location"));
    RunFrames();
    EXPECT_NEAR(audio->PlaySound(UISoundMarker::buttonClick), 1, 0.01);

    // Three clips share the marker and one is picked per call. With even odds, 40 draws miss one
    // of them about 3 times in ten million.
    std::set<float> lengths;
    for (int i = 0; i < 40; ++i) lengths.insert(audio->PlaySound(UISoundMarker::summaryCoin));
    EXPECT_EQ(lengths.size(), 3u);

    Destroy(FindObject("Global"));
    RunFrames();
    EXPECT_EQ(audio->PlaySound(UISoundMarker::buttonClick), 0);
    EXPECT_THAT(ReadFile(UserFolder() / "log/log.csv").value_or(""), testing::HasSubstr("_soundConfig not set"));
}

TEST_F(SoundsTest, SwitchedOffTheyAreSilentButKeepTheirLength)
{
    audio->ambient->SetClip(Tone("ShortLoop"));
    audio->ambient->Play();
    audio->SetSoundVolume(0.3f);
    EXPECT_GT(HeardAfter(2.9s).VolumeOf(200), 0.25);

    audio->ToggleSound(false);
    // The length is still 1 s, so a caller that waits for a sound to end keeps its timing while
    // muted.
    EXPECT_NEAR(audio->PlaySound(UISoundMarker::buttonClick), 1, 0.01);
    EXPECT_LT(HeardAfter(0.2s).Peak(), 1e-4);

    audio->ToggleSound(true);
    audio->PlaySound(UISoundMarker::buttonClick);
    const Recording heard = HeardAfter(0.2s);
    EXPECT_NEAR(heard.VolumeOf(1000), 0.3, tolerance);
    // The scene's ambience comes back with the sound.
    EXPECT_NEAR(heard.VolumeOf(200), 0.3, tolerance);
}

TEST_F(SoundsTest, EventsAreHeardAsTheirMarkers)
{
    EventManager& events = *M::EM();
    const Ref<ItemCooker> cooker = SceneObject::Create("Cooker")->AddComponent<ItemCooker>();
    cooker->SetEnabled(false);
    // The marker depends on output type and state together: Drink with Done gives cookerDoneDrink,
    // while Service with Cooking falls to cookerCookingDefault.
    const auto cook = [&](Item::Type output, CookerState state) {
        CookerRecipe recipe;
        recipe.output = NewItem(output);
        // The recipe dies when this lambda returns, so a listener may use the pointer during the
        // call but not keep it.
        events.OnCookerChangeState(cooker, state, &recipe);
    };
    const std::pair<GameSoundMarker, std::function<void()>> cases[] = {
        {useCash, [&] { events.OnCustomerPaid({}); }},
        {itemPick, [&] { events.OnItemPicked({}, NewItem(Item::Type::Food)); }},
        {orderFail, [&] { events.OnOrderComplete({}, false); }},
        {sideObjectiveSuccess, [&] { events.OnSideObjectiveComplete({}, true); }},
        {levelFailed, [&] { events.OnLevelFailed("1_1"); }},
        {star2Reached,
         [&] {
             for (const int stars : {0, 1, 2, 3, 4}) events.OnStarReached(stars);
         }},
        {customerServeFull,
         [&] {
             // Every bonus type is raised in a row; the markers of the others have no 1800 Hz clip
             // and so do not count.
             for (const BonusType type : EnumValues<BonusType>()) events.OnBonusEarned(type, 1);
         }},
        {cookerDoneDrink, [&] { cook(Item::Type::Drink, CookerState::Done); }},
        {cookerCookingDefault, [&] { cook(Item::Type::Service, CookerState::Cooking); }},
        {cookerBurnedFood,
         [&] {
             for (const CookerState state : EnumValues<CookerState>()) cook(Item::Type::Food, state);
         }},
        {compoundAddFood, [&] { events.OnCompoundIgredientAdded(NewItem(Item::Type::Food), false); }},
    };
    for (const auto& [marker, raise] : cases) {
        OnlySound(marker);
        raise();
        // The 0.15 s recording is shorter than the 0.25 s tone, so the tone fills it and its level
        // can be compared with full.
        EXPECT_NEAR(HeardAfter(0.15s).VolumeOf(1800), full, tolerance) << EnumName(marker);
    }
}

TEST_F(SoundsTest, APopupSoundsWhenItAsksForItAndTheSummaryAlsoSoundsTheDaysEnd)
{
    OnlySound(gameFinished);
    const auto popup = [](bool summary, bool generic) {
        const Ref<SceneObject> object = SceneObject::Create("Popup");
        object->SetActive(false);
        const Ref<Popup> popup = summary ? object->AddComponent<SummaryPopup>() : object->AddComponent<Popup>();
        popup->playGenericPopupSound = generic;
        return popup;
    };
    // Which popup, whether it asks for the generic sound; then the generic sound and the day's end heard.
    const std::tuple<bool, bool, float, float> cases[] = {
        {false, false, 0, 0}, {false, true, full, 0}, {true, false, 0, full}, {true, true, full, full}};
    for (const auto& [summary, generic, shown, finished] : cases) {
        M::EM()->OnPopupShow(popup(summary, generic));
        const Recording heard = HeardAfter(0.15s);
        EXPECT_NEAR(heard.VolumeOf(1000), shown, tolerance) << summary << generic;
        EXPECT_NEAR(heard.VolumeOf(1800), finished, tolerance) << summary << generic;
        // The generic sound lasts 1 s. Without this wait the second case's tone would still ring
        // in the third, which expects none.
        RunFor(1s);
    }
}

TEST_F(SoundsTest, ASkippedDaySilencesGameSoundsAndAmbienceButNotTheInterface)
{
    OnlySound(useCash);
    audio->ambient->SetClip(Tone("LongLoop"));
    audio->ambient->Play();
    // The day is marked as interrupted before its timeline ends, and the payment comes after that;
    // neither it nor the loop may be heard.
    M::GM()->SetAsInterrupted();
    M::EM()->OnTimelineFinished(TimelineType::Gameplay, {}, true);
    M::EM()->OnCustomerPaid({});
    EXPECT_LT(HeardAfter(0.15s).Peak(), 1e-4);

    const Ref<SceneObject> button = SceneObject::Create("Button");
    button->SetActive(false);
    M::EM()->OnButtonClicked(button->AddComponent<Root::Button>());
    EXPECT_NEAR(HeardAfter(0.15s).VolumeOf(1000), full, tolerance);
}

TEST_F(SoundsTest, AButtonSoundsOnceForAFingerAndHoversForTheMouse)
{
    World::Get<Window>().Resize(1280, 720);
    // The global config gives click and hover the same 1000 Hz; Knob's own config moves the hover
    // to 1800 Hz to tell them apart.
    LoadScene(R"(
- {name: Camera, components: [Camera: {main: true}]}
- name: Canvas
  components: [Canvas]
  children:
    - name: Knob
      template: UI/RoundButton
      components:
        - ObjectSoundConfig:
            uiConfig:
              - {marker: buttonClick, clip: [sounds/Tones/Short1000]}
              - {marker: buttonHover, clip: [sounds/Tones/Short1800]}
)");
    RunFrames(2);
    ASSERT_TRUE(Play("tap Knob"));
    Recording heard = HeardAfter(0.15s);
    EXPECT_NEAR(heard.VolumeOf(1000), full, tolerance);
    EXPECT_LT(heard.VolumeOf(1800), 0.01);

    // Parking the mouse in the corner first makes the click enter the button anew, and entering is
    // what sounds the hover.
    ASSERT_TRUE(Play("move 0 0\nwait 0.5\nclick Knob"));
    heard = HeardAfter(0.15s);
    EXPECT_NEAR(heard.VolumeOf(1000), full, tolerance);
    EXPECT_NEAR(heard.VolumeOf(1800), full, tolerance);
}

TEST_F(SoundsTest, AnActorSoundsDuringPlayFromTheNearestClipSet)
{
    // The same clip name gets a different pitch in each set, so the pitch tells which set
    // answered.
    const std::pair<const char*, const char*> copies[] = {
        {"own/bob_eat", "Short1800"}, {"level/bob_eat", "Short1400"}, {"level/bob_row", "Short1400"},
        {"all/bob_row", "Short1000"}, {"all/bob_no", "Short1000"},    {"all/no", "Long600"},
        {"all/clean", "Long600"},
    };
    for (const auto& [name, tone] : copies)
        WriteContent(name + std::string(".ogg"), *Content::Read(Tone(tone)->File()));
    LoadScene(R"(
- {name: Main, components: [MainManager: {enabled: false}]}
- {name: bob_3, components: [Actor: {enabled: false}, ClipSet: {clips: [own/bob_eat]}]}
- {name: Level, components: [ClipSet: {clips: [level/bob_eat, level/bob_row]}, Timeline]}
- {name: All, components: [ClipSet: {actorName: alf, clips: [all/bob_row, all/bob_no, all/no, all/clean]}]}
)");
    for (const Ref<ClipSet>& set : FindAll<ClipSet>()) set->Init();
    // The lookup goes through the managers, so level, shared set and timeline are wired by hand.
    M::MM()->levelObject = FindObject("Level");
    M::CFG()->animationSoundConfig = Get<ClipSet>("All");
    M::LM()->currentTimeline = Get<Timeline>("Level");
    const Ref<Actor> bob = Get<Actor>("bob_3");

    M::LM()->currentTimeline->type = TimelineType::Intro;
    M::EM()->OnAnimationMissing(bob, "eat");
    EXPECT_LT(HeardAfter(0.15s).Peak(), 1e-4);

    M::LM()->currentTimeline->type = TimelineType::Gameplay;
    // bob_3 is looked up as bob. For eat his own 1800 Hz beats the level's clip, for row the
    // level's 1400 Hz beats the shared one, for no the shared bob_no beats the plain no, and clean
    // exists under its plain name alone.
    for (const auto& [animation, hertz] : {std::pair("eat", 1800.0f), {"row", 1400}, {"no", 1000}, {"clean", 600}}) {
        M::EM()->OnAnimationMissing(bob, animation);
        EXPECT_NEAR(HeardAfter(0.15s).VolumeOf(hertz), full, tolerance) << animation;
    }
    // After four sounds the actor still has one source, so it is reused and not added per sound.
    EXPECT_EQ(bob->GetComponents<AudioSource>().size(), 1u);
}

TEST_F(SoundsTest, EveryMarkerThatTheGamePlaysHasAClip)
{
    Instantiate(LoadTemplate("Config/Sounds"));
    // Markers in this list may lack a clip; the check below passes them without calling PlaySound.
    const std::vector unplayed{operativeWalk, useCooker,     useStocker, useRestocker, useMaker,
                               customerWalk,  customerThink, cleanTable, combo};
    for (const GameSoundMarker marker : EnumValues<GameSoundMarker>()) {
        EXPECT_TRUE(Contains(unplayed, marker) || audio->PlaySound(marker) > 0) << EnumName(marker);
    }
    for (const UISoundMarker marker : EnumValues<UISoundMarker>()) {
        EXPECT_TRUE(marker == UISoundMarker::bubblePopUp || audio->PlaySound(marker) > 0) << EnumName(marker);
    }
}

} // namespace
} // namespace qs
