/*
 * Gives renderers their defaults: one described field, visibility decided by the object's layer,
 * and bounds that are an empty rectangle at the object's position.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<Renderer> registration("Renderer");

} // namespace

void Renderer::Describe(Schema<Renderer>& schema) { schema.Field("sortingOrder", &Renderer::sortingOrder); }

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.Sees(Object()->GetLayer()); }

Rect Renderer::Bounds() const { return Rect::Around(Object()->Position2D(), Vec2(0)); }

} // namespace qs
