/*
 * Turns a count into a picture on its own sprite, into one active object out of `images`, or both,
 * with `Init` fetching the pictures that `Refresh` picks from.
 */
#include "game/simulation/production/StockerCounter.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/ui/UIManager.h"

namespace qs {
namespace {

const Registration<StockerCounter> registration("StockerCounter");

} // namespace

void StockerCounter::Describe(Schema<StockerCounter>& schema) { schema.Field("images", &StockerCounter::images); }

bool StockerCounter::IfShowsImages() const
{
    return std::ranges::any_of(images, [](Ref<SceneObject> image) { return bool(image); });
}

void StockerCounter::Init()
{
    counterSprites = M::UI()->stockerCounterSprites();
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void StockerCounter::Refresh(int count)
{
    // A count without a frame leaves the last picture standing.
    if (spriteRenderer && count >= 0 && count < Count(counterSprites) && counterSprites[count]) {
        spriteRenderer->SetPicture(counterSprites[count]);
    }

    // Counts past the end use the last object. With objects at 0 and 2 only, a count of 7 shows 2
    // and a count of 1 falls back to 0; below zero, none is shown.
    int shown = std::min(count, Count(images) - 1);
    while (shown >= 0 && !images[shown]) --shown;
    for (int i = 0; i < Count(images); ++i) {
        if (images[i]) images[i]->SetActive(i == shown);
    }
}

} // namespace qs
