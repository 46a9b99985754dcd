/*
 * Runs a UDP voice connection against a fake server on the loopback interface, with real sockets
 * and encryption, and checks its pings, its fallback to the TCP tunnel, its packet parsing and its
 * nonces. Voice goes out as encrypted datagrams or through the fake client's tunnel; what the
 * server sends is decrypted on a receive thread and handed to the same fake client. The server can
 * send only after it has received a datagram, so tests that need its answers connect and read the
 * first ping before anything else. Pings follow hand-driven timers, while arrivals at the client
 * are waited for.
 */
#include "voice/MumbleUdpConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "platform/engine/core/Log.h"
#include "voice/FakeVoiceServer.h"
#include "voice/VoicePacket.h"
#include "voice/VoiceTestSupport.h"

namespace Voice {
namespace {

using Testing::Bytes;
using Testing::FakeVoiceServer;
using Testing::WaitFor;

struct Received {
    uint32_t session;
    std::vector<uint8_t> data;
    int64_t sequence;
    bool isLast;
};

// Plays both ends the connection talks to: the receiver of decoded voice and the TCP tunnel. The
// receive thread and sending threads call in while the test reads, so the lists are guarded by the
// mutex and Voice() returns a copy.
class FakeClient : public IVoiceReceiver, public IVoiceTunnel {
public:
    void ReceiveEncodedVoice(uint32_t session, std::vector<uint8_t> data, int64_t sequence, bool isLast) override {
        std::lock_guard lock(mutex_);
        voice_.push_back({session, std::move(data), sequence, isLast});
    }
    bool UseLocalLoopBack() const override { return loopback; }
    bool SendUdpTunnel(std::span<const uint8_t> packet, std::string& error) override {
        std::lock_guard lock(mutex_);
        // Failure is reported as the real interface does it: false, with the reason in `error`,
        // which the connection is expected to log.
        if (!tunnelWorks) {
            error = "stream closed";
            return false;
        }
        tunnelled_.emplace_back(packet.begin(), packet.end());
        return true;
    }
    std::vector<Received> Voice() const {
        std::lock_guard lock(mutex_);
        return voice_;
    }
    size_t Tunnelled() const {
        std::lock_guard lock(mutex_);
        return tunnelled_.size();
    }

    std::atomic<bool> loopback{false};
    std::atomic<bool> tunnelWorks{true};

private:
    mutable std::mutex mutex_;
    std::vector<Received> voice_;
    std::vector<std::vector<uint8_t>> tunnelled_;
};

class MumbleUdpConnectionTest : public ::testing::Test {
protected:
    MumbleUdpConnectionTest() : connection({"127.0.0.1", server.Port()}, client, timers.Factory()) {
        connection.SetTcpConnection(&client);
    }
    // Reading the first ping here does two things: the server learns the client's address, without
    // which its Send() does nothing, and later Receive() calls see only newer datagrams. A ping is
    // 9 bytes: the type byte 0x20 and an 8-byte time.
    void Connect() {
        ASSERT_TRUE(connection.Connect(server.Setup()));
        auto first = server.Receive();
        ASSERT_TRUE(first);
        ASSERT_EQ(first->size(), 9u);
        EXPECT_EQ((*first)[0], 0x20);
    }
    // Does not wait: the ping is sent within the timer call, and over loopback it is already
    // queued at the server's socket by then.
    bool ServerGetsPing() {
        auto d = server.Receive(0);
        return d && d->size() == 9 && (*d)[0] == 0x20;
    }
    // The time in this answer is zero rather than an echo of the ping's, and the tests expect it
    // to count as an answer all the same.
    void AnswerPing() { server.Send(Bytes("20 00 00 00 00 00 00 00 00")); }
    std::vector<uint8_t> Voice(int64_t sequence) { return VoicePacket::BuildOpus(sequence, Bytes("01 02 03"), false); }

