#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace qs {

/// A picture in a rectangle, or a flat colour when it has none. A rectangle without a size takes the picture's.
class Image : public Graphic, public LayoutSource {
public:
    /// `Sliced` keeps the picture's border from stretching, and is the same as `Simple` for one without a border.
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    static void Describe(Schema<Image>& schema);

    const Asset<Picture>& GetPicture() const { return picture; }
    void SetPicture(Asset<Picture> value);
    /// Shown in place of the picture while it is set: for a control to show its state.
    void SetOverridePicture(Asset<Picture> value) { overridePicture = std::move(value); }
    /// Gives the rectangle the picture's size.
    void SetNativeSize();

    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }
    bool PreservesAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    /// Where the fill starts, counted from 0. Horizontal: left, right. Vertical: bottom, top. Radial90: bottom left,
    /// top left, top right, bottom right. Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    bool IsFillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }

    void Draw(Batch& batch, Color shown) override;
    SizeWish Wish(int axis) const override;
    void OnCreated() override;

private:
    void FollowPicture();

    Asset<Picture> picture;
    Type type = Type::Sliced;
    bool preserveAspect = false;
    /// Scales a border or a tile.
    float detailScale = 1;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    Asset<Picture> overridePicture;
};

} // namespace qs
