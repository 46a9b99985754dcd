#include "net/rest/ConnectorSlots.h"

#include "platform/engine/core/AppInfo.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Raw.h"

namespace {

using G = AnswerGuard;
using T = TransportAction;
using enum HttpVerb;

// Slot and wheel answers report nothing on failure; the lottery toasts.
constexpr AnswerRule kSlotQuiet{.guard = G::None};

namespace Rows {
constexpr RestRow GetTransactionLogOlp{.name = "GetTransactionLogOlp",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::OLP_GetTransactionLog,
                                       .answer = kSlotQuiet,
                                       .transport = T::None};
constexpr RestRow GetTransactionLogDancing{.name = "GetTransactionLogDancing",
                                           .verb = Get,
                                           .endpoint = &DomainConfig::Dancing_GetTransactionLog,
                                           .answer = kSlotQuiet,
                                           .transport = T::None};
constexpr RestRow KingdomTransactionLog{.name = "Kingdom_GetTransactionLog",
                                        .verb = Get,
                                        .endpoint = &DomainConfig::Kingdom_GetTransactionLog,
                                        .answer = kSlotQuiet,
                                        .transport = T::None};
constexpr RestRow OceanTransactionLog{.name = "Ocean_GetTransactionLog",
                                      .verb = Get,
                                      .endpoint = &DomainConfig::Ocean_GetTransactionLog,
                                      .answer = kSlotQuiet,
                                      .transport = T::None};
constexpr RestRow GetJackPotAllKingdom{.name = "GetJackPotAllKingdom",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::Kingdom_GetJackPotAll,
                                       .answer = kSlotQuiet,
                                       .transport = T::None};
constexpr RestRow GetJackPotAllOcean{.name = "GetJackPotAllOcean",
                                     .verb = Get,
                                     .endpoint = &DomainConfig::Ocean_GetJackPotAll,
                                     .answer = kSlotQuiet,
                                     .transport = T::None};
constexpr RestRow GetNotifyListBigwinOlp{.name = "GetNotifyListBigwinOlp",
                                         .verb = Get,
                                         .endpoint = &DomainConfig::OLP_LogNotify_GetAPI,
                                         .answer = kSlotQuiet,
                                         .transport = T::None};
constexpr RestRow GetNotifyJackpotOlp{.name = "GetNotifyJackpotOlp",
                                      .verb = Get,
                                      .endpoint = &DomainConfig::OLP_LogNotifyJack_GetAPI,
                                      .answer = kSlotQuiet,
                                      .transport = T::None};
constexpr RestRow GetNotifyKingdom{.name = "GetNotifyKingdom",
                                   .verb = Get,
                                   .endpoint = &DomainConfig::Kingdom_Notify_Bigwin,
                                   .answer = kSlotQuiet,
                                   .transport = T::None};
constexpr RestRow GetNotifyOcean{.name = "GetNotifyOcean",
                                 .verb = Get,
                                 .endpoint = &DomainConfig::Ocean_Notify_Bigwin,
                                 .answer = kSlotQuiet,
                                 .transport = T::None};
constexpr RestRow GetFreeTicketDancing{.name = "GetFreeTicketDancing",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::Dancing_GetFreeTicket,
                                       .answer = kSlotQuiet,
                                       .transport = T::None};
constexpr RestRow VipVqmmGetTurn{.name = "VipVqmmGetTurn",
                                 .verb = Get,
                                 .endpoint = &DomainConfig::VipVqmmGetTurnUrl,
                                 .answer = kSlotQuiet,
                                 .transport = T::None};
constexpr RestRow VipVqmmGetSpin{.name = "VipVqmmGetSpin",
                                 .verb = Get,
                                 .endpoint = &DomainConfig::VipVqmmGetSpinUrl,
                                 .answer = kSlotQuiet,
                                 .transport = T::None};
constexpr RestRow VipVqmmGetHistory{.name = "VipVqmmGetHistory",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::VipVqmmGetHistoryUrl,
                                    .answer = kSlotQuiet,
                                    .transport = T::None};
constexpr RestRow VipVqmmGetRank{.name = "VipVqmmGetRank",
                                 .verb = Get,
                                 .endpoint = &DomainConfig::VipVqmmGetRankUrl,
                                 .answer = kSlotQuiet,
                                 .transport = T::None};
constexpr RestRow LuckyWheelGetTurn{.name = "LuckyWheelGetTurn",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::VQMM_GetTurnUrl,
                                    .answer = kSlotQuiet,
                                    .transport = T::None};
constexpr RestRow LuckyWheelSpin{.name = "LuckyWheelSpin",
                                 .verb = Post,
                                 .endpoint = &DomainConfig::VQMM_GetSpinUrl,
                                 .answer = {.guard = G::LogMe11},
                                 .transport = T::None};
constexpr RestRow LuckyWheelGetHistory{.name = "LuckyWheelGetHistory",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::VQMM_GetHistoryUrl,
                                       .answer = kSlotQuiet,
                                       .transport = T::None};
constexpr AnswerRule kLottery{.guard = G::None, .codeTextWithParameters = false};
constexpr RestRow SetBet{.name = "SetBet",
                         .verb = Post,
                         .endpoint = &DomainConfig::LotterySetBetUrl,
                         .answer = kLottery,
                         .transport = T::ToastMe11};
constexpr RestRow GetLocationByDate{.name = "GetLocationByDate",
                                    .verb = Get,
                                    .endpoint = &DomainConfig::LotteryLocationByDateUrl,
                                    .answer = kLottery,
                                    .transport = T::ToastMe11};
constexpr RestRow GetCurrentData{.name = "GetCurrentData",
                                 .verb = Get,
                                 .endpoint = &DomainConfig::LotteryCurrentDataUrl,
                                 .answer = kLottery,
                                 .transport = T::ToastMe11};
constexpr RestRow GetResults{.name = "GetResults",
                             .verb = Get,
                             .endpoint = &DomainConfig::LotteryGetResultsUrl,
                             .answer = {.guard = G::Log, .codeTextWithParameters = false},
                             .transport = T::ToastMe11};
constexpr RestRow GetTopProfit{.name = "GetTopProfit",
                               .verb = Get,
                               .endpoint = &DomainConfig::LotteryTopProfitUrl,
                               .answer = kLottery,
                               .transport = T::ToastMe11};
constexpr RestRow GetBetType{.name = "GetBetType",
                             .verb = Get,
                             .endpoint = &DomainConfig::LotteryBetTypeUrl,
                             .answer = kLottery,
                             .transport = T::ToastMe11};
constexpr RestRow GetBetOfAccount{.name = "GetBetOfAccount",
                                  .verb = Get,
                                  .endpoint = &DomainConfig::LotteryBetOfAccountUrl,
                                  .answer = kLottery,
                                  .transport = T::ToastMe11};
constexpr RestRow GetJackpotTournament{.name = "GetJackpotTournament",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::TourJackpotUrl,
                                       .answer = kSlotQuiet,
                                       .transport = T::None};
constexpr RestRow GetJackpotMultiTournament{.name = "GetJackpotMultiTournament",
                                            .verb = Get,
                                            .endpoint = &DomainConfig::TourJackpotMultiUrl,
                                            .answer = kSlotQuiet,
                                            .transport = T::None};
}  // namespace Rows

template <class D>
using Take = ConnectorOperationGroup::Take<D>;
template <class D>
using TakeMaybe = ConnectorOperationGroup::TakeMaybe<D>;

// The envelope's payload, whatever its code.
template <class D>
RestAnswer::Handler SlotDataOf(const RestRow& row, TakeMaybe<D> callback) {
    return RestAnswer::DataAnswer<D>(row.answer, [callback](const ClientMessage<D>& m) {
        if (callback) callback(m.Data);
    });
}

// Lottery handling: a negative code toasts the code's text (without parameters) and calls nothing
// but `onRefused`; otherwise the payload goes to the callback.
template <class D>
RestAnswer::Handler LotteryAnswer(const RestRow& row, ConnectorOperationGroup::Fail toast, Take<D> callback,
                                  std::function<void()> onRefused = {}) {
    return RestAnswer::Custom(row.answer,
                              [rule = row.answer, toast, callback, onRefused](const Platform::Http::Response& a) {
                                  const auto m = RestAnswer::ReadOrThrow<ClientMessage<D>>(a.Text());
                                  if (RestAnswer::Fails(FailureTest::NegativeCode, m.Code)) {
                                      toast(RestAnswer::CodeText(m, rule.codeTextWithParameters));
                                      if (onRefused) onRefused();
                                      return;
                                  }
                                  const D& data = RestAnswer::Require(m.Data);
                                  if (callback) callback(data);
                              });
}

// The hall-of-fame answer of Gold Kingdom and Ocean: an object whose member "lst" is the list.
struct NotifyAnswer {
    Platform::Json::Raw lst;
    PORTAL_JSON_FIELDS(lst)
};

RestAnswer::Handler NotifyList(const RestRow& row,
                               TakeMaybe<ConnectorOperationGroup::List<KMXVinhdanhModel>> callback) {
    return RestAnswer::Custom(row.answer, [callback](const Platform::Http::Response& a) {
        const auto answer = RestAnswer::ReadOrThrow<NotifyAnswer>(a.Text());
        std::optional<ConnectorOperationGroup::List<KMXVinhdanhModel>> list;
        if (!answer.lst.IsAbsent() && !answer.lst.IsNull())
            list = RestAnswer::ReadOrThrow<ConnectorOperationGroup::List<KMXVinhdanhModel>>(answer.lst.Text());
        if (callback) callback(list);
    });
}

}  // namespace

