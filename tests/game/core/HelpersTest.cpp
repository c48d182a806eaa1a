/*
 * Exercises the shared helpers of the game: parsing of timeline parameters, visibility of
 * rectangles, list search, object pool, pulses and animator set-up. Most tests build a small scene
 * from inline YAML, let frames or game time pass and then look at the objects in it. Content files
 * and settings that a scene depends on are written before it is loaded.
 */
#include "tests/game/GameTest.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/effects/VFXManager.h"
#include "game/simulation/operatives/OperativeTarget.h"

namespace qs {
namespace {

class HelpersTest : public GameTest {
protected:
    // Without a name the title screen would ask for one, and pause the game.
    HelpersTest() { Preferences::SetText("PlayerProfile0", R"({"name": "Ida"})"); }
};

TEST_F(HelpersTest, TimelineParametersAreReadInBothNotations)
{
    Boot();
    // The text before the first bracket is kept with its blank, while keys and values are trimmed.
    // A value ends at a second equals sign, so "1=x" gives 1, and a second pair of brackets is
    // ignored. A missing closing bracket is tolerated. The first use of a key wins, so neither a=2
    // nor main=3 replaces what is there.
    const std::pair<const char*, C::TimelineParams> cases[] = {
        {"walk", {{"main", "walk"}}},
        {"walk (spd=2, flp = 1=x,dlp)(skn=a)", {{"main", "walk "}, {"spd", "2"}, {"flp", "1"}, {"dlp", ""}}},
        {"walk()", {{"main", "walk"}, {"", ""}}},
        {"walk(a=1,a=2,main=3", {{"main", "walk"}, {"a", "1"}}},
        {"walk@a:1:2@b", {{"main", "walk"}, {"a", "1"}, {"b", ""}}},
    };
    for (const auto& [text, params] : cases) EXPECT_EQ(C::GetTimelineParams(text, "main"), params) << text;
    EXPECT_EQ(TakeWarnings(), "You are using obsolete way of setting timeline params:  \"@a:1:2\"\n"
                              "You are using obsolete way of setting timeline params:  \"@b\"\n")
        << "one for each obsolete piece, without a line outside a timeline";
}

TEST_F(HelpersTest, ARectangleOnTheUpperEdgeIsNotFullyVisible)
{
    // The frame reaches from -50 to 50. High covers 30 to 50 and Low covers -50 to -30, so each
    // touches one edge. The lower edge still counts as inside and the upper one doesn't, which
    // fails the two upper corners of High, the middle two of the four results.
    LoadScene(R"(
- {name: Camera, components: [Camera: {size: 360}]}
- {name: Frame, rect: {size: [100, 100]}}
- {name: Low, position: [0, -40], rect: {size: [20, 20]}}
- {name: High, position: [0, 40], rect: {size: [20, 20]}})");
    const Ref<RectTransform> frame = Get<RectTransform>("Frame"), high = Get<RectTransform>("High");
    EXPECT_TRUE(C::IsFullyVisibleFrom(Get<RectTransform>("Low"), Find<Camera>(), frame));
    EXPECT_THAT(C::GetCornersVisibility(high, Find<Camera>(), frame), testing::ElementsAre(true, false, false, true));
    // Without a frame only the camera's view counts, and High lies well within it.
    EXPECT_TRUE(C::IsFullyVisibleFrom(high, Find<Camera>()));
}

TEST_F(HelpersTest, TheFirstActiveElementIsFoundAndOnlyTheDestroyedBeforeItAreDropped)
{
    LoadScene(R"(
- {name: Gone, rect: {size: [1, 1]}}
- {name: Off, active: false, rect: {size: [1, 1]}}
- {name: On, rect: {size: [1, 1]}}
- {name: GoneToo, rect: {size: [1, 1]}}
- {name: AlsoOn, rect: {size: [1, 1]}})");
    const auto get = [this](const char* name) { return Get<RectTransform>(name); };
    std::vector<Ref<RectTransform>> list{get("Gone"), get("Off"), get("On"), get("GoneToo"), get("AlsoOn")};
    Destroy(get("Gone")->Object());
    Destroy(get("GoneToo")->Object());
    RunFrames();

    // The search without the flag must leave the list alone, so it gets a copy, and the dropping
    // search below starts from the same five entries.
    std::vector<Ref<RectTransform>> kept = list;
    EXPECT_EQ(C::FindActiveListElement(kept), get("On"));
    EXPECT_EQ(kept, list);
    // Only Gone is dropped: Off is inactive but not destroyed, and the search ends at On. Five
    // entries become four, and GoneToo moves from index 3 to index 2.
    EXPECT_EQ(C::FindActiveListElement(list, true), get("On"));
    ASSERT_EQ(Count(list), 4);
    EXPECT_EQ(list[0]->Name(), "Off");
    EXPECT_FALSE(list[2]) << "a destroyed entry after the one found stays";
}

TEST_F(HelpersTest, APoolKeepsToItsLimitAndHandsOutWhatCameBackFirst)
{
    struct Pool : ObjectPool<Camera> {
        void ClearObject(Ref<Camera> camera) override { camera->SetSize(1); }
    } pool;
    WriteContent("templates/Pooled.yaml", "{name: Pooled, components: [Camera]}");
    LoadScene("[{name: Shelf}]");
    pool.Init(LoadTemplate("Pooled"), 2, 1, FindObject("Shelf"));

    const Ref<Camera> first = pool.GetFromPool(), second = pool.GetFromPool();
    EXPECT_TRUE(second->Object()->IsActiveInScene());
    // Both cameras that the limit of two allows are out, so the pool gives a null reference
    // instead of making a third.
    EXPECT_FALSE(pool.GetFromPool());

    // A size that ClearObject has to undo, so that the last check can tell whether the returned
    // camera was reset to 1.
    second->SetSize(9);
    // Returned in the opposite order to that of taking them, so that getting second back shows a
    // queue; a stack would give first.
    pool.ReturnToPool(second);
    pool.ReturnToPool(first);
    EXPECT_FALSE(Find<Camera>());
    EXPECT_EQ(pool.GetFromPool(), second);
    EXPECT_EQ(second->Size(), 1);
}

TEST_F(HelpersTest, PulsesNeverAddUpAndCallBackAtTheEnd)
{
    Boot();
    LoadScene("[{name: Kettle}]");
    const Ref<SceneObject> kettle = FindObject("Kettle");
    float smallest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        // Two pulses start together at frames 0, 10 and 20, while earlier ones still run. Each may
        // take 0.15 off the scale; if two added up, it could fall to 0.7.
        if (frame % 10 == 0) {
            M::VFX()->DoPulse(kettle, "", nullptr, 1, -0.15f, -0.15f);
            // The callback is given as a method name and the object to call it on; here it leaves
            // a log line that can be counted.
            M::VFX()->DoPulse(kettle, "OnMenuTransitionEnded", M::EM()->Object(), 1, -0.15f, -0.15f);
        }
        RunFrames();
        smallest = std::min(smallest, kettle->LocalScale().x);
    }
    // The lower bound is the depth of a single pulse, 1 - 0.15. The upper bound makes sure that a
    // pulse was seen at all.
    EXPECT_THAT(smallest, testing::AllOf(testing::Ge(0.85f), testing::Lt(0.95f)));

