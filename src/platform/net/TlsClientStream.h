#pragma once
// The client end of TLS over a connected TcpSocket. The handshake sends the server name and
// checks the server's certificate chain against the trusted authorities (TlsTrust) and the
// certificate against that name (a DNS name, or an IP address written as one); a certificate
// that does not check out fails the handshake. No client certificate is presented.
//
// One thread may read while others write: every TLS call is short and non-blocking under one
// lock, and the waits for the socket happen outside it. Close (any thread) ends a blocked read
// or write at once. Writes from several threads must be whole-message serialised by the caller
// when messages must not interleave.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>

#include "platform/net/TcpSocket.h"

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace Platform::Net {

class TlsClientStream {
public:
    // The socket must be connected and outlive the stream.
    explicit TlsClientStream(TcpSocket& socket);
    ~TlsClientStream();
    TlsClientStream(const TlsClientStream&) = delete;
    TlsClientStream& operator=(const TlsClientStream&) = delete;

    // Runs the client handshake within `timeout`. False with the reason in `error`.
    bool Handshake(const std::string& serverName, std::chrono::milliseconds timeout, std::string* error);
    bool IsAuthenticated() const;

    // Bytes read (> 0), 0 at the end of the stream (the server closed it), -1 on a failure or
    // after Close.
    ptrdiff_t Read(uint8_t* buffer, size_t size, std::string* error);
    enum class ReadResult { Ok, EndOfStream, Failed };
    // Reads exactly `size` bytes; EndOfStream when the stream ends first.
    ReadResult ReadExactly(uint8_t* buffer, size_t size, std::string* error);
    bool WriteAll(std::span<const uint8_t> bytes, std::string* error);

    // Closes the connection (and the socket) from any thread.
    void Close();
    bool IsClosed() const { return socket_.IsClosed(); }

private:
    std::string LastError(const char* what, int sslError);

    TcpSocket& socket_;
    mutable std::mutex sslMutex_;
    SSL_CTX* ctx_ = nullptr;
    SSL* ssl_ = nullptr;
    bool authenticated_ = false;
};

}  // namespace Platform::Net
