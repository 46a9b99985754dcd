#pragma once
// GetGameData: fish game A's start-up chain, run once when the fish scene starts: the
// configuration call turns the portal's fish configuration address into the endpoint table, the
// game-data call fetches the game data, then the lobby connects (a game server is asked for and
// the login goes out once the connection is up).
//
// A configuration answer is judged by its body only (any HTTP status): a transport failure or an
// empty body waits for the time-out (GetConfigFail then), a body that is not an endpoint table
// runs GetConfigFail at once.
//
// The chain is a wait of its own with the loading panel's time-out (Config TIMEOUT_LOADING): the
// panel may be hidden or taken over by another loading before the chain is through (a list the
// player opens meanwhile), and the chain still ends at its deadline with GetConfigFail. Once it
// has ended (failed, timed out or answered) a later answer of its calls is dropped.

#include "core/MessageContext.h"
#include "fish_a/core/model/ResponseData.h"
#include "platform/engine/core/Component.h"

namespace Vurev {

class GetGameData : public Platform::Component {
public:
    void GetConfigFail();
    void CallBackGetApiConfig(const ResponseData& response);
    void CallBackGetGameData(const ResponseData& response);
    void GetDataFail() {}
    // Whether the chain still waits for its configuration or game data.
    bool Waiting() const { return chain_.Waiting("start-up"); }

    // The configuration address; the portal's (DomainConfig.ServerfishingURL) unless set.
    std::string configUrl;

protected:
    void Start() override;

private:
    MessageContext chain_{"fish start-up"};
};

}  // namespace Vurev
