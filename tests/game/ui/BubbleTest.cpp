/*
 * Shows speech, thought, order and question bubbles over two actors and checks their layout, their
 * contents and which bubble object is handed out. ShowBubble may return a bubble shown before:
 * Remove leaves one open to such reuse, even by another speaker, while HideBubble ends it for
 * good. Fading and placement take time, so tests run some frames or seconds before they measure.
 * The first test needs no scene and checks the placement function alone.
 */
#include "tests/game/level/ScriptTest.h"

#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/core/MainManager.h"
#include "game/ui/bubbles/BubbleAlignment.h"
#include "game/ui/bubbles/BubbleBody.h"
#include "game/ui/bubbles/BubbleHeartContainer.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/controls/Image.h"

namespace qs {
namespace {

using enum Bubble::BubbleType;
using Pictures = std::vector<Asset<Picture>>;

TEST(BubbleAlignmentTest, KeepsBubblesApartAndOnTheCanvas)
{
    struct Case {
        const char* what;
        std::vector<Vec2> anchors, expected;
    };
    // Bubbles are 100 by 80 and positioned by the middle of their lower edge; the canvas runs from
    // -500 to 500 and from -300 to 300. So -490 is pushed to -450, half a width from the edge, and
    // a height of 290 drops to 220, leaving 80 to the top. Anchors 60 apart lack 40 and move 20
    // each, but where the edge holds one bubble, its neighbour makes the whole shift.
    const Case cases[] = {
        {"apart", {{-100, 0}, {100, 0}}, {{-100, 0}, {100, 0}}},
        {"at one point", {{0, 0}, {0, 0}}, {{50, 0}, {-50, 0}}},
        {"overlapping", {{-30, 0}, {30, 0}}, {{-50, 0}, {50, 0}}},
        {"beside one that an edge holds", {{-490, 0}, {-380, 0}}, {{-450, 0}, {-350, 0}}},
        {"below and above", {{0, -400}, {0, 290}}, {{0, -300}, {0, 220}}},
    };
    for (const Case& test : cases) {
        std::vector<BubblePlacement> bubbles;
        for (const Vec2 anchor : test.anchors) bubbles.push_back({anchor, {100, 80}});
        EXPECT_EQ(AlignedBubblePositions(bubbles, Rect::Around({0, 0}, {1000, 600})), test.expected) << test.what;
    }
}

class BubbleTest : public ScriptTest {
protected:
    BubbleTest()
    {
        StartIntro("SPAWN | | | Maren Jonas | Middle East" + std::string(hold));
        RunFrames(2);
    }

    static Ref<BubbleSpeaker> Speaker(const std::string& name = "Maren")
    {
        return Cast(name)->GetComponent<BubbleSpeaker>();
    }
    static Rect OnScreen(Ref<Bubble> bubble) { return bubble->GetComponent<RectTransform>()->ScreenRect(); }

