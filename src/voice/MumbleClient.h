#pragma once
// MumbleClient: the voice client, one per connection to the voice server. It owns the control
// connection (MumbleTcpConnection), the voice datagrams (MumbleUdpConnection), the encoder side
// (ManageAudioSendBuffer) and one jitter buffer per remote speaker it decides to hear
// (AudioDecodingBuffer); it keeps the server's tables of users and channels, sends what the
// voice-chat manager asks for and reports what the server sends back, always on the main thread
// through EventProcessor.
//
// Threads: the control connection's reader runs the handlers (AddUser, SetServerSync, ...) and
// is the only writer of the tables; the main thread, the audio thread and the datagram thread
// read them. One lock of the client guards the tables, held only for short copies and lookups;
// decoding and the calls into the manager happen outside it. Audio outputs (MumbleAudioPlayer)
// are made, bound and removed on the main thread only.
//
// Life: made with a host (the name is resolved at once or in the background), ready once the
// connections exist, connected by Connect, set up at ServerSync, and closed by Close, which
// ends every thread of the client. A closed client is not reused.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/core/Object.h"
#include "platform/net/IpEndpoint.h"
#include "platform/net/RepeatingTimer.h"
#include "platform/net/ThreadPool.h"
#include "voice/AudioDecodingBuffer.h"
#include "voice/CallMessages.pb.h"
#include "voice/CryptState.h"
#include "voice/DebugValues.h"
#include "voice/IVoiceChatManager.h"
#include "voice/Mumble.pb.h"
#include "voice/MumbleUdpConnection.h"
#include "voice/PcmArray.h"
#include "voice/SpeakerCreationMode.h"

namespace Voice {

class MumbleAudioPlayer;
class MumbleMicrophone;
class MumbleTcpConnection;
class ManageAudioSendBuffer;

// The platform services a voice client runs on; the defaults are the program's.
struct MumbleClientOptions {
    std::shared_ptr<Platform::Audio::AudioDevice> audioDevice;  // null: the current device
    Platform::Net::RepeatingTimerFactory timerFactory;          // empty: threaded ping timers
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds handshakeTimeout{2000};
};

class MumbleClient final : public IVoiceReceiver, public std::enable_shared_from_this<MumbleClient> {
public:
    static constexpr uint32_t Major = 1, Minor = 2, Patch = 8;
    static constexpr uint32_t EncodedVersion = Major << 16 | Minor << 8 | Patch;  // 66056
    static constexpr const char* ReleaseName = "Portal Voice 1.0";

    using AudioPlayerCreatorMethod = std::function<MumbleAudioPlayer*(const MumbleProto::UserState& user)>;
    using AudioPlayerRemoverMethod = std::function<void(uint32_t session, MumbleAudioPlayer* player)>;
    using OnChannelChangedMethod = std::function<void(const MumbleProto::ChannelState& channel)>;

    using Options = MumbleClientOptions;

    // An idle client: no connections, never ready.
    static std::shared_ptr<MumbleClient> Create();
    // A client for the voice server at hostName:port. With `async` the name is resolved in the
    // background and the client becomes ready there; otherwise at once.
    static std::shared_ptr<MumbleClient> Create(std::string hostName, int port, AudioPlayerCreatorMethod createMumbleAudioPlayerMethod,
                                                AudioPlayerRemoverMethod removeMumbleAudioPlayerMethod, bool async,
                                                SpeakerCreationMode speakerCreationMode, std::optional<DebugValues> debugVals,
                                                IVoiceChatManager* manager, Options options = {});
    ~MumbleClient() override;
    MumbleClient(const MumbleClient&) = delete;
    MumbleClient& operator=(const MumbleClient&) = delete;

    bool ReadyToConnect() const { return _readyToConnect.load(std::memory_order_acquire); }
    bool ConnectionSetupFinished() const { return _connectionSetupFinished; }
    // Close() ran: nothing is sent or received any more.
    bool Closed() const { return _closed.load(); }
    // Optional listener for changes of our own channel (main thread).
    OnChannelChangedMethod OnChannelChanged;

    // Main thread.
    void Connect(const std::string& username, const std::string& password, const std::string& token);
    // Binds the microphone both ways and starts the encoder for its rate. False (logged) when the
    // encoder cannot be made; with no microphone device the client simply never sends.
    bool AddMumbleMic(MumbleMicrophone* newMic);
    void Close();
    // The manager is going away: nothing is reported to it from now on.
    void DetachManager() { _manager = nullptr; }
    IVoiceChatManager* Manager() const { return _manager; }

