/*
 * Pins the client's control protocol at two levels: protobuf bodies, checked against literal bytes
 * in both directions, and the frames of type, length and body that carry them. Body and Read serve
 * the body checks, one turning a message into hex and the other hex into a message. The frame
 * tests build a stream with EncodeFrame, hand it to a ControlFrameReader through Append, and call
 * Next until it stops returning Frame. Refused input is checked together with the state it leaves
 * behind.
 */
#include "voice/ControlMessages.h"

#include <gtest/gtest.h>

#include "voice/ControlFrameReader.h"
#include "voice/VoiceTestSupport.h"

namespace Voice {
namespace {

using Testing::Bytes;
using Testing::Hex;

std::string Body(const google::protobuf::Message& m) { return Hex(ControlMessages::Serialize(m)); }

// A failed parse is reported with its hex but does not stop the test, so the caller's checks still
// run on whatever Parse left. ASSERT_TRUE would not compile here, because it returns without a
// value.
template <class T>
T Read(std::string_view hex) {
    T message;
    auto bytes = Bytes(hex);
    EXPECT_TRUE(ControlMessages::Parse(bytes, message)) << hex;
    return message;
}

// A tag is the field number times 8 plus the wire type, 0 for a varint and 2 for length-delimited
// data, so 12 01 52 is field 2, one byte, "R". Varints carry seven bits per byte, lowest first:
// 66056 is 8 + 4 * 128 + 4 * 16384, hence 88 84 04, with the top bit set on all but the last byte.
TEST(ControlMessagesTest, ClientMessagesEncodeByteForByte) {
    MumbleProto::Version version;
    version.set_version(66056);
    version.set_release("R");
    version.set_os("Linux");
    version.set_os_version("6");
    EXPECT_EQ(Body(version), "08 88 84 04 12 01 52 1A 05 4C 69 6E 75 78 22 01 36");

    MumbleProto::Authenticate auth;
    auth.set_username("a");
    auth.add_tokens("{}");
    auth.set_opus(true);
    auth.set_portal_id(0);
    EXPECT_EQ(Body(auth), "0A 01 61 1A 02 7B 7D 28 01");  // portal id 0: no field 6
    auth.set_portal_id(7);
    EXPECT_EQ(Body(auth), "0A 01 61 1A 02 7B 7D 28 01 30 07");

    MumbleProto::UserCall call;
    call.set_status(1);
    call.set_session(5);
    call.set_actor(9);
    call.set_channel_id(0);
    call.set_portal_id(2);
    call.set_data("{}");
    EXPECT_EQ(Body(call), "08 01 10 05 18 09 28 02 32 02 7B 7D");  // the zero channel is absent
    MumbleProto::UserCall bare;
    bare.set_status(0);
    bare.set_data("");
    EXPECT_EQ(Body(bare), "32 00");  // a number only when not 0, a string whenever set
    MumbleProto::FriendRequest request;
    request.set_status(0);
    request.set_actor(4);
    EXPECT_EQ(Body(request), "20 04");

    MumbleProto::TextMessage text;
    text.set_actor(1);
    text.add_session(3);
    text.set_message("hi");
    EXPECT_EQ(Body(text), "08 01 10 03 2A 02 68 69");  // one unpacked session element

    MumbleProto::ChannelState channel;
    // Each element of a repeated number gets its own tag instead of sharing one length: 4 is 30
    // 04, and 300 = 44 + 2 * 128 is 30 AC 02.
    channel.add_links_add(4);
    channel.add_links_add(300);
    channel.set_temporary(false);  // set, so written although it is the default
    EXPECT_EQ(Body(channel), "30 04 30 AC 02 40 00");
}

TEST(ControlMessagesTest, RequiredFieldsAreAlwaysWritten) {
    EXPECT_EQ(Body(MumbleProto::TextMessage()), "2A 00");
    EXPECT_EQ(Body(MumbleProto::ChannelRemove()), "08 00");
    EXPECT_EQ(Body(MumbleProto::CodecVersion()), "08 00 10 00 18 00");
    MumbleProto::BanList bans;
    // The entry's length 07 counts the defaulted fields too: two bytes each for address and mask,
    // three for the name.
    bans.add_bans()->set_name("x");
    EXPECT_EQ(Body(bans), "0A 07 0A 00 10 00 1A 01 78");  // address and mask inside the entry
    EXPECT_EQ(Body(MumbleProto::ServerSync()), "");       // nothing set, nothing written
}

TEST(ControlMessagesTest, ReceivedMessagesReadDefaultsAndIgnoreUnknownFields) {
    EXPECT_EQ(Read<MumbleProto::UserCall>("08 03 18 09 32 02 7B 7D").channel_id(), 0u);

    // These flags default to true, so an entry that leaves them out must not read as switched off.
    // Each body sets some other field, or the flag itself.
    auto group = Read<MumbleProto::Acl::ChanGroup>("0A 01 67");
    EXPECT_TRUE(group.inherited());
    EXPECT_TRUE(group.inherit());
    EXPECT_TRUE(group.inheritable());
    auto acl = Read<MumbleProto::Acl::ChanACL>("20 05");
    EXPECT_TRUE(acl.apply_here());
    EXPECT_TRUE(acl.apply_subs());
    EXPECT_TRUE(acl.inherited());
    EXPECT_TRUE(Read<MumbleProto::Acl>("08 01").inherit_acls());
    EXPECT_FALSE(MumbleProto::CodecVersion().prefer_alpha());

    // Field 99 (varint) and field 20 (bytes) are not part of UserState.
    auto user = Read<MumbleProto::UserState>("98 06 2A 08 07 A2 01 02 41 42 28 04");
    // The tag 98 06 is 24 + 6 * 128 = 792 = 99 * 8, with 2A as its value. Finding the channel
    // behind the second unknown field shows that reading resumes at the right byte.
    EXPECT_EQ(user.session(), 7u);
    EXPECT_EQ(user.channel_id(), 4u);
    EXPECT_FALSE(user.has_name());
    // Unknown fields are dropped, not carried along into the next write.
    EXPECT_EQ(Body(user), "08 07 28 04");

    // A missing required field reads as its default.
    EXPECT_EQ(Read<MumbleProto::TextMessage>("08 02").message(), "");
}

TEST(ControlMessagesTest, MalformedBodiesFailAndLeaveTheMessageEmpty) {
    // In order: a tag without a value, a varint that does not end, a string of 5 bytes with one
    // present, a four-byte number with two present, another short string, a tag with field number
    // 0 and the undefined wire type 7, and a tag varint of 11 bytes where 10 are the most.
    for (const char* hex : {"08", "08 FF", "0A 05 61", "0D 01 02", "1A 05 41", "07", "F8 FF FF FF FF FF FF FF FF FF 01"}) {
        SCOPED_TRACE(hex);
        MumbleProto::UserState user;
        // Set beforehand so that the last check proves something: a failed Parse has to clear what
        // the message already held.
        user.set_session(1);
        EXPECT_FALSE(ControlMessages::Parse(Bytes(hex), user));
        EXPECT_FALSE(user.has_session());
    }
    // A relayed call's text is read as it came (its bytes are not judged); a body that breaks
    // the encoding still fails.
    MumbleProto::UserCall call;
    EXPECT_TRUE(ControlMessages::Parse(Bytes("08 01 32 01 FF"), call));
    EXPECT_EQ(call.data(), "\xFF");
    // The leading 08 01 is well formed, and the message still holds the values of the successful
    // parse above. Neither may survive the failure.
    EXPECT_FALSE(ControlMessages::Parse(Bytes("08 01 32 05 7B"), call));
    EXPECT_FALSE(call.has_status());
}

TEST(ControlMessagesTest, EveryWireTypeHasItsMessageClass) {
    for (int16_t t = 0; t <= 27; ++t) {
        auto type = static_cast<MessageType>(t);
        auto message = ControlMessages::NewMessage(type);
        // A tunnel frame's body is raw bytes, written by EncodeTunnelFrame, so there is no message
        // class to create.
        if (type == MessageType::UDPTunnel) {
            EXPECT_FALSE(message);
            continue;
        }
        ASSERT_TRUE(message) << t;
        // The name comes from the descriptor, so a type mapped to the wrong class fails here. ACL
        // is the one type whose class is spelled differently.
        std::string expected = type == MessageType::ACL ? "Acl" : MessageTypeName(type);
        EXPECT_EQ(message->GetDescriptor()->name(), expected);
    }
    EXPECT_FALSE(ControlMessages::NewMessage(static_cast<MessageType>(28)));
    EXPECT_FALSE(ControlMessages::NewMessage(MessageType::Empty));
    EXPECT_EQ(MessageTypeName(static_cast<MessageType>(-3)), "-3");
}

// The header is six bytes, high byte first: two of type and four of body length. 00 09 00 00 00 02
// therefore announces type 9 with two bytes to follow, and an empty body still gets a full header.
TEST(ControlMessagesTest, FramesCarryTypeLengthAndBody) {
    MumbleProto::UserState user;
    user.set_session(3);
    EXPECT_EQ(Hex(ControlMessages::EncodeFrame(MessageType::UserState, user)), "00 09 00 00 00 02 08 03");
    EXPECT_EQ(Hex(ControlMessages::EncodeTunnelFrame(Bytes("80 00 00"))), "00 01 00 00 00 03 80 00 00");
    EXPECT_EQ(Hex(ControlMessages::EncodeFrame(MessageType::Ping, MumbleProto::Ping())), "00 03 00 00 00 00");
}

// Frames the client skips (a friend request, a ban list, a type that does not exist) sit between
// two UserState frames; the stream arrives a byte at a time.
TEST(ControlMessagesTest, FrameReaderSkipsUnhandledFramesAndKeepsItsPlace) {
    std::vector<uint8_t> stream;
    auto add = [&](std::vector<uint8_t> frame) { stream.insert(stream.end(), frame.begin(), frame.end()); };
    MumbleProto::UserState first, second;
    first.set_session(1);
    first.set_name("an");
    second.set_session(2);
    second.set_channel_id(9);
    MumbleProto::FriendRequest friendRequest;
    friendRequest.set_status(1);
    MumbleProto::BanList bans;
    bans.add_bans()->set_reason("r");
    add(ControlMessages::EncodeFrame(MessageType::UserState, first));
    add(ControlMessages::EncodeFrame(MessageType::FriendRequest, friendRequest));
    add(ControlMessages::EncodeFrame(MessageType::BanList, bans));
    add(Bytes("00 1C 00 00 00 03 01 02 03"));  // type 28
    add(Bytes("FF FF 00 00 00 00"));           // type -1, empty body
    add(ControlMessages::EncodeFrame(MessageType::UserState, second));

    ControlFrameReader reader;
    std::vector<MumbleProto::UserState> users;
    std::vector<int> types;
    ControlFrame frame;
    // Single bytes split every header and body, so Next has to answer NeedMore without losing what
    // has arrived. The inner loop asks again after each frame, as a larger chunk could complete
    // several.
    for (uint8_t byte : stream) {
        reader.Append(std::span(&byte, 1));
        while (reader.Next(frame) == ControlFrameReader::Result::Frame) {
            types.push_back(frame.type);
            // Types are recorded before this check, because the reader hands over every frame
            // whole and leaves the skipping to its caller.
            if (frame.type != static_cast<int16_t>(MessageType::UserState)) continue;
            auto message = ControlMessages::NewMessage(MessageType::UserState);
            ASSERT_TRUE(ControlMessages::Parse(frame.body, *message));
            users.push_back(static_cast<MumbleProto::UserState&>(*message));
        }
    }
    EXPECT_EQ(types, (std::vector<int>{9, 27, 10, 28, -1, 9}));
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].name(), "an");
    EXPECT_FALSE(users[0].has_channel_id());
    EXPECT_EQ(users[1].session(), 2u);
    EXPECT_EQ(users[1].channel_id(), 9u);
    EXPECT_EQ(reader.Buffered(), 0u);
}

TEST(ControlMessagesTest, FrameReaderRefusesAHugeBodyBeforeBufferingIt) {
    ControlFrameReader reader;
    ControlFrame frame;
    // 00 80 00 00 is 8,388,608 bytes, and the limit itself is still allowed.
    reader.Append(Bytes("00 09 00 80 00 00"));  // exactly the limit: waits for the body
    EXPECT_EQ(reader.Next(frame), ControlFrameReader::Result::NeedMore);

    ControlFrameReader hostile;
    // The length has to be compared as an unsigned number: read as signed, FF FF FF FF would be -1
    // and pass an upper bound.
    hostile.Append(Bytes("00 09 FF FF FF FF 08 01"));
    EXPECT_EQ(hostile.Next(frame), ControlFrameReader::Result::TooLarge);
    EXPECT_TRUE(hostile.Failed());
    // The failure is lasting. Once a length is refused there is no telling where the next frame
    // starts, so even an intact Ping frame is neither read nor kept.
    hostile.Append(Bytes("00 03 00 00 00 00"));
    EXPECT_EQ(hostile.Next(frame), ControlFrameReader::Result::TooLarge);
    EXPECT_EQ(hostile.Buffered(), 0u);
}

}  // namespace
}  // namespace Voice
