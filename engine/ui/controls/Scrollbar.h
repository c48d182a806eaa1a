#pragma once

#include "engine/ui/controls/Track.h"

namespace qs {

/// A position from 0 to 1, shown by a handle whose length tells how much of the whole is in view.
class Scrollbar : public Track {
public:
    static void Describe(Schema<Scrollbar>& schema);

    float Value() const { return value; }
    /// Held to [0, 1]. Raises `onValueChanged` if it changes anything.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The handle's share of the track.
    float Size() const { return size; }
    void SetSize(float share);

private:
    void ShowValue() override;
    void MoveTo(float share) override;

    float value = 0;
    float size = 0.2f;
};

} // namespace qs
