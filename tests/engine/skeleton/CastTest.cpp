/*
 * Checks the Person skeletons themselves rather than the code that plays them. The fixture loads
 * one puppet, and tests either look animations up in the data or pose the puppet and measure where
 * a slot's part lies. Measurements are in the skeleton's own space, so the puppet stands still
 * while its feet slide back beneath it.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"

namespace qs {
namespace {

class CastTest : public EngineTest {
protected:
    CastTest()
    {
        LoadScene("- {name: Puppet, components: [SkeletonAnimation: {skeleton: Person/E}]}");
        puppet = Get<SkeletonAnimation>("Puppet");
    }

    // Looks the slot's index up in the present data, then finds the part drawn for it. The slot
    // must be showing a part, because the result of the search is used as it is.
    Affine PlacementOf(std::string_view slot) const
    {
        const std::vector<SkeletonPose::Part>& parts = puppet->Pose().Parts();
        return std::ranges::find(parts, puppet->GetSkeletonData()->FindSlot(slot), &SkeletonPose::Part::slot)
            ->placement;
    }

    Ref<SkeletonAnimation> puppet;
};

TEST_F(CastTest, EveryViewHasEveryAnimationThatTheGameAsksFor)
{
    std::vector<std::string> wanted{"ambient_held", "run",  "work",  "clean",  "cash",
                                    "no",           "idle", "sleep", "attack", "hit"};
    for (const std::string name : {"ambient", "walk", "thinkabout", "order", "eat", "drink", "read", "row"}) {
        // The empty mood keeps the plain name, so 8 names with 4 moods add 32 to the 10 above.
        for (const char* mood : {"", "_happy", "_annoyed", "_angry"}) wanted.push_back(name + mood);
    }
    for (const std::string view : {"Default", "S", "E", "N", "Sit", "Boat"}) {
        const Asset<SkeletonData> data = LoadAsset<SkeletonData>("Person/" + view);
        // Stops the test here, as the loop below reads from the data.
        ASSERT_TRUE(data) << view;
        for (const std::string& name : wanted) EXPECT_TRUE(data->FindAnimation(name)) << view << " lacks " << name;
    }
}

TEST_F(CastTest, TheLoadingScreensFigureHasOnlyItsChosenAnimations)
{
    const Asset<SkeletonData> data = LoadAsset<SkeletonData>("Person/Loading");
    EXPECT_TRUE(data->FindAnimation("walk_tray"));
    EXPECT_FALSE(data->FindAnimation("die"));
}

TEST_F(CastTest, APlantedFootStaysPutAtTwoUnitsASecondWhateverTheFiguresSize)
{
    // In skeleton units a second, 100 of which make one unit of the world.
    constexpr float groundSpeed = 200;
    for (const char* look : {"Maren", "Voss", "Pip"}) {
        // The number is the share of the animation during which the near foot is on the ground.
        for (const auto& [gait, plantedFor] : {std::pair("walk", 0.4f), std::pair("run", 0.26f)}) {
            puppet->SetLook(look);
            puppet->SetAnimation(gait, true);
            // Read before a frame runs, so the look and the animation must already show in the
            // pose.
            const float start = PlacementOf("nearShoe").origin.x;
            for (int frame = 0; puppet->Current()->time < plantedFor * puppet->Current()->animation->duration;
                 ++frame) {
                const float travelled = groundSpeed * frameTime * static_cast<float>(frame);
                // A planted foot moves back in the figure as fast as the figure moves on. After 6
                // frames of 1/60 s the figure has travelled 20, so the shoe must be at start - 20,
                // give or take 3. A larger error would show as sliding feet.
                EXPECT_NEAR(PlacementOf("nearShoe").origin.x + travelled, start, 3)
                    << look << ' ' << gait << ' ' << frame;
                RunFrames();
            }
        }
    }
}

TEST_F(CastTest, AdultsAndChildrenSitAtTheSameHeight)
{
    puppet->SetSkeletonData(LoadAsset<SkeletonData>("Person/Sit"));
    puppet->SetAnimation("happy", false);
    RunFrames(20);
    for (const std::string& look : puppet->GetSkeletonData()->Looks()) {
        // No frame runs between looks, so each figure is measured at the same moment of the
        // animation. The thigh must lie between 54 and 60 for a seat to suit them all.
        puppet->SetLook(look);
        EXPECT_NEAR(PlacementOf("nearThigh").origin.y, 57, 3) << look;
    }
}

} // namespace
} // namespace qs
