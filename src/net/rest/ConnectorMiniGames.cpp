/*
 * Fetches rankings, histories, statistics and event data for the mini games and hands each answer
 * to the caller's callback. Each operation pairs a constant row, which fixes its verb, endpoint,
 * answer rule and transport action, with a query or body built from the arguments, and passes both
 * to SendRow. An answer handler then delivers raw text, an envelope's payload, a payload filtered
 * by its code, or a bare model. The currency comes from the caller in some operations and from
 * AppCore at call time in others. Nothing received is stored in the connector, so the operations
 * need no particular order among themselves.
 */
#include "net/rest/ConnectorMiniGames.h"

#include "core/Utils.h"
#include "platform/engine/core/Log.h"

namespace {

using G = AnswerGuard;
using T = TransportAction;
using enum HttpVerb;
// The three shared answer rules differ only in their guard. A row's rule takes effect when its
// method passes row.answer to the RestAnswer factory, so changing a constant here changes every
// operation whose row names it.
constexpr AnswerRule kQuiet{.guard = G::None};
// Used by rows whose methods also hand a failure callback to the answer handler.
constexpr AnswerRule kMe11{.guard = G::FixedText};
// Used by the Mini Poker ticket rows and the Bau Cua ranking, whose methods take no failure
// callback at all.
constexpr AnswerRule kDebugMe11{.guard = G::LogMe11};

namespace Rows {
// Tai Xiu, its chest event, and Predict.
constexpr RestRow GetBetDetailsLuckyDice{.name = "GetBetDetailsLuckyDice",
                                         .verb = Post,
                                         .endpoint = &DomainConfig::GetBetDetailsLuckyDice,
                                         .answer = kQuiet,
                                         .transport = T::FailMe11};
// The fields are designated initialisers, so a new row must list them in the order RestRow
// declares them or it will not compile. The endpoint is a reference to a DomainConfig member, not
// a copy of its text.
constexpr RestRow GetHistoryTaiXiu{.name = "GetHistoryTaiXiu",
                                   .verb = Get,
                                   .endpoint = &DomainConfig::GetAccountHistoryLuckyDice,
                                   .answer = kQuiet,
                                   .transport = T::None};
// A POST row whose request carries neither query nor body: the method passes an empty query and
// nullptr.
constexpr RestRow GetStatisticalLuckyDice{.name = "GetStatisticalLuckyDice",
                                          .verb = Post,
                                          .endpoint = &DomainConfig::GetStatisticalLuckyDice,
                                          .answer = kQuiet,
                                          .transport = T::None};
constexpr RestRow GetRankTaiXiu{.name = "GetRankTaiXiu",
                                .verb = Get,
                                .endpoint = &DomainConfig::GetTopDailyWinnersLuckyDice,
                                .answer = kQuiet,
                                .transport = T::None};
constexpr RestRow GetTopEventTaiXiu{.name = "GetTopEventTaiXiu",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::GetTopEventLuckyDice,
                                    .answer = kMe11,
                                    .transport = T::None};
// Shares its endpoint with the GetEventChestHistory row below. The two requests differ in the
// onlyNew flag their methods add to the query and in the answer rule, so a change to this
// DomainConfig member affects both operations.
constexpr RestRow GetEventChestAccountInfo{.name = "GetEventChestAccountInfo",
                                           .verb = Get,
                                           .endpoint = &DomainConfig::GetEventChestAccountInfo,
                                           .answer = kQuiet,
                                           .transport = T::None};
constexpr RestRow GetEventChestHistory{.name = "GetEventChestHistory",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::GetEventChestAccountInfo,
                                       .answer = kMe11,
                                       .transport = T::None};
constexpr RestRow GetTopEventChest{.name = "GetTopEventChest",
                                   .verb = Get,
                                   .endpoint = &DomainConfig::GetTopEventChest,
                                   .answer = kMe11,
                                   .transport = T::None};
constexpr RestRow GetEventChestCheck{.name = "GetEventChestCheck",
                                     .verb = Get,
                                     .endpoint = &DomainConfig::GetEventChestCheck,
                                     .answer = kQuiet,
                                     .transport = T::None};
// The one row here whose method sends a body; the other POST rows put their parameters in the
// query or send none.
constexpr RestRow PostEventChestOpen{.name = "PostEventChestOpen",
                                     .verb = Post,
                                     .endpoint = &DomainConfig::PostEventChestOpen,
                                     .answer = kQuiet,
                                     .transport = T::None};
// This answer and that of the Statistics row are read as bare models with no envelope, while the
// AccountHistory row after them expects an envelope with Data inside.
constexpr RestRow TopAccount_GetAPI{.name = "TopAccount_GetAPI",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::Diro_TopAccount_GetAPI,
                                    .answer = kMe11,
                                    .transport = T::None};
constexpr RestRow Statistics_GetAPI{.name = "Statistics_GetAPI",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::Diro_Statistics_GetAPI,
                                    .answer = kMe11,
                                    .transport = T::None};
constexpr RestRow AccountHistory_GetAPI{.name = "AccountHistory_GetAPI",
                                        .verb = Get,
                                        .endpoint = &DomainConfig::Diro_AccountHistory_GetAPI,
                                        .answer = kMe11,
                                        .transport = T::None};
// Hi-Lo, Mini Poker, Bau Cua, Phuc Sinh, Lucky Wild and Oan Tu Ti.
constexpr RestRow GetTopWinnersHiLo{.name = "GetTopWinnersHiLo",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::GetTopWinnersHiLo,
                                    .answer = kQuiet,
                                    .transport = T::None};
constexpr RestRow GetHistoryHiLo{.name = "GetHistoryHiLo",
                                 .verb = Get,
                                 .endpoint = &DomainConfig::GetAccountHistoryHiLo,
                                 .answer = kQuiet,
                                 .transport = T::None};
// The only row that writes its answer rule in place, because no other row uses this guard. Its
// method also filters by the envelope's code, unlike the otherwise similar Tai Xiu event ranking.
constexpr RestRow GetTopEventHiLo{.name = "GetTopEventHiLo",
                                  .verb = Get,
                                  .endpoint = &DomainConfig::GetTopEventHiLo,
                                  .answer = {.guard = G::BodyError},
                                  .transport = T::None};
constexpr RestRow GetTopWinnersMiniPoker{.name = "GetTopWinnersMiniPoker",
                                         .verb = Get,
                                         .endpoint = &DomainConfig::GetTopWinnersMiniPoker,
                                         .answer = kQuiet,
                                         .transport = T::None};
constexpr RestRow GetAccountHistoryMiniPoker{.name = "GetAccountHistoryMiniPoker",
                                             .verb = Get,
                                             .endpoint = &DomainConfig::GetAccountHistoryMiniPoker,
                                             .answer = kQuiet,
                                             .transport = T::None};
// The four ticket rows from here on go through GatedOf, so their callbacks run only for an
// envelope code of 0 or more.
constexpr RestRow GetEventGoldenTicket{.name = "GetEventGoldenTicket",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::GetEventGoldenTicketMiniPoker,
                                       .answer = kDebugMe11,
                                       .transport = T::None};
constexpr RestRow GetEventResultTicket{.name = "GetEventResultTicket",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::GetEventResultTicketMiniPoker,
                                       .answer = kDebugMe11,
                                       .transport = T::None};
constexpr RestRow GetEventTicketChart{.name = "GetEventTicketChart",
                                      .verb = Get,
                                      .endpoint = &DomainConfig::GetTicketChartMiniPoker,
                                      .answer = kDebugMe11,
                                      .transport = T::None};
constexpr RestRow GetEventAccountTicket{.name = "GetEventAccountTicket",
                                        .verb = Get,
                                        .endpoint = &DomainConfig::GetAccountTicketMinipoker,
                                        .answer = kDebugMe11,
                                        .transport = T::None};
constexpr RestRow GetHistoryCrabFish{.name = "GetHistoryCrabFish",
                                     .verb = Get,
                                     .endpoint = &DomainConfig::GetAccountHistoryCrabFish,
                                     .answer = kQuiet,
                                     .transport = T::None};
constexpr RestRow GetTopWinCrabFish{.name = "GetTopWinCrabFish",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::GetTopWinnersCrabFish,
                                    .answer = kQuiet,
                                    .transport = T::None};
// The endpoint text already ends in an open query key, so the method's query must begin with the
// date itself and not with a question mark.
constexpr RestRow GetEventRankBauCua{.name = "GetEventRankBauCua",
                                     .verb = Post,
                                     .endpoint = &DomainConfig::GetEventRankCrabFish,
                                     .answer = kDebugMe11,
                                     .transport = T::None};
// A transport failure is logged through Utils::Log at level 1.
constexpr RestRow GetTopWinnerPhucSinh{.name = "GetTopWinnerPhucSinh",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::GetTopWinnerPhucSinh,
                                       .answer = kQuiet,
                                       .transport = T::FailMe11};
// T::FailMe11 goes with a failure handler given to SendRow as its last argument. The Phuc Sinh and
// Lucky Wild rows have LogLevel1 there and the Tai Xiu bet details have a toast; the T::None rows
// pass no handler.
constexpr RestRow GetAccountHistoryPhucSinh{.name = "GetAccountHistoryPhucSinh",
                                            .verb = Get,
                                            .endpoint = &DomainConfig::GetAccountHistoryPhucSinh,
                                            .answer = kQuiet,
                                            .transport = T::FailMe11};
constexpr RestRow GetTopAccountLuckyWild{.name = "GetTopAccountLuckyWild",
                                         .verb = Get,
                                         .endpoint = &DomainConfig::GetTopAccountLuckyWild,
                                         .answer = kQuiet,
                                         .transport = T::FailMe11};
constexpr RestRow GetHistoryLuckyWild{.name = "GetHistoryLuckyWild",
                                      .verb = Get,
                                      .endpoint = &DomainConfig::GetHistoryLuckyWild,
                                      .answer = kQuiet,
                                      .transport = T::FailMe11};
// The Oan Tu Ti rows use POST, yet their methods pass nullptr as the body and place all parameters
// in the query string.
constexpr RestRow GetTopAccountOanTuTi{.name = "GetTopAccountOanTuTi",
                                       .verb = Post,
                                       .endpoint = &DomainConfig::OTTGetTopDailyWinners,
                                       .answer = kQuiet,
                                       .transport = T::None};
constexpr RestRow GetAccountStatiticsOanTuTi{.name = "GetAccountStatiticsOanTuTi",
                                             .verb = Post,
                                             .endpoint = &DomainConfig::OTTGetStatitics,
                                             .answer = kQuiet,
                                             .transport = T::None};
constexpr RestRow GetAccountHistoryOanTuTi{.name = "GetAccountHistoryOanTuTi",
                                           .verb = Post,
                                           .endpoint = &DomainConfig::OTTGetAccountHistory,
                                           .answer = kQuiet,
                                           .transport = T::None};
constexpr RestRow GetTopArenaOanTuTi{.name = "GetTopArenaOanTuTi",
                                     .verb = Post,
                                     .endpoint = &DomainConfig::OTTGetTopArena,
                                     .answer = kQuiet,
                                     .transport = T::None};
constexpr RestRow GetArenaHistoryOanTuTi{.name = "GetArenaHistoryOanTuTi",
                                         .verb = Post,
                                         .endpoint = &DomainConfig::OTTGetArenaHistory,
                                         .answer = kQuiet,
                                         .transport = T::None};
}  // namespace Rows

// The helpers below are free functions, so the callback types nested in the operation group are
// not in scope without these aliases.
template <class D>
using Take = ConnectorOperationGroup::Take<D>;
// Calls to DataOf and GatedOf leave out D and let the compiler deduce it from this callback type.
// The argument must therefore already be a TakeMaybe; passing a lambda directly would need D
// spelled out.
template <class D>
using TakeMaybe = ConnectorOperationGroup::TakeMaybe<D>;
using Fail = ConnectorOperationGroup::Fail;

// For callers that decode the answer themselves. The text is not read as an envelope here, so a
// refusal code inside it is for the callback to notice.
RestAnswer::Handler RawOf(const RestRow& row, Take<std::string> callback) {
    // The callback is moved into the handler, so it must not be used by the caller after this
    // point.
    return RestAnswer::RawText(row.answer, std::move(callback));
}

// The envelope's payload, whatever its code.
template <class D>
RestAnswer::Handler DataOf(const RestRow& row, TakeMaybe<D> callback, Fail onUnreadable = {}) {
    // A payload that comes with a refusal code reaches the callback just like a successful one,
    // and the callback cannot see the code because only Data is passed. Use GatedOf where a
    // refusal must not look like a result.
    return RestAnswer::DataAnswer<D>(
        row.answer,
        [callback](const ClientMessage<D>& m) {
            // The callback is copied into the lambda because the answer arrives after the method
            // has returned. Testing it first lets a caller pass an empty one.
            if (callback) callback(m.Data);
        },
        std::move(onUnreadable));
}

// The payload only for a code of 0 or more; a negative code calls nothing.
template <class D>
RestAnswer::Handler GatedOf(const RestRow& row, TakeMaybe<D> callback, Fail onUnreadable = {}) {
    // Suits event lists where a refused request should leave the screen as it was. For example,
    // codes 0 and 3 deliver the payload, while -1 runs neither the callback nor onUnreadable from
    // this lambda, so a caller must not wait for one of the two to fire.
    return RestAnswer::DataAnswer<D>(
        row.answer,
        [callback](const ClientMessage<D>& m) {
            // The cast gives the code a signed integer value, so that it can be compared with 0
            // whatever type the envelope declares for it.
            if (static_cast<int32_t>(m.Code) >= 0 && callback) callback(m.Data);
        },
        std::move(onUnreadable));
}

// "?currencyID=", then the money kind and the row count under the service's own keys.
std::string StatQuery(int32_t currencyId, const char* betTypeKey, int32_t betType, const char* topCountKey,
                      int32_t topCount) {
    // The keys are parameters because the operations spell them differently, such as BetType or
    // betType and TopCount or topCount. With currency 1, "&BetType=", 2, "&TopCount=" and 10 the
    // result is "?currencyID=1&BetType=2&TopCount=10". Each key must bring its own leading
    // ampersand, since none is added here.
    return RestQuery().Add("?currencyID=", currencyId).Add(betTypeKey, betType).Add(topCountKey, topCount);
}

// Phuc Sinh and Lucky Wild log a failed request at level 1 and call nothing.
void LogLevel1(const std::string& text) {
    // A plain function with no captures, so it can serve as the failure handler without depending
    // on the connector's lifetime.
    Utils::Log(text, 1);
}

}  // namespace

