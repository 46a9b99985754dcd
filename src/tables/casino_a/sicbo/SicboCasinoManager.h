#pragma once
// SicboCasinoManager: the controller of the Sicbo scene (game 51, "SicboNewScene"), on the shared
// casino table design (CasinoTableManager). Its round has two phases, each pushed in the room
// record: Betting (the countdown runs, the dealer chats, the gates open) and Result (the dice are
// shaken and shown). The payout follows in a second step once per round, when the dice effect
// reports the dice on the plate: at once when the phase has less than 5 s left, else 2 s later,
// the road is refreshed, the round's jackpot winners are marked on their seats, the winning gates
// light and the chips are collected and paid. Premium (ZUL) rooms show a jackpot panel, refreshed
// on entering, at each new round and after jackpot winners; its button opens the list of past
// jackpot winners. The server decides every outcome.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Routine.h"
#include "tables/casino_a/CasinoTableManager.h"
#include "tables/casino_a/sicbo/JackpotWinnerList.h"
#include "tables/casino_a/sicbo/SicboCasinoBetGateManager.h"
#include "tables/casino_a/sicbo/SicboCasinoChipMoveManager.h"
#include "tables/casino_a/sicbo/SicboCasinoEffectManager.h"
#include "tables/casino_a/sicbo/SicboCasinoGameTypeManager.h"
#include "tables/casino_a/sicbo/SicboCasinoHistory.h"
#include "tables/casino_a/sicbo/SicboCasinoJackpot.h"
#include "tables/casino_a/sicbo/SicboGates.h"
#include "tables/framework/TimerCasino.h"

extern template class CasinoTableManager<SicboGates>;

class SicboCasinoManager : public CasinoTableManager<SicboGates> {
public:
    static constexpr const char* SAVE_ACCOUNT_SEDIE_KEY = SicboGates::GuideKey;
    // Below this many seconds left in the result phase the payout starts with the dice.
    static constexpr int64_t QuickResultTimeout = 5;
    static constexpr float ResultWait = 2;

    Platform::Handle<SicboCasinoEffectManager> effectManager;
    Platform::Handle<SicboCasinoGameTypeManager> tableType;
    Platform::Handle<SicboCasinoJackpot> jackpotManager;
    // The winner list (an IJackpotWinnerList component).
    Platform::Handle<Platform::Component> JackpotManager;
    Platform::Handle<SicboCasinoHistory> History;
    Platform::Handle<TimerCasino> timer;
    Platform::Handle<Platform::Button> BtnHistory, BtnDetailJackpot;
    std::vector<SicboBetGateInfoModel> GateConfig;

    void PlayRoom(const SicboRoom& room) override;
    void ResetWhenExitRoom() override;
    void ResetNewSession();
    // The dice effect's report that the dice are on the plate: the payout routine, once a round.
    void ShowResult();
    Platform::Routine IEShowResult(float wait);
    void ShowHistory();
    void GetHistorySuccess(const std::vector<std::vector<int32_t>>& history);
    void ShowJackpotWinner(const std::vector<JackpotPrizeDetailDTO>& list);
    void AskJackpotWinner();

    int64_t SessionID() const { return _sessionID; }
    bool ResultShown() const { return _isShowResult; }

    std::string Describe() const override;
    std::string TypeName() const override { return "SicboCasinoManager"; }

protected:
    void StartTable() override;
    void SetTypeTable(int32_t moneyType) override;
    void EnterGameRefused(int64_t code) override { RefuseNamingRoom(code); }
    void AfterEnterRoom(const SicboRoom& room) override { AskHistory(room.Id); }
    std::vector<std::string> DealerLines(const std::vector<int64_t>& chips, const std::string& currency) const override;

private:
    void AskHistory(int64_t roomId);
    void AskJackpot(int32_t currency);
    SicboPlayerManager* SicboSeat(CasinoPlayerManager* seat) const;
    // The result phase's table: no ready marks, no dealer chat, no shaking, no countdown, closed
    // gates, the dice shown.
    void EndBetting();
    void StopResultRoutine();

    int64_t _sessionID = 0;
    Platform::RoutineHandle _corShowResult;
    std::optional<SicboRoom> _currentRoomInfo;
    bool _isShowResult = false;
};
