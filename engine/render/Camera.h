#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace qs {

/// An upright, orthographic view centred on its object. It draws the renderers on its layers, at any z, to the screen
/// or to a texture. "Screen" points are pixels of whichever it draws to, from the bottom left.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera that is marked `main`; none when there is none.
    static Ref<Camera> Main();
    /// The enabled cameras in the order they draw.
    static std::vector<Ref<Camera>> All();

    /// Half the height of the view, in world units.
    float Size() const { return size; }
    void SetSize(float value) { size = value; }
    /// A higher order draws later, over the others.
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }
    bool IsMain() const { return main; }
    void SetMain(bool value) { main = value; }
    bool Sees(Layer layer) const { return layers.empty() ? layer != Layer::Hidden : Contains(layers, layer); }
    /// None stands for all but `Layer::Hidden`.
    void SetLayers(std::vector<Layer> value) { layers = std::move(value); }
    /// What it fills its view with first; transparent unless set.
    Color Background() const { return background; }
    void SetBackground(Color value) { background = value; }

    /// Null when it draws to the screen. In a scene, `textureSize` gives it a texture of its own.
    const std::shared_ptr<RenderTexture>& Target() const;
    void SetTarget(std::shared_ptr<RenderTexture> value);

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// The part of the world it shows.
    Rect View() const;

    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / PixelSize()); }
    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 WorldToViewport(Vec2 point) const { return WorldToScreen(point) / PixelSize(); }
    Vec2 ViewportToWorld(Vec2 point) const { return View().min + point * View().Size(); }

private:
    float size = 5.4f;
    int order = 0;
    bool main = false;
    std::vector<Layer> layers;
    Color background{0, 0, 0, 0};
    Vec2 textureSize{0};
    mutable std::shared_ptr<RenderTexture> target;
};

} // namespace qs
