#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/World.h"

#include <map>

namespace qs {

class AudioClip;

/// The sound device and the voices that sound on it. A headless world has no device, and nor has a machine whose device
/// will not open; nothing a game can observe depends on that. Short clips are decoded once and kept until unused
/// resources are released; long ones are streamed.
class Mixer : public Service {
public:
    static constexpr int recordingRate = 44100;

    Mixer();
    ~Mixer() override;

    /// The voice lasts until it has sounded or is released. There is none without a device.
    std::weak_ptr<Voice> Play(const AudioClip& clip, const Voice::Settings& settings);

    /// Puts a loopback device in the speakers' place: every frame then mixes its real time into a recording.
    /// What was already sounding is not heard.
    void StartRecording();
    /// What was mixed since the last call: left and right in turn, at full scale from -1 to 1.
    std::vector<float> TakeRecording() { return std::exchange(recording, {}); }

    void Run(Phase phase) override;
    void ReleaseUnused() override { decodedClips.clear(); }

private:
    class Device;

    std::shared_ptr<Voice> MakeVoice(const AudioClip& clip, const Voice::Settings& settings);
    void Record(float seconds);

    /// Declared first, because voices and buffers must end before their device.
    std::unique_ptr<Device> device;
    std::map<std::string, std::shared_ptr<const SampleBuffer>> decodedClips;
    std::vector<std::shared_ptr<Voice>> voices;

    bool isRecording = false;
    std::vector<float> recording;
    double framesOwed = 0;
};

} // namespace qs
