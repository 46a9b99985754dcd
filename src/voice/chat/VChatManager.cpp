/*
 * Wires three parties together: the voice client, the REST connector and the chat window. A login,
 * or enabling after one, leads through the permission check to Connect, which replaces
 * _mumbleClient; that client's events then come back here, update the rows in _listUser and are
 * passed on to VChatUI. Opening a conversation takes a ticket from _conversation, and only a
 * current, successful answer fills CurrentCommunication and ChatType, which sending, routing and
 * teardown read later. Teardown must end the group, the call and the conversation before closing
 * the client, because their last messages need the connection.
 */
#include "voice/chat/VChatManager.h"

#include <ctime>

#include "core/TextCase.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/audio/AudioStreamSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "voice/MumbleAudioPlayer.h"
#include "voice/MumbleMicrophone.h"

using Platform::Log;
using MumbleProto::UserState;

// ---- life ----

void VChatManager::Awake() {
    // The client created here gets no host and no callbacks; Connect replaces it with a configured
    // one.
    Instance = this;
    _mumbleClient = Voice::MumbleClient::Create();
    if (!Connector) Connector = GetGameObject()->AddComponent<VChatConnector>();
    // The template sits under this object, and CreateAudioPlayer places its copies under the same
    // parent. It needs both VoicePlayer and MumbleAudioPlayer, or every copy is thrown away there.
    if (!BtnUserSample) {
        auto* sample = Platform::GameObject::Create("BtnUserSample", GetGameObject());
        sample->AddComponent<Platform::Audio::AudioStreamSource>();
        sample->AddComponent<Voice::MumbleAudioPlayer>();
        sample->AddComponent<VoicePlayer>();
        BtnUserSample = sample;
    }
    // The player's microphone (the device's capture), handed to every voice client it connects.
    if (!MyMumbleMic) MyMumbleMic = _ownMic = GetGameObject()->AddComponent<Voice::MumbleMicrophone>();
    // Runs after Connector has been settled above, because the request hooks are written into that
    // object.
    InstallHooks();
}

void VChatManager::InstallHooks() {
    // The connector, the static event and the lobby hook keep these lambdas beyond this call, so
    // each one tests the handle before using the manager.
    Platform::Handle<VChatManager> self(this);
    if (auto* c = Connector.Get()) {
        // GetPortalId returns the value stored by the last Connect, so a request made before any
        // connect carries PortalID 0.
        c->PortalIdSource = [self] { return self ? self->GetPortalId() : 0; };
        c->TokenSource = [self] { return self ? self->GetAuthenToken() : std::string(); };
        c->OnShowLoading = [self] { if (self) self->ShowLoading(); };
        c->OnHideLoading = [self] { if (self) self->HideLoading(); };
    }
    GameManager::OnGameConfigReceived.Subscribe(this, [self] {
        if (self) self->GetConfig();
    });
    LobbyNeighbours::DisconnectVoiceChat = [self] {
        if (self) self->DisConnectByClient();
    };
}

void VChatManager::OnEnable() {
    Platform::Handle<VChatManager> self(this);
    _loginSub = GameManager::OnLoginSuccess.Subscribe(this, [self] {
        if (self) self->OnConnectToServerVoice();
    });
    // The login event may have fired before this component was enabled. The game state stands in
    // for the missed event, and the same permission checks still apply.
    auto gm = GameManager::Instance();
    if (gm && gm->UserState == GameManager::EUserState::NotChooseGame) OnConnectToServerVoice();
}

void VChatManager::Start() {
    // The template stays hidden from here on; CreateAudioPlayer activates each copy itself.
    if (auto* sample = BtnUserSample.Get()) sample->SetActive(false);
    // Covers a config that arrived before the window could be told; a later one reaches the window
    // through GetConfig.
    const ::GameConfig* config = GameManager::GameConfig();
    if (config && config->ChatVoiceConfig && VChatUI) VChatUI->EnableVoiceChat(config->ChatVoiceConfig->IsEnable);
}