// ---- Tai Xiu, its chest event, and Predict ----

void ConnectorMiniGames::GetBetDetailsLuckyDice(int32_t currencyId, int64_t sessionId, int32_t betType,
                                                bool /*isUseCookie*/, Take<std::string> callback) {
    // The row is a constant with static storage, so this reference stays valid while the request
    // is under way. Use the same row for SendRow and for the answer handler, or the request and
    // the rule for reading its answer will no longer match.
    const RestRow& row = Rows::GetBetDetailsLuckyDice;
    // Shown before the request is sent, so that the failure handler below cannot hide the
    // indicator before it has appeared.
    AppCore().ShowLoading();
    // The session id is 64-bit and is added as such, without narrowing. The bet type follows as
    // the last parameter, and there is no row count, which is why StatQuery is not used.
    const std::string query =
        RestQuery().Add("?currencyID=", currencyId).Add("&SessionID=", sessionId).Add("&BetType=", betType);
    // The failure handler captures this in order to reach Toast and AppCore, so the connector must
    // still exist when a failed request reports back.
    SendRow(row, query, nullptr, RawOf(row, std::move(callback)), [this](const std::string& text) {
        Toast(text);
        AppCore().HideLoading();
    });
}

// The capitalised BetType and TopCount keys are the ones the Tai Xiu and Hi-Lo lists use; several
// games further down use lower-case forms.
void ConnectorMiniGames::GetHistoryTaiXiu(int32_t currencyId, int32_t betType, int32_t topCount,
                                          Take<std::string> callback) {
    const RestRow& row = Rows::GetHistoryTaiXiu;
    SendRow(row, StatQuery(currencyId, "&BetType=", betType, "&TopCount=", topCount), nullptr,
            RawOf(row, std::move(callback)));
}

