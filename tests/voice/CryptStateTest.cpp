/*
 * Checks the encryption of voice datagrams: first the OCB2 core against known vectors, then the
 * state around it, which holds a client nonce for sending and a server nonce for receiving.
 * Encrypt advances the client nonce and sends its low byte in front of the datagram. Decrypt works
 * out the full nonce from that byte and its own server nonce, and moves the latter only for a
 * datagram that verifies. Channel and DatagramAt supply matching senders, and a key must be set
 * before either direction works.
 */
#include "voice/CryptState.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>

#include "voice/VoiceTestSupport.h"

namespace Voice {
namespace {

using Testing::Bytes;
using Testing::Hex;
using Block = CryptState::Block;

std::vector<uint8_t> Sequence(size_t n) {
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), uint8_t{0});
    return v;
}

// The rest of the block stays zero. The head may be no longer than a block, since std::copy does
// not check.
Block BlockOf(std::initializer_list<uint8_t> head) {
    Block b{};
    std::copy(head.begin(), head.end(), b.begin());
    return b;
}

const std::vector<uint8_t> kKey = Sequence(16);

// A sender and a receiver set up as the two ends of one channel: what one encrypts with its
// client nonce the other decrypts with its server nonce.
struct Channel {
    CryptState sender, receiver;
    explicit Channel(Block nonce = {}) {
        // The opposite direction gets a nonce of its own, so that code mixing up the two nonces
        // fails instead of passing by chance. SetKey takes the client nonce before the server
        // nonce, which is why the two calls mirror each other.
        Block other = BlockOf({0x55});
        EXPECT_TRUE(sender.SetKey(kKey, nonce, other));
        EXPECT_TRUE(receiver.SetKey(kKey, other, nonce));
    }
};

TEST(CryptStateTest, OcbMatchesThePublishedOcb2TestVectors) {
    Platform::Crypto::Aes128Block aes;
    ASSERT_TRUE(aes.SetKey(kKey.data()));
    Block nonce;
    std::copy(kKey.begin(), kKey.end(), nonce.begin());
    struct Case {
        size_t length;
        const char* cipher;
        const char* tag;
    };
    // Forty bytes are two full 16-byte blocks and a tail of 8, which covers the chained blocks and
    // the partial last one; the empty message has only a tag. The spaces are for reading, as Bytes
    // and Hex bring both sides to one form.
    const Case cases[] = {
        {0, "", "BF3108130773AD5EC70EC69E7875A7B0"},
        {40, "F75D6BC8B4DC8D66B836A2B08B32A636 9F1CD3C5228D79FD6C267F5F6AA7B231 C7DFB9D59951AE9C",
         "9DB0CDF880F73E3E10D4EB3217766688"},
    };
    for (const auto& c : cases) {
        auto plain = Sequence(c.length);
        std::vector<uint8_t> cipher(c.length), back(c.length);
        Block tag, tag2;
        CryptState::OcbEncrypt(aes, plain, cipher.data(), nonce, tag);
        EXPECT_EQ(Hex(cipher), Hex(Bytes(c.cipher))) << c.length;
        EXPECT_EQ(Hex(tag), Hex(Bytes(c.tag))) << c.length;
        // Decryption computes a tag of its own from the text it recovers, and agreement with the
        // sender's tag is what shows the text to be intact.
        CryptState::OcbDecrypt(aes, cipher, back.data(), nonce, tag2);
        EXPECT_EQ(back, plain);
        EXPECT_EQ(tag2, tag);
    }
}

TEST(CryptStateTest, RoundTripsAndRejectsEveryTamperedByteWithTheNonceUnchanged) {
    // These lengths lie on and around multiples of the 16-byte block, where a wrongly handled last
    // block would show.
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 32u, 33u}) {
        SCOPED_TRACE(length);
        Channel ch;
        auto plain = Sequence(length);
        auto datagram = ch.sender.Encrypt(plain);
        ASSERT_EQ(datagram.size(), length + CryptState::kHeaderSize);

        Block before = ch.receiver.GetServerNonce();
        // Header and ciphertext are both covered. Byte 0 selects the nonce, so changing it makes
        // Decrypt try a different one; if that were stored before the tag is checked, a forged
        // datagram could push the receiver out of step with its sender.
        for (size_t i = 0; i < datagram.size(); ++i) {
            for (uint8_t flip : {0x01, 0x80}) {
                auto forged = datagram;
                forged[i] ^= flip;
                EXPECT_FALSE(ch.receiver.Decrypt(forged)) << "byte " << i;
                EXPECT_EQ(ch.receiver.GetServerNonce(), before) << "byte " << i;
            }
        }
        // For the empty message this leaves less than a whole header, which must be refused as
        // well.
        EXPECT_FALSE(ch.receiver.Decrypt(std::span(datagram).first(datagram.size() - 1)));  // cut short
        EXPECT_EQ(ch.receiver.Good(), 0);

        auto back = ch.receiver.Decrypt(datagram);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, plain);
        EXPECT_EQ(ch.receiver.Good(), 1);
    }
}

