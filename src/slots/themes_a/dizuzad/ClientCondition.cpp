/*
 * Turns the player's stop conditions into a number of stops for one finished spin. StopCount looks
 * each kind up through First, so a later entry of the same kind has no say until RemoveFirst has
 * dropped the one before it.
 */
#include "slots/themes_a/dizuzad/ClientCondition.h"

#include "slots/themes_a/dizuzad/SpinData.h"

namespace Dizuzad::Model {

const ClientConditionModel* ClientConditionConfig::First(ECondition kind) const {
    for (const auto& c : List)
        if (c.Condition == kind) return &c;
    return nullptr;
}

bool ClientConditionConfig::RemoveFirst(ECondition kind) {
    for (auto it = List.begin(); it != List.end(); ++it)
        if (it->Condition == kind) {
            List.erase(it);
            return true;
        }
    return false;
}

int StopCount(const ClientConditionConfig& config, const SpinOutcome& spin) {
    int stops = 0;
    if (const auto* c = config.First(ECondition::BalanceGreaterOrEqualThan))
        stops += !spin.resultBalance || *spin.resultBalance >= c->Value;
    if (const auto* c = config.First(ECondition::BalanceLessOrEqualThan))
        stops += !spin.shownBalance || *spin.shownBalance < c->Value;
    if (const auto* c = config.First(ECondition::BigWin)) {
        // A value of 0 selects the default limit: at 100 per line, a prize of 10000 stops.
        const int64_t threshold = c->Value != 0 ? c->Value : 100 * spin.betPerLine;
        stops += !spin.prize || *spin.prize >= threshold;
    }
    if (config.First(ECondition::WinJackpot))
        for (int32_t id : spin.prizeIds) stops += id == SpinData::JackpotPrize;
    return stops;
}

}  // namespace Dizuzad::Model
