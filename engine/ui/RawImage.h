#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace qs {

class Camera;
class RenderTexture;

/// Stretches a render texture or a picture over its rectangle; with neither it is a flat colour. The pointer reaches
/// through it to the canvases that are drawn into its texture.
class RawImage : public Graphic {
public:
    /// How deep the pointer follows textures shown within textures, which ends a loop of them.
    static constexpr int maxNesting = 4;

    static void Describe(Schema<RawImage>& schema);

    const Asset<Picture>& GetPicture() const { return picture; }
    void SetPicture(Asset<Picture> value);
    /// The one it was given, or else its camera's. It is shown in preference to the picture.
    std::shared_ptr<RenderTexture> GetTexture() const;
    void SetTexture(std::shared_ptr<RenderTexture> value) { texture = std::move(value); }
    void SetCamera(Ref<Camera> value) { camera = value; }

    /// From its texture's pixels to the world. Only while it has a texture.
    Affine TextureToWorld() const;

    void Draw(Batch& batch, Color shown) override;
    void OnCreated() override;

private:
    Asset<Picture> picture;
    Ref<Camera> camera;
    std::shared_ptr<RenderTexture> texture;
};

} // namespace qs