void VChatManager::OnDisable() {
    GameManager::OnLoginSuccess.Unsubscribe(_loginSub);
    // Leaving the group and stopping the conversation come before CloseClient, since both may
    // still have to send something over the open connection.
    if (InGroup() && VChatUI) VChatUI->OnClickLeaveGroup();
    if (ChatType == EChatType::Support || ChatType == EChatType::Agency) StopCommunication();
    // Dropping the kept support data makes the next support click ask the service again instead of
    // reopening the old conversation.
    CurrentSupportData.reset();
    CloseClient();
}

void VChatManager::OnDestroy() {
    CloseClient();
    // The client was given this manager's raw pointer, and another shared owner, such as a waiting
    // ConnectAsync, can keep the client alive. It is therefore detached before the reference here
    // is dropped.
    if (_mumbleClient) _mumbleClient->DetachManager();
    _mumbleClient.reset();
    // A newer manager may already have registered itself, and its entry must not be wiped.
    if (Instance == this) Instance = {};
    LobbyNeighbours::DisconnectVoiceChat = nullptr;
}

void VChatManager::OnApplicationQuit() {
    Log::Info("Shutting down connections");
    if (InGroup() && VChatUI) VChatUI->OnClickLeaveGroup();
    if (ChatType == EChatType::Support || ChatType == EChatType::Agency) StopCommunication();
    // StopCommunication has already dealt with a call in a support or agency chat; this one
    // catches a call in any other chat type, while the connection is still open.
    if (IsCall()) EndCurrentCall();
    CloseClient();
}

// ---- connecting ----

void VChatManager::GetConfig() {
    const ::GameConfig* config = GameManager::GameConfig();
    if (!config || !config->ChatVoiceConfig) return;
    const auto& voice = *config->ChatVoiceConfig;
    // Host and port are only stored here. A client that already exists keeps the ones it was
    // created with until the next Connect.
    _hostName = voice.HostName.value_or("");
    _port = voice.Port;
    if (VChatUI) VChatUI->EnableVoiceChat(voice.IsEnable);
}

// Either condition is enough, and both limits are inclusive. With a minimum level of 5 and a
// minimum gold of 500, level 2 with 500 gold passes, and so does level 5 with no gold.
bool VChatManager::Qualifies(const AccountModel& account, const ::ChatVoiceConfig& config) {
    if (static_cast<int64_t>(account.VIPLevel) >= config.MinLevelChatPermission) return true;
    return account.GoldBalance >= config.MinGoldChatPermission;
}

void VChatManager::OnConnectToServerVoice() {
    const ::GameConfig* config = GameManager::GameConfig();
    // Each failed check returns silently, leaving the current client as it is. Reconnect goes
    // straight to Connect and repeats none of these checks.
    if (!config || !config->ChatVoiceConfig || !config->ChatVoiceConfig->IsEnable) return;
    auto account = Account();
    if (!account || !Qualifies(*account, *config->ChatVoiceConfig)) return;
    Connect(account->Nickname.value_or(""), _password, _voiceToken);
}

