/*
 * Checks how skeletons play, look and load. A puppet in the world runs on game time, and a
 * portrait drawn as a graphic runs on real time. The fixture records the puppet's start and end
 * signals in one list, so tests can compare their order as well as their number. Looks and
 * attachments are judged by the picture a slot shows, and mistakes in files by the problems
 * reported.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "tests/support/EngineTest.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest()
    {
        // The puppet's position matters to the test of bounds, which counts from x = 3 and y = 1.
        LoadScene(R"(
- name: Puppet
  position: [3, 1]
  components:
    - SkeletonAnimation: {skeleton: Person/Default, look: Henrik}
- name: Portrait
  components:
    - SkeletonGraphic: {skeleton: Crab, animation: ambient, loop: true, timeMode: Real}
)");
        puppet = Get<SkeletonAnimation>("Puppet");
        // Added before any handler of a test, so an event is noted before that handler can change
        // the track.
        puppet->started.Add([this](const TrackEntry& entry) { events.push_back("start " + entry.animation->name); });
        puppet->completed.Add([this](const TrackEntry& entry) { events.push_back("end " + entry.animation->name); });
    }

    /// The picture that the slot shows now; empty when it shows none.
    std::string Shown(std::string_view slot) const
    {
        const int index = puppet->GetSkeletonData()->FindSlot(slot);
        // A slot without a picture has no part in the pose, so the search runs through and gives
        // an empty name.
        for (const SkeletonPose::Part& part : puppet->Pose().Parts()) {
            if (part.slot == index) return part.picture->Name();
        }
        return {};
    }

    // The animation must exist in the data the puppet has now.
    float DurationOf(std::string_view name) const { return puppet->GetSkeletonData()->FindAnimation(name)->duration; }

    Ref<SkeletonAnimation> puppet;
    std::vector<std::string> events;
};

TEST_F(SkeletonTest, PlaysItsQueueInTurnWithoutLosingTime)
{
    puppet->SetAnimation("wave", false, 2);
    // Although it loops, it plays once and gives way, because another animation waits behind it.
    puppet->AddAnimation("nod", true);
    puppet->AddAnimation("shrug", false);
    // An unknown name gives nothing back and leaves the queue as it was.
    EXPECT_FALSE(puppet->AddAnimation("juggle", false));
    EXPECT_FALSE(puppet->SetAnimation("juggle", false));

    // One step crosses two ends. Wave at speed 2 takes half its duration, nod takes one round, and
    // the remaining 0.25 s must already have gone into shrug.
    puppet->Advance(DurationOf("wave") / 2 + DurationOf("nod") + 0.25f);
    EXPECT_NEAR(puppet->Current()->time, 0.25f, 1e-4f);

    RunFor(5s);
    EXPECT_EQ(puppet->CurrentAnimationName(), "shrug");
    // Shrug is over but still current, so the new animation starts at once, which the last event
    // shows.
    puppet->AddAnimation("wave", false);
    EXPECT_THAT(events, ElementsAre("start wave", "end wave", "start nod", "end nod", "start shrug", "end shrug",
                                    "start wave"));
}

TEST_F(SkeletonTest, AHandlerMayTakeOverTheTrackOrTheAsset)
{
    // Both branches change what is being played while its own signal is raised. Setting nod also
    // drops the queued shrug, which therefore never starts. When nod ends its first round, the
    // data itself is taken away.
    puppet->completed.Add([this](const TrackEntry& entry) {
        if (entry.animation->name == "wave") puppet->SetAnimation("nod", true);
        else puppet->SetSkeletonData(nullptr);
    });
    puppet->SetAnimation("wave", false);
    puppet->AddAnimation("shrug", false);
    RunFor(5s);

    EXPECT_THAT(events, ElementsAre("start wave", "end wave", "start nod", "end nod"));
    EXPECT_FALSE(puppet->AddAnimation("wave", false));
    EXPECT_TRUE(puppet->Pose().Parts().empty());
}

TEST_F(SkeletonTest, OnlyAGraphicOnRealTimeMovesWhileTheGameIsPaused)
{
    const Ref<SkeletonGraphic> portrait = Get<SkeletonGraphic>("Portrait");
    Time::SetScale(0);
    RunFrames();
    puppet->SetAnimation("walk", true);
    const float before = portrait->Current()->time;
    RunFrames(30);

    EXPECT_EQ(puppet->Current()->time, 0);
    // 30 frames of 1/60 s make 0.5 s.
    EXPECT_NEAR(portrait->Current()->time - before, 0.5f, 1e-3f);
}

TEST_F(SkeletonTest, KeepsItsLookThroughSkinsSwapsAndCopies)
{
    puppet->SetSkin("swimsuit");
    EXPECT_EQ(Shown("torso"), "torso-hooped");
    // The skin changes the torso; the hat still comes from the look.
    EXPECT_EQ(Shown("hat"), "hat-knit");
    puppet->SetSkin("tuxedo");
    // The swimsuit must not linger when another skin is chosen: the torso is the look's own again.
    EXPECT_EQ(Shown("torso"), "torso-nordic");

    puppet->SetSkin("swimsuit");
    puppet->SetSkeletonData(LoadAsset<SkeletonData>("Person/N"));
    // New data drops the skin but keeps the look.
    EXPECT_EQ(Shown("torso"), "torso-nordic");
    EXPECT_EQ(Shown("eyes"), "");

    // From here on the checks concern the copy. That it kept the swapped data shows in the last
    // message, which names Person/N.
    puppet = Instantiate(puppet);
    EXPECT_EQ(Shown("torso"), "torso-nordic");
    EXPECT_EQ(Shown("nearShoe"), "shoe-front");

    puppet->SetLook("Nobody");
    EXPECT_THAT(TakeProblems(), HasSubstr("Person/N has no look \"Nobody\""));
}

TEST_F(SkeletonTest, ASetAttachmentGivesWayToKeysAndLastsUntilTheSetupPose)
{
    EXPECT_FALSE(puppet->SetAttachment("tray", "tray_outline"));
    EXPECT_TRUE(puppet->SetAttachment("mouth", "oh"));
    puppet->SetAnimation("walk_angry", true);
    EXPECT_EQ(Shown("mouth"), "mouth-snarl");
    puppet->SetAnimation("walk", true);
    // Walk_angry has keys for the mouth and overrules the picture set by hand. Walk has none, so
    // "oh" comes back rather than the setup's smile.
    EXPECT_EQ(Shown("mouth"), "mouth-oh");
    puppet->SetToSetupPose();
    EXPECT_EQ(Shown("mouth"), "mouth-smile");
}

TEST_F(SkeletonTest, BlinksBrieflyEvenAfterItsAnimationIsOver)
{
    puppet->SetAnimation("ambient", false);
    RunFor(3s);
    int framesShut = 0;
    // Counts shut frames over 480 frames, or 8 s. More than 8 and fewer than 24 means that the
    // eyes do shut, but for less than 0.4 s in all.
    for (int frame = 0; frame < 480; ++frame, RunFrames()) framesShut += Shown("eyes") == "eyes-shut";
    EXPECT_THAT(framesShut, testing::AllOf(testing::Gt(8), testing::Lt(24)));
}

TEST_F(SkeletonTest, BoundsFollowThePoseAndTheMirroring)
{
    const Rect resting = puppet->Bounds();
    EXPECT_NEAR(resting.min.y, 1, 0.2f);
    EXPECT_NEAR(resting.max.y, 3.6f, 0.2f);

    puppet->SetAnimation("point", false);
    puppet->Advance(DurationOf("point") / 2);
    // The distance from the object's x to the right edge. Mirrored, it must appear on the left: a
    // reach of 1.2 would turn a right edge at 4.2 into a left edge at 1.8.
    const float reach = puppet->Bounds().max.x - 3;
    EXPECT_GT(reach, resting.max.x - 3 + 0.3f);
    puppet->Object()->SetLocalScale(Vec2(-1, 1));
    EXPECT_NEAR(puppet->Bounds().min.x, 3 - reach, 1e-4f);
}

TEST_F(SkeletonTest, AMistakeInAFileIsReportedWithItsLine)
{
    // The order matters: files are numbered from 0, so the second entry is written as Broken1 and
    // really does extend itself.
    const std::pair<const char*, const char*> mistakes[] = {
        {"extends: [Nowhere]", "no skeleton file \"Nowhere\""},
        {"extends: [Broken1]", "extends itself"},
        {"bones: {tail: {parent: rump}}", "no bone \"rump\""},
        {"bones: {shell: {follows: ground}}", "needs a parent and a grandparent"},
        {"slots: {hat: {bone: shell, picture: bowler}}", "no picture \"Cast/Crab/bowler\""},
        {"animations: {a: {time: 0}}", "above 0"},
        {"animations: {a: {time: 1, shell.spin: 1}}", "no \"spin\""},
        {"animations: {a: {time: 1, shell.x: {0.5: 1, 0.2: 2}}}", "must rise"},
        {"animations: {a: {time: 1, shell.x: []}}", "at least one key"},
        {"animations: {a: {time: 1, mouth: sneer}}", "no attachment \"sneer\""},
        {"poses: {snip: {with: [snip]}}", "made with itself"},
    };
    int number = 0;
    for (const auto& [text, message] : mistakes) {
        const std::string name = "Broken" + std::to_string(number++), line = text;
        WriteContent("skeletons/" + name + ".yaml", (line.starts_with("extends") ? "\n" : "extends: [Crab]\n") + line);
        EXPECT_FALSE(LoadAsset<SkeletonData>(name)) << text;
        EXPECT_THAT(TakeProblems(), testing::AllOf(HasSubstr(name + ".yaml:2:"), HasSubstr(message)));
    }
}

} // namespace
} // namespace qs
