/*
 * Ties the voice session together: it owns the control and datagram connections, the encoder side,
 * the tables of users and channels, and one decoding buffer per audible user. Create sets it up
 * and resolves the host, Init builds the connections, Connect signs in, and Close ends it for
 * good. The reader thread changes the tables under _tablesLock and posts what the manager and the
 * audio players need to know to the main thread. Players live on the main thread and are not
 * covered by that lock. _lifecycleLock guards the making and removal of the connections and the
 * encoder.
 */
#include "voice/MumbleClient.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "platform/engine/core/Log.h"
#include "platform/net/HostResolver.h"
#include "voice/EventProcessor.h"
#include "voice/ManageAudioSendBuffer.h"
#include "voice/MumbleAudioPlayer.h"
#include "voice/MumbleConstants.h"
#include "voice/MumbleMicrophone.h"
#include "voice/OpusErrors.h"
#include "voice/MumbleTcpConnection.h"

namespace Voice {

using Platform::Log;
using UserState = MumbleProto::UserState;
using ChannelState = MumbleProto::ChannelState;

namespace {

// Works on its own copy and returns it: "a.b" becomes "a-b".
std::string Dashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '-');
    return name;
}

}  // namespace

// Runs neither Setup nor Init, so such a client has no connections, buffer pool or encoder.
std::shared_ptr<MumbleClient> MumbleClient::Create() { return std::shared_ptr<MumbleClient>(new MumbleClient()); }

std::shared_ptr<MumbleClient> MumbleClient::Create(std::string hostName, int port, AudioPlayerCreatorMethod createMumbleAudioPlayerMethod,
                                                   AudioPlayerRemoverMethod removeMumbleAudioPlayerMethod, bool async,
                                                   SpeakerCreationMode speakerCreationMode, std::optional<DebugValues> debugVals,
                                                   IVoiceChatManager* manager, Options options) {
    std::shared_ptr<MumbleClient> client(new MumbleClient());
    // Setup comes before the resolution because Init reads the port, rates and options it stores,
    // and Init may run on another thread as soon as the resolution ends.
    client->Setup(std::move(hostName), port, std::move(createMumbleAudioPlayerMethod), std::move(removeMumbleAudioPlayerMethod),
                  speakerCreationMode, debugVals, manager, std::move(options));
    if (async) {
        // A weak pointer, so a slow resolution does not keep alive a client that its owners have
        // dropped. In this mode Create returns before Init has run, and the caller has to wait for
        // ReadyToConnect.
        std::weak_ptr<MumbleClient> weak = client;
        client->_resolveTask = Platform::Net::HostResolver::ResolveAsync(client->_hostName, [weak](std::vector<std::string> addresses, std::string error) {
            auto self = weak.lock();
            if (!self) return;
            if (addresses.empty() && !error.empty()) Log::Warning("Resolving " + self->_hostName + ": " + error);
            self->Init(addresses);
        });
    } else {
        std::string error;
        auto addresses = Platform::Net::HostResolver::Resolve(client->_hostName, &error);
        if (addresses.empty() && !error.empty()) Log::Warning("Resolving " + client->_hostName + ": " + error);
        // Without async the caller's thread waits for the resolution, and Init has already run
        // when Create returns. A failed resolution still returns a client, but one that never
        // becomes ready.
        client->Init(addresses);
    }
    return client;
}

void MumbleClient::Setup(std::string hostName, int port, AudioPlayerCreatorMethod creator, AudioPlayerRemoverMethod remover,
                         SpeakerCreationMode mode, std::optional<DebugValues> debugVals, IVoiceChatManager* manager, Options options) {
    _options = std::move(options);
    auto device = _options.audioDevice ? _options.audioDevice : Platform::Audio::AudioDevice::Current();
    // Written back so that the options name the device actually in use, also when the caller gave
    // none.
    _options.audioDevice = device;

    const int rate = device->OutputSampleRate();
    if (IsOpusSampleRate(rate)) {
        _outputSampleRate = rate;
    } else {
        Log::Error("Output sample rate " + std::to_string(rate) + " is not supported for voice; please set the output to 48000 Hz");
        // An unsupported rate is logged and replaced rather than refused, so decoding goes on at
        // the constant's rate although the device runs at another.
        _outputSampleRate = MumbleConstants::MAX_SAMPLE_RATE;
    }
    Log::Info("Using output sample rate: " + std::to_string(_outputSampleRate));

    const auto speakers = device->OutputSpeakerMode();
    if (speakers == Platform::Audio::SpeakerMode::Mono) {
        _outputChannelCount = 1;
    } else if (speakers == Platform::Audio::SpeakerMode::Stereo) {
        _outputChannelCount = 2;
    } else {
        Log::Error("Unsupported speaker mode " + Platform::Audio::SpeakerModeName(speakers) + "; please set the output to Mono or Stereo");
        // Any layout other than mono or stereo is treated as two channels.
        _outputChannelCount = 2;
    }
    Log::Info("Using output channel count of: " + std::to_string(_outputChannelCount));

    _hostName = std::move(hostName);
    _port = port;
    _speakerCreationMode = mode;
    _audioPlayerCreator = std::move(creator);
    _audioPlayerDestroyer = std::move(remover);
    _debugValues = debugVals.value_or(DebugValues{});
    _manager = manager;
}

