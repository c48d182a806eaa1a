#pragma once

#include "engine/ui/controls/Track.h"

namespace qs {

/// A number between two limits, shown by a fill and a handle, both optional. A fill with a filled image gets its
/// amount set; any other is stretched. One that is not interactable is a progress bar, and is not greyed for it.
class Slider : public Track {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return Held(value); }
    /// Held to the limits. Raises `onValueChanged` if it changes anything.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, Value()); }
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetMinValue(float limit) { SetLimit(minValue, limit); }
    void SetMaxValue(float limit) { SetLimit(maxValue, limit); }
    bool WholeNumbers() const { return wholeNumbers; }
    Ref<RectTransform> FillRect() const { return fillRect; }

    void OnCreated() override;
    /// Public for when the fill's image has been given another type.
    void ShowValue() override;

private:
    void MoveTo(float share) override { SetNormalizedValue(share); }
    Ref<RectTransform> LeadingPart() const override { return HandleRect() ? HandleRect() : fillRect; }
    float Held(float number) const;
    void SetLimit(float& field, float limit);

    Ref<RectTransform> fillRect;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
};

} // namespace qs
