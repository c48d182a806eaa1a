/*
 * Runs a small HTTPS server in a thread of the test process and lets two clients fetch from it.
 * The first is a plain curl client that is given the server's certificate as its authority, which
 * proves that the server works. The second is Download, which knows nothing of the certificate and
 * has to fail. The server counts completed answers, so the test can tell that the refusal came
 * before any answer was sent.
 */
#include "engine/platform/Download.h"

#include "engine/platform/Files.h"
#include "tests/support/EngineTest.h"

#include <curl/curl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

namespace qs {
namespace {

// Content-Length counts the five bytes of "hello". The array's terminating zero is left out when
// this is sent.
constexpr char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
// This also bounds how long an idle server takes to notice a request to stop.
constexpr int pollMilliseconds = 5;

/// An HTTPS server on 127.0.0.1 whose certificate is made up on the spot: right for the address, but vouched for by
/// no authority that the system knows.
class SelfSignedHost {
public:
    SelfSignedHost()
    {
        key.reset(EVP_EC_gen("P-256"));
        certificate.reset(X509_new());
        // Versions count from zero, so 2 means X.509 v3, which is the version that allows the
        // extension added below.
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        // Starting a minute in the past keeps the certificate valid if clocks differ slightly; it
        // ends after an hour.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same, which together with signing by its own key makes the
        // certificate self-signed.
        X509_set_issuer_name(certificate.get(), name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
        // Clients match an IP address against this extension, so without it even the trusting
        // client would refuse the host.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate.get(), address, -1);
        // X509_add_ext stores a copy, so this one still has to be freed.
        X509_EXTENSION_free(address);
        // The signature covers the fields set above, so signing has to come last.
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        tls.reset(SSL_CTX_new(TLS_server_method()));
        SSL_CTX_use_certificate(tls.get(), certificate.get());
        SSL_CTX_use_PrivateKey(tls.get(), key.get());

        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port is left at zero, so bind picks a free one and getsockname writes it back into
        // this structure.
        sockaddr_in where{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof where;
        auto* general = reinterpret_cast<sockaddr*>(&where);
        if (bind(listener, general, size) != 0 || getsockname(listener, general, &size) != 0 ||
            listen(listener, SOMAXCONN) != 0) {
            throw std::runtime_error("there is no port to be had on 127.0.0.1");
        }
        port = ntohs(where.sin_port);
        // Keeps curl from sending the request to a proxy that the environment may name.
        setenv("no_proxy", "127.0.0.1", 1);
        // The thread uses the listener and the TLS context, so it starts once both are ready.
        acceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
    }

    ~SelfSignedHost()
    {
        // Assigning an empty jthread requests a stop and joins, so the listener is closed only
        // when Accept no longer uses it.
        acceptor = {};
        close(listener);
    }

    std::string Address() const { return fmt::format("https://127.0.0.1:{}/bundle", port); }
    int Answered() const { return answered; }

    /// The certificate, for a client that is told to trust it.
    std::string CertificateText() const
    {
        const std::unique_ptr<BIO, int (*)(BIO*)> text(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(text.get(), certificate.get());
        char* bytes = nullptr;
        const long count = BIO_get_mem_data(text.get(), &bytes);
        // The bytes belong to the BIO; the returned string copies them before the BIO is freed.
        return {bytes, static_cast<std::size_t>(count)};
    }

private:
    void Accept(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = listener, .events = POLLIN};
            // Zero is a timeout and a negative result an error; either way the loop goes back to
            // look at the stop request.
            if (poll(&waiting, 1, pollMilliseconds) <= 0) continue;
            const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            const std::unique_ptr<SSL, void (*)(SSL*)> session(SSL_new(tls.get()), SSL_free);
            SSL_set_fd(session.get(), connection);
            // A client that rejects the certificate breaks off the handshake, so it gets no answer
            // and isn't counted.
            if (SSL_accept(session.get()) == 1) {
                char request[4096];
                // The request is read but not examined, since the answer is the same for whatever
                // is asked.
                SSL_read(session.get(), request, sizeof request);
                SSL_write(session.get(), answer, sizeof answer - 1);
                SSL_shutdown(session.get());
                ++answered;
            }
            // OpenSSL keeps errors in a queue per thread, and those of a failed handshake must not
            // be taken for errors of the next one.
            ERR_clear_error();
            close(connection);
        }
    }

    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> certificate{nullptr, X509_free};
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls{nullptr, SSL_CTX_free};
    int listener = -1;
    int port = 0;
    // Written by the server's thread and read by the test's, hence atomic.
    std::atomic<int> answered = 0;
    // Declared last and so destroyed first, which joins the thread before the members it uses go
    // away.
    std::jthread acceptor;
};

/// What a client that trusts the certificate gets, to show that the host itself works.
std::string FetchTrusting(const std::string& url, const std::filesystem::path& certificateFile)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, certificateFile.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    // The option is passed through variable arguments, so the unary plus has to turn the lambda
    // into a plain function pointer. Returning less than count would make curl abort the transfer.
    curl_easy_setopt(
        curl.get(), CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* into) {
            static_cast<std::string*>(into)->append(bytes, count);
            return count;
        });
    return curl_easy_perform(curl.get()) == CURLE_OK ? body : "";
}

using DownloadTest = EngineTest;

TEST_F(DownloadTest, ACertificateThatNoAuthorityVouchesForIsRefused)
{
    SelfSignedHost host;
    const std::filesystem::path certificateFile = ScratchFolder() / "host.pem";
    // ReplaceFile returns something that is true on failure, so false is the good case.
    ASSERT_FALSE(ReplaceFile(certificateFile, host.CertificateText()));
    // Without this check, a server that doesn't work at all could pass for a refused certificate.
    // It also accounts for the one answer expected at the end.
    ASSERT_EQ(FetchTrusting(host.Address(), certificateFile), "hello");

    Download download(host.Address());
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }, 30s));
    EXPECT_TRUE(download.HasFailed());
    EXPECT_THAT(download.Error(), testing::HasSubstr("certificate"));
    EXPECT_EQ(download.TakeBody(), "");
    EXPECT_EQ(host.Answered(), 1) << "only the client that trusts it is answered";
}

} // namespace
} // namespace qs