// The nonce counts with its low byte first and is advanced before use, so the datagram carries the
// new value: FF 07 becomes 00 08 and byte 0 is 00. In the second case the carry runs through three
// bytes.
TEST(CryptStateTest, EncryptAdvancesTheClientNonceWithCarry) {
    CryptState state;
    ASSERT_TRUE(state.SetKey(kKey, BlockOf({0xFF, 0x07}), Block{}));
    auto datagram = state.Encrypt(Bytes("20"));
    EXPECT_EQ(datagram[0], 0x00);
    EXPECT_EQ(Hex(state.GetClientNonce()), Hex(BlockOf({0x00, 0x08})));

    ASSERT_TRUE(state.SetKey(kKey, BlockOf({0xFF, 0xFF, 0xFF}), Block{}));
    state.Encrypt(Bytes("20"));
    EXPECT_EQ(Hex(state.GetClientNonce()), Hex(BlockOf({0x00, 0x00, 0x00, 0x01})));
}

// A datagram that the sender would have made with its nonce's low byte at `ivbyte` and the
// higher bytes starting with `high`.
std::vector<uint8_t> DatagramAt(uint8_t ivbyte, uint8_t high, std::vector<uint8_t> plain = Bytes("20 01 02")) {
    // Encrypt advances the nonce before using it, so the sender starts one below the target: for
    // ivbyte 0 and high 6 it is set to FF 05, and the step gives 00 06. Because each call makes a
    // fresh sender, equal arguments give an identical datagram, which makes the replay steps true
    // replays.
    CryptState sender;
    EXPECT_TRUE(sender.SetKey(kKey, BlockOf({static_cast<uint8_t>(ivbyte - 1), static_cast<uint8_t>(ivbyte == 0 ? high - 1 : high)}), Block{}));
    return sender.Encrypt(plain);
}

TEST(CryptStateTest, DecryptWindowFollowsOrderLatenessLossAndReplays) {
    CryptState receiver;
    ASSERT_TRUE(receiver.SetKey(kKey, Block{}, BlockOf({10, 5})));
    struct Step {
        uint8_t ivbyte;
        bool accepted;
        int good, late, lost;
        uint8_t nonce0;  // the server nonce's byte 0 afterwards
    };
    // One receiver runs through all the rows, so each depends on those before it and their order
    // matters. Going from 11 to 14 leaves 12 and 13 missing; when 12 turns up, lost falls from 2
    // to 1. Refused rows change no counter.
    const Step script[] = {
        {11, true, 1, 0, 0, 11},    // in order
        {14, true, 2, 0, 2, 14},    // two lost
        {12, true, 3, 1, 1, 14},    // late: counted late, one fewer lost, the nonce stays
        {12, false, 3, 1, 1, 14},   // replay
        {11, false, 3, 1, 1, 14},   // replay of the first
        {240, false, 3, 1, 1, 14},  // 30 behind
        {14, false, 3, 1, 1, 14},   // a repeat of the last one
    };
    for (const auto& s : script) {
        SCOPED_TRACE(int{s.ivbyte});
        EXPECT_EQ(receiver.Decrypt(DatagramAt(s.ivbyte, 5)).has_value(), s.accepted);
        EXPECT_EQ(receiver.Good(), s.good);
        EXPECT_EQ(receiver.Late(), s.late);
        EXPECT_EQ(receiver.Lost(), s.lost);
        EXPECT_EQ(receiver.GetServerNonce()[0], s.nonce0);
        EXPECT_EQ(receiver.GetServerNonce()[1], 5);
    }
}

