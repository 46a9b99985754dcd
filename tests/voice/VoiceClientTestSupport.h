/*
 * Lets a test play both ends around one real voice client: the manager turns each callback it logs
 * into a line of text, the scripted server trades framed messages with the client, and the fixture
 * supplies the device, timers and callbacks the client runs on. Rows for speaking users are
 * created and destroyed through the same manager, so its log shows them in order with the other
 * callbacks. The log sits behind a mutex and can be filled and read from different threads. The
 * client holds pointers into the fixture, so it has to be closed before the fixture's members go.
 */
#pragma once
// Helpers for the voice client's tests: a voice-chat manager that records what it is told and
// makes audio outputs on row objects, a scripted voice server on TLS (the test plays the server
// frame by frame over the real framing and messages), and a fixture that ties an engine on a
// manual clock, the main-thread queue and a manual audio device together.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioStreamSource.h"
#include "platform/audio/FileAudioDevice.h"
#include "platform/engine/core/GameObject.h"
#include "platform/net/ManualRepeatingTimer.h"
#include "platform/net/TlsTrust.h"
#include "platform/net/TlsTestServer.h"
#include "support/EngineTest.h"
#include "voice/ControlFrameReader.h"
#include "voice/ControlMessages.h"
#include "voice/EventProcessor.h"
#include "voice/IVoiceChatManager.h"
#include "voice/MumbleAudioPlayer.h"
#include "voice/MumbleClient.h"

namespace Voice::Testing {

// A log entry is the callback's name, then its arguments separated by spaces, so session 5 leaving
// becomes "RemoveUser 5". Tests compare these strings exactly, so rewording one breaks the
// expectations that name it.
class RecordingManager : public IVoiceChatManager {
public:
    void AuthenSuccess() override { Add("AuthenSuccess"); }
    void UpdateUserInfo(const MumbleProto::UserState& u) override { Add("UpdateUserInfo " + std::to_string(u.session())); }
    void OtherJoinChannel(const MumbleProto::UserState& u) override { Add("OtherJoinChannel " + std::to_string(u.session())); }
    // Channel 3 named Lobby is logged as "ChannelChanged 3 Lobby"; an empty name leaves the space
    // after the id.
    void ChannelChanged(const MumbleProto::ChannelState& c) override {
        Add("ChannelChanged " + std::to_string(c.channel_id()) + " " + c.name());
    }
    void RemoveUser(uint32_t session) override { Add("RemoveUser " + std::to_string(session)); }
    void ReceiveTextMessage(const MumbleProto::TextMessage& m) override { Add("ReceiveTextMessage " + m.message()); }
    void ReceiveCallResponse(const MumbleProto::UserCall& c) override { Add("ReceiveCallResponse " + std::to_string(c.status())); }
    void ShowUserTalking(uint32_t session, bool talking) override {
        Add("ShowUserTalking " + std::to_string(session) + (talking ? " on" : " off"));
    }
    void HandleDisConnectByNetWork() override { Add("HandleDisConnectByNetWork"); }
    // Leaves no entry in the log and reads portalId without the lock, so set the field before
    // another thread can ask for it.
    int32_t GetPortalId() override { return portalId; }

    // What the manager's audio-output creator does: a row object with a stream source and a
    // player; "SuperUser" gets none.
    MumbleAudioPlayer* CreatePlayer(const MumbleProto::UserState& user) {
        // Logged before the name is checked, so a refused user still leaves an entry although no
        // row is made.
        Add("CreatePlayer " + std::to_string(user.session()));
        if (user.name() == "SuperUser") return nullptr;
        auto* row = Platform::GameObject::Create("Row " + user.name());
        // The source is added first, so it is already on the row when the player component
        // arrives.
        row->AddComponent<Platform::Audio::AudioStreamSource>();
        return row->AddComponent<MumbleAudioPlayer>();
    }
    void DestroyPlayer(uint32_t session, MumbleAudioPlayer* player) {
        Add("DestroyMumbleAudioPlayer " + std::to_string(session));
        // Destroys the whole row, which takes the stream source along with the player. A null
        // player, as a refused user has, is only logged.
        if (player) Platform::Destroy(player->GetGameObject());
    }

    // Returns a copy, so the caller can walk it without the lock while more calls come in.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Matches whole entries: "RemoveUser" alone counts nothing when the log holds "RemoveUser 5".
    int Count(const std::string& call) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
    }
    // Count takes the lock, and the mutex is not recursive, so this must not be called with it
    // held.
    bool Has(const std::string& call) const { return Count(call) > 0; }
    void Clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

    int32_t portalId = 7;

private:
    void Add(std::string s) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(s));
    }
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// The server end of one control connection, driven by the test.
class ScriptedVoiceServer {
public:
    explicit ScriptedVoiceServer(std::unique_ptr<Platform::Net::Testing::TlsTestConnection> c) : conn_(std::move(c)) {}

