#pragma once
// What the connector's operation families need of the app core (GameManager) beyond the sign-in
// road: the chosen currency, the game being played, the loading overlay and the safe's reserve
// record, and the toast. Like IConnectorHost, the app core implements it on its own object, the
// one the connector is added to. Where there is none (a connector in isolation), a neutral
// stand-in answers currency 1 and no game and ignores the rest. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "net/records/StockAccount.h"

class IConnectorServices {
public:
    virtual ~IConnectorServices() = default;

    // GameManager.CurrencyId: the currency the player has chosen.
    virtual int32_t ChosenCurrencyId() const { return 1; }
    // GameManager.CurGame: the game being played, 0 for none.
    virtual int32_t PlayingGameId() const { return 0; }
    // GameManager.ShowMessage: the toast, for `seconds`.
    virtual void ShowMessage(const std::string& /*message*/, float /*seconds*/) {}
    // GameManager.ShowLoading / HideLoading.
    virtual void ShowLoading() {}
    virtual void HideLoading() {}
    // GameManager.StockAccount := `account`.
    virtual void SetStockAccount(const std::optional<StockAccount>& /*account*/) {}
};
