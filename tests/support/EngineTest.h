#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <chrono>

namespace qs {

using std::chrono_literals::operator""s;

/// The real engine, headless, over the shipped content and `tests/content/`, with a user folder of its own.
/// A fault fails the test, and so does a console warning or error that the test has not taken.
class EngineTest : public testing::Test {
protected:
    using Duration = std::chrono::duration<float>;
    static constexpr float frameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// The folder that holds the programs and the built content.
    static std::filesystem::path BuildFolder();
    const std::filesystem::path& ScratchFolder() const { return scratch; }
    std::filesystem::path UserFolder() const { return scratch / "user"; }

    /// Ends the world and starts another on the same folders, as a second launch would.
    void Restart(std::uint64_t seed = 1);

    /// Adds a content file, or hides a shipped one.
    void WriteContent(const std::string& path, const std::string& text);
    /// Loads a scene written in the test, and runs the frame that activates it.
    void LoadScene(const std::string& yaml);

    void RunFrames(int count = 1);
    void RunFor(Duration realTime);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 60s);

    /// The console's warnings and errors since the last call, a line each.
    std::string TakeProblems();
    int TakeFaults();

    /// The component on the first object of that name or path that has one, active or not.
    template <class T> static Ref<T> Get(std::string_view pathEnd)
    {
        for (const Ref<SceneObject>& object : FindObjects(pathEnd, Include::Inactive)) {
            if (const Ref<T> component = object->GetComponent<T>()) return component;
        }
        return nullptr;
    }

private:
    void EndWorld();

    std::filesystem::path scratch;
    std::string problems;
    int sceneCount = 0;
    std::unique_ptr<World> world;
};

} // namespace qs
