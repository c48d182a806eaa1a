/*
 * Plays cutscenes that report their end through a stored callback. Play with a callback stores it
 * and starts the virtual Play; whatever ends the animation calls Finish, which hides the skeleton
 * and then runs the callback.
 */
#include "game/level/stage/Cutscene.h"

#include "engine/scene/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace qs {
namespace {

const Registration<Cutscene> registration("Cutscene");
const Registration<SkeletonCutscene, Cutscene> skeletonRegistration("SkeletonCutscene");
const Registration<CutsceneBackground, MenuBackground> backgroundRegistration("CutsceneBackground");

} // namespace

void Cutscene::Play(std::function<void()> onFinish)
{
    // Stored before playing, because a cutscene with nothing to show finishes inside Play. It is
    // kept afterwards, so a later Play without a callback calls it again.
    onEnd = std::move(onFinish);
    Play();
}

void Cutscene::Finish()
{
    // A copy, since the callback may play this cutscene again with another.
    if (const std::function<void()> callback = onEnd) callback();
}

void SkeletonCutscene::Describe(Schema<SkeletonCutscene>& schema)
{
    schema.Field("skeletonAnimation", &SkeletonCutscene::skeletonAnimation);
}

void SkeletonCutscene::Play()
{
    // Without a skeleton the base ends the cutscene at once, so the caller still gets its
    // callback.
    if (!skeletonAnimation) return Cutscene::Play();
    skeletonAnimation->Object()->SetActive(true);
    skeletonAnimation->SetAnimation(skeletonAnimation->StartingAnimation(), false);
    skeletonAnimation->completed.AddOnce(this, &SkeletonCutscene::Finish);
}

void SkeletonCutscene::Finish()
{
    if (skeletonAnimation) skeletonAnimation->Object()->SetActive(false);
    Cutscene::Finish();
}

void CutsceneBackground::Describe(Schema<CutsceneBackground>& schema)
{
    schema.Field("cutscenes", &CutsceneBackground::cutscenes)
        .Operation("PlayCutscene", &CutsceneBackground::PlayCutscene);
}

void CutsceneBackground::Init(ContentType sourceContent)
{
    MenuBackground::Init(sourceContent);
    cutsceneID = 0;
}

} // namespace qs
