/*
 * Sends the requests of the inbox, photo, history, ranking, jackpot, gift-code and VIP-code
 * screens and turns their answers into callbacks. An operation takes its constant row, builds a
 * query string or a JSON body, wraps the caller's callbacks in a RestAnswer handler made with the
 * row's answer rule, and gives all of it to SendRow. Where a failure callback exists it usually
 * travels twice, inside the handler for a bad answer and as SendRow's last argument for a request
 * that fails. Little state is shared: the gift-code and VIP-code checks send the connector's
 * latest captcha token, so a captcha has to be fetched before them, while the inbox claim gets its
 * token from the caller. The stock account goes into the app core instead of to a callback.
 */
#include "net/rest/ConnectorInbox.h"

#include "net/config/Deployment.h"
#include "net/rest/ResponseModel.h"
#include "platform/engine/core/Log.h"

namespace {

using G = AnswerGuard;
using T = TransportAction;
using enum HttpVerb;

// The operation rows: verb, endpoint, answer rule and transport action. What each answer means is
// in the operation below its row's name.
namespace Rows {
// GetMessageInbox gives an empty body a meaning of its own (callback2), so this is the one row
// here that sets deliverEmptyAnswer. The guard is None because the handler sorts out codes and
// unreadable text itself.
constexpr RestRow GetMessageInbox{.name = "GetMessageInbox",
                                  .verb = Get,
                                  .endpoint = &DomainConfig::IB_GetMessageInbox,
                                  .answer = {.guard = G::None},
                                  .transport = T::FailMe11,
                                  .deliverEmptyAnswer = true};
// The operation has no failure callback, so there is nobody to hand a transport failure to.
constexpr RestRow CountMessageInbox{.name = "CountMessageInbox",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::IB_CountMessageInbox,
                                    .answer = {.guard = G::None},
                                    .transport = T::None};
constexpr RestRow AckMessage{
    .name = "AckMessage", .verb = Post, .endpoint = &DomainConfig::IB_AckMessage, .transport = T::None};
constexpr RestRow DeleteMessage{
    .name = "DeleteMessage", .verb = Post, .endpoint = &DomainConfig::IB_DeleteMessage, .transport = T::None};
constexpr RestRow GetCaptchaInbox{.name = "GetCaptchaInbox",
                                  .verb = Post,
                                  .endpoint = &DomainConfig::IB_GetCaptcha,
                                  .answer = {.guard = G::None},
                                  .transport = T::ToastMe11};
constexpr RestRow ReceiveInbox{.name = "ReceiveInbox",
                               .verb = Post,
                               .endpoint = &DomainConfig::IB_ReceiveInbox,
                               .answer = {.guard = G::None},
                               .transport = T::ToastMe11};
// The operation takes only a success callback, so a bad answer has no caller to go to and the
// guard is Log.
constexpr RestRow UploadPhoto{.name = "UploadPhoto",
                              .verb = Post,
                              .endpoint = &DomainConfig::UploadFileUrl,
                              .answer = {.guard = G::Log},
                              .transport = T::None};
constexpr RestRow RemovePhoto{
    .name = "RemovePhoto", .verb = Post, .endpoint = &DomainConfig::RemoveFileUrl, .transport = T::None};
constexpr RestRow GetTransactionLogs{.name = "GetTransactionLogs",
                                     .verb = Get,
                                     .endpoint = &DomainConfig::GetAccountHistories,
                                     .answer = {.guard = G::FixedText},
                                     .transport = T::FailMe11};
// The one row here that names a failure test; the others keep the default. It has to agree with
// the operation's handler, which goes straight to the card list without looking at the code.
constexpr RestRow GetTransactionDetail{.name = "GetTransactionDetail",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::GetTransactionDetail,
                                       .answer = {.guard = G::FixedText, .failureTest = FailureTest::NegativeCode},
                                       .transport = T::FailMe11};
constexpr RestRow GetLeaderBoard{.name = "GetLeaderBoard",
                                 .verb = Get,
                                 .endpoint = &DomainConfig::GetLeaderBoardUrl,
                                 .answer = {.guard = G::None},
                                 .transport = T::None};
constexpr RestRow GetAgencies{.name = "GetAgencies",
                              .verb = Get,
                              .endpoint = &DomainConfig::GetAgencies,
                              .answer = {.guard = G::BodyError},
                              .transport = T::FailMe11};
constexpr RestRow GetStockAccount{.name = "GetStockAccount",
                                  .verb = Get,
                                  .endpoint = &DomainConfig::GetStockAccount,
                                  .answer = {.guard = G::None},
                                  .transport = T::None};
constexpr RestRow GetVipInfo{.name = "GetVipInfo",
                             .verb = Get,
                             .endpoint = &DomainConfig::GetVipInfo,
                             .answer = {.guard = G::BodyError},
                             .transport = T::FailMe11};
constexpr RestRow GetListJackpot{.name = "GetListJackpot",
                                 .verb = Get,
                                 .endpoint = &DomainConfig::GetListJackpot,
                                 .answer = {.guard = G::None},
                                 .transport = T::None};
constexpr RestRow GetListFishingJackpot{.name = "GetListFishingJackpot",
                                        .verb = Get,
                                        .endpoint = &DomainConfig::GetListFishingJackpot,
                                        .answer = {.guard = G::None},
                                        .transport = T::None};
constexpr RestRow GetAccountTicket{.name = "GetAccountTicket",
                                   .verb = Get,
                                   .endpoint = &DomainConfig::GetAccountTicket,
                                   .answer = {.guard = G::None},
                                   .transport = T::None};
constexpr RestRow GetEventBomb{.name = "GetEventBomb",
                               .verb = Get,
                               .endpoint = &DomainConfig::EventBombUrl,
                               .answer = {.guard = G::FixedText},
                               .transport = T::FailMe11};
// No endpoint is set because this address is not in the loaded table: GetGiftType builds it and
// sends with SendRowTo. Sending this row through SendRow would leave it without an address.
constexpr RestRow GetGiftType{.name = "GetGiftType", .verb = Get, .transport = T::None};
constexpr RestRow UseGiftCode{.name = "UseGiftCode",
                              .verb = Post,
                              .endpoint = &DomainConfig::UseGiftCode,
                              .answer = {.guard = G::BodyError, .codeTextWithParameters = false},
                              .transport = T::FailMe11};
constexpr RestRow CheckVipCode{.name = "CheckVipCode",
                               .verb = Post,
                               .endpoint = &DomainConfig::CheckVipCode,
                               .answer = {.guard = G::BodyError},
                               .transport = T::FailMe11};
constexpr RestRow UpdateVipInfo{.name = "UpdateVipInfo",
                                .verb = Post,
                                .endpoint = &DomainConfig::UpdateVipInfo,
                                .answer = {.guard = G::BodyError},
                                .transport = T::FailMe11};
constexpr RestRow SendSmsVipCode{.name = "SendSmsVipCode",
                                 .verb = Post,
                                 .endpoint = &DomainConfig::VipCodeSendSMS,
                                 .answer = {.guard = G::BodyError},
                                 .transport = T::FailMe11};
constexpr RestRow ActiveVipCode{.name = "ActiveVipCode",
                                .verb = Post,
                                .endpoint = &DomainConfig::ActiveVipCode,
                                .answer = {.guard = G::BodyError},
                                .transport = T::FailMe11};
constexpr RestRow GetVipCodeInfo{.name = "GetVipCodeInfo",
                                 .verb = Post,
                                 .endpoint = &DomainConfig::GetVipCodeInfo,
                                 .answer = {.guard = G::FixedText},
                                 .transport = T::FailMe11};
// Reads the general account endpoint, not one of the VIP-code addresses used by the rows above.
constexpr RestRow GetVipCodeAccount{.name = "GetVipCodeAccount",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::GetAccountInfoUrl,
                                    .answer = {.guard = G::FixedText},
                                    .transport = T::FailMe11};
}  // namespace Rows

// Compared for equality by the handlers that judge by HTTP status, so 201 or 204 does not count as
// this success.
constexpr long kHttpOk = 200;

}  // namespace

