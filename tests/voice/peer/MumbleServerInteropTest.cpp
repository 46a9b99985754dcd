// The protocol core against the stock voice server from Debian, which nobody here wrote: the
// control messages must decode on both sides and the OCB2 datagrams must decrypt on both sides.

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <chrono>
#include <map>
#include <mutex>

#include "platform/engine/core/Log.h"
#include "voice/ControlMessages.h"
#include "voice/MumbleUdpConnection.h"
#include "voice/VoicePacket.h"
#include "voice/VoiceTestSupport.h"
#include "voice/peer/MumbleServerProcess.h"
#include "voice/peer/TlsTestClient.h"

namespace Voice {
namespace {

using Testing::WaitFor;

// Logs a test client in to a running voice server over TLS, then checks a UDP voice round trip and
// a control ping. The fixture starts the server before connecting, because the client needs its
// port and certificate. ReadUntil goes through incoming frames up to the wanted type and leaves
// frame counts in `seen` and the latest key material in `crypt`. Handshake must come first in a
// test: it fills `crypt`, from which the UDP connection is built, and the session id that returned
// voice is compared with.
class VoiceCollector : public IVoiceReceiver {
public:
    void ReceiveEncodedVoice(uint32_t session, std::vector<uint8_t> data, int64_t sequence, bool isLast) override {
        std::lock_guard lock(mutex_);
        packets.push_back({session, std::move(data), sequence, isLast});
    }
    bool UseLocalLoopBack() const override { return false; }
    struct Packet {
        uint32_t session;
        std::vector<uint8_t> data;
        int64_t sequence;
        bool isLast;
    };
    // Returns a copy made under the lock, so the test can go through the packets while the
    // callback adds more.
    std::vector<Packet> Packets() {
        std::lock_guard lock(mutex_);
        return packets;
    }

private:
    std::mutex mutex_;
    std::vector<Packet> packets;
};

class MumbleServerInteropTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // connected client.
        ASSERT_TRUE(server.Start(&error)) << error;
        ASSERT_TRUE(tls.Connect(server.Port(), server.CertificatePem(), "localhost", &error)) << error;
    }

    template <class T>
    void Send(MessageType type, const T& message) {
        // A failed ASSERT leaves Send alone, not its caller, which goes on to its next step with
        // the failure recorded.
        ASSERT_TRUE(tls.Write(ControlMessages::EncodeFrame(type, message)));
    }

    // Reads frames until one of `type` arrives; every frame on the way is decoded by type.
    template <class T>
    std::optional<T> ReadUntil(MessageType type) {
        // ReadFrame's default limit of 10 s starts anew for each frame, so passing many other
        // frames can take longer in total.
        while (auto frame = tls.ReadFrame()) {
            auto frameType = static_cast<MessageType>(frame->type);
            seen[frameType]++;
            auto message = ControlMessages::NewMessage(frameType);
            if (!message) continue;
            EXPECT_TRUE(ControlMessages::Parse(frame->body, *message)) << MessageTypeName(frameType);
            if (frameType == MessageType::Reject) {
                ADD_FAILURE() << "rejected: " << static_cast<MumbleProto::Reject&>(*message).reason();
                return std::nullopt;
            }
            // The key material arrives while Handshake is waiting for ServerSync, so it is kept in
            // passing; a later CryptSetup replaces it.
            if (frameType == MessageType::CryptSetup) crypt = static_cast<MumbleProto::CryptSetup&>(*message);
            // T must be the message class that belongs to `type`: the cast itself checks nothing.
            if (frameType == type) return static_cast<T&>(*message);
        }
        ADD_FAILURE() << "no " << MessageTypeName(type) << " from the server\n" << server.Output();
        return std::nullopt;
    }

