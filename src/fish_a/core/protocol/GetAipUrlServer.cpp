#include "fish_a/core/protocol/GetAipUrlServer.h"

#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

void GetAipUrlServer::GetUrlServer() {
    const MessageKey ask = ++asks_;
    address_.Begin(ask);
    // The connection hosts the wait: it lives as long as the fish scene.
    if (auto photon = PhotonServer::Instance())
        address_.Wait(*photon, "address", {.seconds = kAddressDeadlineSeconds, .wayOn = [] {
                          GetAipUrlServer& self = instance();
                          self.address_.End();
                          self.BackToLobby("");
                      }});
    FishApi::GetIpServer(Config::PlatformCode, isServer,
                         [ask](const ResponseData& r) { instance().CallBackGetApiUrlServer(ask, r); });
}

void GetAipUrlServer::CallBackGetApiUrlServer(MessageKey ask, const ResponseData& response) {
    // An answer to an ask that a later one replaced, or that was given up at its deadline.
    if (!address_.Accepts(ask)) return;
    address_.End();
    if (response.isTimeOut) {
        // The transport failed: told once, and back as at the deadline.
        FishApi::TellTransportFailure();
        BackToLobby("");
        return;
    }
    std::string error;
    std::optional<IpServerResponse> answer;
    if (response.errorCode == 0) answer = Platform::Json::Read<IpServerResponse>(response.data, &error);
    if (!answer || answer->Ip.empty()) {
        // An empty or unreadable answer: back to the lobby.
        if (response.errorCode == 0) Platform::Log::Warning("fish: the game-server answer does not read: " + error);
        BackToLobby("CONNECT_SERVER_ERROR");
        return;
    }
    auto photon = PhotonServer::Instance();
    if (!photon) return;
    photon->CONNECTION_STRING = answer->Ip;
    photon->Connect();
}

void GetAipUrlServer::BackToLobby(const char* toast) {
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens) return;
    screens->HiddenLoadingScreen();
    if (*toast) screens->ShowToastPopup(toast);
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
}

}  // namespace Vurev