MumbleClient::~MumbleClient() {
    Close();
    // A resolution still running finds the client gone; it is not waited for here, as the last
    // owner may be that very callback.
}

// Builds everything in one go under the lifecycle lock, so Close sees either none of the objects
// or all of them.
void MumbleClient::Init(const std::vector<std::string>& addresses) {
    std::lock_guard life(_lifecycleLock);
    // An asynchronous resolution may end after Close; building connections then would leave
    // objects that Close has already passed by.
    if (_closed) return;
    // The port is checked before it is narrowed to 16 bits below, where 65536 would become 0.
    if (addresses.empty() || _port <= 0 || _port > 65535) {
        Log::Error("Failed to get addresses!");
        Log::Error("Unable to retrieve address from specified host name: " + _hostName);
        return;
    }
    Platform::Net::IpEndpoint endpoint{addresses.front(), static_cast<uint16_t>(_port)};
    _decodingBufferPool = std::make_shared<DecodingBufferPool>(_outputSampleRate, _outputChannelCount);
    // The datagram connection is made first because the control connection takes its bare pointer;
    // SetTcpConnection then closes the circle. Neither owns the other, so their lifetimes rest on
    // the order in Close.
    _udpConnection = std::make_unique<MumbleUdpConnection>(endpoint, *this, _options.timerFactory);
    MumbleUdpConnection* udp = _udpConnection.get();
    MumbleTcpConnection::Options tcpOptions{_options.timerFactory, _options.connectTimeout, _options.handshakeTimeout};
    _tcpConnection = std::make_unique<MumbleTcpConnection>(
        endpoint, _hostName, [udp](const std::string* nonce) { udp->UpdateOcbServerNonce(nonce); }, udp, *this, tcpOptions);
    _udpConnection->SetTcpConnection(_tcpConnection.get());
    _manageSendBuffer = std::make_unique<ManageAudioSendBuffer>(udp);
    // Stored last and with release order: a thread that sees the flag through an acquiring read
    // also sees the pointers set above.
    _readyToConnect.store(true, std::memory_order_release);
}

void MumbleClient::Connect(const std::string& username, const std::string& password, const std::string& token) {
    if (!ReadyToConnect()) {
        Log::Error("We're not ready to connect yet!");
        return;
    }
    std::lock_guard life(_lifecycleLock);
    // A client connects once. After a failed or ended connection a new client has to be created.
    if (_closed || _connectCalled) {
        Log::Warning("This voice client was connected or closed already");
        return;
    }
    // Set before StartClient, so a second call is refused even if the first attempt fails.
    _connectCalled = true;
    // The portal id is read here, on the main thread, rather than by the reader thread.
    int32_t portalId = _manager ? _manager->GetPortalId() : 0;
    _tcpConnection->StartClient(username, password, token, portalId);
}

bool MumbleClient::AddMumbleMic(MumbleMicrophone* newMic) {
    if (!newMic) return false;
    // A handle rather than an owning pointer: the microphone belongs to its game object and may be
    // destroyed before the client.
    _mumbleMic = Platform::Handle<MumbleMicrophone>(newMic);
    newMic->Initialize(shared_from_this());
    _encoderSampleRate = newMic->GetCurrentMicSampleRate();
    // A rate of -1 counts as success: the microphone stays attached, but no encoder is started.
    if (_encoderSampleRate == -1) return true;
    // A hundredth of the rate is 10 ms of samples, 480 at 48000 Hz; the constant says how many of
    // those go into a packet.
    _numSamplesPerOutgoingPacket = MumbleConstants::NUM_FRAMES_PER_OUTGOING_PACKET * _encoderSampleRate / 100;
    // Held through the encoder's start, so Close cannot remove the send buffer while it is in use
    // here.
    std::lock_guard life(_lifecycleLock);
    if (!_manageSendBuffer) {
        Log::Error("The voice client has no encoder (not ready, or closed)");
        return false;
    }
    try {
        _manageSendBuffer->InitForSampleRate(_encoderSampleRate);
    } catch (const std::exception& e) {
        Log::Error(std::string("Cannot start the voice encoder: ") + e.what());
        // Back to the value that means no usable rate, so the failed one is not taken for a
        // running encoder.
        _encoderSampleRate = -1;
        return false;
    }
    return true;
}

void MumbleClient::Close() {
    // The pointers are copied under the lock and closed outside it, because ending the threads can
    // take a while. A repeated Close finds null pointers and does nothing, which the destructor
    // relies on after an explicit Close.
    MumbleTcpConnection* tcp;
    MumbleUdpConnection* udp;
    ManageAudioSendBuffer* encoder;
    {
        std::lock_guard life(_lifecycleLock);
        // Set in the same locked step as the copies: from here on Init and Connect refuse, so
        // nothing new appears behind them.
        _closed = true;
        tcp = _tcpConnection.get();
        udp = _udpConnection.get();
        encoder = _manageSendBuffer.get();
    }
    // The reader uses the datagram connection and the encoder sends through it (and through the
    // tunnel): every thread ends before anything it uses goes.
    if (tcp) tcp->Close();
    if (udp) udp->Close();
    if (encoder) encoder->Dispose();
    std::lock_guard life(_lifecycleLock);
    // The encoder goes first, as it holds a bare pointer to the datagram connection.
    _manageSendBuffer.reset();
    _udpConnection.reset();
    _tcpConnection.reset();
}

