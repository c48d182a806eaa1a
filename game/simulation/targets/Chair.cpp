/*
 * Seats an actor by moving it to the chair and turning on its sitting legs.
 */
#include "game/simulation/targets/Chair.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/simulation/actors/Actor.h"

namespace qs {
namespace {

const Registration<Chair> registration("Chair");

constexpr Vec3 inFront{0, 0, -0.05f};

} // namespace

void Chair::Describe(Schema<Chair>& schema)
{
    schema.Field("direction", &Chair::direction).Field("dishRenderer", &Chair::dishRenderer);
}

void Chair::Sit(Ref<Actor> actor) const
{
    actor->Object()->SetPosition(Object()->Position() + inFront);
    // The legs get the chair's own position, without the small forward offset given to the body.
    actor->EnableSitLegs(Object()->Position());
}

} // namespace qs
