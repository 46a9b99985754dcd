/*
 * Drives the scene's life: the first instance to wake opens the lobby, passes on the back key,
 * reports a return to the room and closes the connection at the end. Later instances fail the
 * instance_ test and leave all this alone.
 */
#include "fish_b/logic/VantoraMainApplication.h"

#include "core/appcore/IQuickLinkLoader.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/UIManager.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/Input.h"

namespace Vantora {

void VantoraMainApplication::Awake() {
    if (!instance_) {
        instance_ = this;
        return;
    }
    // Reached only by an instance that wakes while another holds instance_.
    if (auto installer = IQuickLinkLoader::Find()) installer->InitQuickLink("PopupCanvas", LIST_JACKPOT_TYPE::FISHING);
}

void VantoraMainApplication::Start() {
    if (instance_ != this) return;
    Platform::Application::SetTargetFrameRate(40);
    // Called before the lobby is shown, so what it sets up is in place by then.
    if (loadAllSuccess) loadAllSuccess();
    if (IScreenManager* screens = UIManager::ScreenManager()) screens->ShowScreen(SCREEN_CODE::LOBBY);
    if (auto installer = IQuickLinkLoader::Find()) installer->InitQuickLink("UICanvas", LIST_JACKPOT_TYPE::FISHING);
}

void VantoraMainApplication::Update() {
    if (instance_ != this || !Platform::Input::GetKeyDown(Platform::KeyCode::Escape)) return;
    if (IScreenManager* screens = UIManager::ScreenManager()) screens->OnBack();
}

void VantoraMainApplication::OnApplicationPause(bool paused) {
    // Only the return from a pause matters, and only in a room with a live connection.
    if (paused || instance_ != this) return;
    if (UIManager::CurrentScreen() != SCREEN_CODE::INGAME || !MyNetworkManager::IsConnecting()) return;
    SendRequest::Table table;
    SendRequest::MST_Client_Update_Info_Reconnect(table);
}

void VantoraMainApplication::OnDestroy() {
    if (instance_ != this) return;
    // Frees the place for the next instance to wake. A surplus instance returned above, so
    // destroying it does not cut the connection.
    instance_ = nullptr;
    if (MyNetworkManager::IsConnecting()) MyNetworkManager::Disconnect();
}

}  // namespace Vantora
