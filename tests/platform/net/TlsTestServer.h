#pragma once
// The server end of TLS for tests: a test authority and a server certificate it signs for the
// names a test chooses, and a blocking TLS server on an ephemeral loopback port that a test
// drives step by step (accept, read, write, close) while the client under test runs on its own
// threads. Every blocking call gives up after a deadline, so a broken client fails the test
// instead of hanging it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform::Net::Testing {

struct TestCertificates {
    std::string authorityPem;  // the test authority, to be trusted by the client
    std::string certificatePem;
    std::string keyPem;

    // An authority and a server certificate for `subjectAltNames` ("DNS:localhost,IP:127.0.0.1").
    // With `selfSigned` the server certificate is its own issuer and no authority signs it.
    static TestCertificates Make(const std::string& subjectAltNames, const std::string& commonName = "localhost") {
        TestCertificates out;
        EVP_PKEY* caKey = EVP_EC_gen("P-256");
        X509* ca = MakeCert(caKey, nullptr, nullptr, "Portal Test Authority", "critical,CA:TRUE", nullptr, 1);
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = MakeCert(key, ca, caKey, commonName, "critical,CA:FALSE", subjectAltNames.c_str(), 2);
        out.authorityPem = Pem(ca);
        out.certificatePem = Pem(cert);
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
        out.keyPem = BioText(bio);
        BIO_free(bio);
        X509_free(cert);
        X509_free(ca);
        EVP_PKEY_free(key);
        EVP_PKEY_free(caKey);
        return out;
    }

private:
    static X509* MakeCert(EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, const std::string& cn, const char* constraints,
                          const char* san, long serial) {
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
        X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
        auto add = [&](int nid, const char* value) {
            if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value)) {
                X509_add_ext(cert, ext, -1);
                X509_EXTENSION_free(ext);
            }
        };
        add(NID_basic_constraints, constraints);
        if (issuer) add(NID_authority_key_identifier, "keyid:always");
        add(NID_subject_key_identifier, "hash");
        if (san) add(NID_subject_alt_name, san);
        X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256());
        return cert;
    }
    static std::string BioText(BIO* bio) {
        char* data = nullptr;
        long n = BIO_get_mem_data(bio, &data);
        return std::string(data, static_cast<size_t>(n));
    }
    static std::string Pem(X509* cert) {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, cert);
        std::string s = BioText(bio);
        BIO_free(bio);
        return s;
    }
};

// One accepted TLS connection, driven by the test.
class TlsTestConnection {
public:
    TlsTestConnection(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
    ~TlsTestConnection() { Close(); }
    TlsTestConnection(const TlsTestConnection&) = delete;
    TlsTestConnection& operator=(const TlsTestConnection&) = delete;

    bool Write(std::span<const uint8_t> bytes) {
        size_t n = 0;
        return ssl_ && (bytes.empty() || (SSL_write_ex(ssl_, bytes.data(), bytes.size(), &n) == 1 && n == bytes.size()));
    }
    // Exactly `size` bytes within `seconds`; false when the peer closed or the time ran out.
    bool ReadExactly(uint8_t* buffer, size_t size, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
        size_t have = 0;
        while (have < size) {
            if (!ssl_) return false;
            if (SSL_pending(ssl_) == 0 && !WaitReadable(deadline)) return false;
            size_t n = 0;
            if (SSL_read_ex(ssl_, buffer + have, size - have, &n) != 1) return false;
            have += n;
        }
        return true;
    }
    // True when the peer closed the connection within `seconds` (nothing more to read).
    bool PeerClosed(double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
        uint8_t b;
        for (;;) {
            if (!ssl_) return true;
            if (SSL_pending(ssl_) == 0 && !WaitReadable(deadline)) return false;
            size_t n = 0;
            if (SSL_read_ex(ssl_, &b, 1, &n) != 1) return true;
        }
    }
    // Nothing arrives within `seconds`.
    bool Quiet(double seconds) {
        if (!ssl_) return true;
        if (SSL_pending(ssl_) > 0) return false;
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, static_cast<int>(seconds * 1000)) == 0;
    }
    // Closes the TCP connection without a TLS goodbye.
    void Close() {
        if (ssl_) SSL_free(ssl_);
        ssl_ = nullptr;
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    bool WaitReadable(std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            int rc = ::poll(&p, 1, static_cast<int>(left));
            if (rc > 0) return true;
            if (rc == 0) return false;
        }
    }

    int fd_;
    SSL* ssl_;
};

class TlsTestServer {
public:
    explicit TlsTestServer(const TestCertificates& certs) {
        ctx_ = SSL_CTX_new(TLS_server_method());
        BIO* cb = BIO_new_mem_buf(certs.certificatePem.data(), static_cast<int>(certs.certificatePem.size()));
        X509* cert = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
        BIO_free(cb);
        BIO* kb = BIO_new_mem_buf(certs.keyPem.data(), static_cast<int>(certs.keyPem.size()));
        EVP_PKEY* key = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
        BIO_free(kb);
        SSL_CTX_use_certificate(ctx_, cert);
        SSL_CTX_use_PrivateKey(ctx_, key);
        X509_free(cert);
        EVP_PKEY_free(key);
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_, 8);
        socklen_t len = sizeof addr;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~TlsTestServer() {
        if (listen_ >= 0) ::close(listen_);
        SSL_CTX_free(ctx_);
    }
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    uint16_t Port() const { return port_; }

    // Accepts one TCP connection within `seconds` without TLS (for clients that never start it).
    int AcceptRaw(double seconds = 10) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(seconds * 1000)) <= 0) return -1;
        return ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    }
    // Accepts one connection and runs the server handshake; null when either fails in time.
    std::unique_ptr<TlsTestConnection> Accept(double seconds = 10) {
        int fd = AcceptRaw(seconds);
        if (fd < 0) return nullptr;
        timeval tv{static_cast<time_t>(seconds), 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) {
            ERR_clear_error();
            SSL_free(ssl);
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<TlsTestConnection>(fd, ssl);
    }

private:
    SSL_CTX* ctx_ = nullptr;
    int listen_ = -1;
    uint16_t port_ = 0;
};

}  // namespace Platform::Net::Testing
