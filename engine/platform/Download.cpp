/*
 * Fetches a URL with libcurl on a background thread and ends with either a body or an error text.
 * The constructor starts the work; Fetch sets up a handle and blocks in it until the transfer is
 * over. Meanwhile libcurl calls back into Receiver, which gathers the bytes, counts them and
 * passes on a request to stop.
 */
#include "engine/platform/Download.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace qs {
namespace {

/// A server that stays silent for this long has failed.
constexpr long patienceSeconds = 30;
constexpr long mostRedirects = 5;
constexpr long statusOk = 200;

struct Receiver {
    std::string& body;
    std::atomic<std::uint64_t>& received;
    std::stop_token stop;

    // Called from C code, which no exception may cross. Returning fewer bytes than were offered
    // makes libcurl abort the transfer, so 0 reports that memory ran out.
    static std::size_t Write(char* bytes, std::size_t, std::size_t count, void* context) noexcept
    {
        Receiver& self = *static_cast<Receiver*>(context);
        try {
            self.body.append(bytes, count);
        } catch (const std::bad_alloc&) {
            return 0;
        }
        // The count is atomic so that another thread can read it during the transfer, and it grows
        // only once the bytes are stored.
        self.received += count;
        return count;
    }

    static int ShouldStop(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        // Any value but 0 makes libcurl abort.
        return static_cast<Receiver*>(context)->stop.stop_requested();
    }
};

void Configure(CURL* curl, const std::string& url, Receiver& receiver)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect must not lead from a verified connection to a plain one.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Makes a status of 400 or above a failure, so an error page is not gathered as the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which does not suit a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, patienceSeconds);
    // Less than one byte a second for the whole patience ends the transfer. The total time has no
    // limit, so a large file may take as long as it needs while data flows.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, patienceSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receiver::Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
    // Without this libcurl would never call ShouldStop.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Receiver::ShouldStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &receiver);
}

} // namespace

// The work takes its own copies of the URL and of the handle to the count, because it runs on
// after the constructor has returned.
Download::Download(const std::string& url)
    : transfer(RunInBackground<Response>(
          [url, count = received](std::stop_token stop) { return Fetch(url, *count, std::move(stop)); }))
{
}

Download::Response Download::Fetch(const std::string& url, std::atomic<std::uint64_t>& received, std::stop_token stop)
{
    // A static local is initialized once, even when several downloads begin together on different
    // threads. A failure is remembered too.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(started ? curl_easy_init() : nullptr, curl_easy_cleanup);
    if (!curl) return {.error = "the network library cannot start"};

    Response response;
    // The receiver refers to the response's body, so the response must outlive the transfer.
    Receiver receiver{response.body, received, std::move(stop)};
    Configure(curl.get(), url, receiver);
    const CURLcode outcome = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // The status is checked before the outcome, so a missing page reads "status 404" instead of
    // libcurl's general text. It stays 0 when no response came. A transfer that breaks off after a
    // 200 is caught by the next check, and its partial body is dropped.
    if (status != 0 && status != statusOk) return {.error = fmt::format("status {}", status)};
    if (outcome != CURLE_OK) return {.error = curl_easy_strerror(outcome)};
    return response;
}

} // namespace qs
