#pragma once
// What the fish table's message handler asks of the table screen (its HUD, battle board, room
// chat, notice bar, end-of-battle popup and effects). The game's table screen (InGameUI) provides
// it. Player texts (names, chat) arrive as sent; the screen escapes them before they go into
// rich-text markup.

#include <cstdint>
#include <string>
#include <vector>

#include "fish_a/core/protocol/Codes.h"
#include "platform/realtime/Operation.h"

namespace Vurev {

enum class NOTIFICATION_TYPE : int32_t { NONE = 0, BIG_FISH = 1, TAKE_JACKPOT = 2, START_SPECIAL_TURN = 3, END_SPECIAL_TURN = 4 };
// The table screen's button sets.
enum class TABLE_BUTTONS : int32_t { NORMAL = 0, BATTLE = 1, VIEWER = 2 };

class IInGameUI {
public:
    virtual ~IInGameUI() = default;

    // Jackpot panel outside battles, the four seat panels laid out.
    virtual void SetPositionUI(bool battle) = 0;
    virtual void ResetUI() = 0;
    virtual void CancelShoot() = 0;
    virtual void UpdateValueJackpot(int64_t fund) = 0;
    // The background of the room's tier: normal rooms by their base money, battles by their bet.
    virtual void SetBackground(int64_t money, bool normalRoom) = 0;
    // The room title: a normal room's tier picture and base money, or a battle's bet, and the id.
    virtual void SetTitle(int64_t money, int64_t roomId, bool normalRoom) = 0;
    // `shop`: the viewer set shows its shop button (normal rooms only).
    virtual void ShowButtons(TABLE_BUTTONS set, bool shop) = 0;
    virtual void ListBtnStartGame() = 0;
    // The first seat panel's gun buttons, hidden for a viewer.
    virtual void HideGunButtons() = 0;
    virtual void TurnOnOffButtonTreasure(bool shown) = 0;
    virtual void ClickShop(STATE_SHOP state) = 0;
    virtual bool IsShowing() const = 0;

    // Battle board and waiting panel.
    virtual void ShowBattleBoard(bool shown) = 0;
    virtual void SetTimeCount(int32_t seconds) = 0;
    virtual void AddPlayerToLeaderBoard(const std::string& peerId, const std::string& nickName) = 0;
    virtual void UpdatePointPlayer(const std::string& peerId, int64_t points) = 0;
    virtual void ResetBattleInfo() = 0;
    virtual void CancelBattleCountTime() = 0;
    virtual void SetWaitingRoomLabels(const std::string& money, const std::string& room) = 0;
    virtual void ShowEndGamePopup(const std::vector<std::string>& names, const std::vector<int64_t>& points,
                                  const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                                  bool isEqual) = 0;
    virtual void HideEndGamePopup() = 0;
    virtual void WaitingHandleRematch(const Platform::Realtime::OperationResponse& response) = 0;

    // Room chat and notices.
    virtual void ShowChatMessage(const std::string& nickName, const std::string& message, bool own) = 0;
    // The room chat for a seated player (hidden unless it is open) and for a viewer (hidden).
    virtual void ShowChatNotViewer() = 0;
    virtual void HideChatViewer() = 0;
    virtual void ShowNotifyJoinRoom(const std::string& nickName) = 0;
    virtual void ShowNotify(int32_t baseMoney, int32_t reward, const std::string& name, NOTIFICATION_TYPE type) = 0;
    virtual void ShowNotifyFreeTime(int32_t baseMoney, int64_t roomId) = 0;

    // Effects.
    virtual void ShowEffectTreasure(int32_t prizeId, int64_t prizeValue, int64_t balance) = 0;
    // A letter item flies from the fish (or the origin) to the seat.
    virtual void ShowLetterItem(const std::string& peerId, int32_t letterId, int32_t fishId) = 0;
};

}  // namespace Vurev