    // Control messages (main thread).
    bool JoinChannel(uint32_t channelId);
    bool JoinChannel(const std::string& channelName);
    void CreatePrivateChannel(uint32_t fromUserSession, uint32_t channelParent);
    void CreateChannel(const std::string& name);
    // These three are false when nothing went out (not connected, or the connection failed or
    // was closed); the failure is logged.
    bool SendTextMessage(const std::string& text);
    bool SendPrivateTextMessage(uint32_t toUserSession, const std::string& text);
    bool CallRequest(uint32_t callStatus, uint32_t targetSession, uint32_t channelId, uint32_t portalId, const std::string& data);
    void Register(uint32_t userSession);

    // Handlers of the control connection's reader.
    void AddUser(const MumbleProto::UserState& newUserState);
    void RemoveUser(uint32_t session);
    void AddChannel(const MumbleProto::ChannelState& channel);
    void RemoveChannel(uint32_t channelId);
    void SetServerSync(const MumbleProto::ServerSync& sync);
    void SetConnectionSetupFinished() { _connectionSetupFinished = true; }
    bool OurUserIdIsZero() const;
    void ReceiveTextMessage(const MumbleProto::TextMessage& message);
    void CallResponse(const MumbleProto::UserCall& call);
    void ConnectUdp();
    void SetRemoteVersion(const MumbleProto::Version& v);
    void SetCryptSetup(const MumbleProto::CryptSetup& c);
    void SetPermissionQuery(const MumbleProto::PermissionQuery& q);
    void SetCodecVersion(const MumbleProto::CodecVersion& c);
    void SetServerConfig(const MumbleProto::ServerConfig& c);
    // Posts the manager's HandleDisConnectByNetWork.
    void ReportNetworkFailure();

    // Received voice (datagram thread or the reader).
    void ReceiveEncodedVoice(uint32_t session, std::vector<uint8_t> data, int64_t sequence, bool isLast) override;
    bool UseLocalLoopBack() const override { return _debugValues.UseLocalLoopback; }
    bool UseSyntheticSource() const { return _debugValues.UseSyntheticSource; }

    // Voice paths.
    void SendVoicePacket(PcmArray* pcm);  // main thread
    void StopSendingVoice();
    PcmArray* GetAvailablePcmArray();
    // Audio thread: fills the array from the speaker's jitter buffer, when there is one.
    void LoadArrayWithVoiceData(uint32_t session, float* pcmArray, int offset, int length);
    bool HasPlayableAudio(uint32_t session) const;
    // Main thread: the manager's talking indicator.
    void ShowUserTalking(uint32_t session, bool isTalking);

    // Queries (main thread).
    std::optional<MumbleProto::UserState> GetUserFromSession(uint32_t session) const;
    uint32_t GetUserSession(const std::string& username) const;
    uint32_t GetOurSession() const;
    uint32_t GetChannelIdByName(const std::string& name) const;
    bool TryGetChannelByName(const std::string& name, MumbleProto::ChannelState& channel) const;
    std::string GetChannelNameById(uint32_t id) const;
    std::optional<std::string> GetCurrentChannel() const;
    std::vector<std::string> GetAllChanelName() const;
    std::vector<std::string> GetAllUserName() const;
    std::optional<CryptState::Block> GetLatestClientNonce() const;
    static int GetNearestSupportedSampleRate(int rate);
    int NumUDPPacketsSent() const;
    int NumUDPPacketsReceieved() const;
    int64_t NumUDPPacketsLost() const;
    void TurnDownVolume();
    void ResetVolume();

    // Our own user: the server's state plus the manager's local switches (never sent).
    std::optional<MumbleProto::UserState> OurUserState() const;
    void SetOurMute(bool mute);
    void SetOurDeaf(bool deaf);

    std::optional<MumbleProto::Version> RemoteVersion() const;
    // The key and the current nonces once the datagrams run; the server's message before.
    std::optional<MumbleProto::CryptSetup> CryptSetup() const;
    std::optional<MumbleProto::ServerSync> ServerSync() const;
    std::optional<MumbleProto::CodecVersion> CodecVersion() const;
    std::optional<MumbleProto::PermissionQuery> PermissionQuery() const;
    std::optional<MumbleProto::ServerConfig> ServerConfig() const;