// ---- slot statistics and notices ----

void ConnectorSlots::GetTransactionLogOlp(int32_t currencyId, int32_t type, int32_t page,
                                          TakeMaybe<List<SlotHistoryModel>> callback) {
    const std::string query =
        RestQuery().Add("?CurrencyID=", currencyId).Add("&type=", type).Add("&page=", page).Fixed("&PageSize=10");
    SendRow(Rows::GetTransactionLogOlp, query, nullptr, SlotDataOf(Rows::GetTransactionLogOlp, callback));
}

void ConnectorSlots::GetTransactionLogDancing(int32_t currencyId, int32_t type, int32_t page,
                                              TakeMaybe<List<SlotHistoryModel>> callback) {
    const std::string query =
        RestQuery().Add("?CurrencyID=", currencyId).Add("&type=", type).Add("&page=", page).Fixed("&PageSize=10");
    SendRow(Rows::GetTransactionLogDancing, query, nullptr, SlotDataOf(Rows::GetTransactionLogDancing, callback));
}

void ConnectorSlots::GetHistoryKingdom(int32_t currencyId, int32_t page, TakeMaybe<List<SlotHistoryModel>> callback) {
    const std::string query =
        RestQuery().Add("?CurrencyID=", currencyId).Add("&type=", 1).Add("&page=", page).Fixed("&PageSize=9");
    SendRow(Rows::KingdomTransactionLog, query, nullptr, SlotDataOf(Rows::KingdomTransactionLog, callback));
}