// Takes no currency or bet type: the request has no parameters, and the undecoded text goes to the
// callback.
void ConnectorMiniGames::GetStatisticalLuckyDice(Take<std::string> callback) {
    const RestRow& row = Rows::GetStatisticalLuckyDice;
    SendRow(row, "", nullptr, RawOf(row, std::move(callback)));
}

// Builds the same query as GetHistoryTaiXiu; only the row, and with it the endpoint, tells the
// ranking from the history.
void ConnectorMiniGames::GetRankTaiXiu(int32_t currencyId, int32_t betType, int32_t topCount,
                                       Take<std::string> callback) {
    const RestRow& row = Rows::GetRankTaiXiu;
    SendRow(row, StatQuery(currencyId, "&BetType=", betType, "&TopCount=", topCount), nullptr,
            RawOf(row, std::move(callback)));
}

// The row count is a string here, as are the event type and date, so the values enter the query as
// the caller wrote them. The payload is delivered whatever the envelope's code, whereas the Hi-Lo
// counterpart drops negative codes.
void ConnectorMiniGames::GetTopEventTaiXiu(const std::string& eventType, const std::string& eventDate,
                                           const std::string& topcount,
                                           TakeMaybe<List<TopEventTaiXiuModel>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetTopEventTaiXiu;
    // The currency is read from AppCore when the call is made. If the player changes currency
    // while the request is under way, the answer still belongs to the earlier choice.
    const std::string query = RestQuery()
                                  .Add("?currencyId=", AppCore().ChosenCurrencyId())
                                  .Add("&eventType=", eventType)
                                  .Add("&eventDate=", eventDate)
                                  .Add("&topCount=", topcount);
    // callBackFail goes to the answer handler and not to SendRow, so it is tied to how the answer
    // is read, not to a failed transport.
    SendRow(row, query, nullptr, DataOf(row, std::move(callBackSuccess), std::move(callBackFail)));
}

