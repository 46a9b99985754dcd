// The control connection against a scripted voice server on TLS: certificate checks, the order
// of the handshake, the three kinds of CryptSetup, when pings go out, and how the connection
// ends.

#include <gtest/gtest.h>

#include <cmath>

#include "voice/MumbleTcpConnection.h"
#include "voice/OpusEncoder.h"
#include "voice/VoiceClientTestSupport.h"
#include "voice/VoicePacket.h"
#include "voice/VoiceTestSupport.h"

namespace Voice {
namespace {

using Platform::LogCapture;
using Platform::Net::TlsTrust;
using Platform::Net::Testing::TestCertificates;
using Platform::Net::Testing::TlsTestServer;
using Testing::Channel;
using Testing::ScriptedVoiceServer;
using Testing::User;

// Sixteen copies of one character, used for the key and the nonces, so a failed comparison shows
// by its letter which field turned up where.
std::string Bytes16(char c) { return std::string(16, c); }

// Runs a client against a TLS server on localhost. A test usually calls Accept, then Handshake,
// and from there plays the server by hand through the returned peer.
class ControlConnectionTest : public Testing::VoiceClientTest {
protected:
    // The server's authority has to be trusted before a client connects. Without it the TLS
    // handshake fails, as in the "authority not trusted" case further down.
    ControlConnectionTest() : certs(TestCertificates::Make("DNS:localhost")), server(certs) { TlsTrust::AddTestAuthority(certs.authorityPem); }

    // Connects a client as "alice" and accepts it.
    std::unique_ptr<ScriptedVoiceServer> Accept() {
        // Replaces the fixture's client, so a test may call Accept again for a fresh connection.
        // The result is null when no connection came in, which callers check before using it.
        client = MakeClient("localhost", server.Port());
        EXPECT_TRUE(client->ReadyToConnect());
        client->Connect("alice", "secret", R"({"portalID":7,"token":"t"})");
        auto c = server.Accept();
        if (!c) return nullptr;
        return std::make_unique<ScriptedVoiceServer>(std::move(c));
    }

    // Plays the server's side up to ServerConfig: we are session 3 in the root channel, bob is
    // session 4 in channel 5.
    void Handshake(ScriptedVoiceServer& peer, bool sendServerConfig = true) {
        // ASSERT macros return from the function they stand in, which is why this one is void.
        // Each Expect also takes the client's message off the wire, so later reads start from a
        // known point.
        auto version = peer.Expect<MumbleProto::Version>(MessageType::Version);
        ASSERT_TRUE(version);
        MumbleProto::Version serverVersion;
        serverVersion.set_version(0x10204);
        serverVersion.set_release("test server");
        peer.Send(MessageType::Version, serverVersion);
        ASSERT_TRUE(peer.Expect<MumbleProto::Authenticate>(MessageType::Authenticate));
        // Key and both nonces together are the full form of CryptSetup. The client's answer is
        // read here so that it can't be mistaken later for the answer to a nonce request.
        MumbleProto::CryptSetup crypt;
        crypt.set_key(Bytes16('k'));
        crypt.set_client_nonce(Bytes16('c'));
        crypt.set_server_nonce(Bytes16('s'));
        peer.Send(MessageType::CryptSetup, crypt);
        auto answer = peer.Expect<MumbleProto::CryptSetup>(MessageType::CryptSetup);
        ASSERT_TRUE(answer);
        // Channels go out before the users placed in them: alice in 0 and bob in 5.
        peer.Send(MessageType::ChannelState, Channel(0, "Root"));
        peer.Send(MessageType::ChannelState, Channel(5, "Lobby"));
        peer.Send(MessageType::UserState, User(3, "alice", 0));
        peer.Send(MessageType::UserState, User(4, "bob", 5));
        // ServerSync tells the client which session is its own. Its next UserState names that
        // session: "08 03" is field 1 with value 3, and no other field is set.
        MumbleProto::ServerSync sync;
        sync.set_session(3);
        peer.Send(MessageType::ServerSync, sync);
        auto registerMe = peer.Expect<MumbleProto::UserState>(MessageType::UserState);  // our user id is 0
        ASSERT_TRUE(registerMe);
        EXPECT_EQ(Testing::Hex(ControlMessages::Serialize(*registerMe)), "08 03");
        if (sendServerConfig) peer.Send(MessageType::ServerConfig, MumbleProto::ServerConfig());
        // This wait also has to succeed with sendServerConfig false, so setup counts as finished
        // without ServerConfig. Pings need more than that, as the ping test shows.
        ASSERT_TRUE(RunUntilReal([&] { return client->ConnectionSetupFinished(); }));
    }

