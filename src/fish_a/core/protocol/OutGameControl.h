#pragma once
// OutGameControl: the lobby side's handler of fish game A's server answers while the lobby, its
// room pickers, the battle waiting room or the shop opened from the lobby are up. It turns answers
// into balances, screen switches and popups, and keeps the three answers that put the player at a
// table (normal join, battle start, watching a battle) whole in CacheResponseControl, since the
// table's objects exist only once the table screen has opened.

#include <cstdint>
#include <string>

#include "fish_a/core/protocol/GameControl.h"

namespace Vurev {

class OutGameControl : public GameControl {
public:
    void HandleResponseLogin(const Response& response) override;
    void HandleResponseOnJoinRoom(const Response& response) override;
    void HandleResponseLeaveRoom(const Response& response) override;
    void HandleJoinWaitingRoom(const Response& response) override;
    void HandleOtherPlayerJoinWaitingRoom(const Response& response) override;
    void HandleStartBattleGame(const Response& response) override;
    void HandleOtherLeaveRoomInWaiting(const Response& response) override;
    void ReturnGame(const Response& response) override;
    void HandleResponseKickPlayer(const Response& response) override;
    void HandleResponseConfirmMessage(const Response& response) override;
    void HandleResponseJoinNormalGame(const Response& response) override;
    void HandleResponseExchangeMoxToGem(const Response& response) override;
    void HandleResponseExchangeGemToMox(const Response& response) override;
    void HandleResponseViewBattle(const Response& response) override;
    void HandleResponseInviteJoinRoom(const Response& response) override;
    void HandleResponseServerRejectViewer(const Response& response) override;

    // The phrase name of a normal-room tier (TYPE_ROOM); "" for any other value.
    static std::string GetNameNormalRoom(int32_t typeRoom);
    // Fast join of a room; the request carries the id cut to 32 bits, as the pickers' own does.
    static void QuickJoinRoom(int64_t roomId);

    bool loggedIn = false;
    std::string Describe() const override { return loggedIn ? "lobby handler, logged in" : "lobby handler"; }

protected:
    void OnEnable() override { BecomeCurrent(false); }

private:
    // Both exchange answers: key 1 portal currency, key 2 gem; false when a key does not read.
    bool ApplyExchange(const Response& response);
};

}  // namespace Vurev
