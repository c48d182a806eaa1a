/*
 * Reduces the mixer's interleaved samples to single figures; the measure for one frequency reads
 * the left channel alone.
 */
#include "tests/support/Recording.h"

#include "engine/audio/Mixer.h"

#include <complex>
#include <numbers>

namespace qs {

void Recording::Start() { World::Get<Mixer>().StartRecording(); }

Recording Recording::Take()
{
    Recording recording;
    recording.samples = World::Get<Mixer>().TakeRecording();
    return recording;
}

float Recording::Peak() const
{
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Loudness() const
{
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // The energy is already squared, hence 10 and not 20: a constant 0.5 gives about -6 dB.
    return static_cast<float>(10 * std::log10(energy / Count(samples)));
}

float Recording::LargestStep() const
{
    float largest = 0;
    // Two back is the same channel's previous sample.
    for (std::size_t i = 2; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    return largest;
}

float Recording::VolumeOf(float hertz) const
{
    const int frames = Count(samples) / 2;
    const double turn = 2 * std::numbers::pi * hertz / Mixer::recordingRate;
    std::complex<double> sum;
    for (int i = 0; i < frames; ++i) sum += static_cast<double>(samples[2 * i]) * std::polar(1.0, turn * i);
    // At its own frequency a sine of amplitude A sums to about A * frames / 2, so 0.25 gives
    // volume 0.5.
    return static_cast<float>(2 * std::abs(sum) / frames) / toneAmplitude;
}

} // namespace qs
