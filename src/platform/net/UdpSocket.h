#pragma once
// A connected UDP socket with a thread of its own. The receive handler runs on that thread for
// each datagram, one at a time; datagrams from other peers never arrive (the socket is
// connected) and ones larger than kMaxDatagram are cut off and dropped. Sends may come from any
// thread: Send sends at once, SendAsync hands the datagram to the socket's thread, which sends
// it and then calls the completion there. Close ends the thread; it must not be called from
// the handler or a completion.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/IpEndpoint.h"

namespace Platform::Net {

class UdpSocket {
public:
    static constexpr size_t kMaxDatagram = 4096;
    using Handler = std::function<void(std::span<const uint8_t> datagram)>;
    using Completion = std::function<void(bool sent, const std::string& error)>;

    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Connects to a numeric address and starts the socket's thread. False with the reason.
    bool Connect(const IpEndpoint& to, std::string* error);
    bool Send(std::span<const uint8_t> datagram, std::string* error);
    void SendAsync(std::vector<uint8_t> datagram, Completion done);
    // The handler for received datagrams; datagrams that arrive before one is set are dropped.
    void StartReceiving(Handler handler);
    // Pending asynchronous sends are completed as failed ("closed").
    void Close();
    bool IsOpen() const { return fd_ >= 0 && !closing_; }
    // The local port (after Connect).
    uint16_t LocalPort() const;

private:
    struct PendingSend {
        std::vector<uint8_t> datagram;
        Completion done;
    };
    void Loop();
    void Wake();

    std::mutex mutex_;  // guards the handler and the send queue
    std::shared_mutex fdMutex_;  // sends hold it shared; Close releases the descriptor under it
    std::atomic<int> fd_{-1};
    int wakeFd_ = -1;
    std::atomic<bool> closing_{false};
    Handler handler_;
    std::deque<PendingSend> sends_;
    std::thread thread_;
};

}  // namespace Platform::Net
