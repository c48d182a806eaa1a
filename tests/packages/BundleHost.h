#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qs {

/// A real HTTP server on 127.0.0.1 that serves one folder under any version, and can be told to misbehave.
class BundleHost {
public:
    enum class Mishap { None, NotFound, CutShort, StallHalfway, OtherBody };

    /// It has a port at once, but refuses connections until it is started.
    explicit BundleHost(std::filesystem::path folder);
    ~BundleHost();

    void Start();
    std::string Address() const;
    /// For every path that ends so, until the next call. A stalled answer then goes on.
    void Arrange(Mishap mishap, std::string pathEnd = {}, std::string body = {});
    bool HasStalled() const { return stalled; }
    /// The paths asked for since the last call.
    std::vector<std::string> TakeRequests();

private:
    void Accept(const std::stop_token& stop);
    void Answer(int connection, const std::stop_token& stop);
    Mishap MishapFor(const std::string& path);

    std::filesystem::path folder;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stalled = false;

    std::mutex mutex;
    Mishap mishap = Mishap::None;
    std::string pathEnd, otherBody;
    std::vector<std::string> requests;

    std::jthread acceptor;
};

} // namespace qs
