#pragma once
// A TCP client socket for threads that block: connect, read and write wait on the socket and on
// a wake-up of its own, so Close from any thread ends every wait at once (a reader blocked in
// Read returns -1 with the error "closed"). The descriptor is shut down by Close and released
// by the destructor only, so no thread can ever wait on a reused descriptor.
//
// The socket is non-blocking underneath; TlsClientStream drives it through WaitReadable and
// WaitWritable.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>

#include "platform/net/IpEndpoint.h"
#include "platform/net/ThreadPool.h"

namespace Platform::Net {

class TcpSocket {
public:
    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects within `timeout`. False with the reason in `error`.
    bool Connect(const IpEndpoint& to, std::chrono::milliseconds timeout, std::string* error);
    // Connects on a pool thread and calls `done` there. The socket must outlive the task.
    using ConnectCallback = std::function<void(bool connected, const std::string& error)>;
    PoolTask ConnectAsync(IpEndpoint to, std::chrono::milliseconds timeout, ConnectCallback done,
                          ThreadPool& pool = ThreadPool::Shared());
    bool IsConnected() const { return connected_; }

    // Bytes read (> 0), 0 at the end of the stream, -1 on a failure or after Close.
    ptrdiff_t Read(uint8_t* buffer, size_t size, std::string* error);
    bool WriteAll(std::span<const uint8_t> bytes, std::string* error);

    enum class WaitResult { Ready, Closed, TimedOut, Failed };
    // Waits for the socket to be readable (writable); `timeoutMs` < 0 waits without limit.
    WaitResult WaitReadable(int timeoutMs);
    WaitResult WaitWritable(int timeoutMs);

    // Ends every wait and shuts the connection down; safe from any thread, more than once.
    void Close();
    bool IsClosed() const { return closed_; }
    int NativeHandle() const { return fd_; }

private:
    WaitResult WaitFor(short events, int timeoutMs);

    std::mutex connectMutex_;
    std::atomic<int> fd_{-1};
    int wakeFd_ = -1;
    std::atomic<bool> connected_{false};
    std::atomic<bool> closed_{false};
};

}  // namespace Platform::Net