    // Asks the client for its nonce: the answer is the next frame, so anything that arrives
    // before it was sent earlier.
    std::optional<ControlFrame> NextAfterNonceRequest(ScriptedVoiceServer& peer) {
        // Neither a key nor a nonce is set, which the client takes as a request. The stream keeps
        // its order, so this works as a marker provided the test has already read the frames it
        // expected earlier.
        peer.Send(MessageType::CryptSetup, MumbleProto::CryptSetup());
        return peer.Next();
    }

    // Declared before the server because members are initialised in this order and the server is
    // built from the certificates.
    TestCertificates certs;
    TlsTestServer server;
};

// Plays the first steps by hand instead of through Handshake, so that the content of each client
// message can be checked.
TEST_F(ControlConnectionTest, HandshakeRunsInOrderWithTheClientsIdentity) {
    auto peer = Accept();
    ASSERT_TRUE(peer);
    auto version = peer->Expect<MumbleProto::Version>(MessageType::Version);
    ASSERT_TRUE(version);
    EXPECT_EQ(version->version(), 66056u);
    EXPECT_FALSE(version->release().empty());
    EXPECT_FALSE(version->os().empty());
    // The first 11 characters are four bytes: tag 08 for field 1, then 66056 as a varint. Its low
    // seven bits are 8 (88 with the continuation bit), the next seven are 4 (84), and 4 remains
    // (04).
    EXPECT_EQ(Testing::Hex(ControlMessages::Serialize(*version)).substr(0, 11), "08 88 84 04");

    // Nothing more until the server's Version.
    MumbleProto::Version serverVersion;
    serverVersion.set_release("test server");
    peer->Send(MessageType::Version, serverVersion);
    auto auth = peer->Expect<MumbleProto::Authenticate>(MessageType::Authenticate);
    ASSERT_TRUE(auth);
    EXPECT_EQ(auth->username(), "alice");
    // The JSON passed to Connect travels whole as the single token, and its portalID is also read
    // out into portal_id.
    ASSERT_EQ(auth->tokens_size(), 1);
    EXPECT_EQ(auth->tokens(0), R"({"portalID":7,"token":"t"})");
    EXPECT_EQ(auth->portal_id(), 7u);
    EXPECT_TRUE(auth->opus());
    EXPECT_FALSE(auth->has_password());  // the password never leaves the client
    EXPECT_EQ(auth->celt_versions_size(), 0);
    ASSERT_TRUE(RunUntilReal([&] { return client->RemoteVersion().has_value(); }));
    EXPECT_EQ(client->RemoteVersion()->release(), "test server");
}

TEST_F(ControlConnectionTest, TheThreeKindsOfCryptSetup) {
    auto peer = Accept();
    ASSERT_TRUE(peer);
    Handshake(*peer);
    // Full key material: answered with the same client nonce, and the datagrams started.
    ASSERT_TRUE(RunUntilReal([&] { return client->UdpConnection()->IsConnected(); }));
    EXPECT_EQ(client->CryptSetup()->key(), Bytes16('k'));

    // Only a server nonce: the datagram crypt state takes it, nothing is sent.
    MumbleProto::CryptSetup resync;
    // With the key and the client nonce left unset, this replaces just the server nonce. The key
    // from the handshake stays in use.
    resync.set_server_nonce(Bytes16('z'));
    peer->Send(MessageType::CryptSetup, resync);
    // An empty one asks for our nonce: answered with the current client nonce.
    auto answer = NextAfterNonceRequest(*peer);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->type, static_cast<int16_t>(MessageType::CryptSetup));
    MumbleProto::CryptSetup parsed;
    ASSERT_TRUE(ControlMessages::Parse(answer->body, parsed));
    // Compared with the nonce the client reports now, not with the handshake's 'c' bytes, so the
    // check doesn't depend on the nonce having stayed the same.
    auto nonce = client->GetLatestClientNonce();
    ASSERT_TRUE(nonce);
    EXPECT_EQ(parsed.client_nonce(), std::string(nonce->begin(), nonce->end()));
    EXPECT_FALSE(parsed.has_key());
    // Can be checked without another wait: the client reads in order, so its answer to the later
    // request shows that the resync was already handled.
    EXPECT_EQ(client->CryptSetup()->server_nonce(), Bytes16('z'));
}

TEST_F(ControlConnectionTest, PingsOnlyFromServerConfigUntilAReject) {
    auto peer = Accept();
    ASSERT_TRUE(peer);
    // Stops short of ServerConfig to hold the client in the state where the timer exists but pings
    // must not go out.
    Handshake(*peer, false);
    ASSERT_GE(timers.Timers().size(), 1u);  // the ping timer runs from the handshake on
    EXPECT_EQ(timers.Timers().front()->PeriodMs(), 5000);
    // Fires the timers by hand instead of waiting five seconds. A ping sent by this tick would
    // reach the peer ahead of the nonce answer, and the type check below would see it.
    timers.FireAll();
    auto next = NextAfterNonceRequest(*peer);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->type, static_cast<int16_t>(MessageType::CryptSetup)) << "a ping before ServerConfig";

