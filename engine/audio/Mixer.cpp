/*
 * Owns the OpenAL device and keeps its voices going. `Play` makes a voice from cached samples or
 * from a stream, depending on the clip's length, and returns a weak reference that expires once
 * `Run` drops the voice at the end of a frame. While recording, `Run` also draws the frame's sound
 * from a loopback device into a buffer. Sources and buffers belong to the device, so they are
 * cleared before it is replaced.
 */
#include "engine/audio/Mixer.h"

#include "engine/assets/Data.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Console.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace qs {

namespace {

constexpr float longestDecodedClip = 5;
/// A sound beyond this many at once would not be told from the rest, and is left out.
constexpr std::size_t maxVoices = 64;

std::shared_ptr<const SampleBuffer> DecodeWhole(const AudioClip& clip)
{
    OggReader reader(clip.File());
    std::vector<std::int16_t> samples(static_cast<std::size_t>(reader.FrameCount() * reader.Channels()));
    auto buffer = std::make_shared<SampleBuffer>();
    // `Read` returns just the part it filled, so a file that breaks off early leaves no silence at
    // the end.
    buffer->Fill(reader.Read(samples), reader);
    return buffer;
}

} // namespace

/// An open device with its context, which is the current one.
class Mixer::Device {
public:
    static std::unique_ptr<Device> OpenSpeakers() { return Open(alcOpenDevice(nullptr), {}); }

    static std::unique_ptr<Device> OpenLoopback()
    {
        return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, recordingRate, ALC_FORMAT_CHANNELS_SOFT,
                                                         ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }

    Device(ALCdevice* handle, ALCcontext* context) : handle(handle), context(context)
    {
        alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device()
    {
        // OpenAL will not destroy a context that is current, nor close a device that still has
        // one.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    void Mix(std::span<float> stereo)
    {
        // The call counts frames, each of them a left and a right sample.
        alcRenderSamplesSOFT(handle, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
    }

private:
    static std::unique_ptr<Device> Open(ALCdevice* handle, std::vector<ALCint> attributes)
    {
        if (!handle) return nullptr;
        // The limiter turns a pile-up of sounds down rather than letting it clip.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (ALCcontext* context = alcCreateContext(handle, attributes.data())) {
            return std::make_unique<Device>(handle, context);
        }
        alcCloseDevice(handle);
        return nullptr;
    }

    ALCdevice* handle;
    ALCcontext* context;
};

Mixer::Mixer()
{
    if (World::Current().GetSettings().headless) return;
    device = Device::OpenSpeakers();
    if (!device) Console::Warning("No sound device could be opened; playing without sound");
}

Mixer::~Mixer() = default;

std::weak_ptr<Voice> Mixer::Play(const AudioClip& clip, const Voice::Settings& settings)
{
    if (!device || voices.size() >= maxVoices) return {};
    try {
        return voices.emplace_back(MakeVoice(clip, settings));
    } catch (const DataError& error) {
        Console::Error("{}", error.what());
        return {};
    }
}

std::shared_ptr<Voice> Mixer::MakeVoice(const AudioClip& clip, const Voice::Settings& settings)
{
    if (clip.Length() > longestDecodedClip) {
        return std::make_shared<Voice>(std::make_unique<OggReader>(clip.File()), settings);
    }
    // An entry left null by a failed decode is tried again next time. Voices share the samples, so
    // clearing the cache does not cut them off.
    std::shared_ptr<const SampleBuffer>& samples = decodedClips[clip.File()];
    if (!samples) samples = DecodeWhole(clip);
    return std::make_shared<Voice>(samples, settings);
}

void Mixer::StartRecording()
{
    voices.clear();
    decodedClips.clear();
    // Assigning alone would destroy the old device after the new one was made, and its destructor
    // would leave no context current.
    device.reset();
    device = Device::OpenLoopback();
    isRecording = device != nullptr;
    if (!device) Console::Error("The loopback sound device could not be opened");
}

void Mixer::Run(Phase phase)
{
    if (phase != Phase::EndOfFrame) return;
    if (isRecording) Record(Time::RealDelta());
    std::erase_if(voices, [](const std::shared_ptr<Voice>& voice) { return !voice->Advance(Time::RealDelta()); });
}

void Mixer::Record(float seconds)
{
    framesOwed += static_cast<double>(seconds) * recordingRate;
    // Whole frames are mixed and the fraction is carried over: 1/64 second is 689.0625 frames, so
    // 689 are mixed, and 690 every sixteenth time.
    const auto frames = static_cast<std::size_t>(framesOwed);
    framesOwed -= static_cast<double>(frames);
    recording.resize(recording.size() + 2 * frames);
    device->Mix(std::span(recording).last(2 * frames));
}

} // namespace qs
