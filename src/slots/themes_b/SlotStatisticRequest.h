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
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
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

// SlotStatisticFront<WindowT>: a second-family theme's statistics request front: it shows the
// window and asks the theme's transaction-log operations for a page of the player's own spins or
// of the jackpots; each answer goes to the window. Opening a hidden window tells it (`OnOpened`).
template <class WindowT>
class SlotStatisticFront : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> PanelStatistic;
    Platform::Handle<WindowT> Window;

    // From the header: the jackpot page (or the history page) at `page`.
    void Call_One_JackPot(int32_t page) {
        if (Open()) OnOpened(1);
        Request(Jackpots(), page, &WindowT::CallJackPot_One);
    }
    void Call_One_History(int32_t page) {
        if (Open()) OnOpened(2);
        Request(History(), page, &WindowT::CallHistory_One);
    }
    // Paging within a page kind.
    void ShowHistory(int32_t page) {
        if (Open()) OnOpened(0);
        Request(History(), page, &WindowT::ShowHistoryPage);
    }
    void ShowHistoryJackPot(int32_t page) { Request(Jackpots(), page, &WindowT::ShowJackPotPage); }

protected:
    virtual SlotStatisticRequest::Ask History() const = 0;
    virtual SlotStatisticRequest::Ask Jackpots() const = 0;
    virtual const char* Theme() const = 0;
    // The window was hidden and is shown now, for a page of `type` (1 jackpots, 2 history, 0 a
    // further page).
    virtual void OnOpened(int32_t) {}

private:
    // Shows the window when hidden; true when it was hidden.
    bool Open() {
        Platform::GameObject* panel = PanelStatistic.Get();
        if (!panel || panel->ActiveSelf()) return false;
        panel->SetActive(true);
        return true;
    }
    void Request(SlotStatisticRequest::Ask ask, int32_t page, void (WindowT::*fill)(const std::vector<SlotHistoryModel>&)) {
        SlotStatisticRequest::Send(Window, ask, page, fill, Theme());
    }
};