// ---- Posting to the main thread ----

void MumbleClient::Post(std::function<void(MumbleClient&)> fn) {
    // A queued action does not own the client; if the client is gone when the action's turn comes,
    // nothing happens.
    std::weak_ptr<MumbleClient> weak = weak_from_this();
    if (!EventProcessor::Post([weak, fn = std::move(fn)] {
            if (auto self = weak.lock()) fn(*self);
        }))
        Log::Error("No EventProcessor: a voice event was dropped");
}

void MumbleClient::PostToManager(std::function<void(IVoiceChatManager&)> fn) {
    Post([fn = std::move(fn)](MumbleClient& self) {
        // The manager is looked up when the action runs, on the main thread; without a manager the
        // report is dropped.
        if (self._manager) fn(*self._manager);
    });
}

void MumbleClient::ReportNetworkFailure() {
    PostToManager([](IVoiceChatManager& m) { m.HandleDisConnectByNetWork(); });
}

// ---- Control messages ----

bool MumbleClient::JoinChannel(uint32_t channelId) {
    uint32_t session;
    {
        std::shared_lock lock(_tablesLock);
        // Our own user is unknown until the server sync, so there is no session to move yet.
        if (!_ourUserState) return false;
        session = _ourUserState->session();
    }
    if (!_tcpConnection) return false;
    UserState state;
    state.set_channel_id(channelId);
    state.set_actor(session);
    state.set_session(session);
    Log::Info("Attempting to join channel Id: " + std::to_string(channelId));
    std::string error;
    // A send error is logged, and the result still says true: it tells that a request was made,
    // not that we are in the channel. The server's answer arrives as a UserState and goes through
    // AddUser.
    if (!_tcpConnection->SendMessage(MessageType::UserState, state, &error)) Log::Error("Error joining channel: " + error);
    return true;
}

// An unknown name resolves to 0, so the request then asks for channel 0.
bool MumbleClient::JoinChannel(const std::string& channelName) { return JoinChannel(GetChannelIdByName(channelName)); }

void MumbleClient::CreatePrivateChannel(uint32_t fromUserSession, uint32_t channelParent) {
    std::string ours, theirs;
    {
        std::shared_lock lock(_tablesLock);
        if (!_ourUserState || !_serverSync) return;
        ours = _ourUserState->name();
        auto it = AllUsers.find(fromUserSession);
        // A session that is not in the table leaves this name empty, and the channel name below
        // then ends in an underscore.
        if (it != AllUsers.end()) theirs = it->second->name();
    }
    if (!_tcpConnection) return;
    ChannelState channel;
    channel.set_parent(channelParent);
    // For users "a.b" and "c" this gives "CHANNEL_CSKH_a-b_c".
    channel.set_name("CHANNEL_CSKH_" + Dashed(ours) + "_" + Dashed(theirs));
    channel.set_description("CREATE_PRIVATE_CHAT");
    channel.set_position(0);
    channel.set_temporary(true);
    // Room for the two parties and nobody else.
    channel.set_max_users(2);
    std::string error;
    if (!_tcpConnection->SendMessage(MessageType::ChannelState, channel, &error)) Log::Error("Error creating channel: " + error);
}

void MumbleClient::CreateChannel(const std::string& name) {
    std::string ours;
    {
        std::shared_lock lock(_tablesLock);
        if (_ourUserState) ours = _ourUserState->name();
    }
    if (!_tcpConnection) return;
    ChannelState channel;
    channel.set_parent(0);
    channel.set_name(name);
    // The creator's name travels as the description; it stays empty when our user is not known
    // yet.
    channel.set_description(ours);
    channel.set_position(0);
    channel.set_temporary(true);
    std::string error;
    if (!_tcpConnection->SendMessage(MessageType::ChannelState, channel, &error)) Log::Error("Error creating channel: " + error);
}

bool MumbleClient::SendTextMessage(const std::string& text) {
    MumbleProto::TextMessage message;
    {
        // The lock covers reading our state and ends before the send, so a slow connection does
        // not hold up the reader thread or the audio thread, which need the same tables.
        std::shared_lock lock(_tablesLock);
        if (!_ourUserState) return false;
        message.add_channel_id(_ourUserState->channel_id());
        message.set_actor(_serverSync ? _serverSync->session() : 0);
    }
    if (!_tcpConnection) {
        Log::Error("Not connected to the voice server: nothing is sent");
        return false;
    }
    message.set_message(text);
    Log::Debug("Msg to Channel: " + text);
    std::string error;
    if (_tcpConnection->SendMessage(MessageType::TextMessage, message, &error)) return true;
    Log::Error("Error sending text: " + error);
    return false;
}

