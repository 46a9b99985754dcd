/*
 * Runs the key agreement and the datagram sealing built on it with both ends in one process,
 * passing byte vectors between them instead of using a network. A client hello goes to the
 * server's answer, the reply goes back to the client, and the two resulting key sets then feed a
 * pair of channels. Most of the checks alter, shorten, repeat or misdirect those bytes and expect
 * a refusal. The last test covers the text forms in which keys are read and written.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/realtime/Handshake.h"
#include "platform/realtime/SecureChannel.h"

namespace Platform::Realtime {
namespace {

// The keys each end derived for itself, kept apart so that a test can compare them.
struct Session {
    SessionKeys client, server;
};

// Plays one full handshake in its required order: Hello, Answer, Finish. The hello comes from a
// new ClientHandshake on each call, so two calls with the same server key give different sessions.
// The checks are EXPECTs, so a failed step is reported but a Session is still returned.
Session Agree(const KeyPair& server) {
    ClientHandshake c(server.Public());
    std::vector<uint8_t> reply;
    Session s;
    std::string error;
    EXPECT_TRUE(ServerHandshake::Answer(server, c.Hello().data(), c.Hello().size(), reply, s.server, &error)) << error;
    EXPECT_TRUE(c.Finish(reply.data(), reply.size(), s.client, &error)) << error;
    return s;
}

TEST(LinkCryptoTest, HandshakeAgreesOnFreshKeysWithTheRightServerOnly) {
    KeyPair server;
    Session a = Agree(server), b = Agree(server);
    EXPECT_EQ(a.client.clientToServer, a.server.clientToServer);
    EXPECT_EQ(a.client.serverToClient, a.server.serverToClient);
    EXPECT_NE(a.client.clientToServer, a.client.serverToClient);
    EXPECT_NE(a.client.clientToServer, b.client.clientToServer);  // every session has its own keys

    // A client that expects another server's key refuses the reply.
    KeyPair other;
    ClientHandshake c(other.Public());
    std::vector<uint8_t> reply;
    SessionKeys keys;
    // The server answers without noticing that the client expects another key; the mismatch shows
    // only when the client finishes.
    ASSERT_TRUE(ServerHandshake::Answer(server, c.Hello().data(), c.Hello().size(), reply, keys));
    std::string error;
    EXPECT_FALSE(c.Finish(reply.data(), reply.size(), keys, &error));
    EXPECT_NE(error.find("authenticate"), std::string::npos) << error;

    // Any change to a genuine reply is refused, and so are replies of the wrong shape.
    ClientHandshake d(server.Public());
    ASSERT_TRUE(ServerHandshake::Answer(server, d.Hello().data(), d.Hello().size(), reply, keys));
    // Flips the lowest bit of one byte at a time, so each position in the reply is shown to be
    // covered. The same handshake object takes all these attempts, so a failed Finish must leave
    // it usable.
    for (size_t i = 0; i < reply.size(); ++i) {
        auto bad = reply;
        bad[i] ^= 0x01;
        EXPECT_FALSE(d.Finish(bad.data(), bad.size(), keys)) << "byte " << i;
    }
    EXPECT_FALSE(d.Finish(reply.data(), reply.size() - 1, keys));
    std::vector<uint8_t> zeroKeyHello = d.Hello();
    // The first three bytes stay as Hello made them, so the refusal cannot be put down to a
    // changed prefix.
    std::fill(zeroKeyHello.begin() + 3, zeroKeyHello.end(), 0);  // a low-order point
    EXPECT_FALSE(ServerHandshake::Answer(server, zeroKeyHello.data(), zeroKeyHello.size(), reply, keys));
    EXPECT_FALSE(ServerHandshake::Answer(server, zeroKeyHello.data(), 10, reply, keys));
}

TEST(LinkCryptoTest, ChannelRefusesForgedMovedAndReplayedDatagrams) {
    KeyPair server;
    Session s = Agree(server);
    SecureChannel client(s.client, SecureChannel::Side::Client);
    SecureChannel srv(s.server, SecureChannel::Side::Server);
    const std::vector<uint8_t> text = {'s', 'h', 'o', 't'};
    // Seventy datagrams are enough to push the earliest ones out of the replay window once the
    // last is opened.
    std::vector<std::vector<uint8_t>> sealed(70);
    for (auto& d : sealed) client.Seal(1, text.data(), text.size(), d);
    std::vector<uint8_t> plain;

    using R = SecureChannel::OpenResult;
    EXPECT_EQ(srv.Open(1, sealed[5].data(), sealed[5].size(), plain), R::Ok);
    EXPECT_EQ(plain, text);
    EXPECT_EQ(srv.Open(1, sealed[5].data(), sealed[5].size(), plain), R::Replayed);
    EXPECT_EQ(srv.Open(1, sealed[2].data(), sealed[2].size(), plain), R::Ok);  // late but new
    // Datagram 3 has not been opened before, so Forged rather than Replayed shows that the channel
    // number is part of what is authenticated.
    EXPECT_EQ(srv.Open(0, sealed[3].data(), sealed[3].size(), plain), R::Forged);  // moved channel
    // Opening 69 moves the window forward. Datagram 4 is then 65 behind and refused although it
    // was never opened, while 6 is 63 behind and still accepted.
    EXPECT_EQ(srv.Open(1, sealed[69].data(), sealed[69].size(), plain), R::Ok);
    EXPECT_EQ(srv.Open(1, sealed[4].data(), sealed[4].size(), plain), R::Replayed);  // out of the window
    EXPECT_EQ(srv.Open(1, sealed[6].data(), sealed[6].size(), plain), R::Ok);        // just inside it
    // These altered copies must come before the genuine datagram 7: if a forgery marked its number
    // as seen, the real one would afterwards be refused as a replay.
    for (size_t i = 0; i < sealed[7].size(); ++i) {
        auto bad = sealed[7];
        bad[i] ^= 0x80;
        EXPECT_EQ(srv.Open(1, bad.data(), bad.size(), plain), R::Forged) << "byte " << i;
    }
    EXPECT_EQ(srv.Open(1, sealed[7].data(), sealed[7].size(), plain), R::Ok);  // forgeries marked nothing
    EXPECT_EQ(srv.Open(1, sealed[8].data(), 10, plain), R::Forged);
    // The client cannot open what it sealed itself: each direction has its own key.
    std::vector<uint8_t> own;
    client.Seal(0, text.data(), text.size(), own);
    EXPECT_EQ(client.Open(0, own.data(), own.size(), plain), R::Forged);
}

TEST(LinkCryptoTest, KeysParseFromBase64OrHexOnly) {
    KeyPair k;
    std::string b64 = k.Public().ToBase64();
    EXPECT_EQ(PublicKey::Parse(b64), k.Public());
    EXPECT_EQ(PublicKey::Parse(" " + b64 + "\n"), k.Public());
    EXPECT_EQ(PublicKey::Parse(b64.substr(0, b64.size() - 1)), k.Public());  // without padding
    std::string hex;
    for (uint8_t b : k.Public().bytes) {
        char buf[3];
        std::snprintf(buf, sizeof buf, "%02x", b);
        hex += buf;
    }
    EXPECT_EQ(PublicKey::Parse(hex), k.Public());
    // hex.substr(2) is one byte short and the added "AAAA" makes the Base64 three bytes too long,
    // so a key of the wrong length is refused in either form.
    for (const std::string& bad : std::vector<std::string>{"", "abc", "!!!!", hex.substr(2), b64 + "AAAA"}) EXPECT_FALSE(PublicKey::Parse(bad)) << bad;
    auto again = KeyPair::FromSecretBase64(k.SecretToBase64());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Public(), k.Public());
}

}  // namespace
}  // namespace Platform::Realtime
