#include "tests/game/level/ScriptTest.h"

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
