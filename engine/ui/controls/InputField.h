#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace qs {

class Text;
struct Keystroke;

/// One line of UTF-8 text that the player edits. Selecting it starts the edit; Return, Escape or deselecting ends it.
class InputField : public Selectable, public DragHandler {
public:
    static void Describe(Schema<InputField>& schema);

    const std::string& GetText() const { return text; }
    /// Cut to the character limit. Raises `onValueChanged` if it changes anything.
    void SetText(std::string value);
    /// In characters; 0 for none.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value) { characterLimit = value; }

    /// Whether the player's typing goes to it.
    bool IsFocused() const { return focused; }
    /// Selects it and starts the edit, with the caret at the end.
    void Focus();
    /// Ends the edit.
    void Unfocus();

    void OnCreated() override;
    void OnDisabled() override;
    void OnResized() override { ShowText(); }
    void OnSelect() override;
    void OnDeselect() override;
    void WhileSelected() override;
    void OnSubmit() override { Focus(); }
    void OnPointerDown(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;

    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

private:
    void BeginEdit();
    void Handle(const Keystroke& stroke);
    void HandleShortcut(const Keystroke& stroke);
    /// Puts text in place of the selection, or at the caret.
    void Insert(std::string_view typed);
    void MoveCaret(std::size_t offset, bool extendSelection);
    std::size_t OffsetAt(Vec2 screenPoint) const;
    /// Shows as much of the text around the caret as fits.
    void ShowText();
    void ShowCaret();

    /// By default the first text below its object that is not the placeholder.
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;

    bool focused = false;
    /// Byte offsets. The selection lies between the caret and the mark.
    std::size_t caret = 0, mark = 0, shownFrom = 0;
    float blinkStart = 0;
};

} // namespace qs