void ConnectorSlots::GetStatisticKingdom(int32_t currencyId, int32_t page, TakeMaybe<List<SlotHistoryModel>> callback) {
    const std::string query =
        RestQuery().Add("?CurrencyID=", currencyId).Add("&type=", 2).Add("&page=", page).Fixed("&PageSize=9");
    SendRow(Rows::KingdomTransactionLog, query, nullptr, SlotDataOf(Rows::KingdomTransactionLog, callback));
}

void ConnectorSlots::GetHistoryOcean(int32_t currencyId, int32_t page, TakeMaybe<List<SlotHistoryModel>> callback) {
    const std::string query =
        RestQuery().Add("?CurrencyID=", currencyId).Add("&type=", 1).Add("&page=", page).Fixed("&PageSize=10");
    SendRow(Rows::OceanTransactionLog, query, nullptr, SlotDataOf(Rows::OceanTransactionLog, callback));
}

void ConnectorSlots::GetHistoryJackPotOcean(int32_t currencyId, int32_t page,
                                            TakeMaybe<List<SlotHistoryModel>> callback) {
    const std::string query =
        RestQuery().Add("?CurrencyID=", currencyId).Add("&type=", 2).Add("&page=", page).Fixed("&PageSize=10");
    SendRow(Rows::OceanTransactionLog, query, nullptr, SlotDataOf(Rows::OceanTransactionLog, callback));
}

void ConnectorSlots::GetJackPotAllKingdom(int32_t currencyId,
                                          TakeMaybe<List<RoruDozadodOvo::Model::JackpotData>> callback) {
    SendRow(Rows::GetJackPotAllKingdom, RestQuery().Add("?CurrencyID=", currencyId), nullptr,
            SlotDataOf(Rows::GetJackPotAllKingdom, callback));
}

