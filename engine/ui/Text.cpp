/*
 * Measures, lays out and draws a text, and keeps its rectangle's natural size up to date.
 * `FollowContent` hands the measured size to the rectangle, and `Draw` takes its lines from
 * `Lines`. The unwrapped size and the lines are kept between calls until `Change` drops them.
 */
#include "engine/ui/Text.h"

#include "engine/render/Batch.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Outline.h"

namespace qs {

namespace {

const Registration<Text, Graphic> registration("Text");

// `Lines` casts one enumeration to the other, which relies on equal numbering.
static_assert(static_cast<int>(Alignment::Right) == static_cast<int>(TextAlignment::MiddleRight));

} // namespace

void Text::Describe(Schema<Text>& schema)
{
    schema.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("size", &Text::size)
        .Field("minSize", &Text::minSize)
        .Field("style", &Text::style)
        .Field("align", &Text::align)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("wrap", &Text::wrap)
        .Field("truncate", &Text::truncate)
        .Operation("SetText", &Text::SetText);
}

Vec2 Text::UnwrappedSize() const
{
    // Rounded up, so that a rectangle given exactly this size never wraps for a rounding error.
    if (!unwrappedSize) unwrappedSize = glm::ceil(TextLayout::PreferredSize(text, GetTextStyle()) + Vec2(0.05f, 0));
    return *unwrappedSize;
}

float Text::HeightAt(float width) const
{
    if (!wrap || width >= UnwrappedSize().x) return UnwrappedSize().y;
    return std::ceil(TextLayout::PreferredSize(text, GetTextStyle(), width).y);
}

float Text::PreferredWidth() const { return UnwrappedSize().x; }

float Text::PreferredHeight() const { return HeightAt(GetRect()->Width()); }

SizeWish Text::Wish(int axis) const
{
    return {.preferred = axis == horizontalAxis ? PreferredWidth() : PreferredHeight()};
}

void Text::FollowContent()
{
    const Ref<RectTransform> rect = GetRect();
    // With a natural width the text needs no wrapping. With only a natural height it is measured
    // at the present width, and the 0 goes unread because `SizeDelta` skips a stretched axis.
    if (rect->HasNaturalLength(horizontalAxis)) rect->SetNaturalSize(UnwrappedSize());
    else if (rect->HasNaturalLength(verticalAxis)) rect->SetNaturalSize({0, PreferredHeight()});
}

const TextLayout& Text::Lines() const
{
    const Vec2 boxSize = GetRect()->Size();
    // A new rectangle size does not pass through `Change`, so the size the lines were made for is
    // compared here.
    if (!lines || linesBoxSize != boxSize) {
        const TextBox box{boxSize, static_cast<TextAlignment>(align), wrap, truncate, static_cast<float>(minSize)};
        lines.emplace(text, GetTextStyle(), box);
        linesBoxSize = boxSize;
    }
    return *lines;
}

void Text::Draw(Batch& batch, Color shown)
{
    // A caret is drawn even in an empty text.
    if (text.empty() && !caret) return;
    const Affine boxToWorld = Object()->ToWorld() * Affine::From(GetRect()->LocalRect().min, 0, Vec2(1));
    if (caret) DrawCaret(batch, boxToWorld, shown);

    TextOutline rim;
    if (const Ref<Outline> outline = GetComponent<Outline>(); outline && outline->IsEnabled()) {
        // The rim fades with the text: an outline alpha of 0.5 under a shown alpha of 0.5 gives
        // 0.25.
        rim = {outline->Width(), outline->GetColor().WithAlpha(outline->GetColor().a * shown.a)};
    }
    batch.DrawText(Lines(), boxToWorld, shown, rim);
}

void Text::DrawCaret(Batch& batch, const Affine& boxToWorld, Color shown) const
{
    constexpr float widthInEms = 0.07f, selectionAlpha = 0.25f;
    Rect mark{Lines().CaretAt(caret->from).min, Lines().CaretAt(caret->to).max};
    // At a laid out font size of 32, a caret is widened by 2.24.
    if (caret->from == caret->to) mark.max.x += Lines().FontSize() * widthInEms;
    else shown.a *= selectionAlpha;
    batch.DrawQuad(nullptr, boxToWorld, mark, Batch::wholePicture, shown);
}

} // namespace qs
