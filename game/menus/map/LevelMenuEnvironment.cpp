/*
 * Fades a group of sprites as one, each in proportion to its own authored alpha. Init records
 * those alphas and sets the fade time, so it has to run before Fade, which works frame by frame
 * and ends through FinishFade.
 */
#include "game/menus/map/LevelMenuEnvironment.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<LevelMenuEnvironment> registration("LevelMenuEnvironment");
}

void LevelMenuEnvironment::Describe(Schema<LevelMenuEnvironment>& schema)
{
    schema.Field("enviroWheelRotation", &LevelMenuEnvironment::enviroWheelRotation);
}

void LevelMenuEnvironment::Init(float fadeSeconds, bool visibleOnInit)
{
    fadeTime = fadeSeconds;
    // A second set-up must not take a faded sprite for an invisible one.
    InstantFade(true);
    enviroRenderers.clear();
    for (const Ref<SpriteRenderer>& sprite : FindAllInChildren<SpriteRenderer>(Include::Inactive)) {
        enviroRenderers.push_back({sprite, sprite->Alpha()});
    }
    InstantFade(visibleOnInit);
}

Routine LevelMenuEnvironment::Fade(bool fadeIn, bool instant)
{
    Object()->SetActive(true);
    // A fade time of zero skips the loop, so the division by it is never reached.
    for (float timer = 0; !instant && timer < fadeTime;) {
        const float step = (fadeIn ? 1 : -1) * Time::Delta() / fadeTime;
        for (const auto& [sprite, alpha] : enviroRenderers) {
            // Scaling by the authored alpha makes faint and solid sprites finish together. With a
            // fade time of 10 and a frame of 0.5 seconds, a sprite authored at 0.8 moves by 0.04.
            sprite->SetAlpha(std::clamp(sprite->Alpha() + step * alpha, 0.0f, alpha));
        }
        timer += Time::Delta();
        co_await NextFrame();
    }
    FinishFade(fadeIn);
}

void LevelMenuEnvironment::InstantFade(bool fadeIn)
{
    for (const auto& [sprite, alpha] : enviroRenderers) sprite->SetAlpha(fadeIn ? alpha : 0);
}

void LevelMenuEnvironment::FinishFade(bool fadeIn)
{
    InstantFade(fadeIn);
    Object()->SetActive(fadeIn);
}

} // namespace qs