    peer->Send(MessageType::ServerConfig, MumbleProto::ServerConfig());
    // Wait before firing: a tick that came before the client had taken in ServerConfig would send
    // nothing, and the Expect below would fail.
    ASSERT_TRUE(RunUntilReal([&] { return client->TcpConnection()->IsValidConnection(); }));
    timers.FireAll();
    auto ping = peer->Expect<MumbleProto::Ping>(MessageType::Ping);
    ASSERT_TRUE(ping);
    EXPECT_TRUE(ping->has_timestamp());
    // The server's own pings are read and dropped.
    peer->Send(MessageType::Ping, *ping);

    MumbleProto::Reject reject;
    reject.set_reason("go away");
    // Capture starts before the Reject is sent, so the log line can't slip past.
    LogCapture log;
    peer->Send(MessageType::Reject, reject);
    ASSERT_TRUE(RunUntilReal([&] { return client->TcpConnection()->ReaderEnded(); }));
    EXPECT_TRUE(log.Contains("Mumble server reject: go away"));
    timers.FireAll();
    // The reader has ended, so a nonce request would get no answer to serve as a marker. The test
    // listens for 0.2 seconds of silence instead.
    EXPECT_FALSE(peer->Next(0.2)) << "a ping after Reject";
    RunFor(0.1);
    // A Reject ends the connection without being reported as a network loss. The short run before
    // this gives a late report time to arrive.
    EXPECT_FALSE(manager.Has("HandleDisConnectByNetWork"));
}

TEST_F(ControlConnectionTest, SkipsMessagesItDoesNotHandleAndReadsOn) {
    auto peer = Accept();
    ASSERT_TRUE(peer);
    Handshake(*peer);
    LogCapture log;
    // Builds a frame by hand: two bytes of type and four of length, high byte first, then the
    // body. Type 22 with four bytes starts 0, 22, 0, 0, 0, 4. Just the lowest length byte is
    // filled in, so a body must stay under 256 bytes. Type -1 becomes 0xFF 0xFF.
    auto raw = [](int16_t type, const std::vector<uint8_t>& body) {
        std::vector<uint8_t> f(6 + body.size(), 0);
        f[0] = static_cast<uint8_t>(type >> 8);
        f[1] = static_cast<uint8_t>(type);
        f[5] = static_cast<uint8_t>(body.size());
        std::copy(body.begin(), body.end(), f.begin() + 6);
        return f;
    };
    peer->SendRaw(raw(22, {0x08, 0x04, 0x10, 0x01}));  // UserStats
    peer->SendRaw(raw(27, {0x08, 0x01}));              // FriendRequest
    peer->SendRaw(raw(10, {}));                        // BanList
    peer->SendRaw(raw(28, {0xFF, 0xFF, 0xFF}));        // no such type: its body is not read as anything
    peer->SendRaw(raw(-1, {1, 2}));
    // Carol can appear only if the client skipped exactly the length of each frame before hers;
    // one byte too many or too few would garble the next header.
    peer->Send(MessageType::UserState, User(9, "carol", 5));
    ASSERT_TRUE(RunUntilReal([&] { return client->GetUserFromSession(9).has_value(); }));
    EXPECT_TRUE(log.Contains("Message type 28 not implemented"));
    EXPECT_TRUE(log.Contains("Message type 27 not implemented"));
    EXPECT_FALSE(manager.Has("HandleDisConnectByNetWork"));
}