// ---- inbox and screenshot ----

void ConnectorInbox::GetMessageInbox(int32_t page, int32_t recordPerPage, TakeMaybe<List<InboxMessageModel>> callBack,
                                     Done callback2, Fail failed) {
    // An answer ends in one of four ways: an empty body runs callback2, a message list runs
    // callBack, a refusal gives failed the text of its code, and unreadable text gives failed the
    // connection phrase.
    const RestRow& row = Rows::GetMessageInbox;
    auto onAnswer = RestAnswer::Custom(row.answer, [callBack, callback2, failed](const Platform::Http::Response& answer) {
        const std::string& text = answer.Text();
        // Tested before any parsing, since an empty text is not valid JSON and would otherwise
        // fall through to the failure at the end.
        if (text.empty()) {
            if (callback2) callback2();
            return;
        }
        Platform::Log::Info("GetMessageInbox: " + text);
        // The envelope, or else a bare list of messages; anything else (an error page) is a
        // failure to show, not an empty inbox.
        if (auto m = Platform::Json::Read<ClientMessage<List<InboxMessageModel>>>(text)) {
            // Any code other than 0 is a refusal here, positive ones included. The inbox captcha
            // and claim below differ: they refuse only negative codes, so a code of 3 fails here
            // but passes there.
            if (static_cast<int32_t>(m->Code) != 0) {
                if (failed) failed(RestAnswer::CodeText(*m));
            } else if (callBack) {
                // Data may be absent even with code 0, and it is passed on as it is, so callBack
                // must cope with having no list as well as with an empty one.
                callBack(m->Data);
            }
            return;
        }
        if (auto list = Platform::Json::Read<List<InboxMessageModel>>(text)) {
            if (callBack) callBack(*list);
            return;
        }
        Platform::Log::Error("GetMessageInbox: the answer is not a list of messages");
        if (failed) failed(PhraseOf("me11"));
    });
    // The fixed part already holds the question mark, so each later name starts with an ampersand:
    // page 2 with 20 records gives "/?status=-1&Page=2&PageSize=20". The callback failed is passed
    // here too, for requests that bring no answer to the handler.
    SendRow(row, RestQuery().Fixed("/?status=-1").Add("&Page=", page).Add("&PageSize=", recordPerPage), nullptr,
            std::move(onAnswer), failed);
}