void ConnectorMiniGames::GetEventChestAccountInfo(TakeMaybe<EventChestAccountModel> callback) {
    const RestRow& row = Rows::GetEventChestAccountInfo;
    // The same handler DataOf would build, kept in a variable so that the logging wrapper can call
    // it first.
    auto onAnswer = RestAnswer::DataAnswer<EventChestAccountModel>(
        row.answer, [callback](const ClientMessage<EventChestAccountModel>& m) {
            if (callback) callback(m.Data);
        });
    // Once read, the answer also goes to the debug log.
    auto logged = [onAnswer](const Platform::Http::Response& answer) {
        // The caller is served before anything is logged, so the callback has finished by the time
        // the text is read again.
        onAnswer(answer);
        // The handler returns nothing that tells whether reading succeeded, so the text is parsed
        // a second time just to decide that. An answer that does not parse as this envelope is not
        // logged here.
        if (Platform::Json::Read<ClientMessage<EventChestAccountModel>>(answer.Text()))
            Platform::Log::Debug("GetEventChestAccountInfo: " + answer.Text());
    };
    // Fixed adds constant text with no value after it. onlyNew=true is what separates this request
    // from the history, which uses the same endpoint.
    SendRow(row, RestQuery().Add("?currencyId=", AppCore().ChosenCurrencyId()).Fixed("&onlyNew=true"), nullptr,
            std::move(logged));
}