TEST(CryptStateTest, DecryptWindowAcrossTheLowByteWrap) {
    struct Case {
        const char* what;
        uint8_t b0, b1;      // receiver's server nonce before
        uint8_t ivbyte, high;  // datagram's nonce
        int late, lost;
        uint8_t after0, after1;
    };
    // From 250 to 3, the values 251 to 255 and 0 to 2 are skipped: eight lost, and the next byte
    // goes up with the wrap. In the last case 250 lies 8 behind 2, so it needs the high byte 5
    // while the receiver's own nonce keeps 6. Lost becomes -1 there, because a late datagram takes
    // one off and this new receiver had counted none.
    const Case cases[] = {
        {"in order over the wrap", 255, 5, 0, 6, 0, 0, 0, 6},
        {"lost over the wrap", 250, 5, 3, 6, 0, 8, 3, 6},
        {"late from before the wrap", 2, 6, 250, 5, 1, -1, 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CryptState receiver;
        ASSERT_TRUE(receiver.SetKey(kKey, Block{}, BlockOf({c.b0, c.b1})));
        ASSERT_TRUE(receiver.Decrypt(DatagramAt(c.ivbyte, c.high)));
        EXPECT_EQ(receiver.Late(), c.late);
        EXPECT_EQ(receiver.Lost(), c.lost);
        EXPECT_EQ(receiver.GetServerNonce()[0], c.after0);
        EXPECT_EQ(receiver.GetServerNonce()[1], c.after1);
    }
}

TEST(CryptStateTest, KeyMaterialAndResync) {
    CryptState state;
    // Without a key, Encrypt returns an empty datagram and Decrypt returns nothing.
    EXPECT_TRUE(state.Encrypt(Bytes("20")).empty());
    EXPECT_FALSE(state.Decrypt(Bytes("00 00 00 00 00")));

    MumbleProto::CryptSetup setup;
    setup.set_key(std::string(16, 'k'));
    setup.set_client_nonce(std::string(16, '\0'));
    EXPECT_FALSE(state.SetCryptSetup(setup));  // no server nonce
    setup.set_server_nonce(std::string(15, '\0'));
    EXPECT_FALSE(state.SetCryptSetup(setup));  // short server nonce
    // A refused setup must not leave a half-set state, even though its key and client nonce were
    // complete.
    EXPECT_FALSE(state.IsValid());
    setup.set_server_nonce(std::string(16, '\0'));
    ASSERT_TRUE(state.SetCryptSetup(setup));

    // A nonce of the wrong length is refused before anything is overwritten.
    EXPECT_FALSE(state.UpdateServerNonce(Bytes("01 02")));
    EXPECT_EQ(state.GetServerNonce(), Block{});
    auto fresh = BlockOf({9, 8, 7});
    EXPECT_TRUE(state.UpdateServerNonce(fresh));
    EXPECT_EQ(state.GetServerNonce(), fresh);
    // The setup is reported with the nonce now in use, not the one first received.
    EXPECT_EQ(state.GetCryptSetup().server_nonce(), std::string(fresh.begin(), fresh.end()));
}

// Encryption, decryption and resyncs from three threads at once; the sanitizer build checks
// that they share no unguarded state. The resyncs move the server nonce back to the start, and
// the datagrams stay within 128 of it, so every one still decrypts (some as after losses).
TEST(CryptStateTest, DirectionsAndResyncFromSeveralThreads) {
    const Block start = BlockOf({0, 5});
    Channel ch(start);
    std::vector<std::vector<uint8_t>> datagrams;
    // Made before the threads start, with low bytes 1 to 120 and so no wrap. They are decrypted in
    // order and a resync only goes back to 0, so each one lies ahead of the nonce when its turn
    // comes.
    for (int i = 0; i < 120; ++i) datagrams.push_back(ch.sender.Encrypt(Sequence(20)));
    std::atomic<int> accepted{0};
    std::thread decrypting([&] {
        for (auto& d : datagrams)
            if (ch.receiver.Decrypt(d)) ++accepted;
    });
    std::thread encrypting([&] {
        // This uses the receiver's client nonce, which belongs to the other direction, so it must
        // not disturb the decrypting thread.
        for (int i = 0; i < 200; ++i) ch.receiver.Encrypt(Sequence(20));
    });
    std::thread resync([&] {
        for (int i = 0; i < 50; ++i) ch.receiver.UpdateServerNonce(start);
    });
    decrypting.join();
    encrypting.join();
    resync.join();
    EXPECT_EQ(accepted, 120);
    EXPECT_EQ(ch.receiver.Good(), 120);
}

}  // namespace
}  // namespace Voice
