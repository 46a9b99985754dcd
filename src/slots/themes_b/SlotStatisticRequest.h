#pragma once
// SlotStatisticRequest: one page request of a second-family theme's statistics window: `ask` (a
// transaction-log operation of the connector) for `page` in the app core's currency; the rows fill
// the window through `fill` while the window lives. A failed request leaves the window as it was
// (its loading shown until a later answer).

#include <optional>
#include <string>
#include <vector>

#include "core/appcore/GameManager.h"
#include "net/records/SlotHistoryModel.h"
#include "net/rest/Connector.h"
#include "platform/engine/core/Log.h"

namespace SlotStatisticRequest {

using Ask = void (ConnectorSlots::*)(int32_t, int32_t, ConnectorSlots::TakeMaybe<ConnectorSlots::List<SlotHistoryModel>>);

template <class Window>
void Send(Platform::Handle<Window> window, Ask ask, int32_t page, void (Window::*fill)(const std::vector<SlotHistoryModel>&),
          const std::string& theme) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    (connector->*ask)(gm->CurrencyId, page, [window, fill, theme](const std::optional<std::vector<SlotHistoryModel>>& rows) {
        if (!rows) return Platform::Log::Warning(theme + ": a statistics page could not be read");
        if (Window* w = window.Get()) (w->*fill)(*rows);
    });
}

}  // namespace SlotStatisticRequest
