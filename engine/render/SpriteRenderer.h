#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace qs {

/// Shows a picture in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const Asset<Picture>& GetPicture() const { return picture; }
    void SetPicture(Asset<Picture> value) { picture = std::move(value); }
    /// Multiplies the picture's colours. Channels outside [0, 1] are kept, and drawn as the nearer limit.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// How much it is lit up, from 0 to 1.
    float Highlight() const { return highlight; }
    void SetHighlight(float value) { highlight = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    void Draw(Batch& batch) override;
    Rect Bounds() const override;

private:
    Affine ToWorld() const;

    Asset<Picture> picture;
    Color color;
    float highlight = 0;
    bool flipX = false, flipY = false;
};

} // namespace qs
