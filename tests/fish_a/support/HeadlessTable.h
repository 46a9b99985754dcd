#pragma once
// HeadlessTable: a fake fish table for tests of the table handler and the battle model: both the
// table model (ITableLogic) and its screen (IInGameUI) on a hidden node "Table", drawn as texts.
// It keeps the live fish by id and type, the seats with their money and gun, the template pools'
// idle counts and the bullets fired, and shows the room title, the jackpot label, the seats, the
// live fish and the button set; it keeps the last chat lines and the last notice for whoever
// reads them. Its buttons change the gun. Fish do not swim here: a live fish stays until the
// server clears it, kills it or the table resets. A table model made by `modelMaker` (a test's
// GameLogic) takes over the fish, pools, paths and table state; the fake then serves only the
// seats and the screen.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fish_a/core/protocol/IInGameUI.h"
#include "fish_a/core/protocol/ITableLogic.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class InGameControl;

class HeadlessTable : public Platform::Component, public ITableLogic, public IInGameUI {
public:
    HeadlessTable();
    ~HeadlessTable() override;
    HeadlessTable(const HeadlessTable&) = delete;  // its seats point back at it
    HeadlessTable& operator=(const HeadlessTable&) = delete;

    // Builds the table's hidden node "Table" under `root` with its handler and returns the table.
    static HeadlessTable* Build(Platform::GameObject* root);
    // Builds the table model that takes over the fish, pools and paths (and the table state) on
    // the table node; unset, the stand-in keeps its own.
    static inline std::function<ITableLogic*(Platform::GameObject* node, HeadlessTable& table)> modelMaker;
    ITableLogic& Model() const { return *logic_; }

    // The table screen opens (the table starts) and hides (the table resets).
    void Open();
    void Close();
    bool IsOpen() const;
    InGameControl* Control() const { return control_; }

    // IGameLogic
    void LeaveTable() override;
    bool LocalSeatIsBadViewer() const override;

    // ITableLogic
    void CreateFish(const FishProperty& fish, int64_t curTimeServer) override;
    bool IsExistFish(int32_t fishId) const override { return liveFish_.count(fishId) > 0; }
    void RemoveListFishRedundancy() override;
    void RemoveFishRedundancy(int32_t fishId) override;
    void RemoveJackpot() override;
    void ClearFish() override;
    void ClearBullet() override;
    void ClearAllPrefabs() override;
    void KillFish(int32_t fishId, const std::string& userId, int64_t money, const std::string& bulletId,
                  int32_t fishValue, FISH_REWARD_TYPE rewardType, bool isSpecialFish) override;
    void NotFindFish(int32_t fishId) override;
    void TakeJackpot(int32_t jackPotId, const std::string& accountId, int64_t prize, int64_t fund,
                     int64_t balance) override;
    bool HasSeatList() const override { return hasSeatList_; }
    void CreateSeatList() override { hasSeatList_ = true; }
    void SetupPlayer(const ActorProperty* property, float rateGun) override;
    ITableSeat* GetActorById(const std::string& peerId) override;
    ITableSeat* GetActorBySittingId(int32_t sittingId) override;
    void RemoveActor(const std::string& peerId) override;
    std::vector<ITableSeat*> Seats() override;
    void SaveSeatPositions() override {}
    void ClearShotController() override {}
    void TagFishTemplates() override {}
    int32_t CountPooled(const std::string& tmpl) const override;
    void CreatePool(const std::string& tmpl, int32_t idle) override;
    std::vector<int32_t> GetPathNormal(int32_t roadId) override { return {roadId}; }

