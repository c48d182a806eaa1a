#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace qs {

/// A UTF-8 text in a rectangle. Without a rectangle of its own it covers its parent's; a rectangle without a size
/// takes the text's. It lets the pointer through unless told otherwise.
class Text : public Graphic, public LayoutSource {
public:
    /// An input field's mark: byte offsets that are equal for a caret, and apart for a selection.
    struct Caret {
        std::size_t from = 0, to = 0;
    };

    Text() { SetRaycastTarget(false); }
    static void Describe(Schema<Text>& schema);

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }
    /// None stands for the default font.
    const Asset<Font>& GetFont() const { return font; }
    void SetFont(Asset<Font> value) { Change(font, std::move(value)); }
    int FontSize() const { return size; }
    void SetFontSize(int value) { Change(size, value); }
    FontStyle Style() const { return style; }
    void SetStyle(FontStyle value) { Change(style, value); }
    Alignment GetAlignment() const { return align; }
    void SetAlignment(Alignment value) { Change(align, value); }
    void SetWrap(bool value) { Change(wrap, value); }
    /// Above 0, the text shrinks as far as this to fit its rectangle.
    void SetMinFontSize(int value) { Change(minSize, value); }
    void SetCaret(std::optional<Caret> value) { caret = value; }

    /// Without wrapping.
    float PreferredWidth() const;
    /// At the rectangle's present width.
    float PreferredHeight() const;
    /// As it is set now, in a box whose bottom left is that of the rectangle.
    const TextLayout& Lines() const;
    TextStyle GetTextStyle() const { return {font, static_cast<float>(size), style, lineSpacing}; }

    void Draw(Batch& batch, Color shown) override;
    SizeWish Wish(int axis) const override;
    void OnCreated() override { FollowContent(); }
    void OnResized() override { FollowContent(); }

protected:
    bool StretchesByDefault() const override { return true; }

private:
    template <class T> void Change(T& field, T value)
    {
        if (field == value) return;
        field = std::move(value);
        lines.reset();
        unwrappedSize.reset();
        FollowContent();
        Layout::Invalidate(Object());
    }
    Vec2 UnwrappedSize() const;
    float HeightAt(float width) const;
    void FollowContent();
    void DrawCaret(Batch& batch, const Affine& boxToWorld, Color shown) const;

    std::string text;
    Asset<Font> font;
    int size = 32;
    int minSize = 0;
    FontStyle style = FontStyle::Normal;
    Alignment align = Alignment::Center;
    float lineSpacing = 1;
    bool wrap = true;
    bool truncate = false;

    std::optional<Caret> caret;
    mutable std::optional<TextLayout> lines;
    mutable Vec2 linesBoxSize{0};
    mutable std::optional<Vec2> unwrappedSize;
};

} // namespace qs
