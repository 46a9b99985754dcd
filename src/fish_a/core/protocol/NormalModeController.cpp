/*
 * Supplies the fallback mode controller and its connect sequence, in which the login action is
 * queued before the server address is requested, so that it is ready when the link opens.
 */
#include "fish_a/core/protocol/GetAipUrlServer.h"
#include "fish_a/core/protocol/IModeController.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/PhotonServer.h"

namespace Vurev {

IModeController& IModeController::Current() {
    static NormalModeController normal;
    return current_ ? *current_ : normal;
}

void NormalModeController::ConnectToServer(Action connectFail, Action login, Action) {
    // connectFail belongs to the loading screen, not to the connection.
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(std::move(connectFail), "");
    if (auto photon = PhotonServer::Instance()) photon->setCallbackConnect(std::move(login));
    GetAipUrlServer::instance().GetUrlServer();
}

}  // namespace Vurev
