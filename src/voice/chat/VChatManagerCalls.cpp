// The manager's one-to-one calls: the call state, the call messages and the call-wait timer.
#include <random>

#include "platform/engine/core/Log.h"
#include "voice/chat/VChatManager.h"

namespace {
using Platform::Log;
const char* StateName(VChatManager::CallState s) {
    switch (s) {
        case VChatManager::CallState::Idle: return "Idle";
        case VChatManager::CallState::Calling: return "Calling";
        case VChatManager::CallState::Ringing: return "Ringing";
        case VChatManager::CallState::ChannelRequested: return "Channel requested";
        case VChatManager::CallState::InCall: return "In call";
    }
    return "?";
}
}  // namespace

DataCall VChatManager::GetDataCall(uint32_t callId) const {
    DataCall data;
    auto account = Account();
    data.portal_id = account ? account->PortalID : 0;
    data.account_type = 0;
    data.communicationID = CurrentCommunication ? CurrentCommunication->CommunicationID : 0;
    if (callId != 0) data.callID = callId;
    return data;
}

void VChatManager::SendCall(CallStatus status, uint32_t target, uint32_t channel, std::optional<uint32_t> callId) {
    if (!_mumbleClient) return;
    auto account = Account();
    _mumbleClient->CallRequest(static_cast<uint32_t>(status), target, channel,
                               static_cast<uint32_t>(account ? account->PortalID : 0),
                               Platform::Json::Write(GetDataCall(callId.value_or(_callId))));
}

uint32_t VChatManager::NextCallId() {
    // Random at first, so that a restarted program does not reuse the ids a peer may still hold.
    if (_lastCallId == 0) _lastCallId = std::random_device{}() & 0x3fffffffu;
    if (++_lastCallId == 0) ++_lastCallId;
    return _lastCallId;
}

bool VChatManager::VoiceConnected() const { return _mumbleClient && !_mumbleClient->Closed(); }

bool VChatManager::Unregistered() const {
    return VoiceConnected() && _mumbleClient->ConnectionSetupFinished() && _mumbleClient->OurUserIdIsZero();
}

void VChatManager::SetIdle() {
    _callState = CallState::Idle;
    _hasCall = false;
    _call.End();
}

void VChatManager::UpdateStatusSupport(int32_t status) {
    if (!CurrentCommunication) return;
    if (auto* c = Connector.Get()) c->UpdateStatusSupport(GetNickName(), CurrentCommunication->CommunicationID, "", 0, status);
}

void VChatManager::UpdateCommunicationLog(ECommunicationType type, const std::string& message,
                                          std::chrono::system_clock::time_point begin,
                                          std::chrono::system_clock::time_point end) {
    CommunicationLog entry;
    entry.Type = static_cast<int32_t>(type);
    entry.AccountType = 0;
    entry.AccountID = GetAccountId();
    entry.Nickname = GetNickName();
    entry.Messages = message;
    entry.Path = "";
    entry.BeginDate = FormatLogTime(begin);
    entry.EndDate = FormatLogTime(end);
    CommunicationsData.push_back(std::move(entry));
}

// ---- the call-wait timer ----

void VChatManager::RunTimeOut(float time) {
    StopTimeOut();
    _timeOutRunning = true;
    _timeOut = StartCoroutine(TimeOutRoutine(time));
}

void VChatManager::StopTimeOut() {
    if (_timeOutRunning) StopCoroutine(_timeOut);
    _timeOutRunning = false;
    _timeOut = {};
}

Platform::Routine VChatManager::TimeOutRoutine(float time) {
    _callTimeWait = time;
    while (_callTimeWait > 0) {
        _callTimeWait -= 1;
        co_await Platform::WaitForSeconds(1);
    }
    _timeOutRunning = false;
    CallStopTimeOut();
}

void VChatManager::CallStopTimeOut() {
    StopTimeOut();  // also when the window's own wait ends the call
    SetIdle();
    if (VChatUI) VChatUI->ShowCallStoped();
}

// ---- placing and answering ----

bool VChatManager::CallSend(const std::string& toUserName) {
    if (IsCall() || !VoiceConnected()) return false;
    const uint32_t session = _mumbleClient->GetUserSession(toUserName);
    _callState = CallState::Calling;
    _hasCall = false;
    _callId = NextCallId();
    _call.Begin(_callId);
    _toUserCallSession = _userCallingWithSession = session;
    SendCall(CallStatus::CALL, session);
    UpdateStatusSupport(1);
    RunTimeOut(CallWaitSeconds);
    return true;
}

