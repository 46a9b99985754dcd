#include "net/rest/ConnectorRetiredGames.h"

namespace {

using G = AnswerGuard;
using T = TransportAction;
using enum HttpVerb;
// Sicbo and Roulette report an unreadable answer as "me11"; PowerBall as the body error.
constexpr AnswerRule kTable{.guard = G::FixedText};
constexpr AnswerRule kPowerBall{.guard = G::BodyError};

namespace Rows {
constexpr RestRow Sicbo_SetBet_GetAPI{
    .name = "Sicbo_SetBet_GetAPI", .verb = Get, .endpoint = &DomainConfig::Sicbo_SetBet_GetAPI, .answer = kTable};
constexpr RestRow Sicbo_GetGameHistory_GetAPI{.name = "Sicbo_GetGameHistory_GetAPI",
                                              .verb = Get,
                                              .endpoint = &DomainConfig::Sicbo_GetGameHistory_GetAPI,
                                              .answer = kTable};
constexpr RestRow Sicbo_GetJackpotFunds_GetAPI{.name = "Sicbo_GetJackpotFunds_GetAPI",
                                               .verb = Get,
                                               .endpoint = &DomainConfig::Sicbo_GetJackpotFunds_GetAPI,
                                               .answer = kTable};
constexpr RestRow Sicbo_GetAccountGameHistory_GetAPI{.name = "Sicbo_GetAccountGameHistory_GetAPI",
                                                     .verb = Get,
                                                     .endpoint = &DomainConfig::Sicbo_GetAccountGameHistory_GetAPI,
                                                     .answer = kTable};
constexpr RestRow Sicbo_GetTopAccount_GetAPI{.name = "Sicbo_GetTopAccount_GetAPI",
                                             .verb = Get,
                                             .endpoint = &DomainConfig::Sicbo_GetTopAccount_GetAPI,
                                             .answer = kTable};
constexpr RestRow Sicbo_GetTopAccountDaily_GetAPI{.name = "Sicbo_GetTopAccountDaily_GetAPI",
                                                  .verb = Get,
                                                  .endpoint = &DomainConfig::Sicbo_GetTopAccountDaily_GetAPI,
                                                  .answer = kTable};
constexpr RestRow Roulette_Setbet_Post{
    .name = "Roulette_Setbet_Post", .verb = Post, .endpoint = &DomainConfig::Roulette_Setbet_Post, .answer = kTable};
constexpr RestRow Roulette_GetGameHistory{.name = "Roulette_GetGameHistory",
                                          .verb = Get,
                                          .endpoint = &DomainConfig::Roulette_GetGameHistory,
                                          .answer = kTable};
constexpr RestRow Roulette_GetAccountHistory{.name = "Roulette_GetAccountHistory",
                                             .verb = Get,
                                             .endpoint = &DomainConfig::Roulette_GetAccountHistory,
                                             .answer = kTable};
constexpr RestRow Roulette_TopAccount{
    .name = "Roulette_TopAccount", .verb = Get, .endpoint = &DomainConfig::Roulette_TopAccount, .answer = kTable};
constexpr RestRow PoweBallGetJackpot{
    .name = "PoweBallGetJackpot", .verb = Get, .endpoint = &DomainConfig::PowerBallGetJackpot, .answer = kPowerBall};
constexpr RestRow PowerBallGetCurrentData{.name = "PowerBallGetCurrentData",
                                          .verb = Get,
                                          .endpoint = &DomainConfig::PowerBallGetCurrentData,
                                          .answer = kPowerBall};
constexpr RestRow PowerBallGetTopSingles{.name = "PowerBallGetTopSingles",
                                         .verb = Get,
                                         .endpoint = &DomainConfig::PowerBallGetTopSingles,
                                         .answer = kPowerBall};
constexpr RestRow PowerBallGetTopGroups{.name = "PowerBallGetTopGroups",
                                        .verb = Get,
                                        .endpoint = &DomainConfig::PowerBallGetTopGroups,
                                        .answer = kPowerBall};
constexpr RestRow PowerBallSetBet{
    .name = "PowerBallSetBet", .verb = Post, .endpoint = &DomainConfig::PowerBallSetBet, .answer = kPowerBall};
constexpr RestRow PowerBallGetDataStatitics{.name = "PowerBallGetDataStatitics",
                                            .verb = Get,
                                            .endpoint = &DomainConfig::PowerBallGetDataStatitics,
                                            .answer = kPowerBall};
}  // namespace Rows

template <class D>
RestAnswer::Handler Bare(const RestRow& row, ConnectorOperationGroup::Take<D> ok, ConnectorOperationGroup::Fail fail) {
    return RestAnswer::BareModel<D>(row.answer, std::move(ok), std::move(fail));
}

}  // namespace

