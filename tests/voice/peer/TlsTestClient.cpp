/*
 * Opens one TLS connection to loopback and moves control frames over it. Connect has to succeed
 * before Write or ReadFrame, since both work on `ssl_`. Received bytes collect in `reader_`, which
 * lives across calls, so a single read may bring several frames or part of one. The destructor
 * releases whatever was set up, so a failed Connect leaves its cleanup to it.
 */
#include "voice/peer/TlsTestClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509_vfy.h>

#include <chrono>

namespace Voice::Testing {

namespace {

std::string OpenSslError() {
    unsigned long code = ERR_get_error();
    if (code == 0) return "unknown TLS error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

}  // namespace

TlsTestClient::~TlsTestClient() {
    if (ssl_) {
        SSL_shutdown(ssl_);
        SSL_free(ssl_);
    }
    if (ctx_) SSL_CTX_free(ctx_);
    if (fd_ >= 0) close(fd_);
}

bool TlsTestClient::Connect(uint16_t port, const std::string& trustedPem, const std::string& hostName, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return fail("TCP connect failed");
    // These limits also bound the handshake: without them SSL_connect could wait forever for a
    // silent peer.
    timeval timeout{10, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);

    ctx_ = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION);
    SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
    BIO* bio = BIO_new_mem_buf(trustedPem.data(), static_cast<int>(trustedPem.size()));
    X509* trusted = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!trusted) return fail("unreadable trusted certificate");
    // No default certificate paths are loaded, so this is the only anchor. The store takes its own
    // reference, hence the free below.
    X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx_), trusted);
    X509_free(trusted);

    ssl_ = SSL_new(ctx_);
    SSL_set_fd(ssl_, fd_);
    SSL_set_tlsext_host_name(ssl_, hostName.c_str());
    // The line above only tells the server which name is wanted; this one makes the handshake fail
    // if the certificate does not match it.
    SSL_set1_host(ssl_, hostName.c_str());
    if (SSL_connect(ssl_) != 1) {
        long verify = SSL_get_verify_result(ssl_);
        return fail("TLS handshake failed: " + OpenSslError() +
                    (verify != X509_V_OK ? std::string(" (") + X509_verify_cert_error_string(verify) + ")" : ""));
    }
    return true;
}

bool TlsTestClient::Write(std::span<const uint8_t> bytes) {
    size_t written = 0;
    return bytes.empty() || (SSL_write_ex(ssl_, bytes.data(), bytes.size(), &written) == 1 && written == bytes.size());
}

std::optional<ControlFrame> TlsTestClient::ReadFrame(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    ControlFrame frame;
    for (;;) {
        // Asked before the socket, because an earlier read may have left a whole frame; such a
        // frame is returned even when the time is up.
        auto result = reader_.Next(frame);
        if (result == ControlFrameReader::Result::Frame) return frame;
        if (result == ControlFrameReader::Result::TooLarge) return std::nullopt;
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        // Bytes OpenSSL has already decrypted are invisible to poll, so waiting on the socket then
        // could stall with data at hand.
        if (SSL_pending(ssl_) == 0) {
            pollfd p{fd_, POLLIN, 0};
            // Short waits of 100 ms bring the loop back to the deadline check.
            if (poll(&p, 1, 100) <= 0) continue;
        }
        uint8_t buffer[4096];
        size_t got = 0;
        if (SSL_read_ex(ssl_, buffer, sizeof buffer, &got) != 1) {
            int why = SSL_get_error(ssl_, 0);
            // No application data yet, for instance after a partial record or a receive timeout,
            // so the deadline decides whether to go on.
            if (why == SSL_ERROR_WANT_READ) continue;
            return std::nullopt;
        }
        reader_.Append(std::span<const uint8_t>(buffer, got));
    }
}

}  // namespace Voice::Testing
