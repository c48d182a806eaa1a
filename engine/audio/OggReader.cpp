/*
 * Runs the vorbisfile decoder over a file that was read into memory whole. The constructor loads
 * the bytes, opens the decoder on them and refuses a file with no frames or more than two
 * channels; from then on `Stream` acts as the decoder's file through its callbacks. The decoder
 * keeps the position, so a `Read` goes on where the last one or a `Seek` left off.
 */
#include "engine/audio/OggReader.h"

#include "engine/assets/Content.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>

namespace qs {

/// The compressed file, held in memory so that playing never waits for a disk and works from a bundle too.
struct OggReader::Stream {
    std::string bytes;
    std::size_t cursor = 0;
    OggVorbis_File vorbis{};

    ~Stream() { ov_clear(&vorbis); }

    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self)
    {
        Stream& stream = *static_cast<Stream*>(self);
        // `copy` stops at the last byte and gives 0 there, which the decoder takes as the end of
        // the file.
        const std::size_t copied = stream.bytes.copy(static_cast<char*>(into), size * count, stream.cursor);
        stream.cursor += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence)
    {
        Stream& stream = *static_cast<Stream*>(self);
        const std::size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream.cursor : stream.bytes.size();
        const ogg_int64_t target = static_cast<ogg_int64_t>(origin) + offset;
        // The end itself is allowed, but nothing past it, where `copy` would throw.
        if (target < 0 || target > std::ssize(stream.bytes)) return -1;
        stream.cursor = static_cast<std::size_t>(target);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Stream*>(self)->cursor); }
};

OggReader::OggReader(const std::string& file) : stream(std::make_unique<Stream>())
{
    stream->bytes = Content::Read(file).value_or("");
    const ov_callbacks callbacks{Stream::Read, Stream::Seek, nullptr, Stream::Tell};
    // A missing file has left `bytes` empty and fails here. Refusing an empty stream also keeps
    // `Length` above zero.
    if (ov_open_callbacks(stream.get(), &stream->vorbis, nullptr, 0, callbacks) != 0 || FrameCount() <= 0) {
        throw DataError(file + ": cannot be read as Ogg Vorbis");
    }
    if (Channels() > 2) throw DataError(file + ": must be mono or stereo");
}

OggReader::~OggReader() = default;

int OggReader::Channels() const { return ov_info(&stream->vorbis, 0)->channels; }

int OggReader::Rate() const { return static_cast<int>(ov_info(&stream->vorbis, 0)->rate); }

std::int64_t OggReader::FrameCount() const { return ov_pcm_total(&stream->vorbis, -1); }

void OggReader::Seek(float seconds) { ov_time_seek(&stream->vorbis, seconds); }

std::span<std::int16_t> OggReader::Read(std::span<std::int16_t> samples)
{
    constexpr int bigEndian = std::endian::native == std::endian::big, sampleSize = sizeof samples[0], isSigned = 1;
    std::size_t filled = 0;
    // One call may give far less than was asked for.
    while (filled < samples.size()) {
        const std::span<std::int16_t> rest = samples.subspan(filled);
        const long bytes = ov_read(&stream->vorbis, reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), bigEndian, sampleSize, isSigned, nullptr);
        // A gap in the data is not the end; decoding picks up after it.
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        filled += static_cast<std::size_t>(bytes) / sampleSize;
    }
    return samples.first(filled);
}

} // namespace qs