bool MumbleClient::SendPrivateTextMessage(uint32_t toUserSession, const std::string& text) {
    MumbleProto::TextMessage message;
    {
        std::shared_lock lock(_tablesLock);
        if (!_ourUserState) return false;
        message.set_actor(_serverSync ? _serverSync->session() : 0);
    }
    if (!_tcpConnection) {
        Log::Error("Not connected to the voice server: nothing is sent");
        return false;
    }
    // A session in place of a channel id makes the message go to that one user.
    message.add_session(toUserSession);
    message.set_message(text);
    Log::Debug("Msg private: " + text);
    std::string error;
    if (_tcpConnection->SendMessage(MessageType::TextMessage, message, &error)) return true;
    Log::Error("Error sending text: " + error);
    return false;
}

bool MumbleClient::CallRequest(uint32_t callStatus, uint32_t targetSession, uint32_t channelId, uint32_t portalId, const std::string& data) {
    MumbleProto::UserCall call;
    {
        std::shared_lock lock(_tablesLock);
        // Both records are needed: the sync supplies the actor, and a known user shows that
        // sign-in got far enough to call.
        if (!_serverSync || !_ourUserState) return false;
        call.set_actor(_serverSync->session());
    }
    if (!_tcpConnection) {
        Log::Error("Not connected to the voice server: nothing is sent");
        return false;
    }
    call.set_status(callStatus);
    call.set_session(targetSession);
    call.set_channel_id(channelId);
    call.set_portal_id(portalId);
    call.set_data(data);
    Log::Info("CallRequest: " + std::to_string(callStatus));
    std::string error;
    if (_tcpConnection->SendMessage(MessageType::UserCall, call, &error)) return true;
    Log::Error("Error sending call: " + error);
    return false;
}

void MumbleClient::Register(uint32_t userSession) {
    if (!_tcpConnection) return;
    UserState state;
    state.set_session(userSession);
    std::string error;
    if (!_tcpConnection->SendMessage(MessageType::UserState, state, &error)) Log::Error("Error registering: " + error);
}

// ---- Tables (reader thread) ----

bool MumbleClient::ShouldHaveOutputLocked(const UserState& user) const {
    // Without our own user there is no channel to compare with; SetServerSync evaluates everybody
    // again once it is known.
    if (!_ourUserState) return false;
    // Our own voice comes back only with the loopback switch.
    if (user.session() == _ourUserState->session()) return _debugValues.UseLocalLoopback;
    const bool sameRoom = user.channel_id() == _ourUserState->channel_id();
    switch (_speakerCreationMode) {
        case SpeakerCreationMode::ALL: return true;
        case SpeakerCreationMode::IN_ROOM: return sameRoom;
        // Channel 0 is the root: while we are in it, nobody gets an output in this mode.
        case SpeakerCreationMode::IN_ROOM_NOT_ROOT: return sameRoom && user.channel_id() != 0;
        // `mute` is set by the server and `self_mute` by the user; this mode looks at the first,
        // the next one at both.
        case SpeakerCreationMode::IN_ROOM_NOT_SERVER_MUTED: return sameRoom && !user.mute();
        case SpeakerCreationMode::IN_ROOM_NO_MUTE: return sameRoom && !user.mute() && !user.self_mute();
    }
    return false;
}

// The caller holds _tablesLock exclusively. Calling it for a user that already has a buffer
// changes nothing, so it can follow every state change.
void MumbleClient::AddDecodingBufferLocked(const UserState& user) {
    const uint32_t session = user.session();
    if (_audioDecodingBuffers.count(session) || !_decodingBufferPool) return;
    auto buffer = _decodingBufferPool->GetDecodingBuffer();
    buffer->SetOwner(session);
    _audioDecodingBuffers[session] = std::move(buffer);
    // Posted while the lock is held, so players are created and removed in the same order as the
    // buffers were. The user is copied, as the table's record may change before the action runs.
    Post([user](MumbleClient& self) { self.CreatePlayer(user); });
}

// The caller holds _tablesLock exclusively and must pass `released` to ReturnBuffers after
// unlocking. A session without a buffer is ignored.
void MumbleClient::TryRemoveDecodingBufferLocked(uint32_t session, std::vector<std::shared_ptr<AudioDecodingBuffer>>& released) {
    auto it = _audioDecodingBuffers.find(session);
    if (it == _audioDecodingBuffers.end()) return;
    released.push_back(std::move(it->second));
    _audioDecodingBuffers.erase(it);
    Post([session](MumbleClient& self) { self.RemovePlayer(session); });
}

// Needed when our own channel or identity changes, since that can alter the answer for every user
// at once. Users whose answer stays the same are left alone by both branches.
void MumbleClient::ReevaluateAllDecodingBuffersLocked(std::vector<std::shared_ptr<AudioDecodingBuffer>>& released) {
    for (auto& [session, user] : AllUsers) {
        if (ShouldHaveOutputLocked(*user)) AddDecodingBufferLocked(*user);
        else TryRemoveDecodingBufferLocked(session, released);
    }
}

// Buffers go back to the pool outside the tables lock: the reset waits for a running pull.
void MumbleClient::ReturnBuffers(std::vector<std::shared_ptr<AudioDecodingBuffer>>& released) {
    for (auto& b : released)
        if (_decodingBufferPool) _decodingBufferPool->ReturnDecodingBuffer(std::move(b));
    released.clear();
}

