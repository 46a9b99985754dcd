/*
 * Runs a connected, non-blocking UDP socket with one poll thread that receives datagrams and sends
 * queued ones. Connect opens the descriptors and starts the thread; SendAsync queues under mutex_
 * and writes to an eventfd to end the poll, while Send bypasses the queue. Close raises closing_,
 * wakes and joins the thread, fails what is still queued, and releases the descriptors only after
 * the loop has ended.
 */
#include "platform/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/net/SocketAddress.h"

namespace Platform::Net {

UdpSocket::~UdpSocket() { Close(); }

bool UdpSocket::Connect(const IpEndpoint& to, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (fd_ >= 0 || closing_) return fail("socket already used");
    sockaddr_storage addr;
    socklen_t len = 0;
    if (!ToSockaddr(to, addr, len)) return fail("not a numeric address: " + to.address);
    int fd = ::socket(addr.ss_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return fail(std::string("socket: ") + std::strerror(errno));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        std::string why = std::string("connect: ") + std::strerror(errno);
        ::close(fd);
        return fail(why);
    }
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        ::close(fd);
        return fail(std::string("eventfd: ") + std::strerror(errno));
    }
    // Set only once both descriptors exist, and before the thread starts, because Loop copies fd_
    // into its poll set once at the top.
    fd_ = fd;
    thread_ = std::thread([this] { Loop(); });
    return true;
}

bool UdpSocket::Send(std::span<const uint8_t> datagram, std::string* error) {
    // The shared lock lets sends run side by side but holds off Close's exclusive lock, so the
    // descriptor cannot be closed, and its number reused, during a send.
    std::shared_lock lock(fdMutex_);
    int fd = fd_;
    if (fd < 0 || closing_) {
        if (error) *error = "socket closed";
        return false;
    }
    for (;;) {
        ssize_t n = ::send(fd, datagram.data(), datagram.size(), MSG_NOSIGNAL);
        if (n >= 0) return true;
        if (errno == EINTR) continue;
        if (error) *error = std::string("send: ") + std::strerror(errno);
        return false;
    }
}

void UdpSocket::SendAsync(std::vector<uint8_t> datagram, Completion done) {
    {
        std::lock_guard lock(mutex_);
        if (fd_ >= 0 && !closing_) {
            sends_.push_back({std::move(datagram), std::move(done)});
            // A moved-from std::function is in an unspecified state, so it is cleared; a non-null
            // done after the block then means the datagram was refused.
            done = nullptr;
        }
    }
    if (done) done(false, "socket closed");
    else Wake();
}

void UdpSocket::StartReceiving(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

uint16_t UdpSocket::LocalPort() const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (fd_ < 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return 0;
    if (addr.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    return ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
}

void UdpSocket::Wake() {
    if (wakeFd_ < 0) return;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void UdpSocket::Loop() {
    // The extra byte exposes oversized datagrams: one of 5000 bytes fills all 4097 and is dropped
    // below, while one of 4096 passes whole.
    std::vector<uint8_t> buffer(kMaxDatagram + 1);
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    while (!closing_) {
        int rc = ::poll(fds, 2, -1);
        if (rc < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Reading resets the eventfd counter, so several wakes can collapse into one; that is why
        // the whole queue is drained below.
        if (fds[1].revents) {
            uint64_t count;
            [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
        }
        if (closing_) break;
        // Sends handed over by other threads.
        for (;;) {
            PendingSend s;
            {
                std::lock_guard lock(mutex_);
                if (sends_.empty()) break;
                s = std::move(sends_.front());
                sends_.pop_front();
            }
            std::string error;
            bool ok = Send(s.datagram, &error);
            if (s.done) s.done(ok, error);
        }
        // POLLERR is included so that recv collects the pending socket error; left in place, it
        // would make poll return at once again and again.
        if (fds[0].revents & (POLLIN | POLLERR)) {
            for (;;) {
                ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
                if (n < 0) break;  // drained, or an error such as a refused port: keep listening
                if (static_cast<size_t>(n) > kMaxDatagram) continue;
                // The handler is copied under the lock and called without it, so it can call
                // StartReceiving or SendAsync without deadlocking.
                Handler handler;
                {
                    std::lock_guard lock(mutex_);
                    handler = handler_;
                }
                if (handler) handler(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(n)));
            }
        }
    }
}

void UdpSocket::Close() {
    if (closing_.exchange(true)) {
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
        return;
    }
    Wake();
    if (thread_.joinable()) thread_.join();
    // closing_ was set before this lock is taken, so a datagram queued earlier is swept up here
    // and a later SendAsync is refused.
    std::deque<PendingSend> left;
    {
        std::lock_guard lock(mutex_);
        left.swap(sends_);
        handler_ = nullptr;
    }
    for (auto& s : left)
        if (s.done) s.done(false, "socket closed");
    std::unique_lock lock(fdMutex_);
    int fd = fd_.exchange(-1);
    if (fd >= 0) ::close(fd);
    if (wakeFd_ >= 0) ::close(wakeFd_);
    wakeFd_ = -1;
}

}  // namespace Platform::Net
