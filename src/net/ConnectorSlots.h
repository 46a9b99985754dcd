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

#include "net/ConnectorOperationGroup.h"
#include "net/DizuzadAccountTicket.h"
#include "net/KMXVinhdanhModel.h"
#include "net/KingdomJackpotData.h"
#include "net/LotteryBetData.h"
#include "net/LotteryBetOfAccount.h"
#include "net/LotteryBetType.h"
#include "net/LotteryCurrentData.h"
#include "net/LotteryLocation.h"
#include "net/LotteryResult.h"
#include "net/LotteryTopProfit.h"
#include "net/LuckyWheelSpinModel.h"
#include "net/OceanJackpotData.h"
#include "net/SlotHistoryModel.h"
#include "net/VinhdanhModel.h"
#include "net/VipVqmmGetTurnModel.h"
#include "net/VipVqmmHistoryModel.h"
#include "net/VipVqmmRankModel.h"
#include "net/VipVqmmResultModel.h"
#include "platform/engine/Event.h"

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