// Merges a user's state into the table, reports it and then adjusts that user's audio output.
// Buffers given up on the way are collected in `released`. A session not seen before is stored as
// it came, without an UpdateUserInfo report.
void MumbleClient::AddUser(const UserState& newUserState) {
    std::vector<std::shared_ptr<AudioDecodingBuffer>> released;
    {
        std::unique_lock lock(_tablesLock);
        const uint32_t session = newUserState.session();
        auto it = AllUsers.find(session);
        UserPtr stored;
        if (it == AllUsers.end()) {
            stored = std::make_shared<UserState>(newUserState);
            AllUsers[session] = stored;
        } else {
            stored = it->second;
            // Read before the merge overwrites it; the test for a move below compares against it.
            const uint32_t previousChannel = stored->channel_id();
            // Only the fields the message carries overwrite.
            if (newUserState.has_actor()) stored->set_actor(newUserState.actor());
            if (newUserState.has_name()) stored->set_name(newUserState.name());
            if (newUserState.has_mute()) stored->set_mute(newUserState.mute());
            if (newUserState.has_deaf()) stored->set_deaf(newUserState.deaf());
            if (newUserState.has_suppress()) stored->set_suppress(newUserState.suppress());
            if (newUserState.has_self_mute()) stored->set_self_mute(newUserState.self_mute());
            if (newUserState.has_self_deaf()) stored->set_self_deaf(newUserState.self_deaf());
            if (newUserState.has_comment()) stored->set_comment(newUserState.comment());
            if (newUserState.has_channel_id()) stored->set_channel_id(newUserState.channel_id());
            if (newUserState.has_user_id()) stored->set_user_id(newUserState.user_id());

            const bool ours = _ourUserState && stored->session() == _ourUserState->session();
            // The table and _ourUserState share one record, so a merge into either shows in both.
            if (ours) _ourUserState = stored;
            // The report carries a copy, because the reader thread may change the record again
            // before the main thread gets to it.
            PostToManager([user = *stored](IVoiceChatManager& m) { m.UpdateUserInfo(user); });
            if (_ourUserState) {
                // A member's other changes (mute, comment) are no join.
                const bool moved = newUserState.has_channel_id() && newUserState.channel_id() != previousChannel;
                // Example: a user in channel 3 sends channel 5 while we are in 5, which is a join;
                // a message with channel 5 from someone already there is not.
                if (!ours && moved && stored->channel_id() == _ourUserState->channel_id()) {
                    PostToManager([user = *stored](IVoiceChatManager& m) { m.OtherJoinChannel(user); });
                } else if (ours && stored->has_channel_id()) {
                    // Reached by any update of our own user once its channel is known, also when
                    // the channel stays the same, so receivers must accept repeats.
                    Log::Info("Our Channel changed! #" + std::to_string(stored->channel_id()));
                    ChannelState channel;
                    auto c = Channels.find(stored->channel_id());
                    if (c != Channels.end()) {
                        channel = c->second;
                    } else {
                        Log::Warning("Our new channel " + std::to_string(stored->channel_id()) + " is not known yet");
                        // The channel's own message may come later; until then receivers get a
                        // state with nothing but the id.
                        channel.set_channel_id(stored->channel_id());
                    }
                    // One action for both receivers, so the callback runs before the manager and
                    // in the same frame.
                    Post([channel](MumbleClient& self) {
                        if (self.OnChannelChanged) self.OnChannelChanged(channel);
                        if (self._manager) self._manager->ChannelChanged(channel);
                    });
                    // Our move changes who shares our room, so every user is looked at, not just
                    // the one in the message.
                    ReevaluateAllDecodingBuffersLocked(released);
                }
            }
        }
        // Another user's change affects that user's output alone. Our own user is left out here;
        // the full pass above covers it.
        if (_ourUserState && stored->session() != _ourUserState->session()) {
            if (ShouldHaveOutputLocked(*stored)) {
                AddDecodingBufferLocked(*stored);
            } else {
                TryRemoveDecodingBufferLocked(session, released);
                // Sent even if there was no buffer to remove, so the manager must accept sessions
                // that have no output.
                PostToManager([session](IVoiceChatManager& m) { m.RemoveUser(session); });
            }
        }
    }
    ReturnBuffers(released);
}

void MumbleClient::RemoveUser(uint32_t session) {
    std::vector<std::shared_ptr<AudioDecodingBuffer>> released;
    {
        std::unique_lock lock(_tablesLock);
        // An unknown session is no error: nothing is erased, and the manager is told all the same.
        AllUsers.erase(session);
        TryRemoveDecodingBufferLocked(session, released);
        PostToManager([session](IVoiceChatManager& m) { m.RemoveUser(session); });
    }
    ReturnBuffers(released);
}

void MumbleClient::AddChannel(const ChannelState& channel) {
    // Works the other way round from AddUser: the new message replaces the stored channel, and
    // just an empty name or description is filled from the old one. An update with only an id and
    // a position therefore keeps the name, while every other field left out is lost.
    ChannelState merged = channel;
    std::unique_lock lock(_tablesLock);
    auto it = Channels.find(channel.channel_id());
    if (it != Channels.end()) {
        if (merged.name().empty()) merged.set_name(it->second.name());
        if (merged.description().empty()) merged.set_description(it->second.description());
    }
    Channels[channel.channel_id()] = std::move(merged);
}

