/*
 * Supplies what the shared casino gate and chip templates need to know about Baccarat: its hub and
 * address, the gate names, and which gates lose or win for a finished session. Collected and
 * PaidInto read the same result and sort the gates into two lists.
 */
#include "tables/casino_a/baccarat/BaccaratGates.h"

#include "core/appcore/GameManager.h"

#include "tables/casino_a/CasinoBetGateElement.inc"
#include "tables/casino_a/CasinoBetGateManager.inc"
#include "tables/casino_a/CasinoChipMoveManager.inc"

// The template bodies come from the .inc files above, and these lines compile them for Baccarat
// here.
template class CasinoBetGateElement<BaccaratGates>;
template class CasinoBetGateManager<BaccaratGates>;
template class CasinoChipMoveManager<BaccaratGates>;

using Baccarat::EGate;
using R = Baccarat::EResult;

std::optional<std::string> BaccaratGates::HubUrl(const DomainConfig& domain) {
    if (domain.BaccaratHubUrl) return *domain.BaccaratHubUrl;
    return std::nullopt;
}

ICasinoHub* BaccaratGates::HubOf(GameManager& gm) { return gm.BaccaratHub.Get(); }

const char* BaccaratGates::GateName(EGate gate) {
    switch (gate) {
        case EGate::Banker: return "Banker";
        case EGate::Player: return "Player";
        case EGate::Tie: return "Tie";
        case EGate::BankerPair: return "BankerPair";
        case EGate::PlayerPair: return "PlayerPair";
    }
    return "?";
}

// On a tie the Banker and Player gates are in neither this list nor PaidInto's. A Player win with
// only a Banker pair gives Banker, Tie and PlayerPair.
std::vector<EGate> BaccaratGates::Collected(const BaccaratSession& s) {
    const R winner = s.Result.Winner;
    std::vector<EGate> gates;
    if (winner != R::Banker && winner != R::Tie) gates.push_back(EGate::Banker);
    if (winner != R::Tie) gates.push_back(EGate::Tie);
    if (winner != R::Player && winner != R::Tie) gates.push_back(EGate::Player);
    if (!s.BankerHand.IsPair) gates.push_back(EGate::BankerPair);
    if (!s.PlayerHand.IsPair) gates.push_back(EGate::PlayerPair);
    return gates;
}

// Pairs count whatever the winner, so the same example gives BankerPair and Player.
std::vector<EGate> BaccaratGates::PaidInto(const BaccaratSession& s) {
    const R winner = s.Result.Winner;
    std::vector<EGate> gates;
    if (s.BankerHand.IsPair) gates.push_back(EGate::BankerPair);
    if (s.PlayerHand.IsPair) gates.push_back(EGate::PlayerPair);
    if (winner == R::Banker) gates.push_back(EGate::Banker);
    if (winner == R::Tie) gates.push_back(EGate::Tie);
    if (winner == R::Player) gates.push_back(EGate::Player);
    return gates;
}