void VChatManager::CallReceive(uint32_t fromUserSession, const UserSupportData& data, int32_t accountType) {
    Ring(fromUserSession, data, accountType, 0);
}

void VChatManager::Ring(uint32_t fromUserSession, const UserSupportData& data, int32_t accountType, uint32_t callId) {
    // The caller being rung calling again (a repeat, or a message sent twice) is the same call;
    // under a new id it is the caller's next call (the end of the first was lost): answers name it.
    if ((_callState == CallState::Ringing || _callState == CallState::ChannelRequested) &&
        fromUserSession == _fromUserCallSession) {
        Log::Info("Call from " + std::to_string(fromUserSession) + " repeated: the same call goes on ringing");
        if (callId != 0 && callId != _callId) {
            _callId = callId;
            _call.Begin(callId);
        }
        return;
    }
    if (IsCall()) {
        SendCall(CallStatus::CALL_BUSY, fromUserSession, 0, callId);
        return;
    }
    _callState = CallState::Ringing;
    _hasCall = true;
    _callId = callId;
    _call.Begin(callId);
    _fromUserCallSession = _userCallingWithSession = fromUserSession;
    if (VChatUI) VChatUI->ShowCallFrom(accountType, data);
    RunTimeOut(CallWaitSeconds);
}

void VChatManager::CallAnswerBusy(uint32_t fromUserSession) { SendCall(CallStatus::CALL_BUSY, fromUserSession, 0, 0u); }

void VChatManager::OnClickAnswerYes() {
    if (_callState != CallState::Ringing || !_mumbleClient) return;
    auto ours = _mumbleClient->OurUserState();
    if (!ours || ours->user_id() == 0) {
        ShowNotify("You have not register");
        return;
    }
    _callState = CallState::ChannelRequested;
    _mumbleClient->CreatePrivateChannel(_fromUserCallSession, 0);
}

void VChatManager::CallAnswerYes(uint32_t channelToJoin) {
    SendCall(CallStatus::CALL_YES, _fromUserCallSession, channelToJoin);
    _beginCallTime = Clock();
    _callState = CallState::InCall;
    if (VChatUI) VChatUI->ShowCalling(UserNameOf(_fromUserCallSession));
    StopTimeOut();
}

void VChatManager::CallAnswerNo() {
    if (_callState != CallState::Ringing && _callState != CallState::ChannelRequested) return;
    SendCall(CallStatus::CALL_NO, _fromUserCallSession);
    SetIdle();
    if (VChatUI) VChatUI->ShowCallStoped();
    const auto now = Clock();
    UpdateCommunicationLog(ECommunicationType::Voice, VoiceStatusName(EVoiceStatus::NotSuccess), now, now);
    UpdateStatusSupport(2);
    StopTimeOut();
}

void VChatManager::CallCancel() {
    if (_callState != CallState::Calling) return;
    SendCall(CallStatus::CALL_CANCEL, _toUserCallSession);
    SetIdle();
    UpdateStatusSupport(2);
    StopTimeOut();
}

void VChatManager::CallingStop() {
    if (_callState != CallState::InCall) return;
    SendCall(CallStatus::CALL_STOP, _userCallingWithSession);
    JoinChanel(0u);
    SetIdle();
    _endCallTime = Clock();
    UpdateCommunicationLog(ECommunicationType::Voice, VoiceStatusName(EVoiceStatus::Success), _beginCallTime, _endCallTime);
    UpdateStatusSupport(2);
    StopTimeOut();
}

void VChatManager::EndedByPartner() {
    const CallState was = _callState;
    SetIdle();
    StopTimeOut();
    // The callee may already be in (or on its way into) the private channel.
    if (was == CallState::InCall || was == CallState::ChannelRequested) JoinChanel(0u);
    if (was == CallState::InCall) {
        _endCallTime = Clock();
        UpdateCommunicationLog(ECommunicationType::Voice, VoiceStatusName(EVoiceStatus::Success), _beginCallTime, _endCallTime);
    }
    if (VChatUI) VChatUI->ShowCallStoped();
}

void VChatManager::PartnerGone(uint32_t session) {
    // An audio output goes also when its user only changes channel (the partner of an earlier
    // call leaving its private channel): the call ends only when the server no longer knows him.
    if (!IsCall() || session != _userCallingWithSession || !UserNameOf(session).empty()) return;
    Log::Info("Call partner " + std::to_string(session) + " left: the call ends");
    // Declining shows the end itself; cancelling and hanging up are shown by the window's button.
    const bool shown = _callState == CallState::Ringing || _callState == CallState::ChannelRequested;
    EndCurrentCall();
    if (!shown && VChatUI) VChatUI->ShowCallStoped();
}

