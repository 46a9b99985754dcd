#pragma once
// InGameUI: the fish table's screen, the head-up display over the table while the player sits at
// or watches a room: the room title, the four seat panels, the folding button bar, the lucky-box
// button, the table chat, the winner and room notices and the join notice, and the back key's
// decision with its exit question. The table's message handler talks to it through IInGameUI;
// it hands the battle board (BattleUI), the end-of-battle popup, the waiting room's rematch, the
// lucky box and the seats on to their own parts. Opening the screen starts the table (the table
// logic, GameLogic, becomes the scene's); hiding it clears the table.
//
// Nodes under the fish canvas (/FishCanvas):
//   Table                                   the table screen [InGameUI, InGameControl, GameLogic]
//   Table/JackpotNormal/TxtJackpot          the jackpot box of normal rooms [TextNumberUpHelper]
//   Table/TitleRoom                         [TitleNameRoomControl]
//     TitleRoom/NameRoom                    tier title image [VerrinLocalizedImage phrase=...]
//     TitleRoom/TxtMoney, TitleRoom/TxtRoomId
//   Table/BtnBack                           the table's back button (hidden during a battle)
//   Table/InfoActor1 .. InfoActor4          seat panels 0..3 (InfoActor1 is the local seat, bottom)
//   Table/ListBtnInGame                     the button bar [ListBtnInGame]
//     ListBtnInGame/BtnSetting, BtnAuto (toggle), BtnHelp, BtnBack, BtnShop
//     ListBtnInGame/ListBtn                 the bar's own button (opens and closes it)
//     ListBtnInGame/ListBtn/BtnShow         its arrow
//     ListBtnInGame/IconViewer              shown to viewers only
//   Table/ChatInGame                        the chat [ChatInGameManager]
//     ChatInGame/BtnChat (toggle), BgHide, BgShow, Mask/TxtChat (the lines)
//     ChatInGame/InputChat, ChatInGame/BtnSend
//     ChatInGame/BtnIcon (toggle), ListIcon/BtnIcon1 .. BtnIcon8
//     ChatInGame/QuickPhrases/BtnPhrase1 .. BtnPhrase4
//   Table/InGameNotify                      winner and room notices [InGameNotifyController]
//     InGameNotify/Content/TxtNotify, InGameNotify/Content/Diamond
//   Table/RoomNotify                        the join notice [RoomNotifyControl]
//     RoomNotify/TxtInfo
//   Table/SettingControlInGame              the sliding settings box (BtnTurn, Box/BtnSound, Box/BtnHelp)
//   Table/GroupBtn, Table/FishValuePopup    built, hidden, nothing calls them

#include <array>
#include <functional>
#include <string>

#include "fish_a/core/protocol/IInGameUI.h"
#include "fish_a/screens/BaseScreen.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Vurev {

class Actor;
class ActorCollection;
class BattleUI;
class ChatInGameManager;
class EndGamePopup;
class GameLogic;
class InGameControl;
class TextNumberUpHelper;
class WaitingPanel;
class InGameNotifyController;
class InfoActorView;
class ListBtnInGame;
class RoomNotifyControl;
class TitleNameRoomControl;

class InGameUI : public BaseScreen, public IInGameUI {
public:
    static inline Platform::Handle<InGameUI> instance;

    // The table logic and its message handler, which the screen starts and clears.
    Platform::Handle<GameLogic> gameLogic;
    Platform::Handle<InGameControl> inGameControl;
    // The jackpot label of normal rooms, the battle board, the end-of-battle popup and the
    // waiting room (its rematch answer).
    Platform::Handle<TextNumberUpHelper> jackpotValue;
    Platform::Handle<BattleUI> battleUI;
    Platform::Handle<EndGamePopup> endGamePopup;
    Platform::Handle<WaitingPanel> waitingPanel;
    // The table's seats with their panels, fire input and auto toggle (the battle scene's).
    Platform::Handle<ActorCollection> seats;
    std::array<Platform::Handle<InfoActorView>, 4> infoActorViewArray;
    Platform::Handle<Platform::Toggle> clickAutoButton;
    Platform::Handle<Platform::GameObject> jackpotNormal, backBtn, shopBtn, iconViewer;
    Platform::Handle<RoomNotifyControl> roomNotify;
    Platform::Handle<InGameNotifyController> globalNofify;
    Platform::Handle<TitleNameRoomControl> titleRoom;
    Platform::Handle<ListBtnInGame> listBtnInGame;
    // The lucky box's reward is playing (the back key waits for it); the table's effect unless
    // set.
    std::function<bool()> luckyBoxPlaying;