void ConnectorMiniGames::GetEventChestHistory(TakeMaybe<EventChestAccountModel> callback, Fail callbackFail) {
    const RestRow& row = Rows::GetEventChestHistory;
    // onlyNew=false asks the shared endpoint for the history. The payload has the same model as
    // the account information, so mixing up the two flags would still parse and would go unnoticed
    // by the compiler.
    SendRow(row, RestQuery().Add("?currencyId=", AppCore().ChosenCurrencyId()).Fixed("&onlyNew=false"), nullptr,
            DataOf(row, std::move(callback), std::move(callbackFail)));
}

void ConnectorMiniGames::GetTopEventChest(int32_t prizeId, TakeMaybe<List<TopEventChestModel>> callback,
                                          Fail callbackFail) {
    const RestRow& row = Rows::GetTopEventChest;
    // The prize id selects which ranking is asked for, while the currency is again the one chosen
    // at the time of the call.
    SendRow(row, RestQuery().Add("?currencyId=", AppCore().ChosenCurrencyId()).Add("&prizeID=", prizeId), nullptr,
            DataOf(row, std::move(callback), std::move(callbackFail)));
}

// Only asks for the chest's state; opening one is the separate POST in PostEventChestOpen, which
// answers with the same model.
void ConnectorMiniGames::GetEventChestCheck(TakeMaybe<EventChestModel> callback) {
    const RestRow& row = Rows::GetEventChestCheck;
    SendRow(row, RestQuery().Add("?currencyId=", AppCore().ChosenCurrencyId()), nullptr,
            DataOf(row, std::move(callback)));
}

void ConnectorMiniGames::PostEventChestOpen(int32_t chestId, TakeMaybe<EventChestModel> callback) {
    const RestRow& row = Rows::PostEventChestOpen;
    // The parameters travel as two named body fields, CurrencyID and ChestID, and the query stays
    // empty. The field names are part of the request format, so their spelling must be kept.
    SendRow(row, "", {{"CurrencyID", AppCore().ChosenCurrencyId()}, {"ChestID", chestId}},
            DataOf(row, std::move(callback)));
}

void ConnectorMiniGames::TopAccount_GetAPI(Take<List<DiroTopAccountModel>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::TopAccount_GetAPI;
    // BareModel reads the whole answer as the list itself. Switching to DataOf would look for a
    // Data field inside an envelope and change what counts as readable.
    SendRow(row, "", nullptr,
            RestAnswer::BareModel<List<DiroTopAccountModel>>(row.answer, std::move(callBackSuccess),
                                                             std::move(callBackFail)));
}