    const Asset<Picture> coffee = LoadAsset<Picture>("Items/Coffee"), cream = LoadAsset<Picture>("Items/Cream"),
                         both = LoadAsset<Picture>("Items/CoffeeCream");
    const std::string speech =
        "A line so long that no bubble could be expected to carry it without wrapping it at least once.";
};

TEST_F(BubbleTest, FitsItsTextAndMakesWayForItsNeighbourEvenWhilePaused)
{
    // The pause comes first, so fading in and making way must run on time that a gameplay pause
    // does not stop.
    M::MM()->TimeScaleGameplayPause(true);
    const Ref<Bubble> wordy = Bubbles()->ShowBubble(Speaker(), speech),
                      curt = Bubbles()->ShowBubble(Speaker("Jonas"), "Yes, quite.");
    RunFor(1.5s);
    EXPECT_EQ(wordy->globalAlpha, 1);
    EXPECT_GT(wordy->Body()->textT->Lines().LineCount(), 1);
    EXPECT_FALSE(wordy->Body()->textT->Lines().Overflows());
    EXPECT_LT(curt->GetSize().x, 300);
    EXPECT_LE(OnScreen(wordy).max.x, OnScreen(curt).min.x + 0.5f);

    // Long texts wrap within one full width, however their words fall.
    const float wrapped = wordy->Body()->textT->GetRect()->Size().x;
    wordy->SetText("Then came another, whose words were of quite different lengths, and it wrapped as well.");
    EXPECT_EQ(wordy->Body()->textT->GetRect()->Size().x, wrapped);
    EXPECT_LT(curt->Body()->textT->GetRect()->Size().x, wrapped);
}

TEST_F(BubbleTest, StaysWithItsSpeakerWhenTheWindowChangesShape)
{
    const Ref<Bubble> bubble = Bubbles()->ShowBubble(Speaker(), "Yes, quite.");
    for (const std::string size : {"1024x768", "1280x720", "1024x768"}) {
        ASSERT_TRUE(Play("resize " + size + "\nwait 1.5"));
        // The middle of the bubble's lower edge belongs at the speaker's point, so the two are
        // compared on the screen. The last size repeats the first to show that nothing remains of
        // the change in between.
        const Vec2 speaker = M::CM()->MainCamera()->WorldToScreen(Speaker()->BubblePoint());
        EXPECT_NEAR(OnScreen(bubble).Center().x, speaker.x, 1) << size;
        EXPECT_NEAR(OnScreen(bubble).min.y, speaker.y, 1) << size;
    }
}

TEST_F(BubbleTest, StaysWithItsSpeakerWhenTheCameraJumpsOrGlides)
{
    const Ref<Bubble> bubble = Bubbles()->ShowBubble(Speaker(), "Yes, quite.");
    RunFor(1s);
    for (const float time : {0.0f, 0.5f}) {
        // A time of 0 jumps, and 0.5 glides to its end within the second that follows. Adding the
        // time to x gives 1.5 and then 2, so the second pass really moves the camera too.
        M::CM()->MoveSceneCamera({time + 1.5f, 0.5f}, 1, time);
        RunFor(1s);
        const Vec2 speaker = M::CM()->MainCamera()->WorldToScreen(Speaker()->BubblePoint());
        EXPECT_NEAR(OnScreen(bubble).Center().x, speaker.x, 1) << time;
        EXPECT_NEAR(OnScreen(bubble).min.y, speaker.y, 1) << time;
    }
}

TEST_F(BubbleTest, AReusedBubbleForgetsItsPicturesAndMirroringButAHiddenOneNeverReturns)
{
    // The pictures and flags leave their traces in the object: a visible item area and mirrored
    // scales, which the reuse below has to undo.
    const Ref<Bubble> first = Bubbles()->ShowBubble(Speaker(), Pictures{coffee, cream, both}, Simple, {}, true, true);
    EXPECT_EQ(first->Body()->itemsRT->Size(), Vec2(148, 148));

    EXPECT_EQ(Bubbles()->ShowBubble(Speaker(), "Hello"), first);
    RunFor(0.5s);
    EXPECT_TRUE(first->Body()->textT->IsActiveAndEnabled());
    EXPECT_FALSE(first->Body()->itemsRT->IsActiveAndEnabled());
    EXPECT_EQ(first->Body()->textT->Object()->LocalScale(), Vec2(1));
    EXPECT_EQ(first->Object()->LocalScale(), Vec2(1));

    first->HideBubble();
    RunFor(0.5s);
    EXPECT_FALSE(first->Object()->IsActiveSelf());
    EXPECT_NE(Bubbles()->ShowBubble(Speaker(), "Hello"), first);
}

TEST_F(BubbleTest, HeartsAndFillFollowTheMoodFromTheirFirstFrameOn)
{
    const Ref<Bubble> hearts = Bubbles()->ShowBubble(Speaker(), coffee, Hearts);
    hearts->UpdateMoodValue(2.35f);
    const std::vector<Ref<BubbleHeartContainer>>& row = hearts->Body()->heartContainers;
    // Read before a frame has run, because the hearts must already be right in the first one
    // drawn.
    EXPECT_FALSE(row[0]->IsActiveAndEnabled());
    RunFrames(1);
    // The same mood again, as a customer that waits in a paused game reports it.
    hearts->UpdateMoodValue(2.35f);
    EXPECT_FALSE(row[1]->maskTransform->IsActiveAndEnabled());
    // Hearts are drawn in halves, so 2.35 gives a mask of half the heart's height, not 0.35 of it.
    EXPECT_NEAR(row[2]->maskTransform->Height() / row[2]->heartTransform->Height(), 0.5f, 0.03f);
    EXPECT_FALSE(row[3]->IsActiveAndEnabled());

    const Ref<Bubble> fill = Bubbles()->ShowBubble(Speaker("Jonas"), coffee, Fill);
    RunFrames(1);
    fill->UpdateMoodValue(0.25f);
    EXPECT_EQ(fill->Body()->rectangularMaskRT->Height(), 11);
    fill->UpdateMoodValue(5.0f);
    EXPECT_EQ(fill->Body()->rectangularMaskRT->Height(), fill->Body()->rectangularI->GetRect()->Height());
}

TEST_F(BubbleTest, AThoughtCyclesThroughItsPictures)
{
    const Ref<Bubble> thought =
        Bubbles()->ShowBubble(Speaker(), Pictures{coffee, cream}, Thought, Bubble::TipType::Mind);
    RunFor(0.3s);
    const float cloud = thought->Body()->roundedRI->GetPicture()->Size().x;
    EXPECT_EQ(thought->GetSize().x, cloud);
    EXPECT_EQ(thought->GetComponent<RectTransform>()->Width(), cloud);
    for (const Asset<Picture>& expected : {coffee, cream, coffee}) {
        EXPECT_EQ(thought->Body()->iconRI->GetPicture(), expected);
        // Samples fall at 0.3, 0.9 and 1.5 seconds, with a change of picture between one and the
        // next; the third shows the list starting over.
        RunFor(0.6s);
    }
}

TEST_F(BubbleTest, AnOrderStandsAsideFromItsSpeakersWaitingThoughtUntilAnotherSpeakerTakesIt)
{
    Bubbles()->ShowBubble(Speaker(), coffee, Thought, Bubble::TipType::Mind);
    // The waiting thought and the order both belong over Maren, so the order puts its right edge,
    // instead of its middle, at her point.
    const Ref<Bubble> order = Bubbles()->ShowBubble(Speaker(), coffee, Hearts);
    RunFor(1.5s);
    const float speaker = M::CM()->MainCamera()->WorldToScreen(Speaker()->BubblePoint()).x;
    EXPECT_NEAR(OnScreen(order).max.x, speaker, 1);

    // Jonas takes over the waiting thought, which leaves the order alone over Maren and lets it
    // return to the middle.
    Bubbles()->ShowBubble(Speaker("Jonas"), coffee, Thought, Bubble::TipType::Mind);
    RunFor(1.5s);
    EXPECT_NEAR(OnScreen(order).Center().x, speaker, 1);
}

TEST_F(BubbleTest, ASpeakerLeavesAloneTheBubbleAnotherSpeakerTookFromIt)
{
    const Ref<Bubble> taken = Bubbles()->ShowBubble(Speaker(), "Hello");
    // Gives the bubble up without hiding it, so Jonas receives the very same object. From then on
    // Maren's moves and her next text must leave it alone.
    taken->Remove();
    EXPECT_EQ(Bubbles()->ShowBubble(Speaker("Jonas"), "Good morning"), taken);
    RunFor(0.5s);
    const Vec3 atJonas = taken->targetLocalPosition;
    Speaker()->Object()->SetPosition(Speaker()->Object()->Position() + Vec3(2, 0, 0));
    RunFrames(2);
    EXPECT_EQ(taken->targetLocalPosition, atJonas);

    const Ref<Bubble> mine = Bubbles()->ShowBubble(Speaker(), "Again");
    RunFor(0.5s);
    EXPECT_NE(mine, taken);
    EXPECT_TRUE(taken->Object()->IsActiveSelf());
    EXPECT_EQ(taken->GetCharacter(), Speaker("Jonas"));
}

TEST_F(BubbleTest, AWaitingBubbleWhoseSpeakerHasGoneIsPlacedAtTheWorldsOrigin)
{
    const Ref<Bubble> left = Bubbles()->ShowBubble(Speaker("Jonas"), coffee, Thought, Bubble::TipType::Mind);
    // The bubble is left waiting for reuse while its speaker is destroyed, so aligning has no
    // speaker's point to go by and must fall back on the origin.
    left->Remove();
    Destroy(Cast("Jonas")->Object());
    RunFrames(2);
    Bubbles()->AlignBubbles(false);
    EXPECT_TRUE(Bubble::AlmostEqual(left->targetLocalPosition, Bubbles()->GetLocalPointByWorldPoint(Vec3(0)), 0.5f));
}

TEST_F(BubbleTest, AQuestionHoldsItsTextAboveItsAnswers)
{
    const Ref<Bubble> question = Bubbles()->ShowTutorialQuestion(
        std::string("Shall I show you how things work?"), [] {}, [] {}, Speaker(), TutorialQuestion);
    RunFor(1s);
    const Ref<BubbleBody> body = question->Body();
    const Rect background = body->rectangularI->GetRect()->ScreenRect(), text = body->textT->GetRect()->ScreenRect();
    const Rect answers = body->tutorialButtonsContainerRT->ScreenRect();
    EXPECT_TRUE(background.Contains(text.min) && background.Contains(text.max));
    EXPECT_TRUE(background.Contains(answers.min) && background.Contains(answers.max));
    // Screen y grows upwards, so the text lies above when its lower edge is higher than the upper
    // edge of the answers.
    EXPECT_GT(text.min.y, answers.max.y);
    EXPECT_EQ(body->signT->FontSize(), body->textT->FontSize());
}

TEST_F(BubbleTest, OnlyAPlainBubbleRefitsItsTextToANewFont)
{
    for (const auto type : {Simple, SimpleNoTip, Hearts, TutorialQuestion}) {
        const Ref<Bubble> bubble = Bubbles()->ShowBubble(Speaker(), "Yes, quite.", type);
        RunFrames(2);
        const Vec2 before = bubble->Body()->textT->GetRect()->Size();
        bubble->Body()->textT->SetFontSize(bubble->Body()->textT->FontSize() * 2);
        RunFrames(2);
        const bool refitted = bubble->Body()->textT->GetRect()->Size().x > before.x;
        EXPECT_EQ(refitted, type == Simple || type == SimpleNoTip) << int(type);
        // A hidden bubble is not handed out again, so the next type starts with another one, whose
        // font has not been doubled here.
        bubble->HideBubble();
        RunFor(0.5s);
    }
}

TEST_F(BubbleTest, ACombinationShowsItsResultAndCloses)
{
    const Ref<Bubble> compound = Bubbles()->ShowBubble(Speaker(), coffee, Compound);
    compound->AddCompoundItem(cream, both, true);
    // At 0.7 seconds the result has replaced the left picture and the bubble is still open; by 1.7
    // it has closed without a call to hide it.
    RunFor(0.7s);
    EXPECT_EQ(compound->Body()->leftItemRI->GetPicture(), both);
    EXPECT_FALSE(compound->IsHiding());
    RunFor(1s);
    EXPECT_FALSE(compound->Object()->IsActiveSelf());
}

} // namespace
} // namespace qs