void VChatManager::CallStopCommunication() { SendCall(CallStatus::STOP_COMMUNICATION, _userCallingWithSession); }

void VChatManager::EndCurrentCall() {
    switch (_callState) {
        case CallState::Calling: CallCancel(); break;
        case CallState::Ringing:
        case CallState::ChannelRequested: CallAnswerNo(); break;
        case CallState::InCall: CallingStop(); break;
        case CallState::Idle: break;
    }
    SetIdle();
}

// ---- received call messages ----

void VChatManager::ReceiveCallResponse(const MumbleProto::UserCall& call) {
    const uint32_t actor = call.actor();
    auto ignore = [&](const char* why) {
        Log::Warning("Call message " + std::to_string(call.status()) + " from " + std::to_string(actor) + " ignored (" +
                     StateName(_callState) + "): " + why);
    };
    auto readData = [&] {
        DataCall data;
        std::string error;
        if (call.has_data() && !Platform::Json::ReadInto(call.data(), data))
            Log::Warning("Call payload unreadable");
        return data;
    };
    const auto status = static_cast<CallStatus>(call.status());
    // An answer names its call when the peer sends ids: one of another call changes nothing here.
    std::optional<uint32_t> callId;
    if (status != CallStatus::CALL && status != CallStatus::STOP_COMMUNICATION) {
        const DataCall data = readData();
        if (data.callID && *data.callID != 0) callId = data.callID;
    }
    const bool otherCall = callId && !_call.Accepts(*callId);
    switch (status) {
        case CallStatus::CALL: {
            if (actor == 0) return ignore("no sender");
            // The caller as the server names it ("portal|nickname"), never as the payload claims.
            const std::string userName = UserNameOf(actor);
            if (userName.empty()) return ignore("not a known voice user");
            const DataCall data = readData();
            UserSupportData from = UserSupportData::FromVoiceName(userName, data.portal_id);
            from.CommunicationID = data.communicationID;
            Ring(actor, from, data.account_type, data.callID.value_or(0));
            return;
        }
        case CallStatus::CALL_CANCEL:
        case CallStatus::CALL_STOP:
            // The partner's end, in whatever state it finds the call (a cancel can cross the yes).
            if (_callState == CallState::Idle || actor != _userCallingWithSession) return ignore("not from the partner");
            if (otherCall) return ignore("of another call");
            EndedByPartner();
            return;
        case CallStatus::CALL_YES:
            if (otherCall) {
                // A yes to an earlier call of ours: the callee sits in its private channel.
                if (actor != 0 && actor == _toUserCallSession && call.channel_id() != 0)
                    SendCall(CallStatus::CALL_STOP, actor, 0, callId);
                return ignore("of another call");
            }
            if (_callState != CallState::Calling || actor != _toUserCallSession || call.channel_id() == 0) {
                // A yes to a call this side already ended (cancelled, or its wait ran out): the
                // callee sits in the private channel, so it is told the call is over.
                if (_callState == CallState::Idle && actor != 0 && actor == _toUserCallSession && call.channel_id() != 0)
                    SendCall(CallStatus::CALL_STOP, actor);
                return ignore("not the callee's answer to our call");
            }
            JoinChanel(call.channel_id());
            _beginCallTime = Clock();
            _callState = CallState::InCall;
            if (VChatUI) VChatUI->ShowCalling(UserNameOf(actor));
            StopTimeOut();
            return;
        case CallStatus::CALL_NO:
        case CallStatus::CALL_BUSY: {
            if (_callState != CallState::Calling || actor != _toUserCallSession) return ignore("not from the callee");
            if (otherCall) return ignore("of another call");
            SetIdle();
            if (VChatUI) VChatUI->ShowCallStoped();
            if (call.status() == static_cast<uint32_t>(CallStatus::CALL_NO)) {
                const auto now = Clock();
                UpdateCommunicationLog(ECommunicationType::Voice, VoiceStatusName(EVoiceStatus::NotSuccess), now, now);
            }
            StopTimeOut();
            return;
        }
        case CallStatus::STOP_COMMUNICATION: {
            const DataCall data = readData();
            if (VChatUI) VChatUI->HideChatBox(data.account_type, data.displayname.value_or(""));
            return;
        }
    }
    ignore("unknown status");
}