    // IInGameUI
    void SetPositionUI(bool) override {}
    void ResetUI() override;
    void CancelShoot() override {}
    void UpdateValueJackpot(int64_t fund) override;
    void SetBackground(int64_t, bool) override {}
    void SetTitle(int64_t money, int64_t roomId, bool normalRoom) override;
    void ShowButtons(TABLE_BUTTONS set, bool shop) override;
    void ListBtnStartGame() override {}
    void HideGunButtons() override;
    void TurnOnOffButtonTreasure(bool shown) override {
        treasureShown = luckyBox.button ? luckyBox.button(shown) : shown;
    }
    void ClickShop(STATE_SHOP state) override;
    bool IsShowing() const override { return IsOpen(); }
    void ShowBattleBoard(bool shown) override {
        battleBoardShown = shown;
        if (battle.showBoard) battle.showBoard(shown);
    }
    void SetTimeCount(int32_t seconds) override {
        battleSeconds = seconds;
        if (battle.timeCount) battle.timeCount(seconds);
    }
    void AddPlayerToLeaderBoard(const std::string& peerId, const std::string& nickName) override;
    void UpdatePointPlayer(const std::string& peerId, int64_t points) override {
        leaderPoints[peerId] = points;
        if (battle.updatePoints) battle.updatePoints(peerId, points);
    }
    void ResetBattleInfo() override {
        leaderPoints.clear();
        if (battle.reset) battle.reset();
    }
    void CancelBattleCountTime() override {
        battleSeconds = 0;
        if (battle.timeCount) battle.timeCount(0);
    }
    void SetWaitingRoomLabels(const std::string&, const std::string&) override {}
    void ShowEndGamePopup(const std::vector<std::string>& names, const std::vector<int64_t>& points,
                          const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                          bool isEqual) override;
    void HideEndGamePopup() override {
        endGameText.clear();
        if (battle.hideEnd) battle.hideEnd();
    }
    void WaitingHandleRematch(const Platform::Realtime::OperationResponse& response) override {
        if (battle.rematch) battle.rematch(response);
    }
    void ShowChatMessage(const std::string& nickName, const std::string& message, bool own) override;
    void ShowChatNotViewer() override { chatShown = true; }
    void HideChatViewer() override { chatShown = false; }
    void ShowNotifyJoinRoom(const std::string& nickName) override;
    void ShowNotify(int32_t baseMoney, int32_t reward, const std::string& name, NOTIFICATION_TYPE type) override;
    void ShowNotifyFreeTime(int32_t baseMoney, int64_t roomId) override;
    void ShowEffectTreasure(int32_t prizeId, int64_t prizeValue, int64_t balance) override;
    void ShowLetterItem(const std::string&, int32_t, int32_t) override { ++lettersShown; }

    // The lucky box and its button, once the battle views provide them: `button` shows or hides
    // the button and says whether it shows.
    struct LuckyBoxViews {
        std::function<bool(bool shown)> button;
        std::function<void(int32_t prizeId, int64_t prizeValue, int64_t balance)> show;
        std::function<void()> hide;
    };
    LuckyBoxViews luckyBox;
    // The battle board (its count-down 0 hides it), the end-of-battle popup and the waiting
    // room's rematch, once the game's screens provide them; the stand-in keeps its texts too.
    struct BattleViews {
        std::function<void(bool shown)> showBoard;
        std::function<void(int32_t seconds)> timeCount;
        std::function<void(const std::string& peerId, const std::string& nickName)> addPlayer;
        std::function<void(const std::string& peerId, int64_t points)> updatePoints;
        std::function<void()> reset;
        std::function<void(const std::vector<std::string>& names, const std::vector<int64_t>& points,
                           const std::vector<int64_t>& money, const std::vector<std::string>& ids, bool isEqual)>
            showEnd;
        std::function<void()> hideEnd;
        std::function<void(const Platform::Realtime::OperationResponse&)> rematch;
    };
    BattleViews battle;
    // All popups are hidden: the lucky box goes down too.
    void HideEffectTreasure() {
        if (luckyBox.hide) luckyBox.hide();
    }

    // What tests and the dump read.
    const std::map<int32_t, int32_t>& LiveFish() const { return liveFish_; }  // id -> type
    std::vector<std::pair<std::string, int32_t>> poolsCreated;                 // in creation order
    int64_t bulletsFired = 0;
    std::vector<std::string> chatLines;  // markup as shown
    std::string noticeText, endGameText, treasureText;
    TABLE_BUTTONS buttons = TABLE_BUTTONS::NORMAL;
    bool gunButtonsShown = true, treasureShown = false, battleBoardShown = false, chatShown = false;
    int32_t battleSeconds = 0, lettersShown = 0;
    std::map<std::string, int64_t> leaderPoints;
    std::string Describe() const override;
    void Redraw();

protected:
    void OnDestroy() override;

private:
    class Seat;
    std::map<int32_t, int32_t> liveFish_;
    std::map<std::string, int32_t> pools_;
    std::vector<std::unique_ptr<Seat>> seats_;
    bool hasSeatList_ = false;
    InGameControl* control_ = nullptr;
    ITableLogic* logic_ = this;
    Platform::Handle<Platform::Text> title_, jackpot_, fish_, buttons_;
    Platform::Handle<Platform::Text> seatTexts_[4];
};

}  // namespace Vurev