void ConnectorInbox::CountMessageInbox(Take<int32_t> callBack) {
    const RestRow& row = Rows::CountMessageInbox;
    SendRow(row, "", nullptr, RestAnswer::DataAnswer<int32_t>(row.answer, [callBack](const ClientMessage<int32_t>& m) {
                // A message without Data is reported as 0, so the caller cannot tell it from an
                // inbox with nothing to count.
                if (callBack) callBack(m.Data.value_or(0));
            }));
}

// The key is "id" in lower case here and in DeleteMessage, but "Id" in the captcha and claim
// bodies. JSON names are case-sensitive, so keep each spelling when sharing code between them.
void ConnectorInbox::AckMessage(int64_t id, Done callBack) {
    SendRow(Rows::AckMessage, "", {{"id", id}}, RestAnswer::Acknowledge(std::move(callBack)));
}

void ConnectorInbox::DeleteMessage(int64_t id, Done callBack) {
    SendRow(Rows::DeleteMessage, "", {{"id", id}}, RestAnswer::Acknowledge(std::move(callBack)));
}

// First half of claiming a message's content. The token and image go only to the caller, who
// passes the token back to ReceiveInbox as verifyToken; the connector's shared captcha token is
// left as it was, so a gift-code or VIP-code form that is open keeps its own.
void ConnectorInbox::GetCaptchaInbox(int64_t inboxId, Take<List<std::string>> callbackSuccess,
                                     Take<int32_t> callBackFail) {
    const RestRow& row = Rows::GetCaptchaInbox;
    BaseConnector::Table body{{"Id", inboxId}, {"Width", 250}, {"Height", 62}};
    auto onAnswer =
        RestAnswer::Custom(row.answer, [this, callbackSuccess, callBackFail](const Platform::Http::Response& a) {
            // Done before the body is read, because the reads below can throw and the loading
            // indicator would then stay up.
            AppCore().HideLoading();
            // The code is read on its own first, so a refusal reaches callBackFail without its
            // data having to be a list of strings. Only an accepted answer is read a second time
            // with the full type.
            const auto code = RestAnswer::ReadOrThrow<ClientMessage<>>(a.Text()).Code;
            if (static_cast<int32_t>(code) < 0) {
                if (callBackFail) callBackFail(static_cast<int32_t>(code));
                return;
            }
            // [captcha token, Base64 image]: the caller needs both.
            const auto m = RestAnswer::ReadOrThrow<ClientMessage<List<std::string>>>(a.Text());
            const auto& data = RestAnswer::Require(m.Data, "the inbox captcha answer has no token and image");
            // One entry is as useless as none, so both end as an unreadable answer. After this
            // check callbackSuccess may index entries 0 and 1 without testing the size; further
            // entries are passed along untouched.
            if (data.size() < 2) throw RestAnswer::Unreadable("the inbox captcha answer lacks its token or image");
            if (callbackSuccess) callbackSuccess(data);
        });
    SendRow(row, "", std::move(body), std::move(onAnswer));
}