    // The next frame within `seconds`; none when the client closed or nothing came.
    std::optional<ControlFrame> Next(double seconds = 10) {
        uint8_t header[6];
        if (!conn_->ReadExactly(header, 6, seconds)) return std::nullopt;
        ControlFrame f;
        // The header is big-endian, two bytes of type and then four of body length: 00 03 00 00 01
        // 00 is type 3 with a body of 256 bytes.
        f.type = static_cast<int16_t>(header[0] << 8 | header[1]);
        // The first length byte is widened before its shift, because as a plain int a value of
        // 0x80 or more would be shifted into the sign bit.
        uint32_t n = static_cast<uint32_t>(header[2]) << 24 | header[3] << 16 | header[4] << 8 | header[5];
        f.body.resize(n);
        // A frame with no body is complete after its header, so nothing more is waited for. The
        // body gets its own full wait, so one call can last up to twice `seconds`.
        if (n && !conn_->ReadExactly(f.body.data(), n, seconds)) return std::nullopt;
        return f;
    }
    // The next frame, which must be of `type`, decoded.
    template <class T>
    std::optional<T> Expect(MessageType type, double seconds = 10) {
        // The frame is consumed even when its type turns out wrong; a later call sees the one
        // after it.
        auto f = Next(seconds);
        if (!f) {
            // Marks the test failed but does not stop it, so callers check the result before using
            // it.
            ADD_FAILURE() << "no frame; expected " << MessageTypeName(type);
            return std::nullopt;
        }
        if (f->type != static_cast<int16_t>(type)) {
            ADD_FAILURE() << "got " << MessageTypeName(static_cast<MessageType>(f->type)) << ", expected " << MessageTypeName(type);
            return std::nullopt;
        }
        T message;
        // A body that does not parse fails the test, yet the message is still returned.
        EXPECT_TRUE(ControlMessages::Parse(f->body, message));
        return message;
    }
    void Send(MessageType type, const google::protobuf::Message& m) { SendRaw(ControlMessages::EncodeFrame(type, m)); }
    // Takes bytes as they are, so a test can also send partial or malformed frames; Send comes
    // through here with a whole one.
    void SendRaw(const std::vector<uint8_t>& bytes) { EXPECT_TRUE(conn_->Write(bytes)); }
    bool ClientClosed(double seconds = 10) { return conn_->PeerClosed(seconds); }
    void Close() { conn_->Close(); }

private:
    std::unique_ptr<Platform::Net::Testing::TlsTestConnection> conn_;
};

inline MumbleProto::UserState User(uint32_t session, const std::string& name, uint32_t channel) {
    MumbleProto::UserState u;
    u.set_session(session);
    u.set_name(name);
    u.set_channel_id(channel);
    return u;
}

inline MumbleProto::ChannelState Channel(uint32_t id, const std::string& name, const std::string& description = {}) {
    MumbleProto::ChannelState c;
    c.set_channel_id(id);
    c.set_name(name);
    // An empty description leaves the field unset instead of setting it to an empty string.
    if (!description.empty()) c.set_description(description);
    return c;
}

class VoiceClientTest : public Platform::Testing::EngineTest {
protected:
    VoiceClientTest() {
        // Made in the constructor, so it exists before a test body can create a client.
        Platform::GameObject::Create("VoiceEvents")->AddComponent<EventProcessor>();
        Platform::Audio::FileAudioDevice::Options o;
        o.realtime = false;
        device = std::make_shared<Platform::Audio::FileAudioDevice>(o);
        // The current device is global state. The same object also goes into ClientOptions, so
        // both routes lead to the device the test holds.
        Platform::Audio::AudioDevice::SetCurrent(device);
    }
    ~VoiceClientTest() override {
        // The client's callbacks capture this fixture and it was given the manager's address.
        // Closing comes before the release because another shared owner could keep the client
        // alive past reset.
        if (client) client->Close();
        client.reset();
        // Test authorities and the current device are shared beyond this fixture, so both are
        // cleared to keep them from reaching the next test.
        Platform::Net::TlsTrust::ClearTestAuthorities();
        Platform::Audio::AudioDevice::SetCurrent(nullptr);
    }

    MumbleClient::Options ClientOptions() {
        MumbleClient::Options o;
        o.audioDevice = device;
        o.timerFactory = timers.Factory();
        return o;
    }
    // A client for host:port, resolved at once, with the recording manager's outputs.
    std::shared_ptr<MumbleClient> MakeClient(const std::string& host, int port,
                                             SpeakerCreationMode mode = SpeakerCreationMode::IN_ROOM_NOT_ROOT,
                                             std::optional<DebugValues> debug = std::nullopt) {
        // Both lambdas capture the fixture and the manager is passed by address, so the client
        // must not be used after the fixture is gone.
        return MumbleClient::Create(
            host, port, [this](const MumbleProto::UserState& u) { return manager.CreatePlayer(u); },
            [this](uint32_t s, MumbleAudioPlayer* p) { manager.DestroyPlayer(s, p); }, false, mode, debug, &manager, ClientOptions());
    }

    std::shared_ptr<Platform::Audio::FileAudioDevice> device;
    Platform::Net::ManualTimers timers;
    RecordingManager manager;
    // Declared last: members are destroyed in reverse order, so the device, timers and manager
    // outlive this reference.
    std::shared_ptr<MumbleClient> client;
};

}  // namespace Voice::Testing
