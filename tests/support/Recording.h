#pragma once

#include <vector>

namespace qs {

/// What the loopback device has mixed since the last recording was taken, with the measures that a test listens by.
class Recording {
public:
    /// The amplitude of the tones in tests/content/sounds/Tones.sounds.
    static constexpr float toneAmplitude = 0.5f;

    /// Makes the engine audible to `Take`.
    static void Start();
    static Recording Take();

    float Peak() const;
    /// The root mean square, in dB.
    float Loudness() const;
    /// The largest step from one sample to the next. A click is a step far larger than the sound's own.
    float LargestStep() const;
    /// The volume at which the test tone of that frequency was played.
    float VolumeOf(float hertz) const;

private:
    /// Left and right in turn.
    std::vector<float> samples;
};

} // namespace qs
