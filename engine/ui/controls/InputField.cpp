/*
 * Edits one line of text from keystrokes, the clipboard and the pointer, with positions kept as
 * byte offsets into the UTF-8 string. BeginEdit and Unfocus bracket an edit, and in between
 * WhileSelected hands each keystroke to Handle. Text enters through SetText or Insert, which both
 * filter it with Printable and finish in MoveCaret. That restarts the blinking and calls ShowText,
 * which chooses the part of the text that fits and then has ShowCaret place the caret in it.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace qs {

namespace {

const Registration<InputField, Selectable> registration("InputField");

constexpr float blinkSeconds = 1;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, and no first byte does.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Steps over one whole character: from 0 in "éa" to 2, as é takes two bytes. At the end it stays
// there.
std::size_t Next(std::string_view text, std::size_t offset)
{
    if (offset < text.size()) ++offset;
    while (offset < text.size() && ContinuesCharacter(text[offset])) ++offset;
    return offset;
}

std::size_t Previous(std::string_view text, std::size_t offset)
{
    if (offset > 0) --offset;
    while (offset > 0 && ContinuesCharacter(text[offset])) --offset;
    return offset;
}

int CharacterCount(std::string_view text)
{
    // All bytes less the continuing ones: "né" has three bytes, one of them continuing, so two
    // characters.
    return Count(text) - static_cast<int>(std::ranges::count_if(text, ContinuesCharacter));
}

/// The first `count` characters that can stand in one line.
std::string Printable(std::string_view text, int count)
{
    std::string kept;
    // A `count` of zero or less keeps nothing, which Insert relies on when the text is already at
    // or over its limit.
    for (std::size_t at = 0; at < text.size() && count > 0; at = Next(text, at)) {
        // Dropped characters do not use up the count: "a\nb" cut to 2 gives "ab". Without the
        // cast, bytes from 0x80 up would be negative where char is signed, and be dropped too.
        if (static_cast<unsigned char>(text[at]) < ' ' || text[at] == '\x7f') continue;
        kept += text.substr(at, Next(text, at) - at);
        --count;
    }
    return kept;
}

} // namespace

void InputField::Describe(Schema<InputField>& schema)
{
    schema.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::OnCreated()
{
    Selectable::OnCreated();
    for (const Ref<Text>& candidate : FindAllInChildren<Text>()) {
        if (!textComponent && candidate != placeholder) textComponent = candidate;
    }
    if (textComponent) textComponent->SetWrap(false);
    ShowText();
}

void InputField::OnDisabled()
{
    // Comes first so that the edit ends even if the field is not the selected one. Should the base
    // class then call OnDeselect, Unfocus finds nothing left to end, and `onEndEdit` is raised
    // once.
    Unfocus();
    Selectable::OnDisabled();
}

void InputField::SetText(std::string value)
{
    // With no limit the byte count serves as one, since there are never more characters than
    // bytes.
    value = Printable(value, characterLimit > 0 ? characterLimit : Count(value));
    if (value == text) return;
    text = std::move(value);
    shownFrom = 0;
    MoveCaret(text.size(), false);
    onValueChanged.Raise(text);
}

void InputField::Focus()
{
    Select();
    // Selecting may have begun the edit already, and then this does nothing. It matters for a
    // field that stayed selected after Return ended its edit.
    BeginEdit();
}

void InputField::BeginEdit()
{
    if (focused || !IsUsable()) return;
    focused = true;
    Input::SetTyping(true);
    MoveCaret(text.size(), false);
}

void InputField::Unfocus()
{
    if (!focused) return;
    focused = false;
    Input::SetTyping(false);
    shownFrom = 0;
    MoveCaret(0, false);
    // Raised last, when the field has already left the edit and a listener may start a new one.
    onEndEdit.Raise(text);
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    BeginEdit();
}

void InputField::OnDeselect()
{
    Selectable::OnDeselect();
    Unfocus();
}

void InputField::WhileSelected()
{
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Asked for each stroke, because a Return among them ends the edit and the rest must not
        // be typed.
        if (focused) Handle(stroke);
    }
    ShowCaret();
}

void InputField::Handle(const Keystroke& stroke)
{
    if (!stroke.text.empty()) return Insert(stroke.text);
    if (stroke.control) return HandleShortcut(stroke);

    // Without Shift, an arrow drops the selection and goes to its edge: from a selection of 2 to
    // 5, Left leads to 2 and Right to 5.
    const bool selecting = caret != mark, collapses = selecting && !stroke.shift;
    switch (stroke.key) {
    case Key::Return:
    case Key::KeypadEnter:
    case Key::Escape: return Unfocus();
    case Key::Left: return MoveCaret(collapses ? std::min(caret, mark) : Previous(text, caret), stroke.shift);
    case Key::Right: return MoveCaret(collapses ? std::max(caret, mark) : Next(text, caret), stroke.shift);
    case Key::Home: return MoveCaret(0, stroke.shift);
    case Key::End: return MoveCaret(text.size(), stroke.shift);
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the neighbouring character is selected and then replaced by
        // nothing. At the end of the text there is no neighbour, so the text stays as it was and
        // no signal is raised.
        if (!selecting) mark = stroke.key == Key::Delete ? Next(text, caret) : Previous(text, caret);
        return Insert({});
    default: return;
    }
}

void InputField::HandleShortcut(const Keystroke& stroke)
{
    const auto [from, to] = std::minmax({caret, mark});
    if (stroke.key == Key::A) {
        mark = 0;
        MoveCaret(text.size(), true);
    } else if (stroke.key == Key::V) {
        Insert(Device::ClipboardText());
    } else if ((stroke.key == Key::C || stroke.key == Key::X) && from != to) {
        Device::SetClipboardText(text.substr(from, to - from));
        if (stroke.key == Key::X) Insert({});
    }
}

void InputField::Insert(std::string_view typed)
{
    // The braces make minmax return copies; given the two members directly, it would return
    // references to them.
    const auto [from, to] = std::minmax({caret, mark});
    const std::string before = text;
    // The selection goes before the characters are counted, so it makes room for what replaces it:
    // at a limit of 5, "hello" with "ell" selected takes three more.
    text.erase(from, to - from);
    const std::string added =
        Printable(typed, characterLimit > 0 ? characterLimit - CharacterCount(text) : Count(typed));
    text.insert(from, added);
    // What was edited may have been the character that the view started on.
    shownFrom = std::min(shownFrom, from);
    MoveCaret(from + added.size(), false);
    if (text != before) onValueChanged.Raise(text);
}

void InputField::MoveCaret(std::size_t offset, bool extendSelection)
{
    caret = offset;
    if (!extendSelection) mark = offset;
    blinkStart = Time::RealNow();
    ShowText();
}

std::size_t InputField::OffsetAt(Vec2 screenPoint) const
{
    if (!textComponent) return text.size();
    const Ref<RectTransform> rect = textComponent->GetRect();
    // The layout knows only the shown part, so its offset is moved on by `shownFrom`: a hit at 3
    // in a view that starts at 10 means 13.
    const std::size_t shownOffset =
        textComponent->Lines().OffsetAt(rect->ScreenToLocal(screenPoint) - rect->LocalRect().min);
    return std::min(shownFrom + shownOffset, text.size());
}

void InputField::OnPointerDown(PointerEvent& pointer)
{
    Selectable::OnPointerDown(pointer);
    if (!IsUsable()) return;
    // Found before Focus, which moves the caret to the end and may shift the text under the
    // pointer.
    const std::size_t offset = OffsetAt(pointer.position);
    Focus();
    const bool selectsAll = pointer.clickCount > 1;
    // Matters for a repeated click, which selects from here to the end. A single click moves the
    // mark to the caret, where a drag then starts its selection.
    mark = 0;
    MoveCaret(selectsAll ? text.size() : std::min(offset, text.size()), selectsAll);
}

void InputField::OnDrag(PointerEvent& pointer)
{
    if (focused) MoveCaret(OffsetAt(pointer.position), true);
}

void InputField::ShowText()
{
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!textComponent) return;

    const auto fits = [&](std::size_t from, std::size_t to) {
        const float width = TextLayout::PreferredSize(text.substr(from, to - from), textComponent->GetTextStyle()).x;
        return width <= textComponent->GetRect()->Width();
    };
    // The caret must stay in view, or the beginning when there is no edit. The start moves right
    // until the text up to the caret fits, the end then grows to fill the width, and the start
    // goes back into any room left, as after a deletion. With room for ten equal letters and the
    // caret at 14 of 20, a view from 0 becomes 4 to 14.
    const std::size_t kept = focused ? caret : 0;
    shownFrom = std::min(shownFrom, kept);
    while (shownFrom < kept && !fits(shownFrom, kept)) shownFrom = Next(text, shownFrom);
    std::size_t shownTo = kept;
    while (shownTo < text.size() && fits(shownFrom, Next(text, shownTo))) shownTo = Next(text, shownTo);
    while (shownFrom > 0 && fits(Previous(text, shownFrom), shownTo)) shownFrom = Previous(text, shownFrom);

    textComponent->SetText(text.substr(shownFrom, shownTo - shownFrom));
    ShowCaret();
}

void InputField::ShowCaret()
{
    if (!textComponent) return;
    const bool lit = std::fmod(Time::RealNow() - blinkStart, blinkSeconds) < blinkSeconds / 2;
    // Only a bare caret blinks; a selection stays visible throughout.
    if (!focused || (caret == mark && !lit)) return textComponent->SetCaret({});
    // Cuts an offset to the shown part and counts from its start: with 5 to 12 shown, a selection
    // of 2 to 20 becomes 0 to 7.
    const auto shown = [&](std::size_t offset) {
        return std::clamp(offset, shownFrom, shownFrom + textComponent->GetText().size()) - shownFrom;
    };
    textComponent->SetCaret(Text::Caret{shown(std::min(caret, mark)), shown(std::max(caret, mark))});
}

} // namespace qs
