#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qs {

/// Decodes a mono or stereo Ogg Vorbis file of the content into interleaved 16-bit samples, a piece at a time.
class OggReader {
public:
    /// Throws `DataError` when the file is missing or is anything else.
    explicit OggReader(const std::string& file);
    ~OggReader();

    int Channels() const;
    int Rate() const;
    /// The number of samples in each channel.
    std::int64_t FrameCount() const;
    float Length() const { return static_cast<float>(static_cast<double>(FrameCount()) / Rate()); }

    void Seek(float seconds);
    /// Gives the part of `samples` that was filled, which is all of it unless the file ended.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};

} // namespace qs
