/*
 * Supplies the Sedie rules that the shared casino templates call, and compiles those templates for
 * this table. Winners is the single source for who wins; Collected and PaidInto split the six
 * gates by it, so each gate lands in exactly one of the two lists.
 */
#include "tables/casino_a/sedie/SedieGates.h"

#include <algorithm>

#include "core/appcore/GameManager.h"
#include "tables/casino_a/CasinoBetGateElement.inc"
#include "tables/casino_a/CasinoBetGateManager.inc"
#include "tables/casino_a/CasinoChipMoveManager.inc"

template class CasinoBetGateElement<SedieGates>;
template class CasinoBetGateManager<SedieGates>;
template class CasinoChipMoveManager<SedieGates>;

using Sedie::EGate;
using Sedie::EResult;

std::optional<std::string> SedieGates::HubUrl(const DomainConfig& domain) {
    if (domain.SedieHubUrl) return *domain.SedieHubUrl;
    return std::nullopt;
}

ICasinoHub* SedieGates::HubOf(GameManager& gm) { return gm.SedieHub.Get(); }

const char* SedieGates::GateName(EGate gate) {
    switch (gate) {
        case EGate::Even: return "Even";
        case EGate::Odd: return "Odd";
        case EGate::ThreeDown: return "ThreeDown";
        case EGate::ThreeUp: return "ThreeUp";
        case EGate::FourDown: return "FourDown";
        case EGate::FourUp: return "FourUp";
    }
    return "?";
}

std::vector<EGate> SedieGates::Winners(EResult result) {
    switch (result) {
        case EResult::NoUp: return {EGate::Even, EGate::FourDown};
        case EResult::OneUp: return {EGate::Odd, EGate::ThreeDown};
        // Two up and two down favour no colour, so parity alone wins.
        case EResult::TwoUp: return {EGate::Even};
        case EResult::ThreeUp: return {EGate::Odd, EGate::ThreeUp};
        case EResult::FourUp: return {EGate::Even, EGate::FourUp};
        default: return {};
    }
}

namespace {

// Keeps the sequence of `order`, not that of `winners`; `won` picks whether the winners or the
// rest are returned.
std::vector<EGate> Pick(const std::vector<EGate>& order, const std::vector<EGate>& winners, bool won) {
    std::vector<EGate> gates;
    for (EGate g : order)
        if ((std::find(winners.begin(), winners.end(), g) != winners.end()) == won) gates.push_back(g);
    return gates;
}

}  // namespace

std::vector<EGate> SedieGates::Collected(const SedieSession& session) {
    // For ThreeUp this gives Even, ThreeDown, FourDown, FourUp. An unknown result has no winners,
    // so all six gates are collected.
    return Pick({EGate::Odd, EGate::Even, EGate::ThreeDown, EGate::ThreeUp, EGate::FourDown, EGate::FourUp},
                Winners(session.Result), false);
}

std::vector<EGate> SedieGates::PaidInto(const SedieSession& session) {
    // For ThreeUp this gives Odd, ThreeUp; for an unknown result the list is empty.
    return Pick({EGate::Odd, EGate::Even, EGate::FourDown, EGate::FourUp, EGate::ThreeDown, EGate::ThreeUp},
                Winners(session.Result), true);
}
