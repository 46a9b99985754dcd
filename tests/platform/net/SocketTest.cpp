/*
 * Exercises name resolution, TCP and UDP over loopback, with raw POSIX sockets playing the far end
 * of the socket tests. A helper binds a port picked by the kernel, and the test passes that number
 * to the class being tested. Callbacks that run on other threads fill locals captured by
 * reference, then set an AutoResetEvent; the test reads those locals only after waiting on it.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/net/AutoResetEvent.h"
#include "platform/net/HostResolver.h"
#include "platform/net/TcpSocket.h"
#include "platform/net/UdpSocket.h"

namespace Platform::Net {
namespace {

using namespace std::chrono_literals;

// A loopback socket of the given type bound to an ephemeral port.
int BoundLoopback(int type, uint16_t& port) {
    int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // Port 0 in the bind above makes the kernel pick a free port, and getsockname is how it
    // becomes known. The length must hold the buffer size before the call, which overwrites it
    // with the size used.
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

TEST(HostResolverTest, ResolvesNamesAndNumbersIpv4FirstAndReportsFailures) {
    std::string error;
    auto local = HostResolver::Resolve("localhost", &error);
    ASSERT_FALSE(local.empty()) << error;
    EXPECT_EQ(local.front(), "127.0.0.1");

    // The .invalid top-level domain is reserved, so that name fails on any network.
    struct Case {
        const char* name;
        const char* first;  // null: fails
    } cases[] = {{"127.0.0.1", "127.0.0.1"}, {"::1", "::1"}, {"no-such-host.invalid", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        // Without this, a message left by an earlier failure would satisfy the check for a later
        // one.
        error.clear();
        auto got = HostResolver::Resolve(c.name, &error);
        if (c.first) {
            ASSERT_FALSE(got.empty()) << c.name;
            EXPECT_EQ(got.front(), c.first);
        } else {
            EXPECT_TRUE(got.empty()) << c.name;
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }

    AutoResetEvent done;
    std::vector<std::string> asyncGot;
    std::thread::id callbackThread;
    auto task = HostResolver::ResolveAsync("localhost", [&](std::vector<std::string> a, std::string) {
        asyncGot = std::move(a);
        callbackThread = std::this_thread::get_id();
        done.Set();
    });
    ASSERT_TRUE(done.WaitFor(10s));
    // The event is set inside the callback, which may still be returning; the task wait keeps the
    // captured locals alive until it is through.
    task.Wait();
    EXPECT_EQ(asyncGot, local);
    EXPECT_NE(callbackThread, std::this_thread::get_id());
}

TEST(TcpSocketTest, ConnectsExchangesBytesAndCloseEndsABlockedRead) {
    uint16_t port = 0;
    int listener = BoundLoopback(SOCK_STREAM, port);
    // Once listening, the kernel completes connections into the backlog by itself, so Connect can
    // succeed on this thread before accept is called.
    ASSERT_EQ(::listen(listener, 4), 0);

    TcpSocket socket;
    std::string error;
    ASSERT_TRUE(socket.Connect({"127.0.0.1", port}, 2000ms, &error)) << error;
    int peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    const uint8_t hello[] = {1, 2, 3};
    ASSERT_TRUE(socket.WriteAll(hello, &error)) << error;
    uint8_t got[3] = {};
    ASSERT_EQ(::recv(peer, got, 3, MSG_WAITALL), 3);
    EXPECT_EQ(got[2], 3);
    ASSERT_EQ(::send(peer, "xy", 2, 0), 2);
    uint8_t in[8];
    // Two bytes satisfy a read of up to eight: Read returns what has arrived and does not wait to
    // fill the buffer.
    EXPECT_EQ(socket.Read(in, sizeof in, &error), 2);

    std::atomic<ptrdiff_t> result{1};
    std::string readError;
    std::thread reader([&] { result = socket.Read(in, sizeof in, &readError); });
    // Close may run before or after the reader enters Read, and both orders must give -1 with
    // "closed". The peer is still open, so the end cannot come from its side.
    socket.Close();
    reader.join();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(readError, "closed");
    EXPECT_FALSE(socket.WriteAll(hello, &error));

    // The peer closing is the end of the stream.
    TcpSocket second;
    ASSERT_TRUE(second.Connect({"127.0.0.1", port}, 2000ms, &error)) << error;
    int peer2 = ::accept(listener, nullptr, nullptr);
    ::close(peer2);
    // 0 means an orderly end by the peer, against -1 for a local close.
    EXPECT_EQ(second.Read(in, sizeof in, &error), 0);
    ::close(peer);
    ::close(listener);
}

TEST(TcpSocketTest, FailedConnectsSayWhy) {
    uint16_t port = 0;
    int unused = BoundLoopback(SOCK_STREAM, port);  // bound, not listening: refused
    struct Case {
        IpEndpoint to;
        const char* why;
    } cases[] = {{{"127.0.0.1", port}, "refused"}, {{"localhost", port}, "not a numeric address"}};
    for (const auto& c : cases) {
        TcpSocket socket;
        std::string error;
        // Connect takes numeric addresses only, so localhost is turned down although the resolver
        // accepts it.
        EXPECT_FALSE(socket.Connect(c.to, 2000ms, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    ::close(unused);

    // The asynchronous form reports on a pool thread.
    TcpSocket socket;
    AutoResetEvent done;
    bool connected = true;
    auto task = socket.ConnectAsync({"127.0.0.1", port}, 2000ms, [&](bool ok, const std::string&) {
        connected = ok;
        done.Set();
    });
    ASSERT_TRUE(done.WaitFor(10s));
    task.Wait();
    EXPECT_FALSE(connected);
}

TEST(UdpSocketTest, SendsBothWaysReceivesOnItsThreadAndFailsPendingSendsOnClose) {
    uint16_t port = 0;
    int server = BoundLoopback(SOCK_DGRAM, port);
    UdpSocket socket;
    std::string error;
    ASSERT_TRUE(socket.Connect({"127.0.0.1", port}, &error)) << error;
    AutoResetEvent received;
    std::vector<uint8_t> last;
    std::thread::id handlerThread;
    socket.StartReceiving([&](std::span<const uint8_t> d) {
        last.assign(d.begin(), d.end());
        handlerThread = std::this_thread::get_id();
        received.Set();
    });

    const uint8_t ping[] = {0x20, 1};
    ASSERT_TRUE(socket.Send(ping, &error)) << error;
    AutoResetEvent sent;
    bool asyncOk = false;
    socket.SendAsync({7, 7, 7}, [&](bool ok, const std::string&) {
        asyncOk = ok;
        sent.Set();
    });
    ASSERT_TRUE(sent.WaitFor(10s));
    EXPECT_TRUE(asyncOk);

    uint8_t buffer[16];
    sockaddr_in from{};
    socklen_t fromLen = sizeof from;
    // One recvfrom takes one datagram: the two-byte ping sent first, then the three bytes of the
    // asynchronous send. It also records the client's address, which the replies below use.
    ASSERT_EQ(::recvfrom(server, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLen), 2);
    ASSERT_EQ(::recvfrom(server, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLen), 3);
    EXPECT_EQ(ntohs(from.sin_port), socket.LocalPort());

    // Answers reach the handler; an oversized datagram is dropped, the next one still arrives.
    std::vector<uint8_t> huge(UdpSocket::kMaxDatagram + 10, 1);
    ::sendto(server, huge.data(), huge.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    ::sendto(server, "ok", 2, 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    ASSERT_TRUE(received.WaitFor(10s));
    EXPECT_EQ(last, (std::vector<uint8_t>{'o', 'k'}));
    EXPECT_NE(handlerThread, std::this_thread::get_id());

    socket.Close();
    EXPECT_FALSE(socket.IsOpen());
    bool afterClose = true;
    // There is no wait after this call, so on a closed socket the callback has to run before
    // SendAsync returns.
    socket.SendAsync({1}, [&](bool ok, const std::string&) { afterClose = ok; });
    EXPECT_FALSE(afterClose);
    EXPECT_FALSE(socket.Send(ping, &error));
    ::close(server);
}

}  // namespace
}  // namespace Platform::Net