    // Leaves out whatever was logged during the loop, so that just the end of the last pulse is
    // counted.
    const int before = CountLogged("Menu Transition ended");
    RunFor(1.1s);
    EXPECT_EQ(kettle->LocalScale(), Vec2(1));
    EXPECT_EQ(CountLogged("Menu Transition ended"), before + 1);
}

TEST_F(HelpersTest, AStationsItemsPulseWhenAnOperativeIsSentThere)
{
    Boot();
    LoadScene(R"(
- name: Counter
  components: [OperativeTarget]
  children: [{name: Cake, components: [Item]}, {name: Iron, components: [Item, ItemCooker]}]
- name: Sink
  components: [OperativeTarget: {forcePulseOnClick: true}]
  children: [{name: Cup, components: [Item]}])");
    for (const auto station : FindAll<OperativeTarget>()) M::EM()->OnOperativeTargetAdded(station, nullptr);
    RunFrames(4);

    std::vector<std::string> pulsing;
    for (const char* name : {"Counter", "Cake", "Iron", "Sink", "Cup"}) {
        if (FindObject(name)->LocalScale() != Vec2(1)) pulsing.emplace_back(name);
    }
    // Counter passes the pulse on to its items, but not to Iron, which is a cooker as well. With
    // forcePulseOnClick, Sink pulses itself and Cup stays still.
    EXPECT_THAT(pulsing, testing::ElementsAre("Cake", "Sink"));
}

TEST_F(HelpersTest, AnimatorsAreSkinnedPacedAndTriggeredInTurn)
{
    WriteContent("animators/Own.yaml", "states: {Own: {keys: {x: {0: 0, 1: 1}}}}");
    WriteContent("animators/Skin.yaml", "{on: {go: Going}, states: {Waiting: {}, Going: {}}}");
    // Both entries have the same skin type and the first one is taken: A is loaded with Own but
    // shows the states of Skin.
    Set("AnimatorConfig.animatorSettings=[{animatorSkinType: SummaryPopup, resourcePath: Skin},"
        " {animatorSkinType: SummaryPopup, resourcePath: Own}]");
    Boot();
    LoadScene(R"(
- {name: A, components: [Animator: {controller: Own}, AnimatorSkinSetter: {skinType: SummaryPopup}]}
- {name: B, components: [Animator: {controller: Skin}]}
- {name: Slow, components: [Animator: {controller: Own}, AnimatorSkinSetter, Fader: {minTime: 5, maxTime: 2}]}
- name: Sequence
  components: [AnimatorSequencer: {animatorTriggers: [{animator: /A, trigger: go}, {animator: /B, trigger: go}]}])");
    const auto states = [] { return Get<Animator>("A")->StateName() + " " + Get<Animator>("B")->StateName(); };

    // The steps of 0.2 seconds catch the sequence between its triggers: A's comes between 0.2 and
    // 0.4 seconds and B's between 0.4 and 0.6.
    RunFor(0.2s);
    EXPECT_EQ(states(), "Waiting Waiting");
    RunFor(0.2s);
    EXPECT_EQ(states(), "Going Waiting");
    RunFor(0.2s);
    EXPECT_EQ(states(), "Going Going");
    // Own moves x by 1 in a second, so 0.6 seconds at full speed would give 0.6. Half of that fits
    // the Fader's maxTime of 2; its minTime of 5 would give 0.12. The skin setter without a type
    // leaves the controller as it is.
    EXPECT_NEAR(FindObject("Slow")->Position().x, 0.3f, 0.02f);
}

TEST_F(HelpersTest, ASequenceGoesOnPastAPairWithoutItsElement)
{
    WriteContent("animators/Skin.yaml", "{on: {go: Going}, states: {Waiting: {}, Going: {}}}");
    Boot();
    LoadScene(R"(
- {name: B, components: [Animator: {controller: Skin}]}
- name: Sequence
  components: [AnimatorSequencer: {animatorTriggers: [{trigger: go}, {animator: /B, trigger: go}]}])");
    // Drops the warnings of loading, so that the last check sees only what the running sequence
    // reports.
    TakeWarnings();

    RunFor(0.6s);
    EXPECT_EQ(Get<Animator>("B")->StateName(), "Going");
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("Sequence"));
}

} // namespace
} // namespace qs
