#include "fish_b/logic/VantoraMainApplication.h"

#include "core/appcore/IQuickLinkLoader.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/UIManager.h"
#include "platform/engine/device/Application.h"

namespace Vantora {

void VantoraMainApplication::Awake() {
    if (!instance_) {
        instance_ = this;
        return;
    }
    if (auto installer = IQuickLinkLoader::Find()) installer->InitQuickLink("PopupCanvas", LIST_JACKPOT_TYPE::FISHING);
}

void VantoraMainApplication::Start() {
    if (instance_ != this) return;
    Platform::Application::SetTargetFrameRate(40);
    if (loadAllSuccess) loadAllSuccess();
    if (IScreenManager* screens = UIManager::ScreenManager()) screens->ShowScreen(SCREEN_CODE::LOBBY);
    if (auto installer = IQuickLinkLoader::Find()) installer->InitQuickLink("UICanvas", LIST_JACKPOT_TYPE::FISHING);
}

void VantoraMainApplication::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    if (MyNetworkManager::IsConnecting()) MyNetworkManager::Disconnect();
}

}  // namespace Vantora