void VChatManager::Connect(const std::string& user, const std::string& pass, const std::string& token) {
    // The old client is closed before the new one is made, so two connections of the same player
    // do not run side by side.
    CloseClient();
    Platform::Handle<VChatManager> self(this);
    auto client = Voice::MumbleClient::Create(
        _hostName, _port,
        [self](const UserState& u) { return self ? self->CreateAudioPlayer(u) : nullptr; },
        [self](uint32_t s, Voice::MumbleAudioPlayer* p) {
            // Without a manager there is no row list to update, but the player's object still has
            // to be removed from the scene.
            if (self) self->DestroyMumbleAudioPlayer(s, p);
            else if (p) Platform::Destroy(p->GetGameObject());
        },
        ConnectAsyncronously, Voice::SpeakerCreationMode::IN_ROOM_NOT_ROOT, DebuggingVariables, this, ClientOptions);
    // Set before the coroutine starts, because ConnectAsync compares its own client with this
    // field to notice that it has been replaced.
    _mumbleClient = client;
    // The microphone made here records from the client's device; one the scene gives keeps its own.
    if (auto* mic = MyMumbleMic.Get(); mic && mic == _ownMic.Get() && ClientOptions.audioDevice)
        mic->SetDevice(ClientOptions.audioDevice);
    // On Reconnect the parameters refer to these very fields; assigning a string to itself leaves
    // it unchanged.
    _username = user;
    _password = pass;
    auto account = Account();
    DataToken dataToken;
    dataToken.portalID = account ? account->PortalID : 0;
    // The portal id in the token and the one GetPortalId returns come from the same account
    // snapshot, so they agree even if the account changes before authentication.
    _portalId = dataToken.portalID;
    dataToken.token = token;
    _dataToken = Platform::Json::Write(dataToken);
    if (ConnectAsyncronously) {
        StartCoroutine(ConnectAsync(client));
    } else {
        // The direct path does not wait for ReadyToConnect. On both paths the microphone is added
        // only after Connect.
        client->Connect(_username, _password, _dataToken);
        if (auto* mic = MyMumbleMic.Get()) client->AddMumbleMic(mic);
    }
}

// The client is taken by value so that the coroutine keeps it alive while suspended. After each
// wait it is compared with _mumbleClient: a newer Connect or a network loss has changed that
// field, and the user, password and token fields may then belong to another connection.
Platform::Routine VChatManager::ConnectAsync(std::shared_ptr<Voice::MumbleClient> client) {
    while (!client->ReadyToConnect()) co_await Platform::NextFrame();
    if (client != _mumbleClient) co_return;  // replaced meanwhile
    client->Connect(_username, _password, _dataToken);
    co_await Platform::NextFrame();
    if (client != _mumbleClient) co_return;
    if (auto* mic = MyMumbleMic.Get()) client->AddMumbleMic(mic);
}

// The same user and token again (the token text is rebuilt from the same values).
void VChatManager::Reconnect() { Connect(_username, _password, _voiceToken); }

// Closes the client but keeps the pointer, so later calls still find a client object. Teardown can
// get here twice, as in OnDisable followed by OnDestroy, so Close has to tolerate repetition.
void VChatManager::CloseClient() {
    if (_mumbleClient) _mumbleClient->Close();
}

void VChatManager::StopMicrophone() {
    if (auto* mic = MyMumbleMic.Get()) mic->StopSendingAudio();
}

void VChatManager::DestroyRows() {
    // A row's object may already have been destroyed elsewhere; such empty handles are skipped and
    // go with the clear.
    for (auto& row : _listUser)
        if (auto* r = row.Get()) Platform::Destroy(r->GetGameObject());
    _listUser.clear();
}

void VChatManager::DisConnectByClient() {
    // First, because ending a call needs the client that is closed two steps later.
    StopCommunication();
    DestroyRows();
    CloseClient();
    StopMicrophone();
    if (VChatUI) VChatUI->Disconnect();
}

void VChatManager::HandleDisConnectByNetWork() {
    // The player is told, and a call that ran is shown ended: nothing reaches the partner now.
    const bool inCall = IsCall();
    // Clears the call state, which is why inCall was read beforehand. No end message is attempted,
    // and this method does not itself stop the conversation as DisConnectByClient does.
    SetIdle();
    StopTimeOut();
    if (VChatUI) {
        if (inCall) VChatUI->ShowCallStoped();
        VChatUI->ConnectionLost();
        VChatUI->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc57"));
    }
    CloseClient();
    if (_mumbleClient) _mumbleClient->DetachManager();
    _mumbleClient.reset();
    StopMicrophone();
    DestroyRows();
}

