#pragma once
// VChatManager: the application side of voice and text chat. After sign-in it decides whether the
// player may use voice chat, connects the voice client with the player's nickname and voice
// token, turns the voice client's events into chat-window operations, keeps one row per remote
// voice user, opens conversations through the voice-chat service, sends and routes texts, runs
// one-to-one calls, and tears everything down on logout, network loss and destruction.
//
// Everything runs on the main thread; the voice client's threads reach it only through the
// main-thread queue. The one exception is GetPortalId, read by the client's authentication.
//
// Calls: one state (Idle, Calling, Ringing, Channel requested, In call). A call message is
// accepted only from the party it belongs to; an answer only in the state it answers, while the
// partner's cancel or stop ends the call in any state (messages cross). A repeated call from the
// caller being rung is the same call; the caller is named from the server's record of the
// sender. Everything else is logged and ignored. Ending the conversation (or losing the partner) during a call sends at most one end
// message, to the current partner, and the window shows the call ended. Each wait is bounded by a
// 20-second timer on the engine clock. Every call message carries the call's id (the caller's
// choice, echoed by the callee): an answer naming another call is ignored, so a late answer of
// an earlier call never ends the next one; a message without an id is taken as before.
//
// Conversations the service opens are requests of one kind: only the latest one's answer opens
// its view, and the player moving to another view (support, a group, closing the window)
// supersedes the one under way.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "net/config/ChatVoiceConfig.h"
#include "net/records/AccountModel.h"
#include "net/rest/SignInScreens.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Routine.h"
#include "voice/chat/VChatSound.h"
#include "voice/DebugValues.h"
#include "voice/IVoiceChatManager.h"
#include "voice/MumbleClient.h"
#include "voice/chat/IVChatWindow.h"
#include "voice/chat/VChatConnector.h"
#include "voice/chat/VChatRecords.h"
#include "voice/chat/VoicePlayer.h"

namespace Voice {
class MumbleMicrophone;
}

class VChatManager : public Platform::Component, public Voice::IVoiceChatManager, public IVoiceTokenHolder {
public:
    enum class EChatType : int32_t { None = 0, Admin = 1, Support = 2, Agency = 3, Friend = 4, Group = 5 };
    enum class CallStatus : uint32_t {
        CALL = 1,
        CALL_CANCEL = 2,
        CALL_YES = 3,
        CALL_NO = 4,
        CALL_BUSY = 5,
        CALL_STOP = 6,
        STOP_COMMUNICATION = 7,
    };
    enum class CallState { Idle, Calling, Ringing, ChannelRequested, InCall };

    static constexpr const char* SUPPORT_CHANNEL_NAME = "CHANNEL_CSKH_";
    static constexpr const char* PRIVATE_CHANNEL_DESCRIPTION = "CREATE_PRIVATE_CHAT";
    static constexpr float CallWaitSeconds = 20;
    static constexpr const char* DefaultVoiceHost = "127.0.0.1";

    static inline Platform::Handle<VChatManager> Instance;

    // ---- scene references and settings ----
    // The player's microphone; made by the manager when the scene sets none.
    Platform::Handle<Voice::MumbleMicrophone> MyMumbleMic;
    // The call sounds (the calling tone and the ring).
    Platform::Handle<VChatSound> Sound;
    std::optional<Voice::DebugValues> DebuggingVariables;
    bool ConnectAsyncronously = true;
    Platform::Handle<Platform::GameObject> PanelLoading;
    // Hidden template of a remote-user row: a VoicePlayer with the user's audio output. Made by
    // the manager when the scene sets none.
    Platform::Handle<Platform::GameObject> BtnUserSample;
    IVChatWindow* VChatUI = nullptr;  // not owned; absent: window calls are skipped
    Platform::Handle<VChatConnector> Connector;  // made by the manager when the scene sets none
    // The platform services the voice client runs on (defaults: the program's).
    Voice::MumbleClientOptions ClientOptions;
    // The signed-in account; empty: GameManager's. Tests give each manager an account of its own.
    std::function<std::optional<AccountModel>()> AccountSource;
    // The wall clock of call times and log entries; empty: the system clock.
    std::function<std::chrono::system_clock::time_point()> Now;
    // Now(), or the system clock without one.
    std::chrono::system_clock::time_point Clock() const;