void MumbleClient::RemoveChannel(uint32_t channelId) {
    std::unique_lock lock(_tablesLock);
    // Only a warning: our user keeps the old channel id until a UserState brings another.
    if (_ourUserState && _ourUserState->channel_id() == channelId) Log::Warning("Removed current channel");
    Channels.erase(channelId);
}

void MumbleClient::SetServerSync(const MumbleProto::ServerSync& sync) {
    std::vector<std::shared_ptr<AudioDecodingBuffer>> released;
    {
        std::unique_lock lock(_tablesLock);
        _serverSync = sync;
        auto it = AllUsers.find(sync.session());
        // Our user's state has to arrive before the sync. If it is missing, _ourUserState stays
        // null, and AddUser alone does not set it later.
        _ourUserState = it == AllUsers.end() ? nullptr : it->second;
        // Users that arrived before the sync got no output, because there was nothing to compare
        // them with; this pass catches up on them.
        ReevaluateAllDecodingBuffersLocked(released);
        if (_ourUserState && _ourUserState->session() == sync.session() && _ourUserState->user_id() != 0)
            PostToManager([](IVoiceChatManager& m) { m.AuthenSuccess(); });
    }
    ReturnBuffers(released);
}

bool MumbleClient::OurUserIdIsZero() const {
    std::shared_lock lock(_tablesLock);
    // False also while our user is unknown, so false alone does not mean a registered user.
    return _ourUserState && _ourUserState->user_id() == 0;
}

void MumbleClient::ReceiveTextMessage(const MumbleProto::TextMessage& message) {
    PostToManager([message](IVoiceChatManager& m) { m.ReceiveTextMessage(message); });
}

void MumbleClient::CallResponse(const MumbleProto::UserCall& call) {
    PostToManager([call](IVoiceChatManager& m) { m.ReceiveCallResponse(call); });
}

void MumbleClient::ConnectUdp() {
    std::optional<MumbleProto::CryptSetup> setup;
    {
        std::shared_lock lock(_tablesLock);
        // Copied so that Connect runs without the tables lock. Before the server has sent its
        // setup this method does nothing.
        setup = _cryptSetup;
    }
    if (setup && _udpConnection) _udpConnection->Connect(*setup);
}

void MumbleClient::SetRemoteVersion(const MumbleProto::Version& v) {
    std::unique_lock lock(_tablesLock);
    _remoteVersion = v;
}
void MumbleClient::SetCryptSetup(const MumbleProto::CryptSetup& c) {
    std::unique_lock lock(_tablesLock);
    // Only stored here; ConnectUdp hands it to the datagram connection.
    _cryptSetup = c;
}
void MumbleClient::SetPermissionQuery(const MumbleProto::PermissionQuery& q) {
    std::unique_lock lock(_tablesLock);
    _permissionQuery = q;
}
void MumbleClient::SetCodecVersion(const MumbleProto::CodecVersion& c) {
    std::unique_lock lock(_tablesLock);
    _codecVersion = c;
}
void MumbleClient::SetServerConfig(const MumbleProto::ServerConfig& c) {
    std::unique_lock lock(_tablesLock);
    _serverConfig = c;
}

// ---- Voice ----

void MumbleClient::ReceiveEncodedVoice(uint32_t session, std::vector<uint8_t> data, int64_t sequence, bool isLast) {
    std::shared_ptr<AudioDecodingBuffer> buffer;
    {
        std::shared_lock lock(_tablesLock);
        // While we are deaf, packets are dropped before they reach a buffer, so nothing old plays
        // once we hear again.
        if (!_ourUserState || _ourUserState->deaf()) return;
        // Looped-back voice carries no session: it is our own.
        if (_debugValues.UseLocalLoopback && session == 0) session = _ourUserState->session();
        auto it = _audioDecodingBuffers.find(session);
        if (it == _audioDecodingBuffers.end()) return;
        // The shared pointer keeps the buffer alive after the lock is released, even if the user
        // is removed meanwhile, so the packet can be added without blocking the tables.
        buffer = it->second;
    }
    buffer->AddEncodedPacket(sequence, std::move(data), isLast);
    // Posted for every packet, so the manager must accept repeated calls with true.
    PostToManager([session](IVoiceChatManager& m) { m.ShowUserTalking(session, true); });
}

void MumbleClient::SendVoicePacket(PcmArray* pcm) {
    if (!pcm) return;
    bool send = false;
    uint32_t session = 0;
    {
        std::shared_lock lock(_tablesLock);
        if (_ourUserState && !_ourUserState->mute() && _manageSendBuffer) {
            send = true;
            session = _ourUserState->session();
        }
    }
    if (!send) {
        // The block never reaches the encoder, so it is given back here. Without this the pool
        // would grow by one block for each call while we are muted.
        pcm->IsAvailable = true;
        return;
    }
    ShowUserTalking(session, true);
    _manageSendBuffer->SendVoice(pcm, SpeechTarget::Normal, 0);
}