    // The order matters. The connection is declared last, so the server's port is known when it is
    // built, and it is destroyed first, while the client, timers and log it uses still exist.
    Platform::LogCapture log;
    FakeVoiceServer server;
    FakeClient client;
    Testing::ManualTimers timers;
    MumbleUdpConnection connection;
};

TEST_F(MumbleUdpConnectionTest, PingsAtConnectThenEveryFiveSecondsWithTheTime) {
    auto before = std::chrono::system_clock::now();
    ASSERT_TRUE(connection.Connect(server.Setup()));
    auto ping = server.Receive();
    ASSERT_TRUE(ping);
    ASSERT_EQ(ping->size(), 9u);
    EXPECT_EQ((*ping)[0], 0x20);
    uint64_t ticks = 0;
    // Starts at the highest byte, so bytes 01 02 followed by zeros give 0x0201, or 513.
    for (int i = 8; i >= 1; --i) ticks = ticks << 8 | (*ping)[i];  // little-endian
    auto ticksOf = [](auto t) {
        // Nanoseconds divided by 100: the ping's time counts 100 ns units since the system clock's
        // epoch.
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count() / 100);
    };
    EXPECT_GE(ticks, ticksOf(before));
    EXPECT_LE(ticks, ticksOf(std::chrono::system_clock::now()));

