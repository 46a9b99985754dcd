/*
 * Runs the start-up as a chain of callbacks: each handler checks its answer, stores the result,
 * moves step_ on and sends the next request. step_ says what is being waited for, while the
 * tickets of asked_ decide whether an answer still counts. The login breaks the pattern, since its
 * answer arrives as a real-time message and not through a callback, so its ticket is kept in
 * login_ for TakeLoginAnswer. A failure ends either in GetConfigFail, which closes the gate, or in
 * the step Stopped.
 */
#include "fish_b/logic/VantoraGetGameData.h"

#include <algorithm>
#include <type_traits>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2Api.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/logic/VantoraPhotonServer.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

// The switch has no default, so a compiler can warn when a new Step lacks a text; the empty string
// is only for a value outside the enumerators.
const char* StepName(VantoraGetGameData::Step step) {
    using S = VantoraGetGameData::Step;
    switch (step) {
        case S::Idle: return "idle";
        case S::Config: return "waiting for the endpoint table";
        case S::GameData: return "waiting for the game configuration";
        case S::Address: return "waiting for the server address";
        case S::Connecting: return "connecting";
        case S::LoggingIn: return "waiting for the login answer";
        case S::Done: return "done";
        case S::Failed: return "failed";
        case S::Stopped: return "stopped";
    }
    return "";
}

}  // namespace

// The answer may arrive after the scene is gone, or after the chain moved on or gave up (its
// loading deadline told the player): only the answer of the step asked last is handled.
template <class F>
Darorud2Api::Callback VantoraGetGameData::Asked(F member) {
    auto handle = Platform::Handle<VantoraGetGameData>(this);
    // Taken while the callback is being built, thus before the request goes out, so even an
    // immediate answer finds its ticket current.
    const RequestGate::Ticket ticket = asked_.Send();
    return [handle, member, ticket](const ResponseData& answer) {
        auto* chain = handle.Get();
        // The null test has to come first, because the gate is a member of the chain and is gone
        // with it.
        if (!chain || !RequestGate::IsCurrent(&chain->asked_, ticket)) return;
        (chain->*member)(answer);
    };
}

// Without account information the previous balance stays. A negative balance is stored as 0, so
// -50 becomes 0.
void VantoraGetGameData::CopyBalance() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) return;
    VantoraMainPlayerInfo::Instance().OutGameBalance = std::max<int64_t>(gm->AccountInfo->GoldBalance, 0);
}

void VantoraGetGameData::Start() {
    CopyBalance();
    auto handle = Platform::Handle<VantoraGetGameData>(this);
    current_ = handle;
    // Subscribed before the early return below, so a scene that starts connected follows the
    // balance too.
    accountSubscription_ = GameManager::OnGetAccountInfo.Subscribe(this, [handle] {
        auto* self = handle.Get();
        if (!self) return;
        self->CopyBalance();
        if (UIManager::CurrentScreen() == SCREEN_CODE::LOBBY)
            if (ILobbyPanel* lobby = UIManager::LobbyPanel()) lobby->UpdateBalanceHeader();
    });
    // Already connected: no request and no login are sent, and Done makes LoggedIn true straight
    // away.
    if (MyNetworkManager::IsConnecting()) {
        if (ILobbyPanel* lobby = UIManager::LobbyPanel()) lobby->SetCountTimeInLobby();
        step_ = Step::Done;
        return;
    }
    // The portal's loaded configuration names the address; without one the last value stays.
    if (const ::DomainConfig* domains = GameManager::DomainInfo())
        CONFIG::CONFIG_URL = domains->Get("Serverdarorud2Url").value_or("");
    // The popup is opened once, before the first request, and not again for the later steps, so
    // its deadline covers the chain as a whole and not each request.
    if (IPopupPanel* popups = UIManager::PopupPanel()) popups->ShowLoading([handle] {
        if (auto* self = handle.Get()) self->GetConfigFail();
    });
    step_ = Step::Config;
    Darorud2Api::GetUrlApiDarorud2(Asked(&VantoraGetGameData::OnConfig));
}

void VantoraGetGameData::OnDestroy() {
    GameManager::OnGetAccountInfo.Unsubscribe(accountSubscription_);
    // A later chain may have put itself into current_ in its own Start; that one must stay.
    if (current_ == this) current_.Reset();
}

void VantoraGetGameData::OnConfig(const ResponseData& answer) {
    AppUtils::DebugLog(answer.data);
    if (answer.isTimeOut || answer.errorCode != 0) return GetConfigFail();
    if (!AppUtils::CheckErrorFromServerApi(answer, COMMAND_SERVER::NONE, true)) {
        step_ = Step::Stopped;
        return;
    }
    std::string error;
    auto table = Platform::Json::Read<APIUrlConfig>(answer.data, &error);
    Darorud2ApiConfig* holder = Darorud2ApiConfig::Current();
    if (!table || !holder) {
        Platform::Log::Warning("fish b: the endpoint table does not read: " + error);
        return GetConfigFail();
    }
    // The table came from the portal's own fish service: its addresses get the portal session too.
    APIUrlConfig::PortalJsonFields(*table, [](auto&&, const auto& address) {
        // The fields may have different types, and the compile-time test keeps the call to the
        // string ones. This has to run before the table is moved into the holder, which leaves its
        // strings unspecified.
        if constexpr (std::is_same_v<std::decay_t<decltype(address)>, std::string>)
            BaseConnector::TrustServiceAddress(address);
    });
    // Stored before the next request goes out, since that request depends on this table.
    holder->ApiUrlConfig = std::move(*table);
    AppUtils::DebugLog("GameConfig: " + answer.data);
    step_ = Step::GameData;
    Darorud2Api::GetGameDataDarorud2(Asked(&VantoraGetGameData::OnGameData));
}

