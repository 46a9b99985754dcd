/*
 * Resolves a numeric address, opens a non-shared datagram socket and pairs it with an eventfd that
 * can wake the receive thread out of its wait. Connect has to succeed before StartReceiving does
 * anything. The receive loop then polls both descriptors and hands datagrams to the handler, while
 * Send uses the same socket under the mutex. Close raises the flag, signals the eventfd, joins the
 * thread and only then releases the descriptors.
 */
#include "voice/UdpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Voice {

UdpSocket::~UdpSocket() { Close(); }

bool UdpSocket::Connect(const std::string& address, uint16_t port, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    sockaddr_storage storage{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        length = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        length = sizeof(sockaddr_in6);
    } else {
        return fail("not a numeric address: " + address);
    }

    std::lock_guard lock(mutex_);
    if (fd_ >= 0) return fail("already connected");
    int fd = socket(storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(std::string("socket: ") + std::strerror(errno));
    if (connect(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
        // The reason is built before close, which may overwrite errno.
        std::string why = std::string("connect: ") + std::strerror(errno);
        ::close(fd);
        return fail(why);
    }
    int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        std::string why = std::string("eventfd: ") + std::strerror(errno);
        ::close(fd);
        return fail(why);
    }
    // The members are set only once both descriptors exist, so a failed Connect leaves the object
    // closed and free to try again.
    fd_ = fd;
    wakeFd_ = wake;
    // Close left this flag raised; without the reset a receive thread on a reconnected socket
    // would end at once.
    closing_ = false;
    return true;
}

bool UdpSocket::Send(std::span<const uint8_t> datagram, std::string* error) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) {
        if (error) *error = "socket closed";
        return false;
    }
    // The lock is held across the send so that Close cannot release the descriptor while it is in
    // use. MSG_NOSIGNAL turns a broken-pipe signal into an ordinary error return.
    ssize_t sent = ::send(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    if (sent == static_cast<ssize_t>(datagram.size())) return true;
    // No listener yet on the far side shows up as a refused earlier datagram; a later one may
    // still get through, so the caller decides what a failure means.
    if (error) *error = sent < 0 ? std::string("send: ") + std::strerror(errno) : "send: short write";
    return false;
}

void UdpSocket::StartReceiving(Handler handler) {
    std::lock_guard lock(mutex_);
    // While a receiver exists a second call does nothing, and its handler is dropped. The handler
    // is stored before the thread starts, so the loop can call it without the lock.
    if (fd_ < 0 || receiver_.joinable()) return;
    handler_ = std::move(handler);
    receiver_ = std::thread([this] { ReceiveLoop(); });
}

void UdpSocket::ReceiveLoop() {
    uint8_t buffer[kMaxDatagram];
    int fd, wake;
    {
        std::lock_guard lock(mutex_);
        fd = fd_;
        wake = wakeFd_;
    }
    while (!closing_) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
        // No timeout: the thread sleeps until a datagram, a socket error or the eventfd wakes it.
        int ready = poll(fds, 2, -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (closing_ || (fds[1].revents & POLLIN) || (fds[0].revents & POLLNVAL)) return;
        if (!(fds[0].revents & (POLLIN | POLLERR))) continue;
        // POLLERR also leads here because recv collects the pending error and so clears it;
        // otherwise poll would keep returning at once. MSG_TRUNC reports the datagram's real
        // length, so one of 5000 bytes returns 5000 and is dropped below instead of passing as
        // 4096. An empty datagram reaches the handler as an empty span.
        ssize_t got = recv(fd, buffer, sizeof buffer, MSG_TRUNC | MSG_DONTWAIT);
        if (got < 0) continue;  // refused by the peer (nothing listening) or nothing left: wait on
        if (static_cast<size_t>(got) > sizeof buffer) continue;
        handler_(std::span<const uint8_t>(buffer, static_cast<size_t>(got)));
    }
}

void UdpSocket::Close() {
    closing_ = true;
    {
        std::lock_guard lock(mutex_);
        if (wakeFd_ >= 0) {
            uint64_t one = 1;
            // Nothing reads the eventfd, so it stays readable and ends the loop even if this write
            // comes before the thread reaches poll.
            [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
        }
    }
    // Joined without the mutex, since ReceiveLoop takes it at its start and would otherwise
    // deadlock with this call.
    if (receiver_.joinable()) receiver_.join();
    std::lock_guard lock(mutex_);
    if (fd_ >= 0) ::close(fd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
    fd_ = wakeFd_ = -1;
}

bool UdpSocket::IsOpen() const {
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

}  // namespace Voice
