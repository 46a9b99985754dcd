/*
 * A TLS client session over a TcpSocket that belongs to the caller. Handshake builds the context
 * and session, checks the peer's certificate against the server name and sets `authenticated_`,
 * without which Read and WriteAll refuse to work. The mutex guards the OpenSSL session and is held
 * for the TLS calls but released for the waits on the socket, so one thread can read while another
 * writes. Close ends the session through the socket, whose wake-up reaches the waiting threads.
 */
#include "platform/net/TlsClientStream.h"

#include <arpa/inet.h>
#include <signal.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/net/TlsTrust.h"

namespace Platform::Net {

namespace {

bool IsIpLiteral(const std::string& name) {
    unsigned char buf[sizeof(in6_addr)];
    return inet_pton(AF_INET, name.c_str(), buf) == 1 || inet_pton(AF_INET6, name.c_str(), buf) == 1;
}

void AddAuthorities(X509_STORE* store, const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) return;
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        // The store takes its own reference to the certificate, so the local one is freed right
        // after.
        X509_STORE_add_cert(store, cert);
        X509_free(cert);
    }
    ERR_clear_error();  // the end of the text reads as an error
    BIO_free(bio);
}

using Clock = std::chrono::steady_clock;

int RemainingMs(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Clamped because a negative timeout means no limit to TcpSocket: a deadline missed by 300 ms
    // gives 0, one poll without waiting, and not -300.
    return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

TlsClientStream::TlsClientStream(TcpSocket& socket) : socket_(socket) {
    // OpenSSL writes to the socket with plain write(): a peer that has gone must give an error,
    // not end the program with SIGPIPE. Done once, and only when nobody chose a handler.
    static const bool ignored = [] {
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

TlsClientStream::~TlsClientStream() {
    if (ssl_) SSL_free(ssl_);
    if (ctx_) SSL_CTX_free(ctx_);
}

std::string TlsClientStream::LastError(const char* what, int sslError) {
    std::string text = what;
    // A rejected certificate comes first, as its reason says more than the generic handshake error
    // OpenSSL queues for it. After that come the error queue, errno for a failed system call, and
    // finally the bare code.
    if (ssl_ && SSL_get_verify_result(ssl_) != X509_V_OK)
        return text + ": certificate rejected: " + X509_verify_cert_error_string(SSL_get_verify_result(ssl_));
    unsigned long e = ERR_get_error();
    if (e != 0) {
        char buf[256];
        ERR_error_string_n(e, buf, sizeof buf);
        text += std::string(": ") + buf;
    } else if (sslError == SSL_ERROR_SYSCALL) {
        text += errno ? std::string(": ") + std::strerror(errno) : std::string(": connection closed");
    } else {
        text += ": TLS error " + std::to_string(sslError);
    }
    ERR_clear_error();
    return text;
}

bool TlsClientStream::Handshake(const std::string& serverName, std::chrono::milliseconds timeout, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::unique_lock lock(sslMutex_);
    // A session is used for one attempt: `ssl_` stays set after a failed handshake too, so another
    // try needs a new stream.
    if (ssl_) return fail("handshake already run");
    if (!socket_.IsConnected()) return fail("socket not connected");
    if (serverName.empty()) return fail("no server name");
    // SSL_get_error also looks at this thread's error queue; an entry left by earlier work could
    // make a plain "want read" look like a failure. The same clearing precedes each read and
    // write.
    ERR_clear_error();
    ctx_ = SSL_CTX_new(TLS_client_method());
    if (!ctx_) return fail(LastError("TLS context", 0));
    SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION);
    // A peer that drops the connection without a closing alert then counts as an ordinary end of
    // stream, and Read returns 0.
    SSL_CTX_set_options(ctx_, SSL_OP_IGNORE_UNEXPECTED_EOF);
    SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_default_verify_paths(ctx_);
    ERR_clear_error();  // a system without a root store is not a failure by itself
    for (const auto& pem : TlsTrust::TestAuthorities()) AddAuthorities(SSL_CTX_get_cert_store(ctx_), pem);
    ssl_ = SSL_new(ctx_);
    if (!ssl_) return fail(LastError("TLS session", 0));
    // The session only borrows the descriptor; SSL_free does not close it, the TcpSocket does.
    SSL_set_fd(ssl_, socket_.NativeHandle());
    if (IsIpLiteral(serverName)) {
        // An address is matched against the IP entries of the certificate. It is not sent as the
        // server name extension, which carries DNS names only.
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), serverName.c_str());
    } else {
        SSL_set_tlsext_host_name(ssl_, serverName.c_str());
        // A wildcard has to be a whole label: `*.a.b` can match, `x*.a.b` cannot.
        SSL_set_hostflags(ssl_, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        SSL_set1_host(ssl_, serverName.c_str());
    }
    // One deadline covers all rounds of the handshake: with a timeout of 5000 ms and 1200 ms
    // already spent, the next wait gets at most 3800 ms.
    auto deadline = Clock::now() + timeout;
    for (;;) {
        int rc = SSL_connect(ssl_);
        if (rc == 1) break;
        int err = SSL_get_error(ssl_, rc);
        if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE) return fail(LastError("TLS handshake", err));
        lock.unlock();
        auto w = err == SSL_ERROR_WANT_READ ? socket_.WaitReadable(RemainingMs(deadline)) : socket_.WaitWritable(RemainingMs(deadline));
        lock.lock();
        if (w == TcpSocket::WaitResult::Closed) return fail("closed");
        if (w == TcpSocket::WaitResult::TimedOut) return fail("TLS handshake timed out");
    }
    if (SSL_get_verify_result(ssl_) != X509_V_OK) return fail(LastError("TLS handshake", 0));
    authenticated_ = true;
    return true;
}

