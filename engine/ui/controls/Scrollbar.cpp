/*
 * Converts between a value and the span that the handle covers on its track. The setters end in
 * ShowValue, which places the handle, while MoveTo goes the other way and sets the value through
 * SetValue, so listeners hear of it.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {

const Registration<Scrollbar, Track> registration("Scrollbar");

/// Enough of a handle to take hold of, however long the list.
constexpr float minSize = 0.1f;

} // namespace

void Scrollbar::Describe(Schema<Scrollbar>& schema)
{
    schema.Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Operation("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float newValue)
{
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue)
{
    value = Clamp01(newValue);
    ShowValue();
}

void Scrollbar::SetSize(float share)
{
    size = std::clamp(share, minSize, 1.0f);
    ShowValue();
}

void Scrollbar::ShowValue()
{
    // The handle travels only the track it leaves free: value 0.5 at size 0.2 covers 0.4 to 0.6.
    const float start = value * (1 - size);
    if (HandleRect()) Cover(*HandleRect(), start, start + size);
}

void Scrollbar::MoveTo(float share)
{
    // Undoes ShowValue for a handle centred on `share`: 0.4 at size 0.2 gives 0.375. A handle that
    // fills the track has nowhere to go, and the division would be by zero.
    if (size < 1) SetValue((share - size / 2) / (1 - size));
}

} // namespace qs
