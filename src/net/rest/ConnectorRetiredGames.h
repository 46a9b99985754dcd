#pragma once
// ConnectorRetiredGames: the connector's REST operations of three games that no screen plays over
// REST (a Sicbo table, a Roulette table and the PowerBall draw). They stay part of the operation
// set with their records. Every answer is a bare record or list; every operation reports an
// unreadable answer and a failed request to its failure callback; an operation whose endpoint the
// configuration leaves empty sends nothing and calls nothing. The PowerBall endpoints have no
// built-in address.

#include <cstdint>
#include <string>

#include "net/rest/ConnectorOperationGroup.h"
#include "net/records/PowerBallBetOfAccount.h"
#include "net/records/PowerBallCurrentData.h"
#include "net/records/PowerBallDataStatitics.h"
#include "net/records/PowerBallGetJackpot.h"
#include "net/records/PowerBallGroupDetailData.h"
#include "net/records/PowerBallSetBetResponse.h"
#include "net/records/RouletteAccountHistoryModel.h"
#include "net/records/RouletteBetGateInfoModel.h"
#include "net/records/RouletteBetResponseModel.h"
#include "net/records/RouletteGameStatisticModel.h"
#include "net/records/RouletteRankModel.h"
#include "net/records/SicBoGetJackPotResponse.h"
#include "net/records/SicboBetResponse.h"
#include "net/records/SicboGameHistoryModel.h"
#include "net/records/SicboHistoryAccountResponse.h"
#include "net/records/SicboTopAccountDailyModel.h"
#include "net/records/SicboTopAccountModel.h"

class ConnectorRetiredGames : public virtual ConnectorOperationGroup {
public:
    // ---- Sicbo: the bet goes by GET, in the query ----
    void Sicbo_SetBet_GetAPI(const std::string& databet, Take<SicboBetResponse> callBackSuccess, Fail callBackFail);
    void Sicbo_GetGameHistory_GetAPI(int32_t top, Take<List<SicboHistoryAccountResponse>> callBackSuccess,
                                     Fail callBackFail);
    void Sicbo_GetJackpotFunds_GetAPI(Take<List<SicBoGetJackPotResponse>> callBackSuccess, Fail callBackFail);
    void Sicbo_GetAccountGameHistory_GetAPI(int32_t page, Take<SicboGameHistoryModel> callBackSuccess,
                                            Fail callBackFail);
    void Sicbo_GetTopAccount_GetAPI(int32_t page, Take<SicboTopAccountModel> callBackSuccess, Fail callBackFail);
    void Sicbo_GetTopAccountDaily_GetAPI(Take<List<SicboTopAccountDailyModel>> callBackSuccess, Fail callBackFail);

    // ---- Roulette ----
    void Roulette_Setbet_Post(const std::string& databet, Take<RouletteBetResponseModel> callBackSuccess,
                              Fail callBackFail);
    void Roulette_GetGameHistory(int32_t top, Take<List<RouletteGameStatisticModel>> callBackSuccess,
                                 Fail callBackFail);
    void Roulette_GetAccountHistory(int32_t page, Take<RouletteAccountHistoryModel> callBackSuccess, Fail callBackFail);
    void Roulette_TopAccount(Take<List<RouletteRankModel>> callBackSuccess, Fail callBackFail);

    // ---- PowerBall ----
    void PoweBallGetJackpot(Take<PowerBallGetJackpot> callBackSuccess, Fail callBackFail);
    void PowerBallGetCurrentData(Take<PowerBallCurrentData> callBackSuccess, Fail callBackFail);
    void PowerBallGetTopSingles(int32_t currentPage, int32_t pageSize, Take<PowerBallBetOfAccount> callBackSuccess,
                                Fail callBackFail);
    void PowerBallGetTopGroups(int32_t currentPage, int32_t pageSize, Take<PowerBallBetOfAccount> callBackSuccess,
                               Fail callBackFail);
    void PowerBallSetBet(const std::string& betData, int32_t betType, int32_t systemId,
                         Take<PowerBallSetBetResponse> callBackSuccess, Fail callBackFail);
    void PowerBallGetDataStatitics(const std::string& date, Take<PowerBallDataStatitics> callBackSuccess,
                                   Fail callBackFail);

private:
    // Sends unless the row's endpoint is empty.
    void SendRetired(const RestRow& row, std::string suffix, BaseConnector::Table body, RestAnswer::Handler onAnswer,
                     Fail callBackFail);
};