TEST_F(ControlConnectionTest, ACallBodyThatDoesNotReadIsSkippedAndTheLinkStaysUp) {
    auto peer = Accept();
    ASSERT_TRUE(peer);
    Handshake(*peer);
    // The status tells the calls apart in the manager's record: 5 comes before the faulty body, 6
    // after it, and the faulty one carries 1.
    auto call = [](uint32_t status) {
        MumbleProto::UserCall c;
        c.set_status(status);
        c.set_actor(4);
        return c;
    };
    // Each body opens with 08 01, status 1. Tag 0x32 is field 6, a text: 0xC3 0x28 isn't a valid
    // UTF-8 pair, and a length of 5 with one byte behind it runs past the end. Tag 0x10 is field
    // 2, whose 0xFF announces a further byte that doesn't come.
    struct Case {
        const char* label;
        std::vector<uint8_t> body;  // status 1 and then the fault
        bool delivered;
    } cases[] = {
        {"text that is not UTF-8", {0x08, 0x01, 0x32, 0x02, 0xC3, 0x28}, true},  // read as it came
        {"text cut short", {0x08, 0x01, 0x32, 0x05, 0x7B}, false},
        {"number cut short", {0x08, 0x01, 0x10, 0xFF}, false},
    };
    for (const auto& c : cases) {
        // Clears the calls of the previous case, which would otherwise satisfy the wait for status
        // 6 at once.
        manager.Clear();
        peer->Send(MessageType::UserCall, call(5));
        std::vector<uint8_t> frame{0, 26, 0, 0, 0, static_cast<uint8_t>(c.body.size())};
        frame.insert(frame.end(), c.body.begin(), c.body.end());
        peer->SendRaw(frame);
        peer->Send(MessageType::UserCall, call(6));
        // Calls are handled in order, so once 6 has arrived it is settled whether the faulty one
        // was delivered.
        ASSERT_TRUE(RunUntilReal([&] { return manager.Has("ReceiveCallResponse 6"); })) << c.label;
        EXPECT_TRUE(manager.Has("ReceiveCallResponse 5")) << c.label;
        EXPECT_EQ(manager.Has("ReceiveCallResponse 1"), c.delivered) << c.label;
    }
    EXPECT_FALSE(client->TcpConnection()->ReaderEnded());
    EXPECT_FALSE(manager.Has("HandleDisConnectByNetWork"));
}

TEST_F(ControlConnectionTest, AMalformedTunnelledVoicePacketIsDroppedAndPlaybackGoesOn) {
    auto peer = Accept();
    ASSERT_TRUE(peer);
    Handshake(*peer);
    // The client has no player for bob until it shares his channel, hence the move and the wait
    // before the pointer is fetched.
    peer->Send(MessageType::UserState, User(3, "alice", 5));  // into bob's channel: bob is heard
    ASSERT_TRUE(RunUntilReal([&] { return client->GetAudioPlayer(4) != nullptr; }));
    MumbleAudioPlayer* bob = client->GetAudioPlayer(4);

    // Bob's packets as the server relays them: header, his session, then the client's layout.
    OpusEncoder encoder(16000, 1);
    // BuildOpus makes the packet as a client sends it. The speaker's session goes in behind the
    // header byte; 4 is below 128, so it fits in one byte. The 320 samples are 20 ms at 16 kHz.
    auto relayed = [&](int64_t sequence) {
        std::vector<float> tone(320);
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(0.15 * static_cast<double>(i)));
        auto opus = encoder.Encode(tone);
        auto packet = VoicePacket::BuildOpus(sequence, std::vector<uint8_t>(opus.begin(), opus.end()), false);
        packet.insert(packet.begin() + 1, 0x04);
        return packet;
    };
    LogCapture log;
    peer->SendRaw(ControlMessages::EncodeTunnelFrame(std::vector<uint8_t>{0x80, 0x04, 0x00, 0x7F}));  // data missing
    peer->SendRaw(ControlMessages::EncodeTunnelFrame(std::vector<uint8_t>{0x80, 0x04, 0xC0}));        // cut inside a number
    // Three good frames fill the jitter buffer's initial stock, so playback can start. The
    // sequence rises by 2 per frame because it counts in steps of 10 ms.
    for (int64_t sequence : {0, 2, 4}) peer->SendRaw(ControlMessages::EncodeTunnelFrame(relayed(sequence)));
    ASSERT_TRUE(RunUntilReal([&] { return bob->IsPlaying(); }));
    EXPECT_TRUE(log.Contains("Dropped voice packet"));

    // Shows that ordinary control messages are still read after the bad voice packets.
    peer->Send(MessageType::UserState, User(9, "carol", 5));
    ASSERT_TRUE(RunUntilReal([&] { return client->GetUserFromSession(9).has_value(); }));
    EXPECT_FALSE(manager.Has("HandleDisConnectByNetWork"));
}

