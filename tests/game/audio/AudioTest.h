#pragma once

#include "game/audio/AudioManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Recording.h"

namespace qs {

/// An initialised audio manager among the managers it calls, heard through the loopback device.
class AudioTest : public EngineTest {
protected:
    /// The player's volumes until a slider is moved.
    static constexpr float full = 0.5f;
    static constexpr float tolerance = 0.025f;

    AudioTest()
    {
        Recording::Start();
        LoadScene(R"(
- name: Managers
  components: [AudioManager, ThemeManager, EventManager, DebugManager, ConfigManager, LevelManager, GameplayManager]
)");
        audio = Find<AudioManager>();
        audio->Init();
    }

    static Asset<AudioClip> Tone(const std::string& name) { return LoadAsset<AudioClip>("sounds/Tones/" + name); }

    /// Lets time pass, and gives its last tenth of a second.
    Recording HeardAfter(Duration time)
    {
        RunFor(time - 0.1s);
        Recording::Take();
        RunFor(0.1s);
        return Recording::Take();
    }

    Ref<AudioManager> audio;
};

} // namespace qs
