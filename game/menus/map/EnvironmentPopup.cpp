/*
 * Turns the wheel to an environment's angle and shows the chapter's translated name.
 * `DisplayEnvironement` either sets the angle at once or starts `RotateWheel`, which moves it a
 * little each frame. The handle `turning` keeps the running turn, so that a new request can stop
 * it.
 */
#include "game/menus/map/EnvironmentPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/localisation/LangManager.h"
#include "game/menus/map/LevelMenuEnvironment.h"

namespace qs {

namespace {
const Registration<EnvironmentPopup, Popup> registration("EnvironmentPopup");
}

void EnvironmentPopup::Describe(Schema<EnvironmentPopup>& schema)
{
    schema.Field("enviroWheel", &EnvironmentPopup::enviroWheel).Field("chapterLabel", &EnvironmentPopup::chapterLabel);
}

void EnvironmentPopup::DisplayEnvironement(Ref<LevelMenuEnvironment> environment, float rotationTime,
                                           const std::string& chapterName, bool instant)
{
    if (!environment) return;
    // Without this an unfinished turn would go on writing its own angles over the new ones.
    turning.Stop();
    if (instant) SetRotation(environment->enviroWheelRotation);
    else turning = StartRoutine(RotateWheel(environment->enviroWheelRotation, rotationTime));
    chapterLabel->SetText(Translate(chapterName));
}

Routine EnvironmentPopup::RotateWheel(float targetRotation, float rotationTime)
{
    while (targetRotation >= 180) targetRotation -= 360;
    // The target has been brought below 180 by now, so 270 has become -90. From an angle of 0 that
    // gives a delta of -90, a clockwise turn.
    const float delta = targetRotation - enviroWheel->LocalAngle();
    if (std::fmod(delta, 360.0f) == 0) co_return;

    // Runs only for a negative delta and a positive time, which also keeps the division below from
    // dividing by zero. With a delta of -90 over 2 seconds, a frame of 0.5 seconds turns -22.5. A
    // step that would reach or pass the target is not applied.
    for (float turned = 0; turned > delta && rotationTime > 0;) {
        const float step = delta / rotationTime * Time::Delta();
        turned += step;
        if (turned > delta) SetRotation(enviroWheel->LocalAngle() + step);
        co_await NextFrame();
    }
    // Lands exactly on the target, whatever the frame times added up to, and is also the whole
    // move when the loop did not run.
    SetRotation(targetRotation);
}

} // namespace qs