// Second half of the claim: captcha is what the user typed, and verifyToken is the first entry
// that GetCaptchaInbox delivered for the same message. Success carries no data, so the caller
// learns only that the claim was accepted.
void ConnectorInbox::ReceiveInbox(int64_t inboxId, const std::string& captcha, const std::string& verifyToken,
                                  Done callbackSuccess, Take<int32_t> callBackFail) {
    const RestRow& row = Rows::ReceiveInbox;
    // Raised before the request goes out and lowered as the first step of the handler, ahead of
    // the read that can throw. Keep the two paired when adding an early return.
    AppCore().ShowLoading();
    BaseConnector::Table body{{"Id", inboxId}, {"Captcha", captcha}, {"Verify", verifyToken}};
    auto onAnswer =
        RestAnswer::Custom(row.answer, [this, callbackSuccess, callBackFail](const Platform::Http::Response& a) {
            AppCore().HideLoading();
            const auto code = static_cast<int32_t>(RestAnswer::ReadOrThrow<ClientMessage<>>(a.Text()).Code);
            // Zero and positive codes count as accepted. A code of -4, for example, reaches
            // callBackFail as the number itself, and the caller chooses the text.
            if (code < 0) {
                if (callBackFail) callBackFail(code);
            } else if (callbackSuccess) {
                callbackSuccess();
            }
        });
    SendRow(row, "", std::move(body), std::move(onAnswer));
}

// The gameId argument takes no part; the game id in the body is read from the app core at the
// moment of the call. As a JSON array each photo byte costs two to four characters, digits plus
// comma, so a photo of 1,000,000 bytes makes a body of roughly 2 to 4 million characters. Scale
// pictures down before calling.
void ConnectorInbox::UploadPhoto(int32_t /*gameId*/, int32_t type, int64_t prizeAmount,
                                 const std::vector<uint8_t>& photoBytes, Take<ResponseImage> callBack) {
    const RestRow& row = Rows::UploadPhoto;
    // The picture travels as a JSON array of byte values; the game is the one being played.
    BaseConnector::Table body{{"ImageBytes", photoBytes},
                              {"Type", type},
                              {"PrizeAmount", prizeAmount},
                              {"GameID", AppCore().PlayingGameId()}};
    SendRow(row, "", std::move(body),
            RestAnswer::BareModel<ResponseImage>(row.answer, [callBack](const ResponseImage& image) {
                // A negative ErrorCode is dropped without a call, so a screen must not wait for
                // callBack to end its busy state.
                if (image.ErrorCode >= 0 && callBack) callBack(image);
            }));
}