// ---- helpers ----

std::optional<AccountModel> VChatManager::Account() const {
    // When a source is set its answer is final: an empty result means no account, and GameManager
    // is not asked.
    if (AccountSource) return AccountSource();
    auto gm = GameManager::Instance();
    return gm ? gm->AccountInfo : std::nullopt;
}

std::chrono::system_clock::time_point VChatManager::Clock() const { return Now ? Now() : std::chrono::system_clock::now(); }

int32_t VChatManager::GetAccountId() const {
    auto a = Account();
    return a ? a->AccountID : 0;
}

std::string VChatManager::GetNickName() const {
    auto a = Account();
    return a ? a->Nickname.value_or("") : std::string();
}

int32_t VChatManager::GetPortalId() {
    // The voice client's thread reads this during authentication: the value of the last connect.
    return _portalId.load();
}

std::string VChatManager::GetNickNameInPortal() const {
    // Joins portal and nickname with a bar: portal 7 and nickname "red" give "7|red", while no
    // account gives "0|".
    auto a = Account();
    return std::to_string(a ? a->PortalID : 0) + "|" + GetNickName();
}

std::string VChatManager::GetAuthenToken() const {
    // This is the game connector's token, sent with the REST requests. The voice server is given
    // _voiceToken instead.
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return {};
    return gm->Connector->AuthenToken.value_or("");
}

void VChatManager::ShowLoading() {
    if (auto* p = PanelLoading.Get()) p->SetActive(true);
    // Each showing takes a new number as its key, so a second showing is not mistaken for the
    // first.
    _loading.Begin(++_loadingShown);
    Platform::Handle<VChatManager> self(this);
    _loading.Wait(*this, "loading", {.seconds = LoadingSeconds, .wayOn = [self] {
        if (auto* m = self.Get())
            if (auto* p = m->PanelLoading.Get()) p->SetActive(false);
    }});
}

// Showings are not counted: one call hides the sign however many requests have shown it.
void VChatManager::HideLoading() {
    if (auto* p = PanelLoading.Get()) p->SetActive(false);
    _loading.End();
}

bool VChatManager::LoadingShown() const {
    auto* p = PanelLoading.Get();
    return p && p->ActiveSelf();
}

void VChatManager::ShowNotify(const std::string& message, std::function<void()> action) {
    HideLoading();
    // A notice still open is replaced together with its action, and the replaced action never
    // runs.
    _notify = message;
    _notifyAction = std::move(action);
    if (VChatUI) VChatUI->ShowFlashMessage(message);
}

void VChatManager::OnCloseNotify() {
    // The action is taken out before it runs, so closing again, even from inside the action, does
    // not run it twice. A moved-from std::function is not guaranteed to be empty, hence the
    // explicit nullptr.
    auto action = std::move(_notifyAction);
    _notifyAction = nullptr;
    if (action) action();
    _notify.reset();
}

