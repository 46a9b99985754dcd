// The manager on the real voice client against a scripted TLS voice server: what the client's
// events become (window calls, one row per remote user, none for "SuperUser"), and the teardown
// on the user's disconnect and on network loss.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/VerrinLocalization.h"
#include "voice/MumbleTcpConnection.h"
#include "voice/VoiceClientTestSupport.h"
#include "voice/chat/VChatTestSupport.h"

namespace VChatTest {
namespace {

using Platform::Net::TlsTrust;
using Platform::Net::Testing::TestCertificates;
using Platform::Net::Testing::TlsTestServer;
using Voice::MessageType;
using Voice::Testing::Channel;
using Voice::Testing::ScriptedVoiceServer;

// The tests drive a real manager and voice client while the test itself plays the server, reading
// and sending protocol messages by hand. Connect takes both sides through the handshake to a fixed
// set of users and returns the server's end, or null if a step fails. After that a test sends
// messages or closes the stream, runs the engine until the effect shows, and reads the manager's
// rows and the lines its recording window kept. Incoming messages take effect only while the
// engine runs, hence the waits before most checks.
MumbleProto::UserState Registered(uint32_t session, const std::string& name, uint32_t channel) {
    auto u = Voice::Testing::User(session, name, channel);
    u.set_user_id(100 + session);
    return u;
}

class VChatEventsTest : public Voice::Testing::VoiceClientTest {
protected:
    VChatEventsTest() : certs(TestCertificates::Make("DNS:localhost")), server(certs) {
        // The certificate is made for localhost, the host name UseVoiceServer configures, and its
        // authority must be trusted before the client connects.
        TlsTrust::AddTestAuthority(certs.authorityPem);
        UseVoiceServer(server.Port());

        // Created inactive and activated only at the end of the constructor, so the account,
        // client options and window are in place before the component becomes active.
        auto* object = Platform::GameObject::Create("VChat", nullptr, false);
        vchat = object->AddComponent<VChatManager>();
        vchat->ConnectAsyncronously = false;
        vchat->ClientOptions = ClientOptions();
        AccountModel account;
        account.AccountID = 70;
        account.PortalID = 7;
        account.Nickname = "an";
        // The account is captured by value because the manager calls this after the local variable
        // is gone.
        vchat->AccountSource = [account] { return std::optional<AccountModel>(account); };
        window = std::make_unique<RecordingChatWindow>(vchat);
        // The manager gets a plain pointer; the fixture owns the window and must keep it until the
        // manager is destroyed.
        vchat->VChatUI = window.get();
        object->SetActive(true);
    }
    ~VChatEventsTest() override {
        // The destructor body runs before the members are destroyed, so the manager goes while its
        // window and the server still exist. ProcessDestroys carries out the queued destruction at
        // once.
        if (vchat) Platform::Destroy(vchat->GetGameObject());
        engine.ProcessDestroys();
        LoadedConfig::Reset();
    }

    // Connects the manager and plays the server up to the end of the setup: we are session 3 in
    // channel 5 with bo (4) and the server's SuperUser (6); cy (8) is in the root channel.
    std::unique_ptr<ScriptedVoiceServer> Connect() {
        // Set before connecting, because the token is sent in the Authenticate message.
        vchat->SetVoiceToken("vt-1");
        vchat->GetConfig();
        vchat->OnConnectToServerVoice();
        auto c = server.Accept();
        if (!c) return nullptr;
        auto peer = std::make_unique<ScriptedVoiceServer>(std::move(c));
        if (!peer->Expect<MumbleProto::Version>(MessageType::Version)) return nullptr;
        MumbleProto::Version version;
        version.set_version(0x10204);
        version.set_release("test server");
        peer->Send(MessageType::Version, version);
        auth = peer->Expect<MumbleProto::Authenticate>(MessageType::Authenticate);
        if (!auth) return nullptr;
        MumbleProto::CryptSetup crypt;
        crypt.set_key(std::string(16, 'k'));
        crypt.set_client_nonce(std::string(16, 'c'));
        crypt.set_server_nonce(std::string(16, 's'));
        peer->Send(MessageType::CryptSetup, crypt);
        // The client answers the key setup with a CryptSetup of its own; reading it here keeps it
        // out of what a test reads later.
        if (!peer->Expect<MumbleProto::CryptSetup>(MessageType::CryptSetup)) return nullptr;
        // Channels go out before the users, whose states refer to channels 0 and 5 by id.
        peer->Send(MessageType::ChannelState, Channel(0, "Root"));
        peer->Send(MessageType::ChannelState, Channel(5, "Lobby"));
        peer->Send(MessageType::UserState, Registered(3, "7|an", 5));
        peer->Send(MessageType::UserState, Registered(4, "9|bo", 5));
        peer->Send(MessageType::UserState, Registered(6, "SuperUser", 5));
        peer->Send(MessageType::UserState, Registered(8, "11|cy", 0));
        MumbleProto::ServerSync sync;
        // Tells the client which of the users just listed is itself: session 3, "7|an".
        sync.set_session(3);
        peer->Send(MessageType::ServerSync, sync);
        peer->Send(MessageType::ServerConfig, MumbleProto::ServerConfig());
        // Client() can be null, so it is tested before the setup state is asked for.
        if (!RunUntilReal([&] { return vchat->Client() && vchat->Client()->ConnectionSetupFinished(); })) return nullptr;
        return peer;
    }
    // Keeps the manager's row order, which the tests compare, and skips null rows.
    std::vector<uint32_t> RowSessions() const {
        std::vector<uint32_t> out;
        for (auto& row : vchat->Users())
            if (row) out.push_back(row->Session);
        return out;
    }

