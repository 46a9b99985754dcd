/*
 * Implements the two play modes behind ModeController. Callers go through Current(), and the
 * virtual call lands either in the ordinary behaviour or in ModeBot, whose overrides here hand
 * over to the base class when Config::isBuildBoot is off. Connecting shares one helper that queues
 * the action to run once connected and then asks for a server, while room joins end in SendRequest
 * with parameters under numeric keys.
 */
#include "fish_a/core/protocol/ModeController.h"

#include "core/appcore/GameManager.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/GetAipUrlServer.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/protocol/SceneControl.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "platform/engine/core/Random.h"

namespace Vurev {

namespace {

// The action is queued before the server is asked for, so it is already in place when the
// connection reports success. A missing screen manager or PhotonServer skips only its own step.
void ConnectWithLoading(ModeController::Action connectFail, ModeController::Action oneShot) {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(std::move(connectFail), "");
    // setCallbackConnect keeps an action that is still pending.
    if (auto photon = PhotonServer::Instance()) photon->setCallbackConnect(std::move(oneShot));
    GetAipUrlServer::instance().GetUrlServer();
}

// The field holds milliseconds, so 250 gives 0.25 s. Without loaded game data the result is 0, and
// the shot timers below then fire on the first call with a counter of 0 or more.
double GameParameterSeconds(int32_t GameParameter::*field) {
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    return data ? data->gameParameter.*field / 1000.0 : 0.0;
}

}  // namespace

ModeController& ModeController::Current() {
    // Built on the first call and never stored in `instance`, so a scene's own controller takes
    // over as soon as it awakes.
    static ModeController ordinary;
    return instance ? *instance : ordinary;
}

void ModeController::Login(std::function<void(const ResponseData&)>, int32_t merchant) {
    // Stored before the scene change, because the callback is not used here and nothing else
    // carries the merchant on.
    Config::Merchant = merchant;
    SceneControl::LoadScene(SCENE_TYPE::LOGIN_SCENE);
}

void ModeController::SetFakeInfo(const Response&) {}

void ModeController::ConnectToServerLogic(Action connectFail, Action callback, Action) {
    ConnectWithLoading(std::move(connectFail), std::move(callback));
}

void ModeController::DisconnectServerLogic() {
    if (auto photon = PhotonServer::Instance()) photon->Disconnect();
}

// The caller keeps the counter and passes it back in. With a period of 250 ms, 0.24 comes back
// unchanged, while 0.25 fires and returns 0; time beyond the period is dropped, not carried into
// the next shot.
float ModeController::ShotAuto(float timeCount, const Action& shotNormal, const Action&) {
    if (timeCount < GameParameterSeconds(&GameParameter::AutoShootingVelocity)) return timeCount;
    if (shotNormal) shotNormal();
    return 0;
}

void ModeController::ShowOnlinePopupInGame(Action callBack) {
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowOnlinePopup(10, "ARE_YOU_ONLINE", "BUTTON_YES", ONLINE_STATE::HAVE_CHOOSE, nullptr, callBack,
                                 static_cast<int32_t>(COMMAND_SERVER::NONE));
}

// The keys are positional for the server: 1 room type, 2 game type, 3 level. JoinRoomBattle sends
// the same request with the battle room type under key 1 and the room type under key 3.
void ModeController::JoinRoomNormal(int32_t roomType, int32_t gameType, int32_t levelRoom) {
    SendRequest::MST_Client_JoinRoom({{1, roomType}, {2, gameType}, {3, levelRoom}});
}

void ModeController::JoinRoomBattle(int32_t battleRoomType, int32_t gameType, int32_t roomType) {
    SendRequest::MST_Client_JoinRoom({{1, battleRoomType}, {2, gameType}, {3, roomType}});
}

void ModeBot::Login(std::function<void(const ResponseData&)> callBackUrlApi, int32_t merchant) {
    if constexpr (!Config::isBuildBoot) return ModeController::Login(std::move(callBackUrlApi), merchant);
    // Merchant and CONFIG_URL are both set before the request goes out, so the callback finds them
    // in place.
    Config::Merchant = merchant;
    const ::DomainConfig* domains = GameManager::DomainInfo();
    Config::CONFIG_URL = domains ? domains->ServerfishingURL.value_or("") : "";
    FishApi::GetUrlApi(Config::CONFIG_URL, std::move(callBackUrlApi));
}

void ModeBot::SetFakeInfo(const Response& response) {
    if constexpr (!Config::isBuildBoot) return ModeController::SetFakeInfo(response);
    const std::string* id = response.parameters.Get<std::string>(3);
    if (!id) return;
    // The id is written before key 4 is looked at, so an answer without a username still changes
    // the id.
    MainPlayerInfo::Instance().id = *id;
    const std::string* username = response.parameters.Get<std::string>(4);
    if (!username) return;
    MainPlayerInfo::Instance().username = *username;
}

void ModeBot::ConnectToServerLogic(Action connectFail, Action callback, Action requestBot) {
    if constexpr (!Config::isBuildBoot) return ModeController::ConnectToServerLogic(connectFail, callback, requestBot);
    // The server choice must come before ConnectWithLoading, which asks for the address at once.
    // In the bot build requestBot takes the one-shot slot and `callback` is dropped.
    GetAipUrlServer::instance().SetServer(SERVER_CONNECT::ALPHA);
    ConnectWithLoading(std::move(connectFail), std::move(requestBot));
}

void ModeBot::DisconnectServerLogic() {
    // In the bot build this does nothing, so the link stays open.
    if constexpr (!Config::isBuildBoot) ModeController::DisconnectServerLogic();
}

float ModeBot::ShotAuto(float timeCount, const Action& shotNormal, const Action& shotSuitable) {
    if constexpr (!Config::isBuildBoot) return ModeController::ShotAuto(timeCount, shotNormal, shotSuitable);
    // Between about 1.01 and 1.33 times the manual shooting period.
    const double r = Platform::Random::Range(75, 100);
    // A fresh r is drawn on each call, so the threshold moves from frame to frame. For a 300 ms
    // period it lies between about 0.303 s (r = 99) and 0.4 s (r = 75); from 0.4 s on the shot is
    // certain.
    if (timeCount < GameParameterSeconds(&GameParameter::NormalShootingVelocity) / (r / 100)) return timeCount;
    if (shotSuitable) shotSuitable();
    return 0;
}

void ModeBot::JoinRoomNormal(int32_t roomType, int32_t gameType, int32_t levelRoom) {
    if constexpr (!Config::isBuildBoot) return ModeController::JoinRoomNormal(roomType, gameType, levelRoom);
    // The bot request orders its keys differently from the ordinary join: the game type moves to
    // key 1, and key 2, which carries the battle room type in JoinRoomBattle, is 0. roomType is
    // not sent.
    SendRequest::MST_Client_Join_Bot({{1, gameType}, {2, int32_t{0}}, {3, levelRoom}});
}

void ModeBot::JoinRoomBattle(int32_t battleRoomType, int32_t gameType, int32_t roomType) {
    if constexpr (!Config::isBuildBoot) return ModeController::JoinRoomBattle(battleRoomType, gameType, roomType);
    SendRequest::MST_Client_Join_Bot({{1, gameType}, {2, battleRoomType}, {3, int32_t{4}}});
}

}  // namespace Vurev