void ConnectorMiniGames::Statistics_GetAPI(int32_t page, Take<DiroStatisticModel> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::Statistics_GetAPI;
    // The query text brings its own slash before the question mark: page 2 adds "/?page=2" to the
    // endpoint. The DomainConfig value should therefore not end in a slash.
    SendRow(row, RestQuery().Add("/?page=", page), nullptr,
            RestAnswer::BareModel<DiroStatisticModel>(row.answer, std::move(callBackSuccess), std::move(callBackFail)));
}

void ConnectorMiniGames::AccountHistory_GetAPI(int32_t currencyId, int32_t page,
                                               TakeMaybe<List<SlotHistoryModel>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::AccountHistory_GetAPI;
    // The page size is fixed at 10, so a screen that pages through this history must count in
    // steps of ten.
    SendRow(row, RestQuery().Add("?CurrencyID=", currencyId).Add("&page=", page).Fixed("&PageSize=10"), nullptr,
            DataOf(row, std::move(callBackSuccess), std::move(callBackFail)));
}

// ---- Hi-Lo, Mini Poker, Bau Cua, Phuc Sinh, Lucky Wild and Oan Tu Ti ----

void ConnectorMiniGames::GetTopWinnersHiLo(int32_t currencyId, int32_t betType, int32_t topCount,
                                           Take<std::string> callback) {
    // Raw text again: the caller decodes the ranking, and an envelope code inside it is not
    // checked on the way.
    const RestRow& row = Rows::GetTopWinnersHiLo;
    SendRow(row, StatQuery(currencyId, "&BetType=", betType, "&TopCount=", topCount), nullptr,
            RawOf(row, std::move(callback)));
}

// Same parameters and key spelling as the Hi-Lo ranking, sent to the account history endpoint.
void ConnectorMiniGames::GetHistoryHiLo(int32_t currencyId, int32_t betType, int32_t topCount,
                                        Take<std::string> callback) {
    const RestRow& row = Rows::GetHistoryHiLo;
    SendRow(row, StatQuery(currencyId, "&BetType=", betType, "&TopCount=", topCount), nullptr,
            RawOf(row, std::move(callback)));
}

void ConnectorMiniGames::GetTopEventHiLo(const std::string& eventType, const std::string& eventDate,
                                         const std::string& topcount,
                                         TakeMaybe<List<TopEventHiLoModel>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetTopEventHiLo;
    // The currency comes last here.
    const std::string query = RestQuery()
                                  .Add("?eventType=", eventType)
                                  .Add("&eventDate=", eventDate)
                                  .Add("&topCount=", topcount)
                                  .Add("&currencyId=", AppCore().ChosenCurrencyId());
    // A negative code is dropped silently: callBackSuccess does not run, and callBackFail is given
    // only as the handler for an unreadable answer. A screen showing a wait indicator needs some
    // other way to end it in that case.
    SendRow(row, query, nullptr, GatedOf(row, std::move(callBackSuccess), std::move(callBackFail)));
}

void ConnectorMiniGames::GetTopWinnersMiniPoker(int32_t currencyId, int32_t betType,
                                                TakeMaybe<List<MiniPokerTopWinnerModel>> callBack) {
    const RestRow& row = Rows::GetTopWinnersMiniPoker;
    // As with the statistics request, the slash belongs to the query text. Currency 1 and bet type
    // 2 add "/?currencyID=1&betType=2", and no row count is sent, so the length of the list is up
    // to the service.
    SendRow(row, RestQuery().Add("/?currencyID=", currencyId).Add("&betType=", betType), nullptr,
            DataOf(row, std::move(callBack)));
}

void ConnectorMiniGames::GetAccountHistoryMiniPoker(int32_t currencyId, int32_t betType,
                                                    TakeMaybe<List<MiniPokerAccountHistory>> callBack) {
    const RestRow& row = Rows::GetAccountHistoryMiniPoker;
    // Uses the same query as the ranking above, but the envelope's payload is a list of account
    // history entries, so the callbacks cannot be interchanged.
    SendRow(row, RestQuery().Add("/?currencyID=", currencyId).Add("&betType=", betType), nullptr,
            DataOf(row, std::move(callBack)));
}

