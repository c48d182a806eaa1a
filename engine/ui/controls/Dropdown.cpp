/*
 * Holds one chosen index into a list of texts and builds the popup of options anew at each
 * opening. Open puts an unseen button over the whole root canvas and a scrolling panel of row
 * buttons on top of it; a click on either ends in Close, which destroys the whole tree. A row then
 * passes its index to SetValue, which refreshes the caption and raises the signal. `list` is the
 * one handle on the popup and also tells whether it is open.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"

namespace qs {

namespace {

const Registration<Dropdown, Selectable> registration("Dropdown");

constexpr float rowIndent = 20;

Ref<RectTransform> MakeRect(std::string name, Ref<SceneObject> parent)
{
    return RectTransform::Of(SceneObject::Create(std::move(name), parent));
}

/// As wide as its parent, and `drop` below the parent's top.
void HangFromTop(RectTransform& rect, float drop, float height)
{
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    // Heights count upwards, so the drop is negated: with rows of 56, row 2 hangs at -112.
    rect.SetAnchoredPosition({0, -drop});
}

} // namespace

void Dropdown::Describe(Schema<Dropdown>& schema)
{
    schema.Field("captionText", &Dropdown::captionText)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("listColor", &Dropdown::listColor)
        .Field("rowHeight", &Dropdown::rowHeight)
        .Field("visibleRows", &Dropdown::visibleRows)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::OnCreated()
{
    Selectable::OnCreated();
    if (!captionText) captionText = FindInChildren<Text>();
    ShowCaption();
}

void Dropdown::OnDisabled()
{
    // The list hangs below the root canvas and not below this control, so it has to be taken down
    // separately.
    Close();
    Selectable::OnDisabled();
}

void Dropdown::SetOptions(std::vector<std::string> newOptions)
{
    // The open rows hold indices into the old options, so they go before the options do.
    Close();
    options = std::move(newOptions);
    // Back to the first option without raising `onValueChanged`.
    value = 0;
    ShowCaption();
}

void Dropdown::AddOption(std::string option)
{
    options.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::SetValue(int index)
{
    // The lower bound is applied last: with no options the upper bound is -1, and the result is
    // still 0. With three options, 7 becomes 2.
    index = std::max(0, std::min(index, Count(options) - 1));
    if (index == value) return;
    value = index;
    ShowCaption();
    onValueChanged.Raise(value);
}

std::string Dropdown::SelectedText() const { return value >= 0 && value < Count(options) ? options[value] : ""; }

void Dropdown::ShowCaption()
{
    if (captionText) captionText->SetText(SelectedText());
}

void Dropdown::Open()
{
    const Ref<Canvas> root = GetRect()->RootCanvas();
    if (list || !root || options.empty() || !IsUsable()) return;

    const Ref<RectTransform> cover = MakeRect(Name() + "List", root->Object());
    list = cover->Object();
    cover->Stretch();
    list->AddComponent<Canvas>()->SortAt(std::numeric_limits<int>::max());
    list->AddComponent<Image>()->SetAlpha(0);
    list->AddComponent<Button>()->onClick.Add(this, &Dropdown::Close);

    const Ref<RectTransform> panel = MakePanel(*cover);
    const Ref<RectTransform> rows = MakeRect("Rows", panel->Object());
    // All rows count here, while the panel shows at most `visibleRows`: 20 options of 56 make 1120
    // to scroll through a panel of 448.
    HangFromTop(*rows, 0, rowHeight * static_cast<float>(options.size()));
    for (int index = 0; index < Count(options); ++index) AddRow(index, rows->Object());

    const Ref<ScrollArea> scroll = panel->Object()->AddComponent<ScrollArea>();
    scroll->SetContent(rows);
    // Brings the chosen row into view. The first option gives 1, the top, and the last gives 0;
    // option 1 of five gives 0.75. The content must be set before, since without it the call
    // returns at once.
    scroll->SetNormalizedPosition(verticalAxis,
                                  InverseLerp(static_cast<float>(options.size() - 1), 0, static_cast<float>(value)));
}

/// Below the control, or above it when there is no room below.
Ref<RectTransform> Dropdown::MakePanel(RectTransform& cover) const
{
    // The control's rectangle in the cover's own coordinates, so that both can be compared and the
    // panel placed in them.
    const Rect own = cover.Object()->ToWorld().Inverse().Bounds(GetRect()->WorldRect());
    const float height = rowHeight * static_cast<float>(std::min(visibleRows, Count(options)));
    const bool fitsBelow = own.min.y - height >= cover.LocalRect().min.y;

    const Ref<RectTransform> panel = MakeRect("Panel", cover.Object());
    panel->SetSizeDelta({own.Width(), height});
    panel->Object()->SetLocalPosition(
        Vec2(own.Center().x, fitsBelow ? own.min.y - height / 2 : own.max.y + height / 2));
    panel->Object()->AddComponent<Image>()->SetColor(listColor);
    return panel;
}

void Dropdown::AddRow(int index, Ref<SceneObject> rows)
{
    const Ref<RectTransform> rect = MakeRect(options[index], rows);
    HangFromTop(*rect, rowHeight * static_cast<float>(index), rowHeight);
    rect->Object()->AddComponent<Image>()->SetColor(listColor);

    const Ref<Button> button = rect->Object()->AddComponent<Button>();
    const Color shaded{0.9f, 0.9f, 0.9f};
    button->SetColors({.normal = index == value ? shaded : Color(), .highlighted = shaded});
    // Closing first means that a listener to `onValueChanged` finds the list gone and can open it
    // again. Choosing the current option closes the list and raises nothing.
    button->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });

    const Ref<Text> label = SceneObject::Create("Label", rect->Object())->AddComponent<Text>();
    label->GetRect()->SetMargin({rowIndent, 0, rowIndent, 0});
    label->SetAlignment(Alignment::Left);
    label->SetWrap(false);
    label->SetText(options[index]);
    if (!captionText) return;
    label->SetFont(captionText->GetFont());
    label->SetFontSize(captionText->FontSize());
    label->SetColor(captionText->GetColor());
}

// `list` is emptied before the destruction starts, so IsOpen is already false by then.
void Dropdown::Close() { Destroy(std::exchange(list, nullptr)); }

} // namespace qs
