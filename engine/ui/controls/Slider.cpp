/*
 * Keeps a number within two limits and mirrors it in the handle and fill. Pointer moves arrive
 * from Track as shares and join the game's own calls in `SetValue`, which holds, shows and then
 * announces the number.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace qs {

namespace {
const Registration<Slider, Track> registration("Slider");
}

void Slider::Describe(Schema<Slider>& schema)
{
    schema.Field("fillRect", &Slider::fillRect)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::OnCreated()
{
    // Tested only here, so a slider switched off later still takes its disabled tint.
    if (!Interactable()) {
        StateColors plain = Colors();
        plain.disabled = plain.normal;
        SetColors(plain);
    }
    Track::OnCreated();
}

float Slider::Held(float number) const
{
    // With limits 0 and 10, 12 becomes 10 and NaN becomes 0.
    const float held = std::isnan(number) ? minValue : std::max(minValue, std::min(number, maxValue));
    return wholeNumbers ? std::round(held) : held;
}

void Slider::SetValue(float newValue)
{
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares stored numbers, so pushing past a limit already reached raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    value = Held(newValue);
    ShowValue();
}

void Slider::SetLimit(float& field, float limit)
{
    field = limit;
    // Lowering the maximum to 5 pulls a value of 8 down to 5 and raises the signal.
    SetValue(value);
}

void Slider::ShowValue()
{
    const float share = NormalizedValue();
    if (HandleRect()) PutAt(*HandleRect(), share);
    if (!fillRect) return;
    const Ref<Image> image = fillRect->GetComponent<Image>();
    const bool filled = image && image->GetType() == Image::Type::Filled;
    if (filled) image->SetFillAmount(share);
    Cover(*fillRect, 0, filled ? 1 : share);
}

} // namespace qs
