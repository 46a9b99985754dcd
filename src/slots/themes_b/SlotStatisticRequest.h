#pragma once
// SlotStatisticRequest: one page request of a second-family theme's statistics window: `ask` (a
// transaction-log operation of the connector) for `page` in the app core's currency; the rows fill
// the window through `fill` while the window lives and the request is `current()` (the latest of
// the front's). A page that cannot be read, or is not answered in time, ends the loading.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "core/appcore/GameManager.h"
#include "net/records/SlotHistoryModel.h"
#include "net/rest/Connector.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "slots/themes_b/SlotViewContainer.h"

namespace SlotStatisticRequest {

using Ask = void (ConnectorSlots::*)(int32_t, int32_t, ConnectorSlots::TakeMaybe<ConnectorSlots::List<SlotHistoryModel>>);

template <class Window>
void EndLoading(const Platform::Handle<Window>& window) {
    if (Window* w = window.Get()) SlotViewContainer::Show(w->Loading, false);
}

template <class Window>
void Send(Platform::Handle<Window> window, Ask ask, int32_t page, void (Window::*fill)(const std::vector<SlotHistoryModel>&),
          const std::string& theme, std::function<bool()> current) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return EndLoading(window);
    (connector->*ask)(gm->CurrencyId, page,
                      [window, fill, theme, current = std::move(current)](const std::optional<std::vector<SlotHistoryModel>>& rows) {
        if (!current()) return;  // a later page was asked, or the window went
        if (!rows) {
            Platform::Log::Warning(theme + ": a statistics page could not be read");
            return EndLoading(window);
        }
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
    // How long a page is waited for before the loading ends.
    static constexpr double PageSeconds = 15;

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
        const Platform::Handle<WindowT> window = Window;
        const RequestGate::Ticket ticket =
            page_.Send(*this, {.seconds = PageSeconds, .wayOn = [window] { SlotStatisticRequest::EndLoading(window); }});
        const Platform::Handle<SlotStatisticFront> self(this);
        SlotStatisticRequest::Send(Window, ask, page, fill, Theme(), [self, ticket] {
            SlotStatisticFront* front = self.Get();
            return RequestGate::IsCurrent(front ? &front->page_ : nullptr, ticket);
        });
    }

    // The page asked last: only its answer fills the window.
    RequestGate page_{"slot statistics page"};
};
