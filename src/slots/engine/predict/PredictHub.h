#pragma once
// PredictHub: the Predict game's hub client ("/predict/gamehub"), held by the table (DiroManager)
// in its scene. Two calls, each with one SlotRequest in the player's current currency (whatever
// currency the caller passes) and logged first as "PlayNow: " / "Spin: " and the request's JSON:
// the reply only accepts or refuses; a refusal (code below 0) shows the table's fixed text for
// 3 s and tells the table, so its bet panel does not wait for a result that never comes. The game
// data come in the pushes "JoinGame" and "ResultSpin" (a Predict::GamePlayer each), "UpdateJackPot"
// (the room's fund) and "MessageError" (a code; only a negative one shows). A push that does not
// read is logged and dropped. On connect it joins the table's room (room 1 when none was chosen).
// No reconnection: a closed hub stays closed and the player leaves with the back button.

#include <cstdint>

#include "net/hubs/BSignalRCore.h"
#include "slots/engine/SlotRequest.h"

class PredictHub final : public BSignalRCore {
public:
    void ClientListener() override;
    void OnConnected(HubConnection& connection) override;

    // False when nothing was sent (the hub is not connected).
    bool PlayNow(int32_t roomId, int32_t currencyId);
    bool Spin(int32_t roomId, int32_t currencyId, int32_t locationId, int32_t betType);

    // The request as the wire carries it.
    static std::string RequestText(const SlotRequest& request);

    std::string TypeName() const override { return "PredictHub"; }

private:
    bool Send(const char* method, const char* logPrefix, const SlotRequest& request);
};