void ConnectorSlots::GetJackPotAllOcean(int32_t currencyId, TakeMaybe<List<Ocean::Model::JackpotData>> callback) {
    SendRow(Rows::GetJackPotAllOcean, RestQuery().Add("?CurrencyID=", currencyId), nullptr,
            SlotDataOf(Rows::GetJackPotAllOcean, callback));
}

void ConnectorSlots::GetNotifyListBigwinOlp(Take<List<VinhdanhModel>> callback) {
    const RestRow& row = Rows::GetNotifyListBigwinOlp;
    SendRow(row, "", nullptr, RestAnswer::BareModel<List<VinhdanhModel>>(row.answer, callback));
}

void ConnectorSlots::GetNotifyJackpotOlp(Take<List<VinhdanhModel>> callback) {
    const RestRow& row = Rows::GetNotifyJackpotOlp;
    SendRow(row, "", nullptr, RestAnswer::BareModel<List<VinhdanhModel>>(row.answer, callback));
}

void ConnectorSlots::GetNotifyKingdom(TakeMaybe<List<KMXVinhdanhModel>> callback) {
    SendRow(Rows::GetNotifyKingdom, "", nullptr, NotifyList(Rows::GetNotifyKingdom, std::move(callback)));
}

void ConnectorSlots::GetNotifyOcean(TakeMaybe<List<KMXVinhdanhModel>> callback) {
    SendRow(Rows::GetNotifyOcean, "", nullptr, NotifyList(Rows::GetNotifyOcean, std::move(callback)));
}

void ConnectorSlots::GetFreeTicketDancing(Take<Dizuzad::Model::AccountTicket> callback) {
    const RestRow& row = Rows::GetFreeTicketDancing;
    SendRow(row, "", nullptr, RestAnswer::BareModel<Dizuzad::Model::AccountTicket>(row.answer, callback));
}

// ---- wheels ----

void ConnectorSlots::VipVqmmGetTurn(Take<VipVqmmGetTurnModel> callback) {
    const RestRow& row = Rows::VipVqmmGetTurn;
    SendRow(row, "", nullptr, RestAnswer::BareModel<VipVqmmGetTurnModel>(row.answer, callback));
}

void ConnectorSlots::VipVqmmGetSpin(Take<VipVqmmResultModel> callback) {
    const RestRow& row = Rows::VipVqmmGetSpin;
    SendRow(row, "", nullptr, RestAnswer::BareModel<VipVqmmResultModel>(row.answer, callback));
}

void ConnectorSlots::VipVqmmGetHistory(int32_t page, Take<List<VipVqmmHistoryModel>> callback) {
    const RestRow& row = Rows::VipVqmmGetHistory;
    SendRow(row, RestQuery().Add("?page=", page), nullptr,
            RestAnswer::BareModel<List<VipVqmmHistoryModel>>(row.answer, callback));
}

void ConnectorSlots::VipVqmmGetRank(int32_t page, Take<List<VipVqmmRankModel>> callback) {
    const RestRow& row = Rows::VipVqmmGetRank;
    SendRow(row, RestQuery().Add("?page=", page), nullptr,
            RestAnswer::BareModel<List<VipVqmmRankModel>>(row.answer, callback));
}

void ConnectorSlots::LuckyWheelGetTurn(Take<int32_t> callback) {
    const RestRow& row = Rows::LuckyWheelGetTurn;
    // The turns come as decimal text; anything else calls nothing.
    SendRow(row, "", nullptr,
            RestAnswer::DataAnswer<std::string>(row.answer, [callback](const ClientMessage<std::string>& m) {
                const auto turns = m.Data ? WholeNumber32(*m.Data) : std::nullopt;
                if (!turns) {
                    Platform::Log::Warning("LuckyWheelGetTurn: the answer holds no number of turns");
                    return;
                }
                if (callback) callback(*turns);
            }));
}

void ConnectorSlots::LuckyWheelSpin(
    std::function<void(ClientMessageCode, const std::optional<LuckyWheelSpinModel>&)> callBack) {
    const RestRow& row = Rows::LuckyWheelSpin;
    BaseConnector::Table body{{"CurrencyID", AppCore().ChosenCurrencyId()},
                              {"DeviceID", Platform::AppInfo::Get().deviceId}};
    SendRow(row, "", std::move(body),
            RestAnswer::DataAnswer<LuckyWheelSpinModel>(row.answer,
                                                        [callBack](const ClientMessage<LuckyWheelSpinModel>& m) {
                                                            if (callBack) callBack(m.Code, m.Data);
                                                        }));
}

