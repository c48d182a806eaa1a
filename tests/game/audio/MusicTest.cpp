/*
 * Listens to the music through the loopback device while lists, themes and volumes change. Each
 * test tone has its own frequency, so the volume of each clip can be told even when two sound at
 * once. The second argument of SetMusicList is the length of the crossfade in seconds, with -1 for
 * the usual three; from silence, music fades in over two seconds instead. HeardAfter measures the
 * last tenth of a second, which is why many waits run 0.05 s past the moment that is meant.
 */
#include "engine/platform/Preferences.h"
#include "game/audio/ThemeManager.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "tests/game/audio/AudioTest.h"
#include "tests/support/Player.h"

namespace qs {
namespace {

class MusicTest : public AudioTest {
protected:
    /// Ends with the list's first clip 2.5 s in, at full volume.
    void FadeIn(AudioManager::Playlist list)
    {
        // Two seconds of fading and half a second to spare. The clip has about 3.5 of its 6
        // seconds left, which the tests below count on.
        audio->SetMusicList(std::move(list), -1);
        RunFor(2.5s);
    }

    const Asset<AudioClip> low = Tone("Long200"), middle = Tone("Long400"), high = Tone("Long600");
};

TEST_F(MusicTest, AListFadesInFromSilenceAndGoesRoundWithoutItsMissingClips)
{
    audio->SetMusicList({nullptr, high, nullptr, middle}, 0);
    // The window from 0.95 to 1.05 s is centred on the middle of the two-second fade.
    EXPECT_NEAR(HeardAfter(1.05s).VolumeOf(600), full / 2, tolerance);
    EXPECT_NEAR(HeardAfter(1.1s).VolumeOf(600), full, tolerance);
    // This ends at 5.9 s, just before the six-second clip is over. The next check, at 6.2 s, hears
    // the second clip at full volume, so there is no fade within a list. At 14.2 s the first is on
    // again, since the missing clips take no turn.
    EXPECT_NEAR(HeardAfter(3.75s).VolumeOf(600), full, tolerance);
    EXPECT_NEAR(HeardAfter(0.3s).VolumeOf(400), full, tolerance);
    EXPECT_NEAR(HeardAfter(8s).VolumeOf(600), full, tolerance);
}

TEST_F(MusicTest, CrossfadesInAStraightLineOverThreeSecondsEvenWhilePaused)
{
    FadeIn({low});
    Time::SetScale(0);
    audio->SetMusicList({middle}, -1);
    // Shifts the windows so that they are centred on 0.75, 1.5, 2.25 and 3 s, a quarter of the
    // crossfade apart.
    RunFor(0.05s);
    for (const float progress : {0.25f, 0.5f, 0.75f, 1.0f}) {
        const Recording heard = HeardAfter(0.75s);
        EXPECT_NEAR(heard.VolumeOf(200), full * (1 - progress), tolerance);
        EXPECT_NEAR(heard.VolumeOf(400), full * progress, tolerance);
    }
}

TEST_F(MusicTest, OnlyTheLastListThatWaitedForACrossfadeIsPlayed)
{
    FadeIn({low});
    // No time passes between these calls, so both later lists arrive during the crossfade to
    // `middle`, and {low} is replaced before its turn.
    audio->SetMusicList({middle}, 1);
    audio->SetMusicList({low}, 0);
    audio->SetMusicList({high}, 0);
    audio->SetMusicVolume(0.8f);
    // The window is centred on 0.75 s of a one-second crossfade: 0.75 * 0.8 = 0.6. The new volume
    // thus applies in the middle of a fade too.
    EXPECT_NEAR(HeardAfter(0.8s).VolumeOf(400), 0.6, tolerance);
    // Now 1.3 s in, the crossfade is over and the waiting list has taken over without a fade of
    // its own.
    const Recording heard = HeardAfter(0.5s);
    EXPECT_NEAR(heard.VolumeOf(600), 0.8, tolerance);
    EXPECT_NEAR(heard.VolumeOf(200) + heard.VolumeOf(400), 0, tolerance);
}

TEST_F(MusicTest, AClipThatIsInTheNewListPlaysOnAndIsFollowedFromThere)
{
    FadeIn({high});
    audio->SetMusicList({low, high, middle}, -1);
    // `high` started 2.5 s before the change, so it ends 3.5 s after it. At 1.5 s it still plays
    // at full volume, and at 3.8 s `middle`, its successor in the new list, has followed.
    EXPECT_NEAR(HeardAfter(1.5s).VolumeOf(600), full, tolerance);
    EXPECT_NEAR(HeardAfter(2.3s).VolumeOf(400), full, tolerance);
}

TEST_F(MusicTest, AnEmptyListLeavesSilenceFromWhichTheNextFadesIn)
{
    FadeIn({high});
    audio->SetMusicList({}, 1);
    EXPECT_NEAR(HeardAfter(0.55s).VolumeOf(600), full / 2, tolerance);
    EXPECT_LT(HeardAfter(8s).Peak(), 1e-4);
    audio->SetMusicList({low}, 0);
    // Half volume after one second: even with a crossfade of 0, music that starts from silence
    // takes its two seconds.
    EXPECT_NEAR(HeardAfter(1.05s).VolumeOf(200), full / 2, tolerance);
}

TEST_F(MusicTest, SwitchedOffItStaysOffThroughChangesAndComesBackWithTheLatestList)
{
    FadeIn({low});
    audio->SetMusicList({middle}, -1);
    // One second into a crossfade of three, so the switch has to silence both clips.
    RunFor(1s);
    ASSERT_TRUE(Play("key F2"));
    EXPECT_LT(HeardAfter(0.2s).Peak(), 1e-4);
    audio->SetMusicList({high, low}, -1);
    RunFor(8s);
    // HeardAfter emptied the recording, so this covers all of the eight seconds and not just their
    // end. They are longer than the first clip, so the list moves on while nothing is heard.
    EXPECT_LT(Recording::Take().Peak(), 1e-4);

    // It is low's turn, and the whole of it is heard.
    ASSERT_TRUE(Play("key F1"));
    EXPECT_NEAR(HeardAfter(0.2s).VolumeOf(200), full, tolerance);
    audio->SetMusicList({middle}, 0);
    EXPECT_NEAR(HeardAfter(0.2s).VolumeOf(400), full, tolerance);
}

TEST_F(MusicTest, ARestartedClipIsNotCutShort)
{
    FadeIn({high, low});
    audio->RestartMusic();
    // Without the restart the clip would end 3.5 s from here; counted anew, it is still on at 5.9
    // s and gives way at 6.
    EXPECT_NEAR(HeardAfter(5.9s).VolumeOf(600), full, tolerance);
    EXPECT_NEAR(HeardAfter(0.3s).VolumeOf(200), full, tolerance);
}

TEST_F(MusicTest, TakesThePlayersVolumesAtInit)
{
    Preferences::SetFloat(C::MUSIC_VOLUME_KEY, 0.2f);
    Preferences::SetFloat(C::SOUND_VOLUME_KEY, 0.7f);
    // The fixture's manager was initialised before these volumes were stored, so a second one has
    // to read them. FadeIn works on `audio` and so on the new one.
    audio = SceneObject::Create("Second")->AddComponent<AudioManager>();
    audio->ToggleAudio(false);
    audio->Init();
    FadeIn({low});
    audio->PlaySound(Tone("Short1000"));
    const Recording heard = HeardAfter(0.2s);
    EXPECT_NEAR(heard.VolumeOf(200), 0.2, tolerance);
    EXPECT_NEAR(heard.VolumeOf(1000), 0.7, tolerance);
}

TEST_F(MusicTest, ThemesAreChosenByContentLevelLocationAndName)
{
    // The entries hold the awkward cases: "2" twice, where the later one counts; "2_0", which is
    // not used for level 0; and "2_5" without a theme, which gives the default and not the theme
    // of its location.
    LoadScene(R"(
- name: Config
  components:
    - ThemeConfig:
        defaultTheme: Default
        mapMenuTheme: Map
        collectibleTheme: Shelf
        gameplayThemes:
          - {levelOrLocationID: "2", theme: Map}
          - {levelOrLocationID: "2", theme: Location}
          - {levelOrLocationID: "2_0", theme: Level}
          - {levelOrLocationID: "2_4", theme: Level}
          - {levelOrLocationID: "2_5"}
- {name: Default, components: [Theme]}
- {name: Map, components: [Theme]}
- {name: Shelf, components: [Theme]}
- {name: Location, components: [Theme]}
- {name: Level, components: [Theme]}
)");
    Find<ThemeConfig>()->Init();
    // Level 3 of location 2 has no entry and falls back to its location; location 3 has none at
    // all and gets the default. The credits ignore the level's theme, while the outro follows the
    // same entries as the gameplay.
    const std::tuple<ContentType, int, int, std::string> cases[] = {
        {ContentType::MapMenu, 2, 4, "Map"},
        {ContentType::MainMenu, 0, 0, "Default"},
        {ContentType::StoryAchievements, 0, 0, "Shelf"},
        {ContentType::CutsceneCredits, 2, 4, "Default"},
        {ContentType::GamePlay, 2, 4, "Level"},
        {ContentType::CutsceneOutro, 2, 3, "Location"},
        {ContentType::GamePlay, 2, 0, "Location"},
        {ContentType::GamePlay, 2, 5, "Default"},
        {ContentType::GamePlay, 3, 1, "Default"},
    };
    for (const auto& [content, location, level, expected] : cases) {
        M::TM()->SetCurrentTheme(content, location, level, -1);
        EXPECT_EQ(M::TM()->CurrentTheme()->Name(), expected) << EnumName(content) << location << level;
    }

    LoadScene("- {name: Map, components: [Theme: {musicList: [sounds/Tones/Long400]}]}");
    M::TM()->SetTheme("Map");
    // An unknown name changes nothing, so the music of "Map" fades in undisturbed.
    M::TM()->SetTheme("Nowhere");
    EXPECT_NEAR(HeardAfter(2.2s).VolumeOf(400), full, tolerance);
}

TEST_F(MusicTest, EveryPlaceHasMusicOfItsOwnAtOneLoudness)
{
    Instantiate(LoadTemplate("Config/Themes"))->FindInChildren<ThemeConfig>()->Init();
    std::set<Ref<Theme>> heard;
    for (int location = 0; location <= 5; ++location) {
        M::TM()->SetCurrentTheme(ContentType::GamePlay, location, 1, 0);
        // The insertion fails if two locations share a theme.
        EXPECT_TRUE(heard.insert(M::TM()->CurrentTheme()).second);
        // The result is dropped on purpose: these six seconds let the change of theme pass and
        // empty the recording, so that only the next four are measured. Anything from -32 to -24
        // passes.
        HeardAfter(6s);
        RunFor(4s);
        EXPECT_NEAR(Recording::Take().Loudness(), -28, 4) << location;
    }
}

} // namespace
} // namespace qs
