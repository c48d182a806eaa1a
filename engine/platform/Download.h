#pragma once

#include "engine/platform/Background.h"

#include <atomic>
#include <string>

namespace qs {

/// Fetches one HTTP or HTTPS address into memory, on another thread. Certificates are verified. Destroying it cancels
/// the transfer, without waiting.
class Download {
public:
    explicit Download(const std::string& url);

    bool IsDone() const { return transfer->done; }
    std::uint64_t BytesReceived() const { return *received; }

    // Once it is done.
    /// No answer, an answer other than success, or a body that was cut short.
    bool HasFailed() const { return transfer->failed || !Error().empty(); }
    const std::string& Error() const { return transfer->result.error; }
    std::string TakeBody() { return std::move(transfer->result.body); }

private:
    struct Response {
        std::string body, error;
    };

    static Response Fetch(const std::string& url, std::atomic<std::uint64_t>& received, std::stop_token stop);

    std::shared_ptr<std::atomic<std::uint64_t>> received = std::make_shared<std::atomic<std::uint64_t>>();
    std::shared_ptr<Task<Response>> transfer;
};

} // namespace qs