std::string VChatManager::FormatLogTime(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Hours 0 and 12 both become 12, and 15 becomes 03, so 00:05:09 and 12:05:09 give the same
    // text.
    int hour = tm.tm_hour % 12;
    if (hour == 0) hour = 12;
    char out[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. With a four-digit year the
    // text is 19 characters long.
    std::snprintf(out, sizeof out, "%04d:%02d:%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, hour,
                  tm.tm_min, tm.tm_sec);
    return out;
}

void VChatManager::SetMute(bool isMute) {
    const bool changed = _muted != isMute;
    _muted = isMute;
    // The client is given the switch even when the value is unchanged, but listeners hear only of
    // real changes, and only after the client has been told.
    ApplyAudioSwitches();
    if (changed) AudioSwitchesChanged();
}

void VChatManager::SetDeaf(bool isDeaf) {
    const bool changed = _deaf != isDeaf;
    _deaf = isDeaf;
    ApplyAudioSwitches();
    if (changed) AudioSwitchesChanged();
}

void VChatManager::ApplyAudioSwitches() {
    // Without a client the flags are simply kept; AuthenSuccess applies them once a connection is
    // authenticated.
    if (!_mumbleClient) return;
    _mumbleClient->SetOurMute(_muted);
    _mumbleClient->SetOurDeaf(_deaf);
}

std::string VChatManager::UserNameOf(uint32_t session) const {
    if (!_mumbleClient) return {};
    auto user = _mumbleClient->GetUserFromSession(session);
    return user ? user->name() : std::string();
}

// ---- rows ----

Voice::MumbleAudioPlayer* VChatManager::CreateAudioPlayer(const UserState& user) {
    // SuperUser is the Mumble server's built-in administrator account; it gets neither a row nor
    // an audio output.
    if (user.name() == "SuperUser") return nullptr;
    auto* sample = BtnUserSample.Get();
    if (!sample) return nullptr;
    auto* copy = Platform::Instantiate(sample, sample->Parent());
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    auto* row = copy->GetComponent<VoicePlayer>();
    auto* output = copy->GetComponent<Voice::MumbleAudioPlayer>();
    // A copy lacking either component is unusable and is destroyed at once, so it does not linger
    // in the scene.
    if (!row || !output) {
        Platform::Destroy(copy);
        return nullptr;
    }
    // The row gets its name, session and channel before it is activated, so it is never visible
    // without them.
    row->SetInfo(user.name(), user.session(), user.channel_id());
    copy->SetActive(true);
    _listUser.emplace_back(row);
    // The sign is checked before the cast because -1 would turn into 4294967295. The window
    // receives the row count after insertion, so the first row is number 1.
    if (ChatType == EChatType::Group && CurrentGroupData && CurrentGroupData->ChanelID >= 0 &&
        user.channel_id() == static_cast<uint32_t>(CurrentGroupData->ChanelID) && VChatUI)
        VChatUI->AddUserToGroup(static_cast<int32_t>(_listUser.size()), row);
    return output;
}

void VChatManager::DestroyMumbleAudioPlayer(uint32_t session, Voice::MumbleAudioPlayer* player) {
    // The row is looked up before anything is destroyed, since the window needs its name. The
    // iterator is used again for the erase below, so nothing in between may change _listUser.
    auto it = std::find_if(_listUser.begin(), _listUser.end(), [&](const auto& r) { return r && r->Session == session; });
    // The -1 reports a leave, as the 1 in OtherJoinChannel reports a join.
    if (InGroup() && it != _listUser.end() && VChatUI) VChatUI->ShowUserJoinOrLeaveGroup(-1, session, (*it)->Name);
    if (player) Platform::Destroy(player->GetGameObject());
    if (it != _listUser.end()) _listUser.erase(it);
    PartnerGone(session);
}

void VChatManager::UpdateUserInfo(const UserState& user) {
    for (auto& row : _listUser)
        if (row && row->Session == user.session()) row->ChannelId = user.channel_id();
}

void VChatManager::RemoveUser(uint32_t session) {
    for (auto it = _listUser.begin(); it != _listUser.end();) {
        // Handles whose row object is already gone are swept out along with the user's own row.
        // Since erase returns the next element, the iterator advances only in the other branch.
        if (!*it || (*it)->Session == session) {
            if (auto* r = it->Get()) Platform::Destroy(r->GetGameObject());
            it = _listUser.erase(it);
        } else {
            ++it;
        }
    }
    // Runs even when the user had no row, because a call partner's departure matters regardless of
    // the list.
    PartnerGone(session);
}

void VChatManager::AuthenSuccess() {
    // A new connection keeps the player's switches.
    ApplyAudioSwitches();
    if (VChatUI) VChatUI->AuthenSuccess();
}

void VChatManager::OtherJoinChannel(const UserState& user) {
    if (!IsCall() && InGroup() && VChatUI) VChatUI->ShowUserJoinOrLeaveGroup(1, user.session(), user.name());
}

void VChatManager::ShowUserTalking(uint32_t session, bool isTalking) {
    // The list only serves to check that the session has a row; events of users without one are
    // dropped.
    for (auto& row : _listUser)
        if (row && row->Session == session) {
            if (VChatUI) VChatUI->ShowUserTalking(session, isTalking);
            return;
        }
}

void VChatManager::ChannelChanged(const MumbleProto::ChannelState& channel) {
    // While a private channel has been requested, the server's notice of a channel with this
    // description supplies the id that CallAnswerYes needs. In the other call states the
    // description is ignored.
    if (_callState == CallState::ChannelRequested && channel.description() == PRIVATE_CHANNEL_DESCRIPTION)
        CallAnswerYes(channel.channel_id());
    // The call state is read again here because CallAnswerYes may just have changed it; the group
    // view must not cover a call.
    if (!IsCall() && CurrentGroupData && CurrentGroupData->ChanelID >= 0 &&
        channel.channel_id() == static_cast<uint32_t>(CurrentGroupData->ChanelID) && VChatUI)
        VChatUI->ShowChatGroup();
}

// ---- conversations ----

// Whether the answer to `ticket` still opens its conversation: the latest request, the player not
// moved elsewhere since; otherwise only the spinner goes.
static bool ConversationCurrent(VChatManager* m, RequestGate* gate, RequestGate::Ticket ticket) {
    if (!m) return false;
    m->HideLoading();
    return RequestGate::Arrived(gate, ticket) == RequestGate::Fate::Current;
}

void VChatManager::OnClickChatSupport() {
    // Support data kept from an earlier answer opens the chat without a request. ConversationMoved
    // comes first, so an answer still on its way cannot replace this view.
    if (CurrentSupportData) {
        ConversationMoved();
        if (VChatUI) VChatUI->ShowChatBox(EAccountChatType::Support, *CurrentSupportData, false, false, nullptr);
        return;
    }
    auto* connector = Connector.Get();
    if (!connector) return;
    Platform::Handle<VChatManager> self(this);
    // The ticket is copied into the callback; a later Send or Close makes it outdated, and the
    // answer is then discarded.
    const auto ticket = _conversation.Send();
    connector->GetUserSupport(GetAccountId(), GetNickName(), 2, 0, [self, ticket](const UserSupportData& answer) {
        auto* m = self.Get();
        // The gate is a member of the manager, so its address is taken only when the manager still
        // exists; ConversationCurrent returns on a null manager before touching the gate.
        if (!ConversationCurrent(m, m ? &m->_conversation : nullptr, ticket)) return;
        // A negative id is an error code rather than a conversation; 0 and above are accepted.
        if (answer.CommunicationID < 0) {
            if (m->VChatUI) m->VChatUI->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc31"));
            return;
        }
        UserSupportData data = answer;
        data.AccountType = static_cast<int32_t>(EAccountChatType::Support);
        m->CurrentCommunication = data;
        m->CurrentSupportData = data;
        m->CurrentChatAccountType = EAccountChatType::Support;
        if (m->VChatUI) m->VChatUI->ShowChatBox(EAccountChatType::Support, data, false, false, nullptr);
        // Set after ShowChatBox, so the window still sees the previous type while opening, and
        // whatever it does to ChatType meanwhile is overwritten.
        m->ChatType = EChatType::Support;
    });
}

void VChatManager::OnClickChatAgency(int32_t agencyAccountId, const std::string& nicknameToBlock) {
    auto* connector = Connector.Get();
    if (!connector) return;
    Platform::Handle<VChatManager> self(this);
    const auto ticket = _conversation.Send();
    connector->GetUserSupport(GetAccountId(), GetNickName(), 3, agencyAccountId,
                              [self, ticket, agencyAccountId, nicknameToBlock](const UserSupportData& answer) {
                                  auto* m = self.Get();
                                  if (!ConversationCurrent(m, m ? &m->_conversation : nullptr, ticket)) return;
                                  if (answer.CommunicationID < 0) {
                                      if (m->VChatUI) m->VChatUI->MapVChatMessage(answer.CommunicationID);
                                      return;
                                  }
                                  UserSupportData data = answer;
                                  // The block target comes from the click's arguments and replaces
                                  // whatever the answer held in these fields.
                                  data.AccountIDToBlock = agencyAccountId;
                                  data.NicknameToBlock = nicknameToBlock;
                                  data.AccountType = static_cast<int32_t>(EAccountChatType::Agency);
                                  m->CurrentCommunication = data;
                                  m->CurrentChatAccountType = EAccountChatType::Agency;
                                  if (m->VChatUI) m->VChatUI->ShowChatBox(EAccountChatType::Agency, data, false, false, nullptr);
                                  m->ChatType = EChatType::Agency;
                              });
}

void VChatManager::OnClickChatFriend(int32_t friendAccountId, const std::string& friendNickname, int32_t accountType,
                                     int64_t logId, Platform::GameObject* currentUser) {
    auto* connector = Connector.Get();
    if (!connector) return;
    // Participants are written as id,nickname,type and separated by semicolons, the player first
    // with type 0. Player 15 "red" and friend 27 "blue" of type 1 give "15,red,0;27,blue,1".
    const std::string list = std::to_string(GetAccountId()) + "," + GetNickName() + ",0;" + std::to_string(friendAccountId) +
                             "," + friendNickname + "," + std::to_string(accountType);
    auto account = Account();
    const int32_t ownPortal = account ? account->PortalID : 0;
    Platform::Handle<VChatManager> self(this);
    // The clicked object may be destroyed before the answer arrives, so a handle is captured
    // instead of the raw pointer.
    Platform::Handle<Platform::GameObject> user(currentUser);
    const auto ticket = _conversation.Send();
    // Everything is captured by copy because the callback runs after this method has returned; the
    // manager is reached only through the handle.
    connector->CreateCommunication(GetNickName(), "", list, [=](const VChatResponse& answer) {
        auto* m = self.Get();
        if (!ConversationCurrent(m, m ? &m->_conversation : nullptr, ticket)) return;
        if (answer.Response < 0) {
            if (m->VChatUI) m->VChatUI->MapVChatMessage(static_cast<int32_t>(answer.Response));
            return;
        }
        // Only the conversation id is taken from the answer; the rest is filled in from the click
        // and from the player's portal as it was when the request was sent.
        UserSupportData data;
        data.CommunicationID = answer.CommunicationID;
        data.AccountID = friendAccountId;
        data.Nickname = friendNickname;
        data.DisplayName = friendNickname;
        data.PortalID = ownPortal;
        data.AccountIDToBlock = friendAccountId;
        data.NicknameToBlock = friendNickname;
        data.AccountType = accountType;
        data.LogID = logId;
        m->CurrentCommunication = data;
        m->CurrentChatAccountType = static_cast<EAccountChatType>(accountType);
        if (m->VChatUI) m->VChatUI->ShowChatBox(EAccountChatType::NormalUser, data, false, false, user.Get());
        m->ChatType = EChatType::Friend;
    });
}

void VChatManager::OnClickJoinGroupChat(const VChatGroupData& groupData) {
    ConversationMoved();
    CurrentGroupData = groupData;
    // A negative channel id becomes 0, Mumble's root channel; cast directly, -1 would ask for
    // channel 4294967295.
    JoinChanel(static_cast<uint32_t>(std::max(groupData.ChanelID, 0)));
    if (auto* mic = MyMumbleMic.Get()) mic->StartSendingAudio();
}

void VChatManager::JoinChanel(uint32_t channelId) {
    Log::Info("Will attempt to join channel: " + std::to_string(channelId));
    if (_mumbleClient) _mumbleClient->JoinChannel(channelId);
}

void VChatManager::JoinChanel(const std::string& channelName) {
    Log::Info("Will attempt to join channel: " + channelName);
    if (_mumbleClient) _mumbleClient->JoinChannel(channelName);
}

void VChatManager::StopCommunication() {
    ChatType = EChatType::None;
    // The call ends before the log is saved and CurrentCommunication is cleared, so an entry added
    // by its ending is still saved with the right conversation.
    if (IsCall()) EndCurrentCall();
    if (CurrentCommunication) {
        if (auto* c = Connector.Get()) {
            c->UpdateStatusSupport(GetNickName(), CurrentCommunication->CommunicationID, "", 0, 3);
            c->SaveCommunicationLog(GetNickName(), CurrentCommunication->CommunicationID, CommunicationsData);
        }
    }
    CommunicationsData.clear();
    // With the conversation cleared, a second call reports nothing to the service, so overlapping
    // teardown paths may all call this method.
    CurrentCommunication.reset();
}

// ---- messages ----

bool VChatManager::SendPrivateMessage(const std::string& toUserName, const std::string& msg) {
    if (!_mumbleClient) return false;
    const uint32_t session = _mumbleClient->GetUserSession(toUserName);
    // Session 0 stands for no such user online.
    if (session == 0) {
        Log::Warning("No voice user named " + toUserName + ": the message is not sent");
        return false;
    }
    VChatMessageModel payload;
    payload.AccountType = 0;
    auto account = Account();
    payload.PortalID = account ? account->PortalID : 0;
    payload.Message = msg;
    payload.CommunicationID = std::to_string(CurrentCommunication ? CurrentCommunication->CommunicationID : 0);
    // Only a message that was actually sent enters the communication log, with the same moment as
    // its beginning and end.
    if (!_mumbleClient->SendPrivateTextMessage(session, Platform::Json::Write(payload))) return false;
    const auto now = Clock();
    UpdateCommunicationLog(ECommunicationType::Message, msg, now, now);
    return true;
}

void VChatManager::SendGroupMessage(const std::string& msg) {
    if (!_mumbleClient) return;
    VChatMessageModel payload;
    auto account = Account();
    payload.PortalID = account ? account->PortalID : 0;
    payload.Message = msg;
    payload.CommunicationID = std::to_string(CurrentGroupData ? CurrentGroupData->CommunicationID : 0);
    // Unlike a private message, a group text is not added to CommunicationsData, and a failed send
    // is not reported to the caller.
    _mumbleClient->SendTextMessage(Platform::Json::Write(payload));
}

void VChatManager::ReceiveTextMessage(const MumbleProto::TextMessage& message) {
    std::string error;
    // Bytes that are not UTF-8 are shown replaced rather than losing the whole message.
    auto payload = Platform::Json::Read<VChatMessageModel>(TextCase::SanitizeUtf8(message.message()), &error);
    if (!payload) {
        Log::Warning("Text message skipped: " + error);
        return;
    }
    // The sender as the server names it, never as the payload claims.
    const std::string sender = UserNameOf(message.actor());
    // A text to users and no channel is private: its sender's, while the group is open too.
    const bool toUsersOnly = message.session_size() > 0 && message.channel_id_size() == 0 && message.tree_id_size() == 0;
    // With a group open, a text addressed to one session and no channel goes on to the private
    // path, while one that names a channel as well stays a group text.
    if (ChatType == EChatType::Group && !toUsersOnly) {
        if (VChatUI) VChatUI->ReceiveNewGroupMsg(sender, payload->Message.value_or(""));
        return;
    }
    // With no group open, channel texts reach this point too; a negative AccountType drops the
    // message before the window sees it.
    if (payload->AccountType < 0) return;
    if (VChatUI) VChatUI->ReceiveNewPrivateMsg(payload->AccountType, *payload, sender);
}
