/*
 * Checks which object a click reaches and what swallows it. The fixture writes presses and
 * releases heard by Near and Piece into one string; Click plays a scripted click, then returns
 * that string and empties it. An empty result therefore means that neither target heard the click.
 */
#include "tests/game/level/ScriptTest.h"

#include "engine/render/Camera.h"
#include "game/input/InputManager.h"
#include "game/input/TargetPicking.h"
#include "game/ui/ClickCallback.h"
#include "game/ui/popups/ConfirmationPopup.h"
#include "game/ui/popups/StoryPopup.h"

namespace qs {
namespace {

using enum ActionButtonEventType;

class InputManagerTest : public ScriptTest {
protected:
    InputManagerTest()
    {
        StartLevel({.scene = R"(
- {name: Near, position: [0, 0, 0], components: [BoxCollider, ClickCallback: {gameplayOnly: true}]}
- {name: Far, position: [0.8, 0, 1], components: [BoxCollider]}
- {name: Piece, position: [101, 1], components: [BoxCollider: {size: 0.2}, ClickCallback]})",
                    .gameplay = Script(hold)});
        RunFor(1.5s);
        for (const Ref<ClickCallback>& target : {Get<ClickCallback>("Near"), Get<ClickCallback>("Piece")}) {
            target->AddAction(ButtonDown, &*target, [this] { events += "down "; });
            target->AddAction(ButtonUp, &*target, [this] { events += "up "; });
        }
    }

    /// What a click on that object brought about.
    std::string Click(const std::string& target)
    {
        EXPECT_TRUE(Play("click " + target));
        return std::exchange(events, {});
    }

    std::string events;
};

TEST_F(InputManagerTest, PicksTheNearestWithinAFingersWidthAndOfEqualsTheFrontOne)
{
    // Both boxes are in reach at 0.4, and Near wins because its z of 0 lies in front of Far's 1.
    EXPECT_EQ(PickTargetAt({0.4f, 0}), FindObject("Near"));
    EXPECT_EQ(PickTargetAt({0.6f, 0}), FindObject("Far"));
    EXPECT_EQ(PickTargetAt({-0.75f, 0}), FindObject("Near"));
    // -0.75 still hit and -0.85 misses, so the reach beyond Near's left side ends between the two.
    EXPECT_FALSE(PickTargetAt({-0.85f, 0}));
}

TEST_F(InputManagerTest, AClickGoesToWhateverHasFirstClaimOnIt)
{
    EXPECT_EQ(Click("Near"), "down up ");

    // Near is gameplayOnly, so it now loses the press but still hears the release. The flag stays
    // off, which is why the click after Clear gives only "up " too.
    M::IN()->controlAllowed = false;
    EXPECT_EQ(Click("Near"), "up ");

    Bubbles()->ShowStoryBubble(nullptr, "Listen");
    EXPECT_EQ(Click("Near"), "");
    EXPECT_FALSE(M::LM()->storyBubble);
    RunFor(0.5s);

    M::IN()->SetTutorialBlockActive(true);
    EXPECT_EQ(Click("Near"), "");
    M::IN()->Clear();
    EXPECT_EQ(Click("Near"), "up ");

    M::UI()->confirmationPopup->Open({}, "Title", "Message", "OK");
    EXPECT_EQ(Click("Near"), "");
}

TEST_F(InputManagerTest, AStoryPopupMapsClicksIntoItsPicture)
{
    M::UI()->storyPopup1000x750->Open(std::function<void()>());
    RunFor(1s);
    EXPECT_EQ(Click("Near"), "");
    EXPECT_EQ(Click("Piece"), "down up ");
    // The box has size 0.2, so a hit alone would not prove the position this closely.
    EXPECT_LT(glm::distance(Get<ClickCallback>("Piece")->eventPosition, Vec3(101, 1, 0)), 0.03f);
}

} // namespace
} // namespace qs