// Acknowledge gets an empty callback: the caller is not told whether the photo was removed.
void ConnectorInbox::RemovePhoto(const std::string& urlPhoto) {
    SendRow(Rows::RemovePhoto, "", {{"ImageUrl", urlPhoto}}, RestAnswer::Acknowledge({}));
}

// ---- histories, rankings and accounts ----

void ConnectorInbox::GetTransactionLogs(const std::string& culture, int32_t currencyId, const std::string& moneyType,
                                        const std::string& historyType, int32_t page, int32_t recordPerPage,
                                        bool /*isUseCookie*/, TakeMaybe<List<HistoryModel>> callBackSuccess,
                                        Fail callBackFail) {
    // The isUseCookie argument takes no part in the request.
    const RestRow& row = Rows::GetTransactionLogs;
    // The first name carries the question mark and the rest an ampersand, so a new parameter put
    // in front must take over the "?".
    const std::string query = RestQuery()
                                  .Add("?culture=", culture)
                                  .Add("&currencyID=", currencyId)
                                  .Add("&moneyType=", moneyType)
                                  .Add("&page=", page)
                                  .Add("&pageSize=", recordPerPage)
                                  .Add("&historyType=", historyType);
    // The list is read as raw elements first and turned into HistoryModel one by one, so that a
    // single malformed record does not cost the user the whole page.
    SendRow(row, query, nullptr,
            RestAnswer::DataAnswer<List<Platform::Json::Raw>>(
                row.answer,
                [callBackSuccess](const ClientMessage<List<Platform::Json::Raw>>& m) {
                    if (!callBackSuccess) return;
                    // No value means the history could not be obtained, while an empty list means
                    // there are no transactions. The callback receives the two as different
                    // results.
                    if (!m.Data) return callBackSuccess(std::nullopt);
                    // A malformed record is skipped; a list none of whose records read is unreadable.
                    auto records = RestAnswer::ReadableRecords<HistoryModel>(*m.Data, "the transaction history");
                    // With three records of which one is malformed, two are delivered. With three
                    // that all fail to read, records is empty but the source is not, so no value
                    // is delivered. With no records at all, the empty list goes through as a valid
                    // result.
                    if (records.empty() && !m.Data->empty()) return callBackSuccess(std::nullopt);
                    callBackSuccess(std::move(records));
                },
                callBackFail),
            callBackFail);
}

void ConnectorInbox::GetTransactionDetail(int64_t orderId, Take<List<CardInfo>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetTransactionDetail;
    SendRow(row, RestQuery().Add("?orderId=", orderId), nullptr,
            RestAnswer::Checked<List<CardInfo>>(
                row.answer,
                [callBackSuccess](const ClientMessage<List<CardInfo>>& m) {
                    // Require comes before the callback test, so an answer without Data is not
                    // taken for a success. The callback gets a real list, though it may be an
                    // empty one.
                    const auto& cards = RestAnswer::Require(m.Data);
                    if (callBackSuccess) callBackSuccess(cards);
                },
                callBackFail),
            callBackFail);
}

void ConnectorInbox::GetLeaderBoard(int32_t eGameId, int32_t roomType,
                                    TakeMaybe<List<AccountGameProfile>> callBackSuccess) {
    // The currency is not a parameter: it is the one chosen in the app core when the call is made,
    // so a ranking shown after a currency change has to be requested again.
    const RestRow& row = Rows::GetLeaderBoard;
    // The game id goes whole: every id, also from 256 on, names its own game.
    const std::string query = RestQuery()
                                  .Add("?gameId=", eGameId)
                                  .Add("&roomType=", roomType)
                                  .Add("&currencyID=", AppCore().ChosenCurrencyId());
    SendRow(row, query, nullptr,
            RestAnswer::DataAnswer<List<AccountGameProfile>>(
                row.answer, [callBackSuccess](const ClientMessage<List<AccountGameProfile>>& m) {
                    // The code is not looked at here. Whatever Data the message has is handed on,
                    // possibly none, and the caller has to treat a missing ranking as such.
                    if (callBackSuccess) callBackSuccess(m.Data);
                }));
}

