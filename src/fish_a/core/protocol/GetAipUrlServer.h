#pragma once
// GetAipUrlServer: asks the fish REST API for a game server (GET_IP_SERVER) and connects to the
// address it answers. Start-up and every reconnect come through here, so each asks afresh.
//
// Each ask is a wait of its own (the loading panel above it may be hidden or taken over by any
// other loading meanwhile): only the answer of the latest ask counts, and when none has come
// within kAddressDeadlineSeconds the player is told the server did not answer and is taken back
// to the lobby, as an empty answer does; an answer after that is dropped. The deadline comes
// before the loading panel's own, so the player is told once.

#include "core/MessageContext.h"
#include "fish_a/core/model/ResponseData.h"
#include "fish_a/core/protocol/Codes.h"

namespace Vurev {

class GetAipUrlServer {
public:
    static GetAipUrlServer& instance() {
        static GetAipUrlServer self;
        return self;
    }
    static constexpr double kAddressDeadlineSeconds = 15;

    bool isServerTest = false;
    SERVER_CONNECT isServer = SERVER_CONNECT::ALPHA;

    void SetServer(SERVER_CONNECT server) { isServer = server; }
    void GetUrlServer();
    // The answer to ask number `ask`.
    void CallBackGetApiUrlServer(MessageKey ask, const ResponseData& response);
    bool Asking() const { return address_.Waiting("address"); }

private:
    // The way on from an address that did not come: the loading panel down, the lobby shown,
    // with `toast` first unless it is empty.
    void BackToLobby(const char* toast);

    MessageContext address_{"fish game-server address"};
    MessageKey asks_ = 0;
};

}  // namespace Vurev
