#pragma once

#include "engine/audio/OggReader.h"

#include <optional>
#include <vector>

namespace qs {

/// Samples that have been handed to the sound device.
class SampleBuffer {
public:
    SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;
    ~SampleBuffer();

    void Fill(std::span<const std::int16_t> samples, const OggReader& format);
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
};

/// One clip sounding on the device. The `Mixer` makes voices and ends them; a game plays through an `AudioSource`.
class Voice {
public:
    struct Settings {
        float gain = 1;
        /// Seconds into the clip.
        float start = 0;
        bool loop = false;
    };

    /// Plays a clip that is decoded whole.
    Voice(std::shared_ptr<const SampleBuffer> samples, const Settings& settings);
    /// Plays a clip while decoding it.
    Voice(std::unique_ptr<OggReader> reader, const Settings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetGain(float gain);
    /// Ends it over a few milliseconds, since a wave that is cut off clicks.
    void Release();

    /// Keeps a stream fed, and tells whether there is still something to hear.
    bool Advance(float realSeconds);

private:
    explicit Voice(const Settings& settings);

    bool IsSounding() const;
    bool Feed();
    bool QueueNextPiece();

    /// Two seconds of sound are queued, to play on through a slow frame of loading.
    static constexpr int queueLength = 16, piecesPerSecond = 8;

    unsigned source = 0;
    bool loop = false;
    std::optional<float> releaseTimeLeft;
    std::shared_ptr<const SampleBuffer> whole;

    std::unique_ptr<OggReader> reader;
    /// Queued in rotation.
    std::vector<SampleBuffer> pieces;
    std::size_t nextPiece = 0;
    std::vector<std::int16_t> decoded;
};

} // namespace qs
