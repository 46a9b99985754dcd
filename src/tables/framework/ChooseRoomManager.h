#pragma once
// ChooseRoomManager: the room picker every card and casino table scene opens when it starts: the
// game's title, the coin and premium tabs, one button per configured room level of the chosen
// money type, the game's leaderboard in that money type (slid in and out, switchable to the other
// one) and the game's guide. A room button starts quick play (PlayNow), routed by the current
// game: the casino games and Catte enter the room on the current casino hub, whose reply goes to
// the table controller's enter-room handler; Poker and XiTo open the buy-in dialog when the
// balance of that money type is above the minimum buy-in (otherwise a toast says how much is
// needed); every other card game asks its card hub to seat the player.
//
// In review mode the picker shows only the premium rooms: the tab holder, the coin room panel
// and the leaderboard and guide buttons are removed for good when it becomes active. A game
// without configured rooms of the money type shows none.
//
// The panel also holds the world and room chat box. A scene singleton; its panel is its first
// child. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "core/MessageContext.h"
#include "lobby/ChatContend.h"
#include "lobby/LeaderBoardItem.h"
#include "net/hubs/ChatScreens.h"
#include "net/config/GameIds.h"
#include "net/records/AccountGameProfile.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/ButtonRoom.h"

class ChooseRoomManager : public BSingleton<ChooseRoomManager>, public IRoomPicker {
public:
    // Local x of the leaderboard panel slid out and slid in.
    static constexpr float LeaderBoardOutX = 633, LeaderBoardInX = 356;
    static constexpr float LeaderBoardSlideSeconds = 0.2f;
    // Minimum buy-in (room values) and the cap of Poker's buy-in, and XiTo's minimum.
    static constexpr int64_t PokerMinimumRooms = 20, PokerCapRooms = 200, XiToMinimumRooms = 10;
    static constexpr float RefusalSeconds = 3.5f;
    // How long a seat asked of a card hub may go unanswered before the player is told.
    static constexpr double SeatDeadline = 10;

    Platform::Handle<Platform::GameObject> PanelRoomVip, PanelRoomNormal;
    std::vector<Platform::Handle<ButtonRoom>> ListRoomVip, ListRoomNormal;
    Platform::Handle<Platform::Text> TxtGameName;
    Platform::Handle<Platform::Button> BtnRoomVip, BtnRoomNormal;
    Platform::Handle<Platform::Image> ImgActiveVip, ImgActiveNormal;
    Platform::Handle<Platform::GameObject> PanelLeaderBoard;
    std::vector<Platform::Handle<LeaderBoardItem>> LeaderBoardItems;
    Platform::Handle<Platform::Button> BtnLeaderBoard, BtnShowFullLeaderBoard;
    Platform::Handle<Platform::Image> ImgLeaderBoardArrow, ImgGold, ImgCoin;
    Platform::Handle<Platform::Text> TxtGuide;
    Platform::Handle<Platform::Button> BtnGuide;
    Platform::Handle<Platform::GameObject> PanelGuide;
    // The world and room chat box (the chat hub draws pushed lines only in it).
    Platform::Handle<::ChatContend> ChatBox;

    IChatBox* ChatContend() const override { return ChatBox.Get(); }

    // Opens the picker on `gameId`'s rooms of `moneyType` (0 coin, 1 premium).
    void Init(EGame gameId, int moneyType);
    void Show();
    void Hide();
    // Quick play in the room of value `betValue` and money type `roomType`.
    void PlayNow(int32_t betValue, uint8_t roomType);
    // A card hub was asked to seat the player (quick play, a buy-in): the table opening (Hide) or
    // the hub's lobby notice (SeatAnswered) answers it; without either within SeatDeadline the
    // player is told and stays on the picker to pick again.
    void AwaitSeat();
    void SeatAnswered() { seat_.End(); }
    bool AwaitingSeat() const { return seat_.Waiting(SeatWait); }
    void ShowGuideGame();
    void ShowFullLeaderBoard();
    // Switches the leaderboard to the other money type and loads it.
    void GetLeaderBoard();
    // Fills the rank rows in order while rows and profiles last; none fills nothing.
    void MappingLeaderBoard(const std::optional<std::vector<AccountGameProfile>>& rows);

    // The game's display name ("" for a game without one).
    static std::string ConvertGameName(EGame gameId);
    // The game's guide text ("Comming soon!" for a game without one).
    static std::string GuideText(EGame gameId);
    // Whether the game has a guide (its guide button shows).
    static bool HasGuide(EGame gameId);

    EGame GameId() const { return _gameId; }
    bool IsLeaderBoardVip() const { return _isLeaderBoardVip; }
    bool IsShowFull() const { return _isShowFull; }

    // The picker laid out under `parent` (its panel hidden until Init): title, tabs, `rooms`
    // buttons in each room panel, the leaderboard with `ranks` rows and the guide.
    static ChooseRoomManager* Build(Platform::GameObject* parent, size_t rooms = 8, size_t ranks = 10);

    std::string Describe() const override;
    std::string TypeName() const override { return "ChooseRoomManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void RequestLeaderBoard(int32_t moneyType);
    void HideRanks();
    void ShowCurrencyIcon();
    void RemoveForReview();
    void BuyIn(EGame game, int32_t betValue, uint8_t roomType);
    void EnterRoom(int64_t roomValue, uint8_t currency);

    bool _isShowFull = false;
    bool _isLeaderBoardVip = false;
    EGame _gameId = EGame::None;
    Platform::SubscriptionId loaded_ = 0, changed_ = 0;
    static constexpr const char* SeatWait = "SeatWait";
    MessageContext seat_{"room picker seat"};
    int64_t seats_ = 0;  // seats asked, each a context of its own
};
