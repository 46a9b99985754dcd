/*
 * Takes the login answer in stages, the gem balance, then the settings, then the menu screen, and
 * stops at the first part that is missing.
 */
#include "fish_a/core/protocol/StandInLobbyControl.h"

#include "fish_a/core/model/ConfigSetting.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

void StandInLobbyControl::HandleResponseLogin(const Response& response) {
    const int64_t* gem = response.parameters.Get<int64_t>(5);
    if (!gem) return;
    MainPlayerInfo::Instance().SetGemBalance(*gem);
    const std::string* settings = response.parameters.Get<std::string>(8);
    if (!settings) return;
    std::string error;
    auto config = Platform::Json::Read<ConfigSetting>(*settings, &error);
    if (!config) {
        Platform::Log::Warning("fish: the game settings of the login answer do not read: " + error);
        return;
    }
    // Reached only after a full read, so settings that fail to parse leave the earlier ones in
    // place.
    CurrentConfigSetting() = std::move(*config);
    loggedIn = true;
    Platform::Log::Info("fish: logged in");
    // Comes last, so the menu opens with the balance and settings already set.
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, screens->GetLobbyType());
}

}  // namespace Vurev