void VantoraGetGameData::OnGameData(const ResponseData& answer) {
    if (!AppUtils::CheckErrorFromServerApi(answer, COMMAND_SERVER::NONE, true)) {
        step_ = Step::Stopped;
        return;
    }
    AppUtils::DebugLog(answer.data);
    std::string error;
    // An error code that gets past the check above counts as no data, so it ends in GetConfigFail
    // just like a body that does not parse.
    auto data = answer.errorCode == 0 ? Platform::Json::Read<GameDataConfig>(answer.data, &error) : std::nullopt;
    Darorud2ApiConfig* holder = Darorud2ApiConfig::Current();
    if (!data || !holder) {
        // An empty or unreadable configuration: the chain stops and the player is told at once.
        Platform::Log::Warning("fish b: the game configuration is missing or does not read: " + error);
        return GetConfigFail();
    }
    holder->GameData = std::move(*data);
    step_ = Step::Address;
    Darorud2Api::GetIpServerV2(Asked(&VantoraGetGameData::OnAddress));
}

void VantoraGetGameData::OnAddress(const ResponseData& answer) {
    if (answer.errorCode != 0) {
        // ShowCommandPopup hides the loading popup itself, so no HideLoading is needed. Closing
        // the message performs KICK_PLAYER.
        if (IPopupPanel* popups = UIManager::PopupPanel())
            popups->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_NOT_CONNECT_TO_SERVER"),
                                     COMMAND_SERVER::KICK_PLAYER, POPUP_LEVEL_PRIORITY::NONE);
        step_ = Step::Stopped;
        return;
    }
    if (!AppUtils::CheckErrorFromServerApi(answer, COMMAND_SERVER::NONE, true)) {
        step_ = Step::Stopped;
        return;
    }
    std::string error;
    auto address = Platform::Json::Read<IpServerLogicModel>(answer.data, &error);
    if (!address) {
        Platform::Log::Warning("fish b: the server address does not read: " + error);
        return GetConfigFail();
    }
    // The step, the connect string and the action are all set before Connect, so a connection that
    // completes at once finds them ready; the action logs in only while the step is Connecting.
    step_ = Step::Connecting;
    MyNetworkManager::ChangeConnectString(address->IpRaw);
    auto handle = Platform::Handle<VantoraGetGameData>(this);
    MyNetworkManager::SetActionAfterConnect([handle] {
        // A connection made after the chain gave up logs nobody in.
        if (auto* self = handle.Get(); self && self->step_ == Step::Connecting) self->Login();
    });
    MyNetworkManager::Connect();
}

void VantoraGetGameData::Login() {
    // The step and the ticket are set before the request is sent, because TakeLoginAnswer checks
    // both when the answer comes.
    step_ = Step::LoggingIn;
    login_ = asked_.Send();
    auto table = VantoraPhotonServer::LoginTable();
    SendRequest::MST_Client_Login(table);
}

// Changes state: the first accepted call moves the chain to Done, so a second call for the same
// message returns false. Call it once per answer and use LoggedIn for a plain query.
bool VantoraGetGameData::TakeLoginAnswer() {
    VantoraGetGameData* chain = current_.Get();
    if (!chain) return true;
    if (chain->step_ != Step::LoggingIn || !RequestGate::IsCurrent(&chain->asked_, chain->login_)) {
        Platform::Log::Info("fish b: a login answer the start-up no longer waits for is dropped");
        return false;
    }
    chain->step_ = Step::Done;
    return true;
}

bool VantoraGetGameData::LoggedIn() {
    const VantoraGetGameData* chain = current_.Get();
    return !chain || chain->step_ == Step::Done;
}

// Shared by the loading time-out and the failed steps. Closing the gate makes the outstanding
// tickets stale. A connection under way is not cancelled here, but its action finds the step is no
// longer Connecting and sends no login.
void VantoraGetGameData::GetConfigFail() {
    step_ = Step::Failed;
    asked_.Close();
    if (IPopupPanel* popups = UIManager::PopupPanel()) {
        popups->HideLoading();
        popups->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_NOT_LOAD_CONFIG"),
                                 COMMAND_SERVER::LOGIN_ERROR, POPUP_LEVEL_PRIORITY::NONE);
    }
}

std::string VantoraGetGameData::Describe() const { return std::string("start-up ") + StepName(step_); }

}  // namespace Vantora