    // Must stay declared before server: members are initialized in declaration order, and the
    // server is built from these certificates.
    TestCertificates certs;
    TlsTestServer server;
    VChatManager* vchat = nullptr;
    std::unique_ptr<RecordingChatWindow> window;
    std::optional<MumbleProto::Authenticate> auth;
};

TEST_F(VChatEventsTest, ClientEventsBecomeWindowCallsAndOneRowPerRemoteUser) {
    auto peer = Connect();
    ASSERT_TRUE(peer);
    EXPECT_EQ(auth->username(), "an");
    EXPECT_EQ(auth->portal_id(), 7u);
    ASSERT_EQ(auth->tokens_size(), 1);
    // Compared as parsed JSON, so key order and spacing in the token do not matter.
    EXPECT_EQ(nlohmann::json::parse(auth->tokens(0)), nlohmann::json::parse(R"({"portalID":7,"token":"vt-1"})"));
    ASSERT_TRUE(RunUntilReal([&] { return window->Has("AuthenSuccess"); }));
    EXPECT_EQ(RowSessions(), (std::vector<uint32_t>{4}));  // our room, no SuperUser
    ASSERT_EQ(vchat->Users().size(), 1u);
    EXPECT_EQ(vchat->Users()[0]->Name, "9|bo");

    peer->Send(MessageType::UserState, Registered(9, "12|di", 5));  // joins our room
    ASSERT_TRUE(RunUntilReal([&] { return RowSessions().size() == 2; }));
    EXPECT_EQ(RowSessions(), (std::vector<uint32_t>{4, 9}));

    MumbleProto::UserRemove gone;
    gone.set_session(4);
    peer->Send(MessageType::UserRemove, gone);
    ASSERT_TRUE(RunUntilReal([&] { return RowSessions().size() == 1; }));
    EXPECT_EQ(RowSessions(), (std::vector<uint32_t>{9}));
}

TEST_F(VChatEventsTest, DisconnectByTheUserClosesTheLinkAndClearsRowsAndWindow) {
    auto peer = Connect();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(RunUntilReal([&] { return !vchat->Users().empty(); }));
    vchat->DisConnectByClient();
    // Checked without running the engine first: the rows and the window must be cleared before
    // DisConnectByClient returns.
    EXPECT_TRUE(vchat->Users().empty());
    EXPECT_TRUE(window->Has("Disconnect"));
    EXPECT_TRUE(peer->ClientClosed());
    // Runs on so that an event still queued would show up if it brought a row back.
    RunFor(0.1);
    EXPECT_TRUE(vchat->Users().empty());
}

TEST_F(VChatEventsTest, LostConnectionDropsTheClientTellsThePlayerAndFailsLaterSends) {
    enum class End { Unreadable, ServerCloses };
    const std::string told = "ShowFlashMessage " + VerrinLocalization::GetTranslationText("vc57");
    for (End end : {End::Unreadable, End::ServerCloses}) {
        SCOPED_TRACE(end == End::Unreadable ? "a message that does not read" : "the server ends the stream");
        // The manager and window serve both rounds, so lines from the first must not satisfy the
        // checks of the second.
        window->Clear();
        auto peer = Connect();
        ASSERT_TRUE(peer);
        ASSERT_TRUE(RunUntilReal([&] { return !vchat->Users().empty(); }));
        vchat->CallSend("9|bo");
        bool called = false;
        // Other frames may come before the UserCall, so up to 20 are read. The call must have
        // reached the server before the link is broken.
        for (int i = 0; i < 20 && !called; ++i) {
            auto frame = peer->Next(5);
            if (!frame) break;
            called = frame->type == static_cast<int16_t>(MessageType::UserCall);
        }
        ASSERT_TRUE(called);
        // A frame is a two-byte type, a four-byte length and the payload: here type 9, length 3
        // and three bytes that do not form a valid message.
        if (end == End::Unreadable) peer->SendRaw({0, 9, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF});
        else peer->Close();
        ASSERT_TRUE(RunUntilReal([&] { return vchat->Client() == nullptr; }));
        EXPECT_TRUE(vchat->Users().empty());
        EXPECT_EQ(vchat->GetCallState(), VChatManager::CallState::Idle);
        EXPECT_TRUE(window->Has(told));
        EXPECT_TRUE(window->Has("ShowCallStoped")) << "the placed call is shown ended at once";
        EXPECT_FALSE(window->Has("Disconnect")) << "the open conversations stay";
        // Nothing goes out now, and the window hears so.
        EXPECT_FALSE(vchat->SendPrivateMessage("9|bo", "still there?"));
        window->Clear();
        RunFor(21);
        EXPECT_TRUE(window->Lines().empty()) << "no call wait runs on";
    }
}

TEST_F(VChatEventsTest, SendsOnAConnectionTheServerEndedFail) {
    auto peer = Connect();
    ASSERT_TRUE(peer);
    // Holds a reference of its own, so the client stays alive after it is detached from the
    // manager.
    auto client = vchat->Client()->shared_from_this();
    vchat->Client()->DetachManager();  // keep the client to send on
    peer->Close();
    // Waits until the client's reader has seen the end of the stream; a send made earlier could
    // still succeed.
    ASSERT_TRUE(RunUntilReal([&] { return client->TcpConnection() && client->TcpConnection()->ReaderEnded(); }));
    EXPECT_FALSE(client->SendPrivateTextMessage(4, "{}"));
    EXPECT_FALSE(client->SendTextMessage("{}"));
    EXPECT_FALSE(client->CallRequest(1, 4, 0, 7, "{}"));
}

TEST_F(VChatEventsTest, TextsWithBytesThatAreNotUtf8AreShownReplaced) {
    auto peer = Connect();
    ASSERT_TRUE(peer);
    // In the second text \xC3 opens a two-byte sequence, but "(" cannot continue it, so \xC3 is
    // replaced and "(" is kept. \xFF is never valid in UTF-8 and is replaced too.
    for (const std::string text : {std::string("xin chao"), std::string("hi \xC3(\xFF")}) {
        MumbleProto::TextMessage message;
        message.set_actor(4);
        message.add_session(3);
        // Joined by hand because the JSON library refuses by default to write strings that are not
        // valid UTF-8.
        message.set_message(R"({"AccountType":0,"PortalID":9,"Message":")" + text + R"(","CommunicationID":"5"})");
        peer->Send(MessageType::TextMessage, message);
    }
    ASSERT_TRUE(RunUntilReal([&] { return window->Matching("ReceiveNewPrivateMsg").size() == 2; }));
    EXPECT_EQ(window->Matching("ReceiveNewPrivateMsg"),
              (std::vector<std::string>{"ReceiveNewPrivateMsg 0 9|bo xin chao", "ReceiveNewPrivateMsg 0 9|bo hi \uFFFD(\uFFFD"}));
}

TEST_F(VChatEventsTest, AMembersOtherChangesAreNoJoin) {
    auto peer = Connect();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(RunUntilReal([&] { return !vchat->Users().empty(); }));
    VChatGroupData group;
    // Makes channel 5, our room, the current group, so that someone entering it is reported to the
    // window.
    group.ChanelID = 5;
    vchat->CurrentGroupData = group;
    vchat->ChatType = VChatManager::EChatType::Group;
    window->Clear();
    // bo, in our room, mutes himself and changes his comment; then cy comes in.
    MumbleProto::UserState mute;
    // Only the changed fields are set. This state has no channel id at all, while the next one
    // names the channel bo is already in; neither counts as a join.
    mute.set_session(4);
    mute.set_self_mute(true);
    peer->Send(MessageType::UserState, mute);
    MumbleProto::UserState comment;
    comment.set_session(4);
    comment.set_comment("brb");
    comment.set_channel_id(5);  // the room he is in already
    peer->Send(MessageType::UserState, comment);
    // Sent last on the same stream, so once cy's line appears the two earlier messages have
    // arrived as well.
    MumbleProto::UserState comes;
    comes.set_session(8);
    comes.set_channel_id(5);
    peer->Send(MessageType::UserState, comes);
    ASSERT_TRUE(RunUntilReal([&] { return !window->Matching("ShowUserJoinOrLeaveGroup").empty(); }));
    RunFor(0.2);
    // The exact list is compared, so a line for bo would fail the test; only cy's move from
    // channel 0 to 5 is reported.
    EXPECT_EQ(window->Matching("ShowUserJoinOrLeaveGroup"), (std::vector<std::string>{"ShowUserJoinOrLeaveGroup 1 8 11|cy"}));
}

}  // namespace
}  // namespace VChatTest