    ASSERT_EQ(timers.Count(), 1u);
    EXPECT_EQ(timers.PeriodMs(0), 5000);
    timers.Advance(4.9);
    EXPECT_FALSE(server.Receive(0));
    timers.Advance(0.1);
    EXPECT_TRUE(ServerGetsPing());
    // Ten seconds cover two periods, so two pings must be waiting and no third.
    timers.Advance(10);
    EXPECT_TRUE(ServerGetsPing());
    EXPECT_TRUE(ServerGetsPing());
    EXPECT_FALSE(server.Receive(0));
}

TEST_F(MumbleUdpConnectionTest, UnansweredPingsMoveVoiceToTheTunnelAndAnAnswerMovesItBack) {
    Connect();  // ping 1
    timers.Advance(5);  // ping 2: two outstanding, still datagrams
    EXPECT_TRUE(ServerGetsPing());
    EXPECT_FALSE(connection.UseTcp());
    connection.SendVoicePacket(Voice(0));
    auto voice = server.Receive();
    ASSERT_TRUE(voice);
    EXPECT_EQ(*voice, Voice(0));
    // Two pings have gone out as well by now, so this counts voice datagrams only.
    EXPECT_EQ(connection.NumPacketsSent(), 1);

    timers.Advance(5);  // ping 3 finds two unanswered
    // The ping still travels as a datagram although voice is about to use the tunnel. Without it
    // the server would have nothing to answer and voice could not move back to UDP.
    EXPECT_TRUE(ServerGetsPing());
    EXPECT_TRUE(connection.UseTcp());
    EXPECT_TRUE(log.Contains("Error establishing UDP connection, will switch to TCP"));
    connection.SendVoicePacket(Voice(2));
    EXPECT_EQ(client.Tunnelled(), 1u);
    EXPECT_EQ(connection.NumPacketsSent(), 1);
    EXPECT_FALSE(server.Receive(0));

    client.tunnelWorks = false;
    connection.SendVoicePacket(Voice(4));
    EXPECT_TRUE(log.Contains("Error sending packet: stream closed"));

    AnswerPing();
    // The answer is handled on the receive thread, hence the wait. It clears the whole count of
    // outstanding pings, not just one.
    ASSERT_TRUE(WaitFor([&] { return !connection.UseTcp(); }));
    EXPECT_EQ(connection.NumPingsOutstanding(), 0);
    EXPECT_TRUE(log.Contains("Switching back to UDP"));
    connection.SendVoicePacket(Voice(6));
    EXPECT_TRUE(server.Receive());
    EXPECT_EQ(connection.NumPacketsSent(), 2);
}

TEST_F(MumbleUdpConnectionTest, ReceivedVoiceReachesTheClientAndBadDatagramsAreDropped) {
    Connect();
    const std::string five = " 0A 0B 0C 0D 0E";
    // The server sends in this order and the connection handles datagrams in order, so once the
    // two good packets have arrived the three bad ones have been dealt with.
    server.SendRaw(Bytes("00 11 22 33 44 55"));         // does not decrypt
    server.Send(Bytes("80 05 04 E0"));                   // ends inside the Opus header
    server.Send(Bytes("40 05 00 01 09"));                // Speex
    // 80 is Opus, then session 5 and sequence 4. A0 05 is a two-byte number, 0x2005: bit 0x2000
    // marks the last packet and the rest is the length, 5.
    server.Send(Bytes("80 05 04 A0 05" + five));         // last packet, 5 bytes
    // The length says 2, so only 01 02 may reach the client and the five bytes behind them are
    // left out.
    server.Send(Bytes("80 07 06 02 01 02" + five));      // 5 bytes too many
    ASSERT_TRUE(WaitFor([&] { return client.Voice().size() == 2; }));
    auto voice = client.Voice();
    EXPECT_EQ(voice[0].session, 5u);
    EXPECT_EQ(voice[0].sequence, 4);
    EXPECT_TRUE(voice[0].isLast);
    EXPECT_EQ(voice[0].data, Bytes(five));
    EXPECT_EQ(voice[1].session, 7u);
    EXPECT_EQ(voice[1].data, Bytes("01 02"));
    EXPECT_FALSE(voice[1].isLast);

    EXPECT_TRUE(log.Contains("Dropped voice packet"));
    EXPECT_TRUE(log.Contains("Not implemented: Speex"));
    EXPECT_TRUE(log.Contains("Found last byte in seq"));
    EXPECT_TRUE(log.Contains("We have 5 bytes!"));
    EXPECT_EQ(connection.NumPacketsRecv(), 3);
    // Four of the five datagrams decrypt, including the two whose content is then refused; the raw
    // one does not count.
    EXPECT_EQ(connection.Crypt().Good(), 4);
}

TEST_F(MumbleUdpConnectionTest, LoopbackFeedsOwnVoiceBackWithoutASession) {
    Connect();
    client.loopback = true;
    connection.SendVoicePacket(Voice(8));
    // No wait is needed, as the loopback copy is delivered within SendVoicePacket itself.
    ASSERT_EQ(client.Voice().size(), 1u);
    EXPECT_EQ(client.Voice()[0].session, 0u);
    EXPECT_EQ(client.Voice()[0].sequence, 8);
    EXPECT_TRUE(server.Receive());  // and it still goes out
}

TEST_F(MumbleUdpConnectionTest, NonceResyncAndTheClientNonce) {
    EXPECT_FALSE(connection.GetLatestClientNonce());
    Connect();
    auto nonce = connection.GetLatestClientNonce();
    ASSERT_TRUE(nonce);
    // The setup's client nonce starts with 0x10 and the first byte is the one advanced, so a
    // single ping gives 0x11.
    EXPECT_EQ((*nonce)[0], 0x11);  // advanced once, by the first ping
    EXPECT_EQ(connection.GetCryptSetup().client_nonce()[0], '\x11');

    auto serverNonce = connection.Crypt().GetServerNonce();
    // Neither a missing nonce nor one of the wrong length may disturb the current one; 16 bytes
    // are needed.
    connection.UpdateOcbServerNonce(nullptr);
    std::string shortNonce(8, '\x01');
    connection.UpdateOcbServerNonce(&shortNonce);
    EXPECT_TRUE(log.Contains("server nonce of 8 bytes ignored"));
    EXPECT_EQ(connection.Crypt().GetServerNonce(), serverNonce);

    // The server restarts its nonce far from ours; after the resync its voice decrypts.
    std::string fresh(16, '\x70');
    auto b = [](const std::string& s) { return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()); };
    // Only the server's sending side changes. The client must be given the same nonce before the
    // next datagram, or it could not decrypt it.
    server.Crypt().SetKey(b(server.Setup().key()), b(fresh), b(server.Setup().client_nonce()));
    connection.UpdateOcbServerNonce(&fresh);
    EXPECT_EQ(connection.GetCryptSetup().server_nonce(), fresh);
    server.Send(Bytes("80 05 02 01 09"));
    ASSERT_TRUE(WaitFor([&] { return client.Voice().size() == 1; }));
    EXPECT_EQ(client.Voice()[0].sequence, 2);
}