// The expected count is exact, not just present or absent, so a loss reported by two paths at once
// would fail too.
TEST_F(ControlConnectionTest, EndsWithOneReportOnlyWhenTheConnectionEndsWhileOpen) {
    enum class End { Malformed, Oversized, ServerCloses, ClientCloses };
    struct Case {
        const char* label;
        End end;
        int reports;
        const char* logged;
    } cases[] = {
        {"malformed UserState", End::Malformed, 1, "Unhandled error: malformed UserState message"},
        {"frame beyond the length cap", End::Oversized, 1, "larger than"},
        {"server ends the stream", End::ServerCloses, 1, "EOS"},
        {"Close during a blocked read", End::ClientCloses, 0, nullptr},
    };
    for (const auto& c : cases) {
        manager.Clear();
        auto peer = Accept();
        ASSERT_TRUE(peer) << c.label;
        Handshake(*peer);
        LogCapture log;
        switch (c.end) {
            case End::Malformed: peer->SendRaw({0, 9, 0, 0, 0, 2, 0x2A, 0xFF}); break;  // field 5, truncated varint
            // The length bytes are all 0xFF and no body follows, so the header alone must end the
            // connection. A client waiting for the body would run into the timeout.
            case End::Oversized: peer->SendRaw({0, 9, 0xFF, 0xFF, 0xFF, 0xFF}); break;
            case End::ServerCloses: peer->Close(); break;
            case End::ClientCloses: client->Close(); break;
        }
        if (c.end != End::ClientCloses) {
            ASSERT_TRUE(RunUntilReal([&] { return client->TcpConnection()->ReaderEnded(); })) << c.label;
        }
        // Leaves time for a second or unwanted report to reach the manager before the count is
        // taken.
        RunFor(0.2);
        EXPECT_EQ(manager.Count("HandleDisConnectByNetWork"), c.reports) << c.label;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.label << "\n" << log.Joined();
        } else {
            // A close by the client has no log line to look for, so the proof is that the server's
            // side sees the connection end.
            EXPECT_TRUE(peer->ClientClosed()) << c.label;
        }
        // Ends this case's client before the next Accept replaces it. In the ClientCloses case
        // this is the second Close, so repeating the call has to be harmless.
        client->Close();
    }
}

TEST_F(ControlConnectionTest, RefusesServersWhoseCertificateDoesNotCheckOut) {
    // Each certificate fails in one respect. This one has the right name but an authority the
    // client isn't told about; the other has a trusted authority but a different name.
    auto strangers = TestCertificates::Make("DNS:localhost");
    auto elsewhere = TestCertificates::Make("DNS:voice.example.org");
    struct Case {
        const char* label;
        const TestCertificates* serverCerts;
        bool trustServersAuthority;
    } cases[] = {
        {"name does not match", &elsewhere, true},
        {"authority not trusted", &strangers, false},
    };
    for (const auto& c : cases) {
        // Trust outlives a loop pass, so it is reset to the fixture's authority first. Otherwise
        // an authority added for one case would still count in the next.
        TlsTrust::ClearTestAuthorities();
        TlsTrust::AddTestAuthority(certs.authorityPem);
        if (c.trustServersAuthority) TlsTrust::AddTestAuthority(c.serverCerts->authorityPem);
        TlsTestServer other(*c.serverCerts);
        LogCapture log;
        client = MakeClient("localhost", other.Port());
        client->Connect("alice", "secret", "{}");
        EXPECT_FALSE(other.Accept(5)) << c.label;  // the client gives up during the handshake
        ASSERT_TRUE(RunUntilReal([&] { return log.Contains("TLS connection to localhost failed"); })) << c.label;
        EXPECT_TRUE(log.Contains("certificate")) << c.label;
        RunFor(0.1);
        // A connection that was refused before it opened is a failure to connect, not a lost
        // connection, so the manager hears of no disconnect.
        EXPECT_FALSE(manager.Has("HandleDisConnectByNetWork")) << c.label;
        EXPECT_FALSE(client->ConnectionSetupFinished());
        client->Close();
    }
}

