#pragma once
// A connected UDP socket with a receive thread of its own, as the voice datagrams need: the
// handler runs on that thread for each datagram, one at a time, and Send may be called from any
// thread. Datagrams from other peers are filtered out by the kernel (the socket is connected);
// ones larger than kMaxDatagram are dropped. Close ends the receive thread and the socket; it
// must not be called from the handler.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace Voice {

class UdpSocket {
public:
    static constexpr size_t kMaxDatagram = 4096;
    using Handler = std::function<void(std::span<const uint8_t> datagram)>;

    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Connects to a numeric IPv4 or IPv6 address. False with the reason in `error`.
    bool Connect(const std::string& address, uint16_t port, std::string* error);
    bool Send(std::span<const uint8_t> datagram, std::string* error);
    void StartReceiving(Handler handler);
    void Close();
    bool IsOpen() const;

private:
    void ReceiveLoop();

    mutable std::mutex mutex_;  // guards the descriptors against a Close during a Send
    int fd_ = -1;
    int wakeFd_ = -1;
    std::atomic<bool> closing_{false};
    Handler handler_;
    std::thread receiver_;
};

}  // namespace Voice
