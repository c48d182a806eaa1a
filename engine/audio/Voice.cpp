#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace qs {

namespace {

/// Long enough for the device to have mixed a block, over which it slides to the new gain.
constexpr float releaseTime = 0.1f;

int Query(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

SampleBuffer::SampleBuffer() { alGenBuffers(1, &id); }

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &id); }

void SampleBuffer::Fill(std::span<const std::int16_t> samples, const OggReader& format)
{
    alBufferData(id, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.Rate());
}

Voice::Voice(const Settings& settings) : loop(settings.loop)
{
    alGenSources(1, &source);
    // Left goes to left and right to right, not to two virtual speakers in a room.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    SetGain(settings.gain);
}

Voice::Voice(std::shared_ptr<const SampleBuffer> samples, const Settings& settings) : Voice(settings)
{
    whole = std::move(samples);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(whole->Id()));
    alSourcef(source, AL_SEC_OFFSET, settings.start);
    alSourcei(source, AL_LOOPING, loop);
    alSourcePlay(source);
}

Voice::Voice(std::unique_ptr<OggReader> stream, const Settings& settings) : Voice(settings)
{
    reader = std::move(stream);
    reader->Seek(settings.start);
    pieces = std::vector<SampleBuffer>(queueLength);
    decoded.resize(static_cast<std::size_t>(reader->Rate() / piecesPerSecond * reader->Channels()));
    Feed();
}

Voice::~Voice() { alDeleteSources(1, &source); }

void Voice::SetGain(float gain) { alSourcef(source, AL_GAIN, gain); }

void Voice::Release()
{
    SetGain(0);
    releaseTimeLeft = releaseTime;
}

bool Voice::Advance(float realSeconds)
{
    if (releaseTimeLeft) return (*releaseTimeLeft -= realSeconds) > 0;
    return reader ? Feed() : IsSounding();
}

bool Voice::IsSounding() const { return Query(source, AL_SOURCE_STATE) == AL_PLAYING; }

bool Voice::Feed()
{
    // Asked first: a source that has stopped counts all its pieces as played, so none of them is played again below.
    const bool sounding = IsSounding();
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source, 1, &piece);
    }

    int queued = Query(source, AL_BUFFERS_QUEUED);
    while (queued < queueLength && QueueNextPiece()) ++queued;

    if (!sounding && queued > 0) alSourcePlay(source);
    return queued > 0;
}

bool Voice::QueueNextPiece()
{
    std::span<std::int16_t> samples = reader->Read(decoded);
    if (samples.empty() && loop) {
        reader->Seek(0);
        samples = reader->Read(decoded);
    }
    if (samples.empty()) return false;

    SampleBuffer& piece = pieces[nextPiece++ % pieces.size()];
    piece.Fill(samples, *reader);
    const ALuint id = piece.Id();
    alSourceQueueBuffers(source, 1, &id);
    return true;
}

} // namespace qs