TEST_F(MumbleUdpConnectionTest, SendsBeforeConnectAreRefusedAndAfterCloseDropped) {
    connection.SendPing();
    connection.SendVoicePacket(Voice(0));
    // One error for each of the two refused calls.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Not yet connected"));

    // A refused setup must leave no trace: not connected, no ping sent, and the same object can
    // still connect with a good key afterwards.
    MumbleProto::CryptSetup bad = server.Setup();
    bad.set_key("short");
    EXPECT_FALSE(connection.Connect(bad));
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_FALSE(server.Receive(0));

    Connect();
    connection.Close();
    EXPECT_FALSE(timers.Running(0));
    log.Clear();
    connection.SendPing();
    connection.SendVoicePacket(Voice(2));
    // Unlike the calls before Connect, these are dropped without a log line, since a late sender
    // after Close is normal.
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_FALSE(server.Receive(0));
}

// The timer, two encoder-like threads and the receive thread at once: every datagram must
// reach the server with its nonce in the order of sending, so none counts late or lost.
TEST_F(MumbleUdpConnectionTest, ConcurrentSendersKeepTheNonceInSendingOrder) {
    Connect();
    // Starts at 1 for the ping that Connect() already read, which the server's crypt state has
    // counted as good.
    std::atomic<int> received{1};
    std::atomic<bool> done{false};
    std::thread drain([&] {
        while (!done) {
            if (server.Receive(20)) ++received;
        }
    });
    auto sender = [&](bool pings) {
        for (int i = 0; i < 100; ++i) {
            if (pings) connection.SendPing();
            else connection.SendVoicePacket(Voice(i));
        }
    };
    std::thread a(sender, false), b(sender, false), c(sender, true);
    a.join();
    b.join();
    c.join();
    // 1 + 3 * 100 = 301. The pings go unanswered, so voice may move to the tunnel midway;
    // tunnelled packets have to be added to reach the total.
    EXPECT_TRUE(WaitFor([&] { return received + static_cast<int>(client.Tunnelled()) >= 301; }));
    done = true;
    // The drain thread decrypts with the server's crypt state, so it must have ended before the
    // counters are read.
    drain.join();
    EXPECT_EQ(server.Crypt().Late(), 0);
    EXPECT_EQ(server.Crypt().Lost(), 0);
    EXPECT_EQ(server.Crypt().Good(), received.load());
}

// The threaded timer is real time by nature: it ticks on its own thread, and it can be stopped
// from its own action and freed at once.
TEST(RepeatingTimerTest, ThreadedTimerTicksAndStopsFromItsOwnAction) {
    auto timer = RepeatingTimer::MakeThreaded();
    struct Shared {
        std::promise<void> ticked;
        std::atomic<int> ticks{0};
    };
    auto shared = std::make_shared<Shared>();  // the detached last call may outlive this test
    RepeatingTimer* raw = timer.get();
    timer->Start(1, [shared, raw] {
        if (++shared->ticks == 3) {
            // Stops before fulfilling the promise, so when the test wakes the timer is already
            // stopped, while the action may still be returning as the timer is freed.
            raw->Stop();
            shared->ticked.set_value();
        }
    });
    ASSERT_EQ(shared->ticked.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    timer.reset();
    EXPECT_EQ(shared->ticks, 3);

    auto idle = RepeatingTimer::MakeThreaded();
    // The action would fail the test if the timer ticked right at Start instead of after a full
    // period.
    idle->Start(60000, [] { ADD_FAILURE() << "ticked before its period"; });
    idle->Stop();
}

}  // namespace
}  // namespace Voice
