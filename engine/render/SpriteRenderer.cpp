/*
 * Draws the picture with the object's transform, mirrored if asked, and takes the bounds from the
 * same transform so that the two agree. Without a picture nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Batch.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<SpriteRenderer, Renderer> registration("SpriteRenderer");

} // namespace

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema)
{
    schema.Field("picture", &SpriteRenderer::picture)
        .Field("color", &SpriteRenderer::color)
        .Field("highlight", &SpriteRenderer::highlight)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Operation("SetAlpha", &SpriteRenderer::SetAlpha);
}

void SpriteRenderer::Draw(Batch& batch)
{
    if (picture) batch.DrawPicture(*picture, ToWorld(), color, highlight);
}

Rect SpriteRenderer::Bounds() const { return picture ? ToWorld().Bounds(picture->Bounds()) : Renderer::Bounds(); }

Affine SpriteRenderer::ToWorld() const
{
    const Affine& toWorld = Object()->ToWorld();
    // The origin stays, so this mirrors about the pivot: with an x axis of (2, 0), `flipX` sends
    // point (1, 0) to 2 left of it.
    return {flipX ? -toWorld.x : toWorld.x, flipY ? -toWorld.y : toWorld.y, toWorld.origin};
}

} // namespace qs
