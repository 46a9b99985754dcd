#pragma once
// InGameControl: the table side's handler of fish game A's server answers and the table's
// scheduler. Fish and the other seats' shots arrive ahead of the moment they appear, each with a
// create time on the server's clock; they wait in two pending lists and are released in the
// first frame in which the synchronised server clock has reached that time. The handler also
// sets up the room from the entry answers, keeps the seats, money and guns, and passes chat,
// notices, kills and battle results to the table screen.
//
// Reads follow the game's rule: a key missing or of another type ends that message, what was done
// stays done. The room set-up alone reports its failures (the "ERROR_UNKNOW" popup).

#include <cstdint>
#include <string>
#include <vector>

#include "fish_a/core/protocol/FishTexts.h"
#include "fish_a/core/protocol/GameControl.h"

namespace Vurev {

class IInGameUI;
class ITableLogic;
class ITableSeat;

class InGameControl : public GameControl {
public:
    // The table screen and the table model; set by the scene before the table starts.
    IInGameUI* inGameUI = nullptr;
    std::vector<FishProperty> listCreateFish;
    std::vector<BulletInfo> listCreateBullet;
    ITableLogic* gameLogic = nullptr;

    // The template pools a table start fills, with their idle objects.
    static const std::vector<std::pair<const char*, int32_t>>& PoolSizes();

    // Starts a table: ping, local seat forgotten, templates tagged, pools, replay of the cached
    // entry answer (battle, then viewer, then normal), layout.
    void Init();
    double GetCurrentTimeServer() override;
    // The local seat's gun buttons: up wraps from 7 to 1, down below 2 to 7; the gun changes on
    // the server's answer. Nothing during the special turn.
    void ChangeGunButtonClick(bool isAdd);
    // Table reset: screen, seats, live objects, pending lists, battle board, normal state.
    void ClearInfo();
    void ClearActor();
    // Fish texts into the pending list; false at the first text that does not read.
    bool CreateFish(const std::vector<std::string>& texts);

    // Requests of the table.
    void SendRequestShot(int32_t sittingId, float velocityX, float velocityY, int32_t gunId,
                         const std::string& bulletId);
    void SenRequestShotAI(int32_t sittingId, float velocityX, float velocityY, int32_t gunId,
                          const std::string& bulletId);
    void SendRequestFishHeadshot(int32_t fishId, int32_t gunType, const std::string& bulletId, int32_t fishType);
    void SendRequestFishHeadshotAI(int32_t fishId, int32_t gunType, const std::string& bulletId, int32_t fishType);
    void SendRequestShootingJackpot(int32_t fishId, int32_t gunType, const std::string& bulletId, int32_t fishType);
    void SendRequestAIShootingJackpot(int32_t fishId, int32_t gunType, const std::string& bulletId,
                                      int32_t fishType);
    void SendRequestExitGame() override;
    void SendChatInGame(const std::string& text);
    void SendChatEmoticon(int32_t typeIcon);
    void SendRequestChangeTypeGun(int32_t newGunId);
    // The not-enough-money popup: the shop, or leaving the room (also when its 10 s run out).
    void ShowNotEnoughMoneyPopup();

    // Fish and shots.
    void HandleResponseCreateFish(const Response& response) override;
    void HandleResponseCreateTreasureFish(const Response& response) override;
    void HandleResponseCreateJackpot(const Response& response) override;
    void HandleResponseCreateSpecialFishTurn(const Response& response) override;
    void HandleResponseClearFish(const Response& response) override;
    void HandleResponseClearJackpot(const Response& response) override;
    void HandleResponseShotInfo(const Response& response) override;
    void HandleResponseShotInfoAI(const Response& response) override;
    void HandleChangeTypeGun(const Response& response) override;

    // Entering, leaving, seats.
    void HandleResponseOnJoinRoom(const Response& response) override;
    void HandleStartBattleGame(const Response& response) override;
    void HandleResponseViewBattle(const Response& response) override;
    void ReturnGame(const Response& response) override;
    void HandleResponseLogin(const Response& response) override;
    void HandleResponseLeaveRoom(const Response& response) override;
    void HandleResponseOtherPlayerJoinBoard(const Response& response) override;
    void HandleResponseOtherExitRoom(const Response& response) override;
    void HandleCreateAI(const Response& response) override;
    void HandleClearAI(const Response& response) override;

    // Battles, kills, jackpot, special turn, lucky box, letters.
    void HandleEndGameBattle(const Response& response) override;
    void HandleRematchGame(const Response& response) override;
    void HandleResponseFishHeadShot(const Response& response) override;
    void HandleResponseKillTreasureFish(const Response& response) override;
    void HandleResponseTreasureAutoDie(const Response& response) override;
    void HandleResponseNotFindFish(const Response& response) override;
    void HandleResponseTakeJackpot(const Response& response) override;
    void HandleResponseFinishSpecialTurn(const Response& response) override;
    void HandleResponseNotShotInFreeTurn(const Response& response) override;
    void HandleResponseOpenLuckyBox(const Response& response) override;
    void HandleResponseRewardLuckyBox(const Response& response) override;
    void HandleResponseBonusFreeSpin(const Response& response) override;
    void HandleResponseTakeCharacterItem(const Response& response) override;

    // Chat, notices, money.
    void HandleResponseChatInGame(const Response& response) override;
    void HandleResponseChatEmoticon(const Response& response) override;
    void HandleResponseShowNotify(const Response& response) override;
    void HandleUpdateMoney(const Response& response) override;
    void HandleResponseNotEnoughtMoney(const Response& response) override;
    void HandleResponseConfirmMessage(const Response& response) override;

    // Memory collections asked for so far (every 90th frame while the table runs).
    int64_t collections = 0;
    std::string Describe() const override;

protected:
    void OnEnable() override { BecomeCurrent(true); }
    void Update() override;

private:
    void ReleaseDue();
    void ClearPendingAndLiveFish();
    // False when the room could not be set up (the error popup has shown).
    bool SetInfoRoom(const Response& response);
    void StartBattleGame(const Response& response);
    void SetViewer();
    // The local seat; null when the local player has none.
    ITableSeat* LocalSeat() const;
    bool IsNormalRoom() const;
    void ShowUnknownError(const std::string& why);

    bool started_ = false;  // the first Init has run
};

}  // namespace Vurev
