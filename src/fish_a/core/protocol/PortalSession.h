#pragma once
// PortalSession: what fish game A's requests carry of the portal's session: the currency the
// player chose and the sign-in token. Both are read when a request is made, so a change of
// currency or a refreshed token counts from the next request.

#include <cstdint>
#include <string>

namespace Vurev {

class PortalSession {
public:
    // GameManager.CurrencyId; 1 without the app core.
    static int32_t CurrencyId();
    // BaseConnector.AuthenToken; "" while signed out or without the app core.
    static std::string Token();
};

}  // namespace Vurev
