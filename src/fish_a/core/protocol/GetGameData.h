#pragma once
// GetGameData: fish game A's start-up chain, run once when the fish scene starts: the
// configuration call turns the portal's fish configuration address into the endpoint table, the
// game-data call fetches the game data, then the lobby connects (a game server is asked for and
// the login goes out once the connection is up).
//
// A configuration answer is judged by its body only (any HTTP status): a transport failure or an
// empty body waits for the loading panel's time-out (GetConfigFail then), a body that is not an
// endpoint table runs GetConfigFail at once.

#include "fish_a/core/model/ResponseData.h"
#include "platform/engine/core/Component.h"

namespace Vurev {

class GetGameData : public Platform::Component {
public:
    void GetConfigFail();
    void CallBackGetApiConfig(const ResponseData& response);
    void CallBackGetGameData(const ResponseData& response);
    void GetDataFail() {}

    // The configuration address; the portal's (DomainConfig.ServerfishingURL) unless set.
    std::string configUrl;

protected:
    void Start() override;
};

}  // namespace Vurev