    InGameUI() { screenCode = SCREEN_CODE::IN_GAME_SCREEN; }

    // The screen manager's calls.
    void Show(LOBBY_TYPE) override { ShowInGameScreen(); }
    void ShowInGameScreen();
    void Hide() override;
    // Every popup is hidden: the lucky box's reward goes down too.
    void HideEffectTreasure();
    void OnBack() override;
    void HandleClickYesPopup() override;

    // The table's calls.
    void SetTitleRoom(const std::string& name, int64_t money, int64_t roomId);
    void SetTitleBattle(int64_t money, int64_t roomId);
    void BtnNormalGame();
    void BtnBattleGame();
    void BtnViewer();
    // The panel of a seat, turning the seat; none (and logged) for a place outside the four.
    InfoActorView* GetInfoActorByActor(Actor& actor);
    void SendRequestOpenTreasure();
    // The notice banner's two forms (the notice handler reaches the banner itself).
    void ShowGlobalNotify(int32_t baseRoomMoney, int32_t rewardMoney, const std::string& nameUser, NOTIFICATION_TYPE type);
    void ShowGlobalNotify(int32_t baseRoomMoney, int64_t roomId);
    ChatInGameManager* Chat() const;

    // The table's buttons.
    void ClickAuto();
    void ClickHelp();
    void ClickBack() { OnBack(); }
    void QuitGame();

    // IInGameUI
    void SetPositionUI(bool battle) override;
    void ResetUI() override;
    void CancelShoot() override;
    void UpdateValueJackpot(int64_t fund) override;
    void SetBackground(int64_t money, bool normalRoom) override;
    void SetTitle(int64_t money, int64_t roomId, bool normalRoom) override;
    void ShowButtons(TABLE_BUTTONS set, bool shop) override;
    void ListBtnStartGame() override;
    void HideGunButtons() override;
    void TurnOnOffButtonTreasure(bool shown) override;
    void ClickShop(STATE_SHOP state) override;
    bool IsShowing() const override;
    void ShowBattleBoard(bool shown) override;
    void SetTimeCount(int32_t seconds) override;
    void AddPlayerToLeaderBoard(const std::string& peerId, const std::string& nickName) override;
    void UpdatePointPlayer(const std::string& peerId, int64_t points) override;
    void ResetBattleInfo() override;
    void CancelBattleCountTime() override;
    void SetWaitingRoomLabels(const std::string& money, const std::string& room) override;
    void ShowEndGamePopup(const std::vector<std::string>& names, const std::vector<int64_t>& points,
                          const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                          bool isEqual) override;
    void HideEndGamePopup() override;
    void WaitingHandleRematch(const Platform::Realtime::OperationResponse& response) override;
    void ShowChatMessage(const std::string& nickName, const std::string& message, bool own) override;
    void ShowChatNotViewer() override;
    void HideChatViewer() override;
    void ShowNotifyJoinRoom(const std::string& nickName) override;
    void ShowNotify(int32_t baseMoney, int32_t reward, const std::string& name, NOTIFICATION_TYPE type) override;
    void ShowNotifyFreeTime(int32_t baseMoney, int64_t roomId) override;
    void ShowEffectTreasure(int32_t prizeId, int64_t prizeValue, int64_t balance) override;
    void ShowLetterItem(const std::string& peerId, int32_t letterId, int32_t fishId) override;

    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Battle() const;
    bool Viewer() const;
    void ShowPart(const Platform::Handle<Platform::GameObject>& part, bool shown);
    // The table starts with the screen and is cleared when it hides.
    void OpenTable();
    void CloseTable();
    bool panelsScaled_ = false;
    TABLE_BUTTONS buttons_ = TABLE_BUTTONS::NORMAL;
    // The battle's end arrived: the battle is over and its table may be left.
    bool battleOver_ = false;
};

}  // namespace Vurev