TEST_F(ControlConnectionTest, OperationsSendTheirMessages) {
    auto peer = Accept();
    ASSERT_TRUE(peer);
    Handshake(*peer);
    // Names with dots, for the private channel's name.
    peer->Send(MessageType::UserState, [] {
        MumbleProto::UserState u;
        u.set_session(3);
        u.set_name("a.b");
        return u;
    }());
    peer->Send(MessageType::UserState, [] {
        MumbleProto::UserState u;
        u.set_session(4);
        u.set_name("c.d");
        return u;
    }());
    // Alice's new name was sent first, so once bob's has arrived hers is in place as well. These
    // updates set just session and name.
    ASSERT_TRUE(RunUntilReal([&] { return client->GetUserFromSession(4)->name() == "c.d"; }));

    // An unknown channel name isn't refused: the call returns true and the request goes to channel
    // 0.
    EXPECT_TRUE(client->JoinChannel("no such channel"));
    auto join = peer->Expect<MumbleProto::UserState>(MessageType::UserState);
    ASSERT_TRUE(join);
    EXPECT_EQ(Testing::Hex(ControlMessages::Serialize(*join)), "08 03 10 03 28 00");  // session, actor, channel 0

    client->CreatePrivateChannel(4, 0);
    auto channel = peer->Expect<MumbleProto::ChannelState>(MessageType::ChannelState);
    ASSERT_TRUE(channel);
    // Built from our own name and then the other user's, with dots turned into hyphens: "a.b" and
    // "c.d" give "a-b_c-d" behind the prefix.
    EXPECT_EQ(channel->name(), "CHANNEL_CSKH_a-b_c-d");
    EXPECT_EQ(channel->description(), "CREATE_PRIVATE_CHAT");
    EXPECT_TRUE(channel->temporary());
    EXPECT_EQ(channel->max_users(), 2u);

    client->SendPrivateTextMessage(4, "hi");
    auto text = peer->Expect<MumbleProto::TextMessage>(MessageType::TextMessage);
    ASSERT_TRUE(text);
    // Actor 3 (08 03), target session 4 (10 04), then field 5 with two bytes of text, 68 69 for
    // "hi".
    EXPECT_EQ(Testing::Hex(ControlMessages::Serialize(*text)), "08 03 10 04 2A 02 68 69");

    client->SendTextMessage("all");
    auto group = peer->Expect<MumbleProto::TextMessage>(MessageType::TextMessage);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->channel_id_size(), 1);
    // The group text names a channel instead of a session: 0, where the handshake placed us.
    EXPECT_EQ(group->channel_id(0), 0u);

    client->CallRequest(1, 4, 0, 2, "{}");
    auto call = peer->Expect<MumbleProto::UserCall>(MessageType::UserCall);
    ASSERT_TRUE(call);
    // Status 1, target 4, actor 3, field 5 with value 2, and field 6 with the two bytes of "{}".
    // The third argument, 0, leaves no field in the message.
    EXPECT_EQ(Testing::Hex(ControlMessages::Serialize(*call)), "08 01 10 04 18 03 28 02 32 02 7B 7D");

    // Incoming text and calls reach the manager on the main thread.
    MumbleProto::TextMessage incoming;
    incoming.set_actor(4);
    incoming.set_message("hello");
    peer->Send(MessageType::TextMessage, incoming);
    MumbleProto::UserCall ring;
    ring.set_status(1);
    ring.set_actor(4);
    peer->Send(MessageType::UserCall, ring);
    // The text was sent before the call, so waiting for the call covers both.
    ASSERT_TRUE(RunUntilReal([&] { return manager.Has("ReceiveCallResponse 1"); }));
    EXPECT_TRUE(manager.Has("ReceiveTextMessage hello"));
}

}  // namespace
}  // namespace Voice