    int EncoderSampleRate() const { return _encoderSampleRate; }
    int NumSamplesPerOutgoingPacket() const { return _numSamplesPerOutgoingPacket; }
    int OutputSampleRate() const { return _outputSampleRate; }
    int OutputChannelCount() const { return _outputChannelCount; }
    SpeakerCreationMode GetSpeakerCreationMode() const { return _speakerCreationMode; }

    // For tests and diagnostics.
    bool HasDecodingBuffer(uint32_t session) const;
    size_t DecodingBufferCount() const;
    MumbleAudioPlayer* GetAudioPlayer(uint32_t session) const;
    MumbleTcpConnection* TcpConnection() const { return _tcpConnection.get(); }
    MumbleUdpConnection* UdpConnection() const { return _udpConnection.get(); }
    ManageAudioSendBuffer* SendBuffer() const { return _manageSendBuffer.get(); }

private:
    using UserPtr = std::shared_ptr<MumbleProto::UserState>;

    MumbleClient() = default;
    void Setup(std::string hostName, int port, AudioPlayerCreatorMethod creator, AudioPlayerRemoverMethod remover,
               SpeakerCreationMode mode, std::optional<DebugValues> debugVals, IVoiceChatManager* manager, Options options);
    void Init(const std::vector<std::string>& addresses);
    // Runs `fn` with the manager on the main thread, while this client and its manager live.
    void PostToManager(std::function<void(IVoiceChatManager&)> fn);
    void Post(std::function<void(MumbleClient&)> fn);

    // Under the tables lock (exclusive).
    bool ShouldHaveOutputLocked(const MumbleProto::UserState& user) const;
    void AddDecodingBufferLocked(const MumbleProto::UserState& user);
    void TryRemoveDecodingBufferLocked(uint32_t session, std::vector<std::shared_ptr<AudioDecodingBuffer>>& released);
    void ReevaluateAllDecodingBuffersLocked(std::vector<std::shared_ptr<AudioDecodingBuffer>>& released);
    void ReturnBuffers(std::vector<std::shared_ptr<AudioDecodingBuffer>>& released);

    // Main thread: the audio outputs.
    void CreatePlayer(const MumbleProto::UserState& user);
    void RemovePlayer(uint32_t session);

    std::string _hostName;
    int _port = 0;
    Options _options;
    AudioPlayerCreatorMethod _audioPlayerCreator;
    AudioPlayerRemoverMethod _audioPlayerDestroyer;
    SpeakerCreationMode _speakerCreationMode = SpeakerCreationMode::IN_ROOM_NOT_ROOT;
    DebugValues _debugValues;
    IVoiceChatManager* _manager = nullptr;  // main thread only
    int _outputSampleRate = 48000;
    int _outputChannelCount = 2;

    std::atomic<bool> _readyToConnect{false};
    std::atomic<bool> _connectionSetupFinished{false};
    std::atomic<bool> _closed{false};
    bool _connectCalled = false;
    std::mutex _lifecycleLock;  // Init, Connect, AddMumbleMic and Close
    Platform::Net::PoolTask _resolveTask;

    std::shared_ptr<DecodingBufferPool> _decodingBufferPool;
    std::unique_ptr<MumbleUdpConnection> _udpConnection;
    std::unique_ptr<MumbleTcpConnection> _tcpConnection;
    std::unique_ptr<ManageAudioSendBuffer> _manageSendBuffer;
    Platform::Handle<MumbleMicrophone> _mumbleMic;
    int _encoderSampleRate = -1;
    int _numSamplesPerOutgoingPacket = 0;

    mutable std::shared_mutex _tablesLock;
    std::map<uint32_t, UserPtr> AllUsers;
    std::map<uint32_t, MumbleProto::ChannelState> Channels;
    std::map<uint32_t, std::shared_ptr<AudioDecodingBuffer>> _audioDecodingBuffers;
    UserPtr _ourUserState;
    std::optional<MumbleProto::Version> _remoteVersion;
    std::optional<MumbleProto::CryptSetup> _cryptSetup;
    std::optional<MumbleProto::ServerSync> _serverSync;
    std::optional<MumbleProto::CodecVersion> _codecVersion;
    std::optional<MumbleProto::PermissionQuery> _permissionQuery;
    std::optional<MumbleProto::ServerConfig> _serverConfig;

    std::map<uint32_t, Platform::Handle<MumbleAudioPlayer>> _mumbleAudioPlayers;  // main thread only
};

}  // namespace Voice