void MumbleClient::StopSendingVoice() {
    // Not tied to the mute state: a transmission already running still gets its end flag.
    if (_manageSendBuffer) _manageSendBuffer->SendVoiceStopSignal();
}

// Null when there is no encoder side yet or any more; SendVoicePacket accepts that null.
PcmArray* MumbleClient::GetAvailablePcmArray() { return _manageSendBuffer ? _manageSendBuffer->GetAvailablePcmArray() : nullptr; }

void MumbleClient::LoadArrayWithVoiceData(uint32_t session, float* pcmArray, int offset, int length) {
    std::shared_ptr<AudioDecodingBuffer> buffer;
    {
        std::shared_lock lock(_tablesLock);
        // On each early return the caller's array is left untouched, so it must already hold what
        // should be heard, normally silence.
        if (!_serverSync) return;
        if (session == _serverSync->session() && !_debugValues.UseLocalLoopback) return;
        auto it = _audioDecodingBuffers.find(session);
        if (it == _audioDecodingBuffers.end()) return;
        buffer = it->second;
    }
    // The session goes along because, with the lock released, the buffer may have gone back to the
    // pool and on to another user.
    buffer->ReadFor(session, pcmArray, offset, length);
}

bool MumbleClient::HasPlayableAudio(uint32_t session) const {
    std::shared_lock lock(_tablesLock);
    auto it = _audioDecodingBuffers.find(session);
    // A buffer that exists but has not gathered its first stretch of audio counts as not playable,
    // which keeps the player from starting too early.
    return it != _audioDecodingBuffers.end() && it->second->HasFilledInitialBuffer();
}

void MumbleClient::ShowUserTalking(uint32_t session, bool isTalking) {
    // Calls the manager directly, so it belongs on the main thread; ReceiveEncodedVoice posts its
    // report instead.
    if (_manager) _manager->ShowUserTalking(session, isTalking);
}

// ---- Audio outputs (main thread) ----

void MumbleClient::CreatePlayer(const UserState& user) {
    if (!_audioPlayerCreator) return;
    {
        // The user may have lost its buffer again before this frame.
        std::shared_lock lock(_tablesLock);
        if (!_audioDecodingBuffers.count(user.session())) return;
    }
    // An entry whose player object has been destroyed tests as false and is replaced. The count
    // comes first so that the lookup does not insert an empty entry.
    if (_mumbleAudioPlayers.count(user.session()) && _mumbleAudioPlayers[user.session()]) return;
    MumbleAudioPlayer* player = _audioPlayerCreator(user);
    if (!player) return;
    _mumbleAudioPlayers[user.session()] = Platform::Handle<MumbleAudioPlayer>(player);
    // The player shares ownership of the client until its Reset, so a client with bound players is
    // not destroyed by its other owners letting go.
    player->Initialize(shared_from_this(), user.session());
}

void MumbleClient::RemovePlayer(uint32_t session) {
    auto it = _mumbleAudioPlayers.find(session);
    if (it == _mumbleAudioPlayers.end()) return;
    // Fetched before the entry is erased; it is null when the player's object is already gone.
    MumbleAudioPlayer* player = it->second.Get();
    _mumbleAudioPlayers.erase(it);
    // Reset unbinds the player before the remover sees it, so the audio thread no longer pulls for
    // this session. The remover is called with a null player too and must allow for that.
    if (player) player->Reset();
    if (_audioPlayerDestroyer) _audioPlayerDestroyer(session, player);
}

// ---- Queries ----

std::optional<UserState> MumbleClient::GetUserFromSession(uint32_t session) const {
    std::shared_lock lock(_tablesLock);
    auto it = AllUsers.find(session);
    if (it == AllUsers.end()) return std::nullopt;
    // A copy, since the reader thread goes on changing the record after the lock is released.
    return *it->second;
}

uint32_t MumbleClient::GetUserSession(const std::string& username) const {
    std::shared_lock lock(_tablesLock);
    for (auto& [session, user] : AllUsers)
        if (user->name() == username) return session;
    // 0 stands for no such user. The search goes through the whole table and returns the first
    // match.
    return 0;
}

uint32_t MumbleClient::GetOurSession() const {
    std::shared_lock lock(_tablesLock);
    return _serverSync ? _serverSync->session() : 0;
}

uint32_t MumbleClient::GetChannelIdByName(const std::string& name) const {
    std::shared_lock lock(_tablesLock);
    for (auto& [id, channel] : Channels)
        if (channel.name() == name) return id;
    // The same 0 also names the root channel; use TryGetChannelByName to tell the two apart.
    return 0;
}

bool MumbleClient::TryGetChannelByName(const std::string& name, ChannelState& channel) const {
    std::shared_lock lock(_tablesLock);
    for (auto& [id, c] : Channels)
        if (c.name() == name) {
            // Written on a match only; otherwise the caller's object keeps its content.
            channel = c;
            return true;
        }
    return false;
}

std::string MumbleClient::GetChannelNameById(uint32_t id) const {
    std::shared_lock lock(_tablesLock);
    auto it = Channels.find(id);
    return it == Channels.end() ? std::string() : it->second.name();
}

