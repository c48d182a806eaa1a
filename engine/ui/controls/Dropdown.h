#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace qs {

class Text;

/// One choice among texts. A click opens the list, which it builds itself in the style of its caption.
class Dropdown : public Selectable {
public:
    static void Describe(Schema<Dropdown>& schema);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> value);
    void AddOption(std::string option);

    /// The index of the chosen option.
    int Value() const { return value; }
    /// Held to the options. Raises `onValueChanged` if it changes anything.
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    bool IsOpen() const { return static_cast<bool>(list); }
    void Open();
    void Close();

    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerClick(PointerEvent&) override { Open(); }
    void OnSubmit() override { Open(); }

    Signal<int> onValueChanged;

private:
    void ShowCaption();
    Ref<RectTransform> MakePanel(RectTransform& cover) const;
    void AddRow(int index, Ref<SceneObject> rows);

    /// By default the first text below its object.
    Ref<Text> captionText;
    std::vector<std::string> options;
    int value = 0;
    Color listColor;
    float rowHeight = 56;
    int visibleRows = 8;

    /// Covers the whole canvas, so that a click beside the rows closes it.
    Ref<SceneObject> list;
};

} // namespace qs
