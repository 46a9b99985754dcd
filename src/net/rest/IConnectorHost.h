#pragma once
// IConnectorHost: what the REST connector needs of the app core (GameManager), which is where
// every sign-in ends: the signed-in account, the completion of a sign-in or its failure, the
// one-time-password step, and the shared overlays. The app core implements it on its own object,
// the one the connector is added to.

#include <optional>
#include <string>

#include "net/records/AccountModel.h"

class IConnectorHost {
public:
    virtual ~IConnectorHost() = default;

    // GameManager.AccountInfo := `account` (replaced whole).
    virtual void SetAccountInfo(std::optional<AccountModel> account) = 0;
    // Raises OnGetAccountInfo for the screens that show the account.
    virtual void UpdateAccountInfo() = 0;
    // Completes a sign-in (currency, token refresh, account fetch).
    virtual void LoginOK(bool isRegister) = 0;
    // The server wants a one-time password for `username`.
    virtual void LoginOTP(const std::string& username) = 0;
    // A failed sign-in: the login form with `message`.
    virtual void ShowLoginFail(const std::string& message) = 0;
    // The connector signed out (Logout): whatever runs only while signed in stops.
    virtual void OnLogout() = 0;

    virtual void ShowMessage(const std::string& message, float seconds) = 0;
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
};
