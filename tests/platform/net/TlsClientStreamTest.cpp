/*
 * Runs the TLS client over loopback against a test server in the same process, covering
 * certificate checks, two-way data, closing and time limits. A TcpSocket is connected first, a
 * TlsClientStream is built on it, and the handshake then decides whether the stream is
 * authenticated. Trusted authorities are set through static calls, so they are shared state: a
 * test adds its authority before the handshake and the fixture clears the list afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/net/TcpSocket.h"
#include "platform/net/TlsClientStream.h"
#include "platform/net/TlsTrust.h"
#include "platform/net/TlsTestServer.h"

namespace Platform::Net {
namespace {

using namespace std::chrono_literals;
using Testing::TestCertificates;
using Testing::TlsTestConnection;
using Testing::TlsTestServer;

class TlsClientStreamTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so one test's authority cannot make another's
    // server trusted.
    void TearDown() override { TlsTrust::ClearTestAuthorities(); }

    // Connects a client to `server` and runs its handshake for `name` while the server accepts.
    bool Connect(TlsTestServer& server, TcpSocket& socket, TlsClientStream& tls, const std::string& name,
                 std::unique_ptr<TlsTestConnection>* accepted, std::string* error) {
        if (!socket.Connect({"127.0.0.1", server.Port()}, 2000ms, error)) return false;
        // The two sides of a handshake wait for each other's messages, so Accept needs its own
        // thread while this one runs the client side.
        std::thread acceptor([&] {
            auto c = server.Accept(5);
            if (accepted) *accepted = std::move(c);
        });
        bool ok = tls.Handshake(name, 2000ms, error);
        // The thread writes through accepted and uses references to this call's arguments, so it
        // is joined whether or not the handshake worked.
        acceptor.join();
        return ok;
    }
};

TEST_F(TlsClientStreamTest, ChecksTheAuthorityAndTheServerName) {
    auto certs = TestCertificates::Make("DNS:localhost,IP:127.0.0.1");
    auto strangers = TestCertificates::Make("DNS:localhost");  // same name, another authority
    // calhost is the tail of localhost and catches a suffix or substring match. In the untrusted
    // case the name fits, but the server's certificate comes from the other authority.
    struct Case {
        const char* label;
        const std::string* trusted;  // null: only the system roots
        const char* name;
        bool connects;
    } cases[] = {
        {"trusted, right name", &certs.authorityPem, "localhost", true},
        {"trusted, IP name", &certs.authorityPem, "127.0.0.1", true},
        {"trusted, wrong name", &certs.authorityPem, "voice.example.org", false},
        {"partial name", &certs.authorityPem, "calhost", false},
        {"untrusted authority", &strangers.authorityPem, "localhost", false},
        {"system roots only", nullptr, "localhost", false},
    };
    for (const auto& c : cases) {
        // An authority left from an earlier case would let the last case, which trusts only the
        // system roots, connect.
        TlsTrust::ClearTestAuthorities();
        if (c.trusted) {
            ASSERT_TRUE(TlsTrust::AddTestAuthority(*c.trusted));
        }
        TlsTestServer server(certs);
        TcpSocket socket;
        TlsClientStream tls(socket);
        std::string error;
        EXPECT_EQ(Connect(server, socket, tls, c.name, nullptr, &error), c.connects) << c.label << ": " << error;
        EXPECT_EQ(tls.IsAuthenticated(), c.connects) << c.label;
        // Asking for the word certificate keeps a failed TCP connect or a timeout from passing as
        // a rejection.
        if (!c.connects) {
            EXPECT_NE(error.find("certificate"), std::string::npos) << c.label << ": " << error;
        }
    }
    EXPECT_FALSE(TlsTrust::AddTestAuthority("not a certificate"));
}

TEST_F(TlsClientStreamTest, CarriesDataBothWaysWithConcurrentWritersAndEndsCleanly) {
    auto certs = TestCertificates::Make("DNS:localhost");
    TlsTrust::AddTestAuthority(certs.authorityPem);
    TlsTestServer server(certs);
    TcpSocket socket;
    TlsClientStream tls(socket);
    std::unique_ptr<TlsTestConnection> peer;
    std::string error;
    ASSERT_TRUE(Connect(server, socket, tls, "localhost", &peer, &error)) << error;
    ASSERT_TRUE(peer);

    // A reader blocked in Read while four threads write whole 100-byte records under a lock.
    std::atomic<ptrdiff_t> firstRead{0};
    uint8_t in[64];
    std::thread reader([&] {
        std::string e;
        firstRead = tls.Read(in, sizeof in, &e);
    });
    std::mutex writeLock;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&, w] {
            // Each writer fills its records with its own number, so a mixed record shows up as
            // unequal bytes. Four writers times 25 records of 100 bytes give the 10,000 bytes read
            // below.
            std::vector<uint8_t> record(100, static_cast<uint8_t>(w));
            for (int i = 0; i < 25; ++i) {
                std::lock_guard lock(writeLock);
                std::string e;
                ASSERT_TRUE(tls.WriteAll(record, &e)) << e;
            }
        });
    for (auto& t : writers) t.join();
    std::vector<uint8_t> all(100 * 100);
    ASSERT_TRUE(peer->ReadExactly(all.data(), all.size()));
    for (size_t r = 0; r < 100; ++r)
        for (size_t i = 1; i < 100; ++i) ASSERT_EQ(all[r * 100 + i], all[r * 100]) << "records interleaved";

    const uint8_t reply[] = {9, 8, 7};
    ASSERT_TRUE(peer->Write(reply));
    reader.join();
    EXPECT_GE(firstRead, 1);
    uint8_t rest[2];
    // Read may return before all three bytes are in. If it gave 1, the other 2 are taken here, so
    // the next read meets the end of the stream and not leftover data.
    if (firstRead < 3) {
        EXPECT_EQ(tls.ReadExactly(rest, static_cast<size_t>(3 - firstRead), &error), TlsClientStream::ReadResult::Ok);
    }

    // The server going away is the end of the stream, with or without a TLS goodbye.
    peer->Close();
    EXPECT_EQ(tls.ReadExactly(rest, 1, &error), TlsClientStream::ReadResult::EndOfStream);
}

TEST_F(TlsClientStreamTest, CloseEndsABlockedReadAndAStalledHandshake) {
    auto certs = TestCertificates::Make("DNS:localhost");
    TlsTrust::AddTestAuthority(certs.authorityPem);
    TlsTestServer server(certs);
    {
        TcpSocket socket;
        TlsClientStream tls(socket);
        std::unique_ptr<TlsTestConnection> peer;
        std::string error;
        ASSERT_TRUE(Connect(server, socket, tls, "localhost", &peer, &error)) << error;
        std::atomic<ptrdiff_t> result{1};
        std::string readError;
        std::thread reader([&] {
            uint8_t b[8];
            result = tls.Read(b, sizeof b, &readError);
        });
        tls.Close();
        reader.join();
        EXPECT_EQ(result, -1);
        EXPECT_EQ(readError, "closed");
        EXPECT_TRUE(peer->PeerClosed());
    }
    // A server that accepts TCP but never answers the handshake: the time limit ends it.
    TcpSocket socket;
    std::string error;
    ASSERT_TRUE(socket.Connect({"127.0.0.1", server.Port()}, 2000ms, &error));
    // The raw connection stays open and silent during the handshake, so the failure must come from
    // the 50 ms limit and not from a closed peer.
    int raw = server.AcceptRaw();
    TlsClientStream tls(socket);
    EXPECT_FALSE(tls.Handshake("localhost", 50ms, &error));
    EXPECT_NE(error.find("timed out"), std::string::npos) << error;
    ::close(raw);
}

}  // namespace
}  // namespace Platform::Net