void ConnectorInbox::GetAgencies(int32_t type, Take<List<AgencyModel>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetAgencies;
    auto onAnswer = RestAnswer::DataAnswer<List<AgencyModel>>(
        row.answer,
        [callBackSuccess, callBackFail](const ClientMessage<List<AgencyModel>>& m) {
            // Every refusal reads as the connection text, not as its code's text.
            if (static_cast<int32_t>(m.Code) < 0) {
                if (callBackFail) callBackFail(PhraseOf("me11"));
                return;
            }
            const auto& agencies = RestAnswer::Require(m.Data);
            if (callBackSuccess) callBackSuccess(agencies);
        },
        callBackFail);
    SendRow(row, RestQuery().Add("?type=", type), nullptr, std::move(onAnswer), callBackFail);
}

// The result is not handed to the caller: it is stored in the app core, and arrived only signals
// that it can be read there.
void ConnectorInbox::GetStockAccount(int32_t currencyId, int32_t type, Done arrived) {
    const RestRow& row = Rows::GetStockAccount;
    // Only a code-0 answer replaces the reserve record: a refusal leaves the one the screens show.
    SendRow(row, RestQuery().Add("?currencyID=", currencyId).Add("&type=", type), nullptr,
            RestAnswer::DataAnswer<StockAccount>(row.answer, [this, arrived](const ClientMessage<StockAccount>& m) {
                // A refusal also leaves arrived uncalled, so code that waits for it must cope with
                // silence.
                if (m.Code != ClientMessageCode::Done) return;
                // Stored before arrived runs, since a listener that reads the app core would
                // otherwise still see the previous record.
                AppCore().SetStockAccount(m.Data);
                if (arrived) arrived();
            }));
}

// The body is the model itself, not a message with a code and Data, hence BareModel. The same
// callBackFail serves both a bad answer and a failed request.
void ConnectorInbox::GetVipInfo(Take<GetVipModel> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetVipInfo;
    SendRow(row, "", nullptr, RestAnswer::BareModel<GetVipModel>(row.answer, callBackSuccess, callBackFail),
            callBackFail);
}

// ---- jackpots, tickets and the lobby event ----

void ConnectorInbox::GetListJackpot(int32_t currencyId, TakeMaybe<List<SlotJackpotModel>> callback) {
    const RestRow& row = Rows::GetListJackpot;
    SendRow(row, RestQuery().Add("?CurrencyID=", currencyId), nullptr,
            RestAnswer::DataAnswer<List<SlotJackpotModel>>(row.answer,
                                                           [callback](const ClientMessage<List<SlotJackpotModel>>& m) {
                                                               // Passed on without a look at the code, so the
                                                               // callback may receive no list.
                                                               if (callback) callback(m.Data);
                                                           }));
}

// Unlike GetListJackpot, this answer is a bare list without an envelope and the request names no
// currency. The two handlers cannot be swapped although the records have the same type.
void ConnectorInbox::GetListFishingJackpot(Take<List<SlotJackpotModel>> callback) {
    const RestRow& row = Rows::GetListFishingJackpot;
    SendRow(row, "", nullptr, RestAnswer::BareModel<List<SlotJackpotModel>>(row.answer, callback));
}

void ConnectorInbox::GetAccountTicket(int32_t currencyId, int32_t gameId,
                                      TakeMaybe<List<TicketBalanceModel>> callback) {
    const RestRow& row = Rows::GetAccountTicket;
    RestQuery query;
    query.Add("?CurrencyID=", currencyId);
    // A game id below 1 leaves the filter out. For currency 1, game 0 gives "?CurrencyID=1" and
    // game 7 gives "?CurrencyID=1&GameID=7".
    if (gameId >= 1) query.Add("&GameID=", gameId);
    SendRow(row, query, nullptr,
            RestAnswer::DataAnswer<List<TicketBalanceModel>>(
                row.answer, [callback](const ClientMessage<List<TicketBalanceModel>>& m) {
                    if (callback) callback(m.Data);
                }));
}

