#include "tests/game/level/ScriptTest.h"

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "game/core/EventManager.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"

namespace qs {
namespace {

class CutscenesTest : public ScriptTest {
protected:
    void Watch(ContentType cutscene)
    {
        Set("MainConfig.debugMode=true");
        Show(cutscene);
        M::EM()->AnimationMissing.Add(
            [](Ref<Actor> actor, const std::string& name) { ADD_FAILURE() << actor->Name() << ": " << name; });
    }

    /// In every frame, so also between timelines and while the screen fades.
    void HammerSkip()
    {
        for (int frame = 0; frame < 12; ++frame) {
            M::LM()->SkipCurrentTimeline(true, false);
            RunFrames();
        }
    }

    /// Repeats the steps until another content is on its way.
    void RepeatToTheEnd(const std::string& steps)
    {
        for (int round = 0; round < 300 && !M::MM()->IsLoadingScene(); ++round) ASSERT_TRUE(Play(steps));
        ASSERT_TRUE(M::MM()->IsLoadingScene());
        EXPECT_EQ(ScriptErrors(), std::vector<std::string>());
        FinishSwitch();
    }

    /// Of the pixels that both the figure and the prop cover, how many show the figure and how many the prop: from four
    /// frames, with both, with either alone and with neither. Edges that blend the two count for neither.
    static std::pair<int, int> WhoIsShownWhereTheyOverlap(const std::string& figureName, const std::string& propName)
    {
        const Ref<Renderer> figure = M::LM()->SpawnedActor(figureName)->GetComponent<Renderer>();
        const Ref<Renderer> prop = FindObject(propName)->GetComponent<Renderer>();
        const Bitmap both = Graphics::Capture();
        prop->SetEnabled(false);
        const Bitmap figureAlone = Graphics::Capture();
        figure->SetEnabled(false);
        const Bitmap neither = Graphics::Capture();
        prop->SetEnabled(true);
        const Bitmap propAlone = Graphics::Capture();
        figure->SetEnabled(true);

        std::pair<int, int> shown;
        for (std::size_t i = 0; i < both.pixels.size(); ++i) {
            if (figureAlone.pixels[i] == neither.pixels[i] || propAlone.pixels[i] == neither.pixels[i]) continue;
            if (both.pixels[i] == figureAlone.pixels[i] && both.pixels[i] != propAlone.pixels[i]) ++shown.first;
            if (both.pixels[i] == propAlone.pixels[i] && both.pixels[i] != figureAlone.pixels[i]) ++shown.second;
        }
        return shown;
    }
};

TEST_F(CutscenesTest, AllThreePlayToTheirEnds)
{
    Watch(ContentType::CutsceneIntro);
    RepeatToTheEnd("wait 0.4\nclick 640 100");
    EXPECT_EQ(M::PP()->GetSelectedSlot().introIsWatched, 2);
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MainMenu);

    for (const ContentType cutscene : {ContentType::CutsceneOutro, ContentType::CutsceneCredits}) {
        if (M::MM()->GetContentType() != cutscene) Show(cutscene);
        RepeatToTheEnd("wait 0.4\nclick 640 100");
    }
}

// The figures stand on the quay, in front of the regatta's poles, the bollards and the bench further up. At 1280x720,
// Henrik passes the east pole only while the camera is still wide.
TEST_F(CutscenesTest, TheEpilogueAndTheCreditsShowTheirFiguresInFrontOfTheProps)
{
    const struct {
        ContentType cutscene;
        std::vector<std::pair<Duration, std::vector<std::pair<std::string, std::string>>>> moments;
    } cutscenes[] = {
        {ContentType::CutsceneOutro,
         {{3s, {{"Henrik", "EastPole"}, {"Pip", "WestPole"}}}, {4s, {{"Jonas", "EastBollard"}, {"Pip", "WestPole"}}}}},
        {ContentType::CutsceneCredits, {{3s, {{"Maren", "Bench"}}}}},
    };
    Set("MainConfig.debugMode=true");
    for (const auto& [cutscene, moments] : cutscenes) {
        Show(cutscene);
        for (const auto& [wait, figuresAndProps] : moments) {
            RunFor(wait);
            for (const auto& [figure, prop] : figuresAndProps) {
                const auto [figureShown, propShown] = WhoIsShownWhereTheyOverlap(figure, prop);
                EXPECT_GT(figureShown, 100) << figure << " should be seen where it overlaps " << prop;
                EXPECT_LT(propShown, figureShown / 10) << figure << " should stand in front of " << prop;
            }
        }
    }
}

TEST_F(CutscenesTest, ThePrologueCanBeLeftAtAnyMoment)
{
    Watch(ContentType::CutsceneIntro);
    for (const float moment : {0.0f, 0.3f, 5.5f, 12.0f}) {
        for (const bool bySkip : {true, false}) {
            SCOPED_TRACE(testing::Message() << moment << (bySkip ? " s, Skip" : " s, Escape"));
            RunFor(Duration(moment));
            if (bySkip) {
                HammerSkip();
            } else {
                // A caption or a prompt on screen takes the first press, and the scene goes on.
                const bool captioned = Shows("StoryText") || Shows("ClickToContinue");
                ASSERT_TRUE(Play("key escape"));
                if (captioned) {
                    RunFor(0.5s);
                    EXPECT_EQ(M::MM()->GetContentType(), ContentType::CutsceneIntro);
                    EXPECT_FALSE(Shows("StoryText") || Shows("ClickToContinue"));
                    ASSERT_TRUE(Play("key escape"));
                }
            }
            FinishSwitch();
            RunFor(1s);
            EXPECT_EQ(M::MM()->GetContentType(), ContentType::MainMenu);
            EXPECT_FALSE(Running() || Find<Actor>() || Shows("StoryText") || Shows("ClickToContinue") ||
                         Shows("Curtain"));
            Show(ContentType::CutsceneIntro);
        }
    }
}

} // namespace
} // namespace qs
