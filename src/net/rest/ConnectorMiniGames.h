#pragma once
// ConnectorMiniGames: the connector's operations for the rankings, histories and statistics of the
// mini games and Predict, and for the mini-game events (the Tai Xiu chest event, the Tai Xiu and
// Hi-Lo event rankings, the Mini Poker ticket events, the Bau Cua event ranking).
//
// The query keys keep each service's own letter case ("&BetType=" for Tai Xiu and Hi-Lo,
// "&betType=" elsewhere). Raw answers go to the screens as text, which read them as envelopes of
// their own records; "current currency" is GameManager.CurrencyId at the time of the call.
// Only PostEventChestOpen changes anything on the server.

#include <cstdint>
#include <string>

#include "net/records/BauCuaEventRankModel.h"
#include "net/rest/ConnectorOperationGroup.h"
#include "net/records/DiroStatisticModel.h"
#include "net/records/DiroTopAccountModel.h"
#include "net/records/EventChestModel.h"
#include "net/records/LWHistoryModel.h"
#include "net/records/LWRankModel.h"
#include "net/records/MiniPokerAccountHistory.h"
#include "net/records/MiniPokerEventTicket.h"
#include "net/records/MiniPokerEventTicketChart.h"
#include "net/records/MiniPokerTopWinnerModel.h"
#include "net/records/MyTicketModel.h"
#include "net/records/OttAccountStatitics.h"
#include "net/records/PhucSinhHistoryData.h"
#include "net/records/PhucSinhTopWinData.h"
#include "net/records/SlotHistoryModel.h"
#include "net/records/TopAccountModel.h"
#include "net/records/TopEventChestModel.h"
#include "net/records/TopEventHiLoModel.h"
#include "net/records/TopEventTaiXiuModel.h"

class ConnectorMiniGames : public virtual ConnectorOperationGroup {
public:
    // ---- Tai Xiu, its chest event, and Predict ----
    // Shows the loading overlay; the caller hides it.
    void GetBetDetailsLuckyDice(int32_t currencyId, int64_t sessionId, int32_t betType, bool isUseCookie,
                                Take<std::string> callback);
    void GetHistoryTaiXiu(int32_t currencyId, int32_t betType, int32_t topCount, Take<std::string> callback);
    void GetStatisticalLuckyDice(Take<std::string> callback);
    void GetRankTaiXiu(int32_t currencyId, int32_t betType, int32_t topCount, Take<std::string> callback);
    void GetTopEventTaiXiu(const std::string& eventType, const std::string& eventDate, const std::string& topcount,
                           TakeMaybe<List<TopEventTaiXiuModel>> callBackSuccess, Fail callBackFail);
    void GetEventChestAccountInfo(TakeMaybe<EventChestAccountModel> callback);
    void GetEventChestHistory(TakeMaybe<EventChestAccountModel> callback, Fail callbackFail);
    void GetTopEventChest(int32_t prizeId, TakeMaybe<List<TopEventChestModel>> callback, Fail callbackFail);
    void GetEventChestCheck(TakeMaybe<EventChestModel> callback);
    void PostEventChestOpen(int32_t chestId, TakeMaybe<EventChestModel> callback);
    void TopAccount_GetAPI(Take<List<DiroTopAccountModel>> callBackSuccess, Fail callBackFail);
    void Statistics_GetAPI(int32_t page, Take<DiroStatisticModel> callBackSuccess, Fail callBackFail);
    void AccountHistory_GetAPI(int32_t currencyId, int32_t page, TakeMaybe<List<SlotHistoryModel>> callBackSuccess,
                               Fail callBackFail);

    // ---- Hi-Lo, Mini Poker, Bau Cua, Phuc Sinh, Lucky Wild and Oan Tu Ti ----
    void GetTopWinnersHiLo(int32_t currencyId, int32_t betType, int32_t topCount, Take<std::string> callback);
    void GetHistoryHiLo(int32_t currencyId, int32_t betType, int32_t topCount, Take<std::string> callback);
    // A negative code calls nothing.
    void GetTopEventHiLo(const std::string& eventType, const std::string& eventDate, const std::string& topcount,
                         TakeMaybe<List<TopEventHiLoModel>> callBackSuccess, Fail callBackFail);
    void GetTopWinnersMiniPoker(int32_t currencyId, int32_t betType, TakeMaybe<List<MiniPokerTopWinnerModel>> callBack);
    void GetAccountHistoryMiniPoker(int32_t currencyId, int32_t betType,
                                    TakeMaybe<List<MiniPokerAccountHistory>> callBack);
    // The four ticket-event operations call nothing for a negative code.
    void GetEventGoldenTicket(const std::string& date, TakeMaybe<List<MiniPokerEventTicket>> callback);
    void GetEventResultTicket(const std::string& date, TakeMaybe<List<MiniPokerEventTicket>> callback);
    void GetEventTicketChart(const std::string& date, TakeMaybe<List<MiniPokerEventTicketChart>> callback);
    void GetEventAccountTicket(const std::string& date, TakeMaybe<MyTicketModel> callback);
    void GetHistoryCrabFish(int32_t currencyId, int32_t betType, int32_t topCount, Take<std::string> callback);
    void GetTopWinCrabFish(int32_t currencyId, int32_t betType, int32_t topCount, Take<std::string> callback);
    void GetEventRankBauCua(const std::string& date, int32_t topCount, Take<List<BauCuaEventRankModel>> callback);
    void GetTopWinnerPhucSinh(int32_t currencyId, int32_t betType, int32_t topCount,
                              TakeMaybe<List<PhucSinhTopWinData>> callBack);
    void GetAccountHistoryPhucSinh(int32_t currencyId, int32_t betType, int32_t topCount,
                                   TakeMaybe<List<PhucSinhHistoryData>> callBack);
    void GetTopAccountLuckyWild(int32_t currencyId, int32_t betType, int32_t topCount,
                                TakeMaybe<List<LWRankModel>> callBack);
    void GetHistoryLuckyWild(int32_t currencyId, int32_t betType, int32_t topCount,
                             TakeMaybe<List<LWHistoryModel>> callBack);
    // The Oan Tu Ti operations take a failure callback and never call it.
    void GetTopAccountOanTuTi(int32_t currencyId, int32_t bettype, int32_t topCount,
                              TakeMaybe<List<TopAccountModel>> callBackSuccess, Fail callBackFail);
    void GetAccountStatiticsOanTuTi(int32_t currencyId, int32_t bettype, const std::string& accountId,
                                    TakeMaybe<OttAccountStatitics> callBackSuccess, Fail callBackFail);
    void GetAccountHistoryOanTuTi(int32_t currencyId, int32_t bettype, int32_t topCount,
                                  Take<std::string> callBackSuccess, Fail callBackFail);
    void GetTopArenaOanTuTi(int32_t currencyId, int32_t bettype, int32_t topCount,
                            TakeMaybe<List<TopAccountModel>> callBackSuccess, Fail callBackFail);
    void GetArenaHistoryOanTuTi(int32_t currencyId, int32_t bettype, int32_t topCount,
                                Take<std::string> callBackSuccess, Fail callBackFail);
};
