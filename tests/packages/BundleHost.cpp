/*
 * Answers HTTP requests from a folder, with faults on demand. The constructor binds a port, Start
 * begins to listen and runs Accept on its own thread, and Accept gives each connection a thread
 * that runs Answer. The mutex guards the arrangement and the request list, which the test's thread
 * shares with these. A stop request to the accepting thread reaches the answers through the same
 * token.
 */
#include "tests/packages/BundleHost.h"

#include "engine/assets/Content.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <utility>

namespace qs {
namespace {

constexpr int pollMilliseconds = 5;

void Send(int connection, std::string_view bytes)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a client that hung up into an error here, where SIGPIPE could end the
        // test program.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}

/// Empty when the client left without asking.
std::string ReadRequestedPath(int connection)
{
    std::string request;
    for (char letter = 0; !request.ends_with("\r\n\r\n"); request += letter) {
        if (recv(connection, &letter, 1, 0) != 1) return {};
    }
    return SplitWords(request).at(1);
}

} // namespace

BundleHost::BundleHost(std::filesystem::path folder)
    : folder(std::move(folder)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port is left at 0, so the system picks a free one, and getsockname writes it back into
    // the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, general, size) != 0 || getsockname(listener, general, &size) != 0) {
        throw std::runtime_error("there is no port to be had on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    setenv("no_proxy", "127.0.0.1", 1);
}

BundleHost::~BundleHost()
{
    // Assigning an empty jthread asks the old one to stop and joins it, so nothing polls the
    // listener once it is closed.
    acceptor = {};
    close(listener);
}

void BundleHost::Start()
{
    listen(listener, SOMAXCONN);
    acceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
}

std::string BundleHost::Address() const { return fmt::format("http://127.0.0.1:{}/", port); }

void BundleHost::Arrange(Mishap newMishap, std::string newPathEnd, std::string body)
{
    const std::lock_guard lock(mutex);
    mishap = newMishap;
    pathEnd = std::move(newPathEnd);
    otherBody = std::move(body);
    stalled = false;
}

std::vector<std::string> BundleHost::TakeRequests()
{
    const std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

BundleHost::Mishap BundleHost::MishapFor(const std::string& path)
{
    const std::lock_guard lock(mutex);
    // An empty ending matches every path.
    return path.ends_with(pathEnd) ? mishap : Mishap::None;
}

void BundleHost::Accept(const std::stop_token& stop)
{
    // Destroying these threads joins them, so Accept returns only when the answers have ended.
    std::vector<std::jthread> answers;
    while (!stop.stop_requested()) {
        pollfd waiting{.fd = listener, .events = POLLIN};
        if (poll(&waiting, 1, pollMilliseconds) <= 0) continue;
        answers.emplace_back([this, stop, connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)] {
            Answer(connection, stop);
            close(connection);
        });
    }
}

void BundleHost::Answer(int connection, const std::stop_token& stop)
{
    const std::string path = ReadRequestedPath(connection);
    if (path.empty()) return;
    const Mishap due = MishapFor(path);
    // Drops the version: in "/1.0/demo/x" the second slash is at 4, which leaves "demo/x".
    std::optional<std::string> body = ReadFile(folder / path.substr(path.find('/', 1) + 1));
    {
        const std::lock_guard lock(mutex);
        requests.push_back(path);
        if (due == Mishap::OtherBody) body = otherBody;
    }
    if (!body || due == Mishap::NotFound)
        return Send(connection, "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno");

    const std::size_t half = body->size() / 2;
    // The full length is promised even for an answer that is cut short, so the client can tell
    // that half is missing.
    Send(connection, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", body->size()));
    Send(connection, body->substr(0, half));
    if (due == Mishap::CutShort) return;
    // Set once the first half is sent. The loop then asks MishapFor anew each time, so a later
    // Arrange releases the answer.
    if (due == Mishap::StallHalfway) stalled = true;
    while (MishapFor(path) == Mishap::StallHalfway && !stop.stop_requested()) poll(nullptr, 0, pollMilliseconds);
    Send(connection, body->substr(half));
}

} // namespace qs
