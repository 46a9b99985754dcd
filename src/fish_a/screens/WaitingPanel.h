#pragma once
// WaitingPanel: the battle waiting room. Each room message redraws the player cards (up to four,
// as many as every player array has entries); a room of other than one player counts down to the
// match, a leave back to one player stops the count-down and shows the search icon again. The
// local player is a viewer unless one of the listed ids is theirs. Back asks before leaving.

#include <cstdint>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "fish_a/screens/BaseScreen.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"
#include "platform/realtime/Operation.h"

namespace Vurev {

class UpdateTimeForServer;
class WaitingPlayer;

class WaitingPanel : public BaseScreen {
public:
    using Response = Platform::Realtime::OperationResponse;
    static constexpr size_t kSlots = 4;

    // Builds the room, hidden, as the child "WaitingPanel" of `parent`.
    static WaitingPanel* Build(Platform::GameObject* parent);

    Platform::Handle<Platform::GameObject> waitingPlayerObjects, iconSearch, iconViewer;
    Platform::Handle<UpdateTimeForServer> countTime;  // on the server clock
    Platform::Handle<Platform::Text> lbMoney, roomText;
    std::vector<Platform::Vector3> posArray;
    bool isViewer = true;
    // Runs after a leave answer: the lobby's battle page (the lobby sets it).
    std::function<void()> openBattlePage;

    void Show(LOBBY_TYPE lobbyType) override;
    void ShowWaitingPanel();
    void HandlePlayerJoinWaitingRoom(const Response& response);       // 14
    void HandleOtherPlayerJoinWaitingRoom(const Response& response);  // 15
    void HandleOtherLeaveRoomInWaiting(const Response& response);     // 17
    void HandleResponseLeaveRoom(const Response& response);           // 4
    void HandleRematchGame(const Response& response);                 // 19
    void HandleViewer(const Response& response);                      // 45
    // Counts down to the battle's start; when the start has not come `kStartGraceSeconds` after
    // the count ran out, the player is told and the server is asked for the player's state.
    void SetCountDown(int32_t seconds);
    static constexpr double kStartGraceSeconds = 10;
    void Hide() override;
    void OnBack() override;
    void HandleClickYesPopup() override;
    void SetIconViewer(bool viewer);

    // The cards shown, in slot order.
    std::vector<WaitingPlayer*> Players() const;
    bool CountingDown() const;

    std::string Describe() const override;

private:
    // Redraws the cards from the arrays under the keys; true when the room has other than one
    // player. A mistyped key leaves the room as it was and reads as one player.
    bool CreatePlayerInWaitingRoom(const Response& response, uint8_t names, uint8_t balances, uint8_t vips,
                                   uint8_t avatars, uint8_t ids);
    void StartFrom(const Response& response, uint8_t secondsKey, bool started);
    void SetRoomLabels(const Response& response, uint8_t betKey, uint8_t roomKey);
    void CreatePosArray();

    MessageContext start_{"fish battle start"};  // a count-down waiting for the battle to start
};

}  // namespace Vurev