    // Version, Authenticate, and the server's answer up to ServerSync; then our CryptSetup answer.
    void Handshake() {
        utsname host{};
        uname(&host);
        MumbleProto::Version version;
        // The major number sits above two bytes for minor and patch: 65536 + 2 * 256 + 8 = 66056.
        version.set_version(66056);  // 1.2.8
        version.set_release("portal voice interop test");
        version.set_os(host.sysname);
        version.set_os_version(host.release);
        Send(MessageType::Version, version);

        auto remote = ReadUntil<MumbleProto::Version>(MessageType::Version);
        ASSERT_TRUE(remote);
        EXPECT_GE(remote->version(), 0x10200u);
        EXPECT_FALSE(remote->release().empty());

        MumbleProto::Authenticate auth;
        auth.set_username("tester");
        auth.add_tokens(R"({"Token":"abc","PortalID":7})");
        auth.set_portal_id(7);
        auth.set_opus(true);
        Send(MessageType::Authenticate, auth);

        auto sync = ReadUntil<MumbleProto::ServerSync>(MessageType::ServerSync);
        ASSERT_TRUE(sync);
        session = sync->session();
        ASSERT_TRUE(crypt.has_key() && crypt.has_client_nonce() && crypt.has_server_nonce());
        EXPECT_EQ(crypt.key().size(), 16u);
        EXPECT_GE(seen[MessageType::ChannelState], 1);
        EXPECT_GE(seen[MessageType::UserState], 1);

        MumbleProto::CryptSetup answer;
        answer.set_client_nonce(crypt.client_nonce());
        Send(MessageType::CryptSetup, answer);
    }

    // Members are destroyed in reverse order, so the TLS client closes its connection before the
    // server is stopped.
    Platform::LogCapture log;
    Testing::MumbleServerProcess server;
    Testing::TlsTestClient tls;
    std::map<MessageType, int> seen;
    MumbleProto::CryptSetup crypt;
    uint32_t session = 0;
};

TEST_F(MumbleServerInteropTest, HandshakeThenEncryptedUdpPingIsAnswered) {
    ASSERT_NO_FATAL_FAILURE(Handshake());

    // Declared before `udp`, so it outlives the connection that reports to it.
    VoiceCollector client;
    MumbleUdpConnection udp({"127.0.0.1", server.Port()}, client);
    ASSERT_TRUE(udp.Connect(crypt));  // sends the first ping at once
    // The first ping is already out, so a count of zero means that its answer has come back.
    ASSERT_TRUE(WaitFor([&] { return udp.NumPingsOutstanding() == 0; }, 10)) << server.Output();
    EXPECT_GE(udp.Crypt().Good(), 1);
    EXPECT_FALSE(udp.UseTcp());

    // A voice packet to the server's loopback target comes back to us as the server's voice
    // packet, with our session in front: both voice packet forms, both directions.
    std::vector<uint8_t> opus(30, 0x5A);
    auto packet = VoicePacket::BuildOpus(0, opus, false);
    // The type takes the top three bits and the target the low five. With the protocol's values, 4
    // for Opus and 31 for server loopback, the byte is 4 * 32 + 31 = 159.
    packet[0] = static_cast<uint8_t>(UDPType::Opus) << 5 | static_cast<uint8_t>(SpeechTarget::ServerLoopback);
    udp.SendVoicePacket(packet);
    ASSERT_TRUE(WaitFor([&] { return !client.Packets().empty(); }, 10)) << server.Output();
    auto back = client.Packets().front();
    EXPECT_EQ(back.session, session);
    EXPECT_EQ(back.sequence, 0);
    // The payload is 30 filler bytes rather than real Opus, which is enough because the server
    // relays it without decoding.
    EXPECT_EQ(back.data, opus);
    EXPECT_EQ(udp.Crypt().Lost(), 0);
    udp.Close();
}

TEST_F(MumbleServerInteropTest, ControlPingComesBackWithItsTimestamp) {
    ASSERT_NO_FATAL_FAILURE(Handshake());
    MumbleProto::Ping ping;
    // The value is above 4294967295, so a timestamp cut to 32 bits on the way would show.
    ping.set_timestamp(1234567890123ull);
    Send(MessageType::Ping, ping);
    auto pong = ReadUntil<MumbleProto::Ping>(MessageType::Ping);
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->timestamp(), 1234567890123ull);
}

}  // namespace
}  // namespace Voice
