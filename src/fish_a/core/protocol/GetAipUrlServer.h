#pragma once
// GetAipUrlServer: asks the fish REST API for a game server (GET_IP_SERVER) and connects to the
// address it answers. Start-up and every reconnect come through here, so each asks afresh.

#include "fish_a/core/model/ResponseData.h"
#include "fish_a/core/protocol/Codes.h"

namespace Vurev {

class GetAipUrlServer {
public:
    static GetAipUrlServer& instance() {
        static GetAipUrlServer self;
        return self;
    }
    bool isServerTest = false;
    SERVER_CONNECT isServer = SERVER_CONNECT::ALPHA;

    void SetServer(SERVER_CONNECT server) { isServer = server; }
    void GetUrlServer();
    void CallBackGetApiUrlServer(const ResponseData& response);
};

}  // namespace Vurev