// callBackFail stands for every way of having no event to show: a bad answer, a failed request,
// and a readable answer whose event does not qualify.
void ConnectorInbox::GetEventBomb(Take<EventBombModel> callBackSuccess, Done callBackFail) {
    const RestRow& row = Rows::GetEventBomb;
    // The failure callback takes no text.
    Fail fail = [callBackFail](const std::string&) {
        if (callBackFail) callBackFail();
    };
    auto onAnswer = RestAnswer::BareModel<EventBombModel>(
        row.answer,
        [callBackSuccess, fail](const EventBombModel& event) {
            // Counts only for an event that is still to come.
            if (event.bombID > 0 && event.remainWait > 0) {
                if (callBackSuccess) callBackSuccess(event);
            } else {
                fail({});
            }
        },
        fail);
    SendRow(row, "", nullptr, std::move(onAnswer), fail);
}

// The answer is only written to the log; nothing is stored and no caller is told.
void ConnectorInbox::GetGiftType() {
    const RestRow& row = Rows::GetGiftType;
    // The base address comes from the current deployment, so this call depends on the deployment
    // and not on an entry of the endpoint table.
    const std::string address = Deployment::Current().BaseAddresses.GameApi + kGiftTypesPath;
    SendRowTo(row, address, nullptr, RestAnswer::RawText(row.answer, [](const std::string& text) {
                  Platform::Log::Info("GetGiftType: " + text);
              }));
}

// ---- gift and VIP codes ----

void ConnectorInbox::UseGiftCode(const std::string& giftcode, const std::string& captcha,
                                 Take<List<GiftCodeResponse>> callbackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::UseGiftCode;
    // The token is read while the body is built. A captcha fetched after this point does not
    // change the request, so the typed text and the token must belong to the same picture when the
    // call is made.
    BaseConnector::Table body{{"Giftcode", giftcode}, {"Captcha", captcha}, {"Verify", CaptchaValue()}};
    auto checked = RestAnswer::Checked<List<GiftCodeResponse>>(
        row.answer,
        [callbackSuccess](const ClientMessage<List<GiftCodeResponse>>& m) {
            const auto& gifts = RestAnswer::Require(m.Data);
            if (callbackSuccess) callbackSuccess(gifts);
        },
        callBackFail);
    // Wraps the checked handler so that status and body are logged first. Logging inside the
    // success callback would miss refused and unreadable answers, which are the ones worth
    // tracing.
    auto onAnswer = [checked](const Platform::Http::Response& answer) {
        Platform::Log::Info("UseGiftCode answered (" + std::to_string(answer.status) + "): " + answer.Text());
        checked(answer);
    };
    SendRow(row, "", std::move(body), std::move(onAnswer), callBackFail);
}

void ConnectorInbox::CheckVipCode(const std::string& userCaptcha, const std::string& vipCode,
                                  Take<VIPAccountResponse> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::CheckVipCode;
    // The same shared captcha token as in UseGiftCode, but this body spells its names in lower
    // case.
    BaseConnector::Table body{{"captcha", userCaptcha}, {"verify", CaptchaValue()}, {"vipcode", vipCode}};
    auto onAnswer = RestAnswer::BareModel<VIPAccountResponse>(
        row.answer,
        [callBackSuccess, callBackFail](const VIPAccountResponse& account) {
            // A readable model is not enough: it must name an account. An answer with AccountID 0,
            // or with an id but an empty Username, is reported with the connection phrase.
            if (account.AccountID >= 1 && !account.Username.empty()) {
                if (callBackSuccess) callBackSuccess(account);
            } else if (callBackFail) {
                callBackFail(PhraseOf("me11"));
            }
        },
        callBackFail);
    SendRow(row, "", std::move(body), std::move(onAnswer), callBackFail);
}