void ConnectorSlots::LuckyWheelGetHistory(int32_t /*currencyId*/, int32_t page,
                                          TakeMaybe<List<LuckyWheelSpinModel>> callback) {
    SendRow(Rows::LuckyWheelGetHistory, RestQuery().Add("?Page=", page).Fixed("&PageSize=10"), nullptr,
            SlotDataOf(Rows::LuckyWheelGetHistory, callback));
}

// ---- lottery ----

void ConnectorSlots::SetBet(const Lottery::Data& lotteryBetdata, Take<LotteryBetData> callback) {
    const RestRow& row = Rows::SetBet;
    BaseConnector::Table body{{"CurrencyID", lotteryBetdata.CurrencyID},
                              {"BetType", lotteryBetdata.BetType},
                              {"BetData", lotteryBetdata.BetData},
                              {"BetValue", lotteryBetdata.BetValue},
                              {"LocationID", lotteryBetdata.LocationID}};
    SendRow(row, "", std::move(body),
            LotteryAnswer<LotteryBetData>(row, Toaster(), std::move(callback), [] { OnLotteryBetRefused.Raise(); }));
}

void ConnectorSlots::GetLocationByDate(const std::string& date, Take<List<LotteryLocation>> callback) {
    const RestRow& row = Rows::GetLocationByDate;
    SendRow(row, RestQuery().Add("?date=", date), nullptr,
            LotteryAnswer<List<LotteryLocation>>(row, Toaster(), std::move(callback)));
}

void ConnectorSlots::GetCurrentData(int32_t locationId, Take<LotteryCurrentData> callback) {
    const RestRow& row = Rows::GetCurrentData;
    // The endpoint ends with its key ("...?LocationID=").
    SendRow(row, RestQuery().Add("", locationId), nullptr,
            LotteryAnswer<LotteryCurrentData>(row, Toaster(), std::move(callback)));
}

void ConnectorSlots::GetResults(const std::string& date, int32_t locationId, int32_t /*areaId*/,
                                Take<List<LotteryResult>> callback) {
    const RestRow& row = Rows::GetResults;
    // The endpoint ends with the date key ("...?Date="); the location goes as "areaID".
    SendRow(row, RestQuery().Add("", date).Add("&areaID=", locationId), nullptr,
            LotteryAnswer<List<LotteryResult>>(row, Toaster(), std::move(callback)));
}

void ConnectorSlots::GetTopProfit(int32_t currencyId, int32_t type, Take<List<LotteryTopProfit>> callback) {
    const RestRow& row = Rows::GetTopProfit;
    SendRow(row, RestQuery().Add("?currencyID=", currencyId).Add("&type=", type), nullptr,
            LotteryAnswer<List<LotteryTopProfit>>(row, Toaster(), std::move(callback)));
}

void ConnectorSlots::GetBetType(int32_t areaId, Take<List<LotteryBetType>> callback) {
    const RestRow& row = Rows::GetBetType;
    // The endpoint ends with the key without its "=" ("...?AreaID").
    SendRow(row, RestQuery().Add("=", areaId), nullptr,
            LotteryAnswer<List<LotteryBetType>>(row, Toaster(), std::move(callback)));
}

void ConnectorSlots::GetBetOfAccount(int32_t currencyId, Take<List<LotteryBetOfAccount>> callback) {
    const RestRow& row = Rows::GetBetOfAccount;
    SendRow(row, RestQuery().Add("?currencyID=", currencyId), nullptr,
            LotteryAnswer<List<LotteryBetOfAccount>>(row, Toaster(), std::move(callback)));
}

// ---- tournaments ----

void ConnectorSlots::GetJackpotTournament(Take<int64_t> callback) {
    const RestRow& row = Rows::GetJackpotTournament;
    SendRow(row, "", nullptr, RestAnswer::BareModel<int64_t>(row.answer, callback));
}

void ConnectorSlots::GetJackpotMultiTournament(Take<int64_t> callback) {
    const RestRow& row = Rows::GetJackpotMultiTournament;
    SendRow(row, "", nullptr, RestAnswer::BareModel<int64_t>(row.answer, callback));
}