    // ---- state ----
    EChatType ChatType = EChatType::None;
    std::optional<UserSupportData> CurrentCommunication;
    EAccountChatType CurrentChatAccountType = EAccountChatType::None;
    std::optional<UserSupportData> CurrentSupportData;
    std::optional<VChatGroupData> CurrentGroupData;
    std::vector<CommunicationLog> CommunicationsData;
    std::string TimeCall = "00:00:00";

    // ---- from outside the chat ----
    void GetConfig();
    void SetVoiceToken(const std::string& token) override { _voiceToken = token; }
    void DisConnectByClient();
    void OnConnectToServerVoice();
    // Whether `account` may use voice chat under `config`.
    static bool Qualifies(const AccountModel& account, const ::ChatVoiceConfig& config);
    void OnApplicationQuit();

    // ---- conversations ----
    void OnClickChatSupport();
    void OnClickChatAgency(int32_t agencyAccountId, const std::string& nicknameToBlock);
    void OnClickChatFriend(int32_t friendAccountId, const std::string& friendNickname, int32_t accountType,
                           int64_t logId, Platform::GameObject* currentUser);
    void OnClickJoinGroupChat(const VChatGroupData& groupData);
    void StopCommunication();
    // The player moved to another view: a conversation still being opened does not take it over.
    void ConversationMoved() { _conversation.Close(); }
    void JoinChanel(uint32_t channelId);
    void JoinChanel(const std::string& channelName);

    // ---- messages ----
    // False (nothing sent, nothing logged) without a client or a voice user of that name, or when
    // the send failed (the connection is gone).
    bool SendPrivateMessage(const std::string& toUserName, const std::string& msg);
    void SendGroupMessage(const std::string& msg);

    // ---- audio switches (local only) ----
    // The one state of the player's own voice (talk) and the others' voices (listen): every button
    // that shows them reads it here, and the voice client is given it now and on each connection.
    void OnOffTalk(bool isTalk) { SetMute(!isTalk); }
    void OnOffVoice(bool isVoice) { SetDeaf(!isVoice); }
    void SetMute(bool isMute);
    void SetDeaf(bool isDeaf);
    bool TalkOn() const { return !_muted; }
    bool ListenOn() const { return !_deaf; }
    // After either switch changed.
    Platform::Event<> AudioSwitchesChanged;

    // ---- calls ----
    // Places the call; false when it cannot be placed: a call is already under way (one at a
    // time), or there is no voice connection.
    bool CallSend(const std::string& toUserName);
    // The voice client exists and was not closed (a lost connection drops it).
    bool VoiceConnected() const;
    // Connected, but the server gave the player's voice user no user id: it can neither open a
    // private channel nor answer a call.
    bool Unregistered() const;
    void CallReceive(uint32_t fromUserSession, const UserSupportData& data, int32_t accountType);
    void OnClickAnswerYes();
    void CallAnswerYes(uint32_t channelToJoin);
    void CallAnswerNo();
    void CallAnswerBusy(uint32_t fromUserSession);
    void CallCancel();
    void CallingStop();
    void CallStopTimeOut();
    void CallStopCommunication();
    CallState GetCallState() const { return _callState; }
    bool IsCall() const { return _callState != CallState::Idle; }
    // This side received the call.
    bool HasCall() const { return _hasCall; }

    // ---- helpers ----
    // The loading sign; one shown this long without an answer goes, with "me12" told.
    static constexpr double LoadingSeconds = 15;
    void ShowLoading();
    void HideLoading();
    bool LoadingShown() const;
    int32_t GetAccountId() const;
    std::string GetNickName() const;
    std::string GetNickNameInPortal() const;
    std::string GetUserName() const { return _username; }
    std::string GetAuthenToken() const;
    void ShowNotify(const std::string& message, std::function<void()> action = {});
    void OnCloseNotify();
    std::optional<std::string> NotifyText() const { return _notify; }
    void Reconnect();

    // ---- the voice client's events ----
    void AuthenSuccess() override;
    void UpdateUserInfo(const MumbleProto::UserState& user) override;
    void OtherJoinChannel(const MumbleProto::UserState& user) override;
    void ChannelChanged(const MumbleProto::ChannelState& channel) override;
    void RemoveUser(uint32_t session) override;
    void ReceiveTextMessage(const MumbleProto::TextMessage& message) override;
    void ReceiveCallResponse(const MumbleProto::UserCall& call) override;
    void ShowUserTalking(uint32_t session, bool isTalking) override;
    void HandleDisConnectByNetWork() override;
    int32_t GetPortalId() override;

