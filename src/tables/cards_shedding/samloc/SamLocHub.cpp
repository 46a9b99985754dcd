/*
 * Adds the Sam pushes to the shared shedding hub and sends the player's answer. The two routes are
 * registered in the callback given to ListenTable, and BaoSam sends only over a connected hub.
 */
#include "tables/cards_shedding/samloc/SamLocHub.h"

#include "core/appcore/TableHubRegistry.h"
#include "platform/engine/core/Log.h"

void SamLocHub::Register() { TableHubRegistry::Register<SamLocHub>(EGame::SamLoc); }

void SamLocHub::ClientListener(ISamLocManager& manager) {
    ListenTable(manager, [this] {
        Route("askBaoSam", &ISamLocManager::AskBaoSam);
        Route("playerBaoSam", &ISamLocManager::PlayerBaoSam);
    });
}

void SamLocHub::BaoSam(bool isSam, std::function<void()> callBack) {
    if (!_hub || _hub->State() != Platform::SignalR::HubConnectionState::Connected) {
        Platform::Log::Warning("Hub error: BaoSam");
        return;
    }
    _hub->Send("BaoSam", Platform::SignalR::Arguments(isSam), [callBack = std::move(callBack)](bool sent) {
        // A failed send skips callBack, which leaves the manager's answer buttons enabled.
        if (sent && callBack) callBack();
    });
}
