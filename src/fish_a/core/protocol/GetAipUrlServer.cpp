#include "fish_a/core/protocol/GetAipUrlServer.h"

#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

void GetAipUrlServer::GetUrlServer() {
    FishApi::GetIpServer(Config::PlatformCode, isServer, [this](const ResponseData& r) { CallBackGetApiUrlServer(r); });
}

void GetAipUrlServer::CallBackGetApiUrlServer(const ResponseData& response) {
    if (response.isTimeOut) return;  // the loading panel's time-out runs the connect-fail action
    IScreenManager* screens = IScreenManager::getInst();
    std::string error;
    std::optional<IpServerResponse> answer;
    if (response.errorCode == 0) answer = Platform::Json::Read<IpServerResponse>(response.data, &error);
    if (!answer || answer->Ip.empty()) {
        // An empty or unreadable answer: back to the lobby.
        if (response.errorCode == 0) Platform::Log::Warning("fish: the game-server answer does not read: " + error);
        if (screens) {
            screens->HiddenLoadingScreen();
            screens->ShowToastPopup("CONNECT_SERVER_ERROR");
            screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
        }
        return;
    }
    auto photon = PhotonServer::Instance();
    if (!photon) return;
    photon->CONNECTION_STRING = answer->Ip;
    photon->Connect();
}

}  // namespace Vurev