void ConnectorInbox::UpdateVipInfo(const std::string& nickName, const std::string& password, Done callBackSuccess,
                                   Fail callBackFail) {
    const RestRow& row = Rows::UpdateVipInfo;
    BaseConnector::Table body{{"NickName", nickName}, {"Password", password}};
    auto onAnswer = RestAnswer::Custom(
        row.answer,
        [callBackSuccess, callBackFail](const Platform::Http::Response& a) {
            // Success is decided by the status alone and the body of a 200 answer is not read.
            if (a.status == kHttpOk) {
                if (callBackSuccess) callBackSuccess();
                return;
            }
            // Another status: its body (filtered), or the connection text for an empty one.
            if (callBackFail) callBackFail(RestAnswer::BodyError(a.Text()));
        },
        callBackFail);
    SendRow(row, "", std::move(body), std::move(onAnswer), callBackFail);
}

void ConnectorInbox::SendSmsVipCode(Done callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::SendSmsVipCode;
    auto onAnswer = RestAnswer::Custom(
        row.answer,
        [callBackSuccess, callBackFail](const Platform::Http::Response& a) {
            // Read before the status is looked at, so even a 200 answer must have a readable body
            // to get as far as the success callback.
            const auto model = RestAnswer::ReadOrThrow<ResponseModel>(a.Text());
            // Either sign is enough: ResponseStatus 1 with HTTP status 202 succeeds, as does
            // ResponseStatus 0 with 200. ResponseStatus 0 with 500 fails and shows the filtered
            // body.
            if (model.ResponseStatus > 0 || a.status == kHttpOk) {
                if (callBackSuccess) callBackSuccess();
            } else if (callBackFail) {
                callBackFail(RestAnswer::BodyError(a.Text()));
            }
        },
        callBackFail);
    SendRow(row, "", nullptr, std::move(onAnswer), callBackFail);
}

void ConnectorInbox::ActiveVipCode(const std::string& otpCode, Done callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::ActiveVipCode;
    auto onAnswer = RestAnswer::Custom(
        row.answer,
        [callBackSuccess, callBackFail](const Platform::Http::Response& a) {
            // Here the body decides and this handler does not look at the HTTP status: without a
            // true Authen the code counts as rejected, and the body supplies the text to show.
            if (RestAnswer::ReadOrThrow<ActiveVipCodeModel>(a.Text()).Authen) {
                if (callBackSuccess) callBackSuccess();
            } else if (callBackFail) {
                callBackFail(RestAnswer::BodyError(a.Text()));
            }
        },
        callBackFail);
    SendRow(row, "", {{"Otp", otpCode}}, std::move(onAnswer), callBackFail);
}

// Despite the name no data comes back: the caller learns only whether the status was 200. The body
// is neither read nor passed on, and another status shows the connection phrase instead of the
// server's text.
void ConnectorInbox::GetVipCodeInfo(Done callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetVipCodeInfo;
    auto onAnswer = RestAnswer::Custom(
        row.answer,
        [callBackSuccess, callBackFail](const Platform::Http::Response& a) {
            if (a.status == kHttpOk) {
                if (callBackSuccess) callBackSuccess();
            } else if (callBackFail) {
                callBackFail(PhraseOf("me11"));
            }
        },
        callBackFail);
    SendRow(row, "", nullptr, std::move(onAnswer), callBackFail);
}

// The caller gets the whole message, Code included, and not just the account. Nothing is stored in
// the app core here, so the signed-in account stays as it is unless the callback changes it.
void ConnectorInbox::GetVipCodeAccount(Take<ClientMessage<AccountModel>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetVipCodeAccount;
    SendRow(row, "", nullptr, RestAnswer::DataAnswer<AccountModel>(row.answer, callBackSuccess, callBackFail),
            callBackFail);
}
