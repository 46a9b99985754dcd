#pragma once
// ConnectorSlots: the connector's operations for the themed slots (spin and jackpot histories,
// room jackpots, hall-of-fame notices, free tickets), the VIP lucky wheel and the lucky wheel, the
// lottery and the two slot-tournament jackpot funds.
//
// Slot and wheel answers are handed over as they come, without a look at their code, and report
// nothing on failure. The lottery operations share one rule: a negative code shows the toast with
// the code's text and calls nothing; a request that fails shows the toast of "me11".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/rest/ConnectorOperationGroup.h"
#include "net/records/DizuzadAccountTicket.h"
#include "net/records/KMXVinhdanhModel.h"
#include "net/records/KingdomJackpotData.h"
#include "net/records/LotteryBetData.h"
#include "net/records/LotteryBetOfAccount.h"
#include "net/records/LotteryBetType.h"
#include "net/records/LotteryCurrentData.h"
#include "net/records/LotteryLocation.h"
#include "net/records/LotteryResult.h"
#include "net/records/LotteryTopProfit.h"
#include "net/records/LuckyWheelSpinModel.h"
#include "net/records/OceanJackpotData.h"
#include "net/records/SlotHistoryModel.h"
#include "net/records/VinhdanhModel.h"
#include "net/records/VipVqmmGetTurnModel.h"
#include "net/records/VipVqmmHistoryModel.h"
#include "net/records/VipVqmmRankModel.h"
#include "net/records/VipVqmmResultModel.h"
#include "platform/engine/core/Event.h"

class ConnectorSlots : public virtual ConnectorOperationGroup {
public:
    // ---- slot statistics and notices ----
    void GetTransactionLogOlp(int32_t currencyId, int32_t type, int32_t page,
                              TakeMaybe<List<SlotHistoryModel>> callback);
    void GetTransactionLogDancing(int32_t currencyId, int32_t type, int32_t page,
                                  TakeMaybe<List<SlotHistoryModel>> callback);
    void GetHistoryKingdom(int32_t currencyId, int32_t page, TakeMaybe<List<SlotHistoryModel>> callback);
    void GetStatisticKingdom(int32_t currencyId, int32_t page, TakeMaybe<List<SlotHistoryModel>> callback);
    void GetHistoryOcean(int32_t currencyId, int32_t page, TakeMaybe<List<SlotHistoryModel>> callback);
    void GetHistoryJackPotOcean(int32_t currencyId, int32_t page, TakeMaybe<List<SlotHistoryModel>> callback);
    void GetJackPotAllKingdom(int32_t currencyId, TakeMaybe<List<RoruDozadodOvo::Model::JackpotData>> callback);
    void GetJackPotAllOcean(int32_t currencyId, TakeMaybe<List<Ocean::Model::JackpotData>> callback);
    void GetNotifyListBigwinOlp(Take<List<VinhdanhModel>> callback);
    void GetNotifyJackpotOlp(Take<List<VinhdanhModel>> callback);
    // The member "lst" of the answer: none when the answer has no such member.
    void GetNotifyKingdom(TakeMaybe<List<KMXVinhdanhModel>> callback);
    void GetNotifyOcean(TakeMaybe<List<KMXVinhdanhModel>> callback);
    void GetFreeTicketDancing(Take<Dizuzad::Model::AccountTicket> callback);

    // ---- wheels ----
    void VipVqmmGetTurn(Take<VipVqmmGetTurnModel> callback);
    // Performs one spin.
    void VipVqmmGetSpin(Take<VipVqmmResultModel> callback);
    void VipVqmmGetHistory(int32_t page, Take<List<VipVqmmHistoryModel>> callback);
    void VipVqmmGetRank(int32_t page, Take<List<VipVqmmRankModel>> callback);
    void LuckyWheelGetTurn(Take<int32_t> callback);
    // Every answer, refusals included, goes to the caller with its code.
    void LuckyWheelSpin(std::function<void(ClientMessageCode, const std::optional<LuckyWheelSpinModel>&)> callBack);
    void LuckyWheelGetHistory(int32_t currencyId, int32_t page, TakeMaybe<List<LuckyWheelSpinModel>> callback);

    // ---- lottery ----
    void SetBet(const Lottery::Data& lotteryBetdata, Take<LotteryBetData> callback);
    void GetLocationByDate(const std::string& date, Take<List<LotteryLocation>> callback);
    void GetCurrentData(int32_t locationId, Take<LotteryCurrentData> callback);
    // The location travels as "areaID"; `areaId` is not sent.
    void GetResults(const std::string& date, int32_t locationId, int32_t areaId, Take<List<LotteryResult>> callback);
    void GetTopProfit(int32_t currencyId, int32_t type, Take<List<LotteryTopProfit>> callback);
    void GetBetType(int32_t areaId, Take<List<LotteryBetType>> callback);
    void GetBetOfAccount(int32_t currencyId, Take<List<LotteryBetOfAccount>> callback);

    // ---- tournaments ----
    void GetJackpotTournament(Take<int64_t> callback);
    void GetJackpotMultiTournament(Take<int64_t> callback);

    // Raised after a refused lottery bet, for the lottery screen to close its result popup and hide
    // its loading mark.
    static inline Platform::Event<> OnLotteryBetRefused;
};