void ConnectorMiniGames::GetEventGoldenTicket(const std::string& date, TakeMaybe<List<MiniPokerEventTicket>> callback) {
    const RestRow& row = Rows::GetEventGoldenTicket;
    // Without a failure callback, a refusal with a negative code looks to the caller like no
    // answer at all. The callback should therefore only fill in data, not be relied on to finish a
    // waiting state.
    SendRow(row, RestQuery().Add("?currencyId=", AppCore().ChosenCurrencyId()).Add("&eventDate=", date), nullptr,
            GatedOf(row, std::move(callback)));
}

void ConnectorMiniGames::GetEventResultTicket(const std::string& date, TakeMaybe<List<MiniPokerEventTicket>> callback) {
    const RestRow& row = Rows::GetEventResultTicket;
    // The currency key is spelled currencyID in this query and currencyId in the other three
    // ticket queries.
    SendRow(row, RestQuery().Add("?currencyID=", AppCore().ChosenCurrencyId()).Add("&eventDate=", date), nullptr,
            GatedOf(row, std::move(callback)));
}

void ConnectorMiniGames::GetEventTicketChart(const std::string& date,
                                             TakeMaybe<List<MiniPokerEventTicketChart>> callback) {
    const RestRow& row = Rows::GetEventTicketChart;
    // The date is passed on as received, with no check here, so the caller must supply it in the
    // form the service expects.
    SendRow(row, RestQuery().Add("?currencyId=", AppCore().ChosenCurrencyId()).Add("&eventDate=", date), nullptr,
            GatedOf(row, std::move(callback)));
}

void ConnectorMiniGames::GetEventAccountTicket(const std::string& date, TakeMaybe<MyTicketModel> callback) {
    const RestRow& row = Rows::GetEventAccountTicket;
    // The payload is a single ticket model instead of a list, but it is filtered by code in the
    // same way as the other ticket requests.
    SendRow(row, RestQuery().Add("?currencyId=", AppCore().ChosenCurrencyId()).Add("&eventDate=", date), nullptr,
            GatedOf(row, std::move(callback)));
}

void ConnectorMiniGames::GetHistoryCrabFish(int32_t currencyId, int32_t betType, int32_t topCount,
                                            Take<std::string> callback) {
    const RestRow& row = Rows::GetHistoryCrabFish;
    // Here the money kind is sent as betType in lower case while TopCount keeps its capital, so
    // the keys cannot simply be copied from the Tai Xiu calls.
    SendRow(row, StatQuery(currencyId, "&betType=", betType, "&TopCount=", topCount), nullptr,
            RawOf(row, std::move(callback)));
}

void ConnectorMiniGames::GetTopWinCrabFish(int32_t currencyId, int32_t betType, int32_t topCount,
                                           Take<std::string> callback) {
    const RestRow& row = Rows::GetTopWinCrabFish;
    SendRow(row, StatQuery(currencyId, "&betType=", betType, "&TopCount=", topCount), nullptr,
            RawOf(row, std::move(callback)));
}

// Sends no currency, unlike the other rankings that take a row count, and its answer is a bare
// list with no envelope code to test.
void ConnectorMiniGames::GetEventRankBauCua(const std::string& date, int32_t topCount,
                                            Take<List<BauCuaEventRankModel>> callback) {
    const RestRow& row = Rows::GetEventRankBauCua;
    // The endpoint ends with its date key ("...EventDate="): the date follows it directly.
    SendRow(row, RestQuery().Add("", date).Add("&TopCount=", topCount), nullptr,
            RestAnswer::BareModel<List<BauCuaEventRankModel>>(row.answer, std::move(callback)));
}

void ConnectorMiniGames::GetTopWinnerPhucSinh(int32_t currencyId, int32_t betType, int32_t topCount,
                                              TakeMaybe<List<PhucSinhTopWinData>> callBack) {
    const RestRow& row = Rows::GetTopWinnerPhucSinh;
    // LogLevel1 takes the text of a failed request, so callBack hears nothing in that case and
    // only the log shows that it happened. Both keys after the currency start in lower case for
    // Phuc Sinh and Lucky Wild.
    SendRow(row, StatQuery(currencyId, "&betType=", betType, "&topCount=", topCount), nullptr,
            DataOf(row, std::move(callBack)), LogLevel1);
}

void ConnectorMiniGames::GetAccountHistoryPhucSinh(int32_t currencyId, int32_t betType, int32_t topCount,
                                                   TakeMaybe<List<PhucSinhHistoryData>> callBack) {
    const RestRow& row = Rows::GetAccountHistoryPhucSinh;
    // An answer that arrives goes through DataOf whatever its code; LogLevel1 covers only the
    // transport, so a refusal inside the envelope is not logged by it.
    SendRow(row, StatQuery(currencyId, "&betType=", betType, "&topCount=", topCount), nullptr,
            DataOf(row, std::move(callBack)), LogLevel1);
}

