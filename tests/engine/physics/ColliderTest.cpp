/*
 * Loads small scenes and checks overlap queries, then a moving body with a solid box and a
 * trigger. NamesAt turns a query into a string, so that one comparison covers both which colliders
 * were hit and in what order.
 */
#include "engine/physics/Body.h"
#include "tests/support/EngineTest.h"

namespace qs {
namespace {

using ColliderTest = EngineTest;

std::string NamesAt(Vec2 point, float radius = 0)
{
    std::string names;
    for (const auto& collider : OverlapCircle(point, radius)) names += collider->Name();
    return names;
}

TEST_F(ColliderTest, QueriesSeeThisFramesShapesFrontMostFirst)
{
    // The negative scale mirrors the offset too: B is centred at 0.5 * -2 = -1 and 4 wide, so it
    // spans x from -3 to 1.
    LoadScene(R"(
- {name: B, z: 2, scale: [-2, 1], components: [BoxCollider: {size: [2, 2], offset: [0.5, 0]}]}
- {name: C, z: 1, components: [CircleCollider: {radius: 1}]}
- {name: L, z: 0, components: [PolygonCollider: {points: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]]}]}
)");
    EXPECT_EQ(NamesAt({0.5f, 0.5f}), "LCB");
    EXPECT_EQ(NamesAt({-2.9f, 0}), "B");
    EXPECT_EQ(NamesAt({1.5f, 1.5f}), "");
    // The point lies in the notch of the L, 0.5 from its nearest edges, so only the radius of 0.6
    // reaches it.
    EXPECT_EQ(NamesAt({1.5f, 1.5f}, 0.6f), "L");
    FindObject("C")->SetPosition(Vec2(9));
    Get<Collider>("L")->SetEnabled(false);
    // No frame has run since the changes, so the queries must pick them up by themselves.
    EXPECT_EQ(NamesAt({0.5f, 0.5f}) + NamesAt(Vec2(9)), "BC");
}

TEST_F(ColliderTest, ABodyStopsAtWallsAndReportsWhatItsTriggerTouches)
{
    LoadScene(R"(
- {name: Wall, position: [3, 0], components: [BoxCollider: {size: [1, 9]}]}
- name: Walker
  components: [Body, BoxCollider, CircleCollider: {radius: 1, isTrigger: true}]
)");
    const Ref<Body> body = Get<Body>("Walker");
    std::string heard;
    body->triggerEntered.Add([&](Ref<Collider>, Ref<Collider> other) { heard += "+" + other->Name(); });
    body->triggerExited.Add([&](Ref<Collider>, Ref<Collider> other) { heard += "-" + other->Name(); });
    for (int i = 0; i < 60; ++i, RunFrames()) body->Object()->SetPosition(body->Object()->Position2D() + Vec2(0.1f, 0));
    // Unhindered, 60 steps of 0.1 would lead to x = 6. The wall's face is at 2.5 and the box
    // reaches 0.5 ahead, hence 2. If the trigger of radius 1 blocked as well, the body would stop
    // at 1.5.
    EXPECT_NEAR(body->Object()->Position().x, 2, 1e-4f);
    // Deactivating the wall must end the touch just as moving away would.
    FindObject("Wall")->SetActive(false);
    RunFrames();
    EXPECT_EQ(heard, "+Wall-Wall");
}

} // namespace
} // namespace qs