std::optional<std::string> MumbleClient::GetCurrentChannel() const {
    std::shared_lock lock(_tablesLock);
    if (!_ourUserState) return std::nullopt;
    auto it = Channels.find(_ourUserState->channel_id());
    // Happens when our user names a channel whose own message has not arrived or which has been
    // removed.
    if (it == Channels.end()) {
        Log::Error("Could not get current channel");
        return std::nullopt;
    }
    return it->second.name();
}

std::vector<std::string> MumbleClient::GetAllChanelName() const {
    std::shared_lock lock(_tablesLock);
    std::vector<std::string> out;
    for (auto& [id, c] : Channels) out.push_back(c.name());
    return out;
}

std::vector<std::string> MumbleClient::GetAllUserName() const {
    std::shared_lock lock(_tablesLock);
    std::vector<std::string> out;
    for (auto& [s, u] : AllUsers) out.push_back(u->name());
    return out;
}

std::optional<CryptState::Block> MumbleClient::GetLatestClientNonce() const {
    return _udpConnection ? _udpConnection->GetLatestClientNonce() : std::nullopt;
}

// Compares strictly, so on a tie the rate listed first wins: 10000 lies equally far from 8000 and
// 12000 and gives whichever of them comes earlier in the list.
int MumbleClient::GetNearestSupportedSampleRate(int rate) {
    int best = MumbleConstants::SUPPORTED_SAMPLE_RATES[0];
    for (int r : MumbleConstants::SUPPORTED_SAMPLE_RATES)
        if (std::abs(r - rate) < std::abs(best - rate)) best = r;
    return best;
}

int MumbleClient::NumUDPPacketsSent() const { return _udpConnection ? _udpConnection->NumPacketsSent() : 0; }
int MumbleClient::NumUDPPacketsReceieved() const { return _udpConnection ? _udpConnection->NumPacketsRecv() : 0; }

int64_t MumbleClient::NumUDPPacketsLost() const {
    std::shared_lock lock(_tablesLock);
    int64_t lost = 0;
    // Sums the buffers now in use, so the total can drop when a user leaves or loses its output.
    for (auto& [s, b] : _audioDecodingBuffers) lost += b->NumPacketsLost();
    return lost;
}

void MumbleClient::TurnDownVolume() {
    // Main thread only, as the player table has no lock. Handles of destroyed players are skipped.
    for (auto& [s, p] : _mumbleAudioPlayers)
        if (p) p->TurnDownVolume();
}

void MumbleClient::ResetVolume() {
    for (auto& [s, p] : _mumbleAudioPlayers)
        if (p) p->ResetVolume();
}

std::optional<UserState> MumbleClient::OurUserState() const {
    std::shared_lock lock(_tablesLock);
    if (!_ourUserState) return std::nullopt;
    return *_ourUserState;
}

void MumbleClient::SetOurMute(bool mute) {
    std::unique_lock lock(_tablesLock);
    // Changes our own record without telling the server. SendVoicePacket obeys it at once, and a
    // later UserState that carries `mute` overwrites it.
    if (_ourUserState) _ourUserState->set_mute(mute);
}

void MumbleClient::SetOurDeaf(bool deaf) {
    std::unique_lock lock(_tablesLock);
    // Local as well; ReceiveEncodedVoice reads it for every packet.
    if (_ourUserState) _ourUserState->set_deaf(deaf);
}

std::optional<MumbleProto::Version> MumbleClient::RemoteVersion() const {
    std::shared_lock lock(_tablesLock);
    return _remoteVersion;
}

std::optional<MumbleProto::CryptSetup> MumbleClient::CryptSetup() const {
    // Once connected, the nonces move with the traffic, so the connection's values are current;
    // before that, the setup as the server sent it is returned.
    if (_udpConnection && _udpConnection->IsConnected()) return _udpConnection->GetCryptSetup();
    std::shared_lock lock(_tablesLock);
    return _cryptSetup;
}

std::optional<MumbleProto::ServerSync> MumbleClient::ServerSync() const {
    std::shared_lock lock(_tablesLock);
    return _serverSync;
}

std::optional<MumbleProto::CodecVersion> MumbleClient::CodecVersion() const {
    std::shared_lock lock(_tablesLock);
    return _codecVersion;
}

std::optional<MumbleProto::PermissionQuery> MumbleClient::PermissionQuery() const {
    std::shared_lock lock(_tablesLock);
    return _permissionQuery;
}

std::optional<MumbleProto::ServerConfig> MumbleClient::ServerConfig() const {
    std::shared_lock lock(_tablesLock);
    return _serverConfig;
}

bool MumbleClient::HasDecodingBuffer(uint32_t session) const {
    std::shared_lock lock(_tablesLock);
    return _audioDecodingBuffers.count(session) > 0;
}

size_t MumbleClient::DecodingBufferCount() const {
    std::shared_lock lock(_tablesLock);
    return _audioDecodingBuffers.size();
}

MumbleAudioPlayer* MumbleClient::GetAudioPlayer(uint32_t session) const {
    // Uses find rather than indexing, so asking for an unknown session adds no empty entry.
    auto it = _mumbleAudioPlayers.find(session);
    return it == _mumbleAudioPlayers.end() ? nullptr : it->second.Get();
}

}  // namespace Voice