void ConnectorMiniGames::GetTopAccountLuckyWild(int32_t currencyId, int32_t betType, int32_t topCount,
                                                TakeMaybe<List<LWRankModel>> callBack) {
    const RestRow& row = Rows::GetTopAccountLuckyWild;
    // Follows the same path as the Phuc Sinh ranking, with a different row and list model.
    SendRow(row, StatQuery(currencyId, "&betType=", betType, "&topCount=", topCount), nullptr,
            DataOf(row, std::move(callBack)), LogLevel1);
}

void ConnectorMiniGames::GetHistoryLuckyWild(int32_t currencyId, int32_t betType, int32_t topCount,
                                             TakeMaybe<List<LWHistoryModel>> callBack) {
    const RestRow& row = Rows::GetHistoryLuckyWild;
    // The history rows come back as LWHistoryModel, separate from the ranking's model, and the
    // type of callBack alone decides which one DataOf reads.
    SendRow(row, StatQuery(currencyId, "&betType=", betType, "&topCount=", topCount), nullptr,
            DataOf(row, std::move(callBack)), LogLevel1);
}

void ConnectorMiniGames::GetTopAccountOanTuTi(int32_t currencyId, int32_t bettype, int32_t topCount,
                                              TakeMaybe<List<TopAccountModel>> callBackSuccess, Fail /*callBackFail*/) {
    const RestRow& row = Rows::GetTopAccountOanTuTi;
    // The parameters go in the query even though the verb is POST, and the ranking is unwrapped
    // from an envelope without a check of its code.
    SendRow(row, StatQuery(currencyId, "&betType=", bettype, "&TopCount=", topCount), nullptr,
            DataOf(row, std::move(callBackSuccess)));
}

void ConnectorMiniGames::GetAccountStatiticsOanTuTi(int32_t currencyId, int32_t bettype, const std::string& accountId,
                                                    TakeMaybe<OttAccountStatitics> callBackSuccess,
                                                    Fail /*callBackFail*/) {
    const RestRow& row = Rows::GetAccountStatiticsOanTuTi;
    // Built by hand because the third parameter is a text account id, where StatQuery takes an
    // integer row count. The id is an argument, so the statistics of an account other than the
    // player's own can be requested.
    SendRow(row, RestQuery().Add("?currencyID=", currencyId).Add("&betType=", bettype).Add("&accountID=", accountId),
            nullptr, DataOf(row, std::move(callBackSuccess)));
}

void ConnectorMiniGames::GetAccountHistoryOanTuTi(int32_t currencyId, int32_t bettype, int32_t topCount,
                                                  Take<std::string> callBackSuccess, Fail /*callBackFail*/) {
    const RestRow& row = Rows::GetAccountHistoryOanTuTi;
    // This history uses topCount in lower case, while the arena history below uses TopCount. The
    // text is passed on undecoded, unlike the Oan Tu Ti rankings, which arrive as models.
    SendRow(row, StatQuery(currencyId, "&betType=", bettype, "&topCount=", topCount), nullptr,
            RawOf(row, std::move(callBackSuccess)));
}

void ConnectorMiniGames::GetTopArenaOanTuTi(int32_t currencyId, int32_t bettype, int32_t topCount,
                                            TakeMaybe<List<TopAccountModel>> callBackSuccess, Fail /*callBackFail*/) {
    const RestRow& row = Rows::GetTopArenaOanTuTi;
    // Shares the TopAccountModel list with GetTopAccountOanTuTi, so one screen callback can serve
    // both the daily and the arena ranking.
    SendRow(row, StatQuery(currencyId, "&betType=", bettype, "&TopCount=", topCount), nullptr,
            DataOf(row, std::move(callBackSuccess)));
}

void ConnectorMiniGames::GetArenaHistoryOanTuTi(int32_t currencyId, int32_t bettype, int32_t topCount,
                                                Take<std::string> callBackSuccess, Fail /*callBackFail*/) {
    const RestRow& row = Rows::GetArenaHistoryOanTuTi;
    // Delivers the arena history as raw text, like the account history, so the caller must decode
    // it and judge any code it holds.
    SendRow(row, StatQuery(currencyId, "&betType=", bettype, "&TopCount=", topCount), nullptr,
            RawOf(row, std::move(callBackSuccess)));
}
