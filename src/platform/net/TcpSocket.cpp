/*
 * Blocking-style connect, read and write built on a non-blocking descriptor. Each operation tries
 * the system call first and, when it would block, goes to WaitFor, which polls the socket together
 * with an eventfd. Close sets `closed_`, signals the eventfd and shuts the socket down, so waiting
 * threads leave with "closed". Connect has to succeed before Read or WriteAll is of use.
 */
#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/net/SocketAddress.h"

namespace Platform::Net {

namespace {

std::string ErrnoText(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

}  // namespace

// A failure here is not reported at once: `wakeFd_` stays negative and Connect refuses to run,
// since its wait could not be interrupted.
TcpSocket::TcpSocket() { wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); }

TcpSocket::~TcpSocket() {
    Close();
    if (fd_ >= 0) ::close(fd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

bool TcpSocket::Connect(const IpEndpoint& to, std::chrono::milliseconds timeout, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // Serialises connects only. Close does not take this mutex, which is why it can interrupt a
    // connect that is still waiting.
    std::lock_guard lock(connectMutex_);
    if (closed_) return fail("closed");
    if (fd_ >= 0) return fail("already connected");
    if (wakeFd_ < 0) return fail("no wake-up descriptor");
    sockaddr_storage addr;
    socklen_t len = 0;
    if (!ToSockaddr(to, addr, len)) return fail("not a numeric address: " + to.address);
    int fd = ::socket(addr.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return fail(ErrnoText("socket", errno));
    // Stored before connecting so that WaitFor can poll it and Close can shut it down. It stays
    // set after a failure, so a further Connect returns "already connected"; a retry needs a new
    // TcpSocket.
    fd_ = fd;
    int one = 1;
    // Turns off Nagle's algorithm, so small writes are not held back to be merged with later ones.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        if (errno != EINPROGRESS) return fail(ErrnoText("connect", errno));
        switch (WaitFor(POLLOUT, static_cast<int>(timeout.count()))) {
            case WaitResult::Ready: break;
            case WaitResult::Closed: return fail("closed");
            case WaitResult::TimedOut: return fail("connect timed out");
            case WaitResult::Failed: break;  // the socket error below says why
        }
        // A refused connection also makes the socket writable, so readiness alone does not mean
        // success; SO_ERROR holds the real outcome.
        int soError = 0;
        socklen_t soLen = sizeof soError;
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &soLen);
        if (soError != 0) return fail(ErrnoText("connect", soError));
    }
    // A Close that arrived during the connect wins over a connection that was just made.
    if (closed_) return fail("closed");
    connected_ = true;
    return true;
}

PoolTask TcpSocket::ConnectAsync(IpEndpoint to, std::chrono::milliseconds timeout, ConnectCallback done, ThreadPool& pool) {
    return pool.Queue([this, to = std::move(to), timeout, done = std::move(done)] {
        std::string error;
        bool ok = Connect(to, timeout, &error);
        done(ok, error);
    });
}

TcpSocket::WaitResult TcpSocket::WaitFor(short events, int timeoutMs) {
    if (closed_) return WaitResult::Closed;
    if (fd_ < 0) return WaitResult::Failed;
    // Nothing reads the eventfd, so after Close it stays readable and ends the waits of all
    // threads, including those that start polling later.
    pollfd fds[2] = {{fd_, events, 0}, {wakeFd_, POLLIN, 0}};
    for (;;) {
        int rc = ::poll(fds, 2, timeoutMs < 0 ? -1 : timeoutMs);
        if (rc < 0 && errno == EINTR) continue;
        // Checked before the timeout and readiness results, so a closed socket is reported as
        // Closed even if data arrived at the same moment.
        if (closed_ || (rc > 0 && fds[1].revents)) return WaitResult::Closed;
        if (rc == 0) return WaitResult::TimedOut;
        if (rc < 0) return WaitResult::Failed;
        // Errors and hang-ups count as ready: the next read or write reports them.
        return WaitResult::Ready;
    }
}

TcpSocket::WaitResult TcpSocket::WaitReadable(int timeoutMs) { return WaitFor(POLLIN, timeoutMs); }
TcpSocket::WaitResult TcpSocket::WaitWritable(int timeoutMs) { return WaitFor(POLLOUT, timeoutMs); }

ptrdiff_t TcpSocket::Read(uint8_t* buffer, size_t size, std::string* error) {
    for (;;) {
        if (closed_) {
            if (error) *error = "closed";
            return -1;
        }
        ssize_t n = ::recv(fd_, buffer, size, 0);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            if (error) *error = ErrnoText("recv", errno);
            return -1;
        }
        // Reached only when no data is there yet; after the wait the loop goes back to recv, which
        // also covers a wake-up that brought nothing.
        auto w = WaitReadable(-1);
        if (w == WaitResult::Closed) {
            if (error) *error = "closed";
            return -1;
        }
    }
}

bool TcpSocket::WriteAll(std::span<const uint8_t> bytes, std::string* error) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        if (closed_) {
            if (error) *error = "closed";
            return false;
        }
        // MSG_NOSIGNAL turns a write to a vanished peer into an EPIPE error instead of a SIGPIPE
        // that could end the process.
        ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            // The kernel may take only a part: of 1000 bytes, if 600 are accepted, the next send
            // starts at offset 600 with 400 left.
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            if (error) *error = ErrnoText("send", errno);
            return false;
        }
        if (WaitWritable(-1) == WaitResult::Closed) {
            if (error) *error = "closed";
            return false;
        }
    }
    return true;
}

void TcpSocket::Close() {
    // The exchange lets just the first caller do the work, and sets the flag before the wake-up so
    // that a woken thread finds it set.
    if (closed_.exchange(true)) return;
    if (wakeFd_ >= 0) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
    }
    // A connect in progress on another thread sees `closed_` through the wake-up.
    int fd = fd_;
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

}  // namespace Platform::Net