    Voice::MumbleAudioPlayer* CreateAudioPlayer(const MumbleProto::UserState& user);
    void DestroyMumbleAudioPlayer(uint32_t session, Voice::MumbleAudioPlayer* player);

    // For the window and tests.
    Voice::MumbleClient* Client() const { return _mumbleClient.get(); }
    const std::vector<Platform::Handle<VoicePlayer>>& Users() const { return _listUser; }
    const std::string& HostName() const { return _hostName; }
    int Port() const { return _port; }

    std::string TypeName() const override { return "VChatManager"; }

    // "yyyy:MM:dd hh:mm:ss" in local time, 12-hour clock without a day-half marker: the form the
    // service stores and parses.
    static std::string FormatLogTime(std::chrono::system_clock::time_point time);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Connect(const std::string& user, const std::string& pass, const std::string& token);
    Platform::Routine ConnectAsync(std::shared_ptr<Voice::MumbleClient> client);
    void CloseClient();
    void DestroyRows();
    void StopMicrophone();
    std::optional<AccountModel> Account() const;
    bool InGroup() const { return CurrentGroupData && ChatType == EChatType::Group; }
    void InstallHooks();

    // Calls.
    DataCall GetDataCall(uint32_t callId) const;
    // A call message of the current call, or of the call `callId` names (a busy answer to
    // another caller, the stop that answers a yes to an ended call).
    void SendCall(CallStatus status, uint32_t target, uint32_t channel = 0, std::optional<uint32_t> callId = std::nullopt);
    void SetIdle();
    void RunTimeOut(float time);
    void StopTimeOut();
    Platform::Routine TimeOutRoutine(float time);
    void UpdateCommunicationLog(ECommunicationType type, const std::string& message,
                                std::chrono::system_clock::time_point begin, std::chrono::system_clock::time_point end);
    void UpdateStatusSupport(int32_t status);
    // Ends a call in any state but Idle with the one message the state calls for.
    void EndCurrentCall();
    // The partner's cancel or stop, in any state of the call: its local effects only.
    void EndedByPartner();
    // The user `session` may have left: when it is the call's partner and the server no longer
    // knows it, the call ends as the player's own end would, and is shown so.
    void PartnerGone(uint32_t session);
    // A received call (not a repeat of the one ringing); `callId` 0: the caller sent none.
    void Ring(uint32_t fromUserSession, const UserSupportData& data, int32_t accountType, uint32_t callId);
    uint32_t NextCallId();
    std::string UserNameOf(uint32_t session) const;

    // Gives the voice client the audio switches.
    void ApplyAudioSwitches();

    std::shared_ptr<Voice::MumbleClient> _mumbleClient;
    bool _muted = false;
    bool _deaf = false;
    std::string _hostName = DefaultVoiceHost;
    int _port = 3001;
    std::string _username;
    std::string _password;  // handed to the voice client, which never sends it
    std::string _voiceToken;
    std::string _dataToken;
    std::atomic<int32_t> _portalId{0};  // read by the voice client's thread
    std::vector<Platform::Handle<VoicePlayer>> _listUser;
    Platform::Handle<Voice::MumbleMicrophone> _ownMic;  // the microphone Awake made, when the scene gave none
    Platform::SubscriptionId _loginSub{};
    std::optional<std::string> _notify;
    std::function<void()> _notifyAction;

    CallState _callState = CallState::Idle;
    bool _hasCall = false;
    uint32_t _fromUserCallSession = 0;
    uint32_t _toUserCallSession = 0;
    uint32_t _userCallingWithSession = 0;
    std::chrono::system_clock::time_point _beginCallTime{}, _endCallTime{};
    float _callTimeWait = 0;
    Platform::RoutineHandle _timeOut{};
    bool _timeOutRunning = false;
    // The call under way by its id (0: a caller that sends none); ended with the call.
    MessageContext _call{"voice call"};
    uint32_t _callId = 0;
    uint32_t _lastCallId = 0;  // the ids this side chose; the first one random
    RequestGate _conversation{"chat conversation"};
    // The loading sign of a request (a conversation, the group list, ...): a wait with a deadline,
    // so an answer that never comes tells the player and gives the window back.
    MessageContext _loading{"voice chat loading"};
    MessageKey _loadingShown = 0;
};