bool TlsClientStream::IsAuthenticated() const {
    std::lock_guard lock(sslMutex_);
    return authenticated_;
}

ptrdiff_t TlsClientStream::Read(uint8_t* buffer, size_t size, std::string* error) {
    if (size == 0) return 0;
    for (;;) {
        // Taken anew for each attempt, since an SSL object must not be used by two threads at
        // once.
        std::unique_lock lock(sslMutex_);
        if (!authenticated_ || socket_.IsClosed()) {
            if (error) *error = socket_.IsClosed() ? "closed" : "not connected";
            return -1;
        }
        size_t got = 0;
        ERR_clear_error();
        int rc = SSL_read_ex(ssl_, buffer, size, &got);
        if (rc == 1) return static_cast<ptrdiff_t>(got);
        int err = SSL_get_error(ssl_, rc);
        // The peer sent its closing alert: a regular end, not an error.
        if (err == SSL_ERROR_ZERO_RETURN) return 0;
        if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE) {
            // A Close on another thread shuts the socket down under this call; the caller gets
            // "closed" rather than the TLS error that results from it.
            if (socket_.IsClosed()) {
                if (error) *error = "closed";
                return -1;
            }
            if (error) *error = LastError("TLS read", err);
            return -1;
        }
        // Waiting with the lock held would block writers for as long as the peer stays silent.
        lock.unlock();
        // Either direction is possible, because TLS may have to send protocol data before it can
        // go on reading.
        auto w = err == SSL_ERROR_WANT_READ ? socket_.WaitReadable(-1) : socket_.WaitWritable(-1);
        if (w == TcpSocket::WaitResult::Closed) {
            if (error) *error = "closed";
            return -1;
        }
    }
}

TlsClientStream::ReadResult TlsClientStream::ReadExactly(uint8_t* buffer, size_t size, std::string* error) {
    size_t have = 0;
    while (have < size) {
        ptrdiff_t n = Read(buffer + have, size - have, error);
        // The end of the stream is reported even when some bytes came: with 10 wanted and 4
        // received, the 4 are in the buffer but their count is not returned.
        if (n == 0) {
            if (error) *error = "end of stream";
            return ReadResult::EndOfStream;
        }
        if (n < 0) return ReadResult::Failed;
        have += static_cast<size_t>(n);
    }
    return ReadResult::Ok;
}

bool TlsClientStream::WriteAll(std::span<const uint8_t> bytes, std::string* error) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        std::unique_lock lock(sslMutex_);
        if (!authenticated_ || socket_.IsClosed()) {
            if (error) *error = socket_.IsClosed() ? "closed" : "not connected";
            return false;
        }
        size_t n = 0;
        ERR_clear_error();
        // After a wait `sent` is unchanged, so the retry passes the same pointer and length, as
        // OpenSSL requires for an unfinished write. The caller's bytes must therefore stay in
        // place until WriteAll returns.
        int rc = SSL_write_ex(ssl_, bytes.data() + sent, bytes.size() - sent, &n);
        if (rc == 1) {
            sent += n;
            continue;
        }
        int err = SSL_get_error(ssl_, rc);
        if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE) {
            if (error) *error = socket_.IsClosed() ? std::string("closed") : LastError("TLS write", err);
            return false;
        }
        lock.unlock();
        auto w = err == SSL_ERROR_WANT_WRITE ? socket_.WaitWritable(-1) : socket_.WaitReadable(-1);
        if (w == TcpSocket::WaitResult::Closed) {
            if (error) *error = "closed";
            return false;
        }
    }
    return true;
}

void TlsClientStream::Close() {
    {
        // Only tried, never waited for: a thread inside a TLS call holds the mutex, and Close must
        // not depend on it finishing.
        std::unique_lock lock(sslMutex_, std::try_to_lock);
        // A polite end when nobody is inside a TLS call; the peer sees a plain close otherwise.
        if (lock.owns_lock() && ssl_ && authenticated_ && !socket_.IsClosed()) {
            // Sends the closing alert without waiting for the peer's answer. It has to come before
            // the socket is closed, after which nothing can be sent.
            SSL_shutdown(ssl_);
            ERR_clear_error();
        }
    }
    socket_.Close();
}

}  // namespace Platform::Net
