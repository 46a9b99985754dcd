#pragma once
// ConnectorInbox: the connector's operations for the inbox (list, unread count, read mark, delete,
// the captcha-guarded gift claim), the shared screenshot, the account history and bought-card
// detail, the game leaderboard, agencies, the safe's reserve record, VIP information, the lobby's
// jackpot lists and slot tickets, the lobby's timed event, gift codes and the VIP-code flow.
//
// Only GetStockAccount changes app state (GameManager.StockAccount, and only from a code-0
// answer); UseGiftCode and CheckVipCode send the latest captcha token.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/AccountGameProfile.h"
#include "net/records/AccountModel.h"
#include "net/records/ActiveVipCodeModel.h"
#include "net/records/AgencyModel.h"
#include "net/records/CardInfo.h"
#include "net/rest/ConnectorOperationGroup.h"
#include "net/records/EventBombModel.h"
#include "net/records/GetVipModel.h"
#include "net/records/GiftCodeResponse.h"
#include "net/records/HistoryModel.h"
#include "net/records/InboxMessageModel.h"
#include "net/records/ResponseImage.h"
#include "net/records/SlotJackpotModel.h"
#include "net/records/TicketBalanceModel.h"
#include "net/records/VIPAccountResponse.h"

class ConnectorInbox : public virtual ConnectorOperationGroup {
public:
    // ---- inbox and screenshot ----
    // An empty answer calls `callback2` (the empty inbox); otherwise the messages of the envelope,
    // or of a bare list. An envelope with a failure code, an answer that is neither, or a failed
    // request gives `failed` the text to show.
    void GetMessageInbox(int32_t page, int32_t recordPerPage, TakeMaybe<List<InboxMessageModel>> callBack,
                         Done callback2, Fail failed = {});
    void CountMessageInbox(Take<int32_t> callBack);
    void AckMessage(int64_t id, Done callBack);
    void DeleteMessage(int64_t id, Done callBack);
    // The captcha bound to a gift message: [token, Base64 image], undecoded. A refusal gives
    // its code.
    void GetCaptchaInbox(int64_t inboxId, Take<List<std::string>> callbackSuccess, Take<int32_t> callBackFail);
    void ReceiveInbox(int64_t inboxId, const std::string& captcha, const std::string& verifyToken, Done callbackSuccess,
                      Take<int32_t> callBackFail);
    void UploadPhoto(int32_t gameId, int32_t type, int64_t prizeAmount, const std::vector<uint8_t>& photoBytes,
                     Take<ResponseImage> callBack);
    void RemovePhoto(const std::string& urlPhoto);

    // ---- histories, rankings and accounts ----
    void GetTransactionLogs(const std::string& culture, int32_t currencyId, const std::string& moneyType,
                            const std::string& historyType, int32_t page, int32_t recordPerPage, bool isUseCookie,
                            TakeMaybe<List<HistoryModel>> callBackSuccess, Fail callBackFail);
    void GetTransactionDetail(int64_t orderId, Take<List<CardInfo>> callBackSuccess, Fail callBackFail);
    void GetLeaderBoard(int32_t eGameId, int32_t roomType, TakeMaybe<List<AccountGameProfile>> callBackSuccess);
    void GetAgencies(int32_t type, Take<List<AgencyModel>> callBackSuccess, Fail callBackFail);
    // `arrived` runs once a code-0 answer has replaced the record.
    void GetStockAccount(int32_t currencyId, int32_t type = 0, Done arrived = {});
    void GetVipInfo(Take<GetVipModel> callBackSuccess, Fail callBackFail);

    // ---- jackpots, tickets and the lobby event ----
    void GetListJackpot(int32_t currencyId, TakeMaybe<List<SlotJackpotModel>> callback);
    void GetListFishingJackpot(Take<List<SlotJackpotModel>> callback);
    void GetAccountTicket(int32_t currencyId, int32_t gameId, TakeMaybe<List<TicketBalanceModel>> callback);
    void GetEventBomb(Take<EventBombModel> callBackSuccess, Done callBackFail);
    // The gift types, written to the local log (no screen asks for them).
    void GetGiftType();

    // ---- gift and VIP codes ----
    void UseGiftCode(const std::string& giftcode, const std::string& captcha,
                     Take<List<GiftCodeResponse>> callbackSuccess, Fail callBackFail);
    void CheckVipCode(const std::string& userCaptcha, const std::string& vipCode,
                      Take<VIPAccountResponse> callBackSuccess, Fail callBackFail);
    void UpdateVipInfo(const std::string& nickName, const std::string& password, Done callBackSuccess,
                       Fail callBackFail);
    void SendSmsVipCode(Done callBackSuccess, Fail callBackFail);
    void ActiveVipCode(const std::string& otpCode, Done callBackSuccess, Fail callBackFail);
    void GetVipCodeInfo(Done callBackSuccess, Fail callBackFail);
    // The signed-in account read again once a VIP code is played (no currency asked): every
    // readable envelope goes to `callBackSuccess`, which judges its code; an unreadable answer or
    // a failed request gives "me11".
    void GetVipCodeAccount(Take<ClientMessage<AccountModel>> callBackSuccess, Fail callBackFail);

    // The path of the gift-type list on the game API host.
    static constexpr const char* kGiftTypesPath = "/api/GameAPI/GetGiftTypes";
};
