#include "tables/framework/StandInCardHub.h"

#include "tables/framework/StandInTableManager.h"

void StandInCardHub::ClientListener(StandInTableManager& table) { ListenForTable(*this, table); }

void StandInCardHub::ListenForTable(CardGameHub& hub, StandInTableManager& table) {
    Platform::Handle<StandInTableManager> target(&table);
    hub.ListenMessage([target](const std::string& text, int32_t seconds) {
        if (auto* t = target.Get()) t->ShowTableMessage(text, seconds);
    });
}