void ConnectorRetiredGames::SendRetired(const RestRow& row, std::string suffix, BaseConnector::Table body,
                                        RestAnswer::Handler onAnswer, Fail callBackFail) {
    if (EndpointOf(row).empty()) return;
    SendRow(row, std::move(suffix), std::move(body), std::move(onAnswer), std::move(callBackFail));
}

// ---- Sicbo ----

void ConnectorRetiredGames::Sicbo_SetBet_GetAPI(const std::string& databet, Take<SicboBetResponse> callBackSuccess,
                                                Fail callBackFail) {
    const RestRow& row = Rows::Sicbo_SetBet_GetAPI;
    SendRetired(row, RestQuery().Add("/?BettingData=", databet), nullptr, Bare(row, callBackSuccess, callBackFail),
                callBackFail);
}

void ConnectorRetiredGames::Sicbo_GetGameHistory_GetAPI(int32_t top,
                                                        Take<List<SicboHistoryAccountResponse>> callBackSuccess,
                                                        Fail callBackFail) {
    const RestRow& row = Rows::Sicbo_GetGameHistory_GetAPI;
    SendRetired(row, RestQuery().Add("/?top=", top), nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::Sicbo_GetJackpotFunds_GetAPI(Take<List<SicBoGetJackPotResponse>> callBackSuccess,
                                                         Fail callBackFail) {
    const RestRow& row = Rows::Sicbo_GetJackpotFunds_GetAPI;
    SendRetired(row, "", nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::Sicbo_GetAccountGameHistory_GetAPI(int32_t page,
                                                               Take<SicboGameHistoryModel> callBackSuccess,
                                                               Fail callBackFail) {
    const RestRow& row = Rows::Sicbo_GetAccountGameHistory_GetAPI;
    SendRetired(row, RestQuery().Add("/?page=", page), nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::Sicbo_GetTopAccount_GetAPI(int32_t page, Take<SicboTopAccountModel> callBackSuccess,
                                                       Fail callBackFail) {
    const RestRow& row = Rows::Sicbo_GetTopAccount_GetAPI;
    SendRetired(row, RestQuery().Add("/?page=", page), nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::Sicbo_GetTopAccountDaily_GetAPI(Take<List<SicboTopAccountDailyModel>> callBackSuccess,
                                                            Fail callBackFail) {
    const RestRow& row = Rows::Sicbo_GetTopAccountDaily_GetAPI;
    SendRetired(row, "", nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

// ---- Roulette ----

void ConnectorRetiredGames::Roulette_Setbet_Post(const std::string& databet,
                                                 Take<RouletteBetResponseModel> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::Roulette_Setbet_Post;
    SendRetired(row, "", {{"locationData", databet}}, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::Roulette_GetGameHistory(int32_t top, Take<List<RouletteGameStatisticModel>> callBackSuccess,
                                                    Fail callBackFail) {
    const RestRow& row = Rows::Roulette_GetGameHistory;
    SendRetired(row, RestQuery().Add("/?top=", top), nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::Roulette_GetAccountHistory(int32_t page, Take<RouletteAccountHistoryModel> callBackSuccess,
                                                       Fail callBackFail) {
    const RestRow& row = Rows::Roulette_GetAccountHistory;
    SendRetired(row, RestQuery().Add("/?page=", page), nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::Roulette_TopAccount(Take<List<RouletteRankModel>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::Roulette_TopAccount;
    SendRetired(row, "", nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

// ---- PowerBall ----

void ConnectorRetiredGames::PoweBallGetJackpot(Take<PowerBallGetJackpot> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::PoweBallGetJackpot;
    SendRetired(row, "", nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::PowerBallGetCurrentData(Take<PowerBallCurrentData> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::PowerBallGetCurrentData;
    SendRetired(row, "", nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::PowerBallGetTopSingles(int32_t currentPage, int32_t pageSize,
                                                   Take<PowerBallBetOfAccount> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::PowerBallGetTopSingles;
    SendRetired(row, RestQuery().Add("?CURPAGE=", currentPage).Add("&PAGE_SIZE=", pageSize), nullptr,
                Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::PowerBallGetTopGroups(int32_t currentPage, int32_t pageSize,
                                                  Take<PowerBallBetOfAccount> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::PowerBallGetTopGroups;
    SendRetired(row, RestQuery().Add("?CURPAGE=", currentPage).Add("&PAGE_SIZE=", pageSize), nullptr,
                Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::PowerBallSetBet(const std::string& betData, int32_t betType, int32_t systemId,
                                            Take<PowerBallSetBetResponse> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::PowerBallSetBet;
    SendRetired(row, "", {{"_BetData", betData}, {"_BetType", betType}, {"_SystemID", systemId}},
                Bare(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorRetiredGames::PowerBallGetDataStatitics(const std::string& date,
                                                      Take<PowerBallDataStatitics> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::PowerBallGetDataStatitics;
    SendRetired(row, RestQuery().Add("?Date=", date), nullptr, Bare(row, callBackSuccess, callBackFail), callBackFail);
}
