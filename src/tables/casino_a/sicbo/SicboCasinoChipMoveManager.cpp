/*
 * Flies single chips between seats, gates and the owner's place, and plays the end of a round.
 * Bets fly in through MoveChipToBetGate, while the other flights share IeMoveChip, which picks a
 * face, moves one image and hides it again. For the result, StartMovePrize must first store the
 * room, and MovePrizeResult then collects, pays and shows the wins in timed steps. Gate amounts
 * change at once, apart from the flights, so a flight that cannot be shown does not hold up the
 * numbers.
 */
#include "tables/casino_a/sicbo/SicboCasinoChipMoveManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_a/ColChipCasinoManager.h"
#include "tables/casino_a/sicbo/SicboCasinoBetGateElement.h"
#include "tables/casino_a/sicbo/SicboCasinoManager.h"

using Sicbo::EGate;

namespace {
SicboCasinoManager* SicboTable() { return ICasinoGateTable::Find<SicboCasinoManager>(); }
}  // namespace

// Gives each gate the chip values of this room; without them a gate cannot choose a face.
void SicboCasinoChipMoveManager::Init(const SicboRoom& roomInfo) {
    for (const auto& element : lsGateElement)
        if (auto* e = element.Get()) e->InitChipValue(static_cast<int32_t>(roomInfo.Currency), roomInfo.Value);
}

// Only stores the round's data; nothing moves until MovePrizeResult runs, and that ends at once
// without a session.
void SicboCasinoChipMoveManager::StartMovePrize(const SicboRoom& room) {
    _session = room.Session;
    _room = room;
}

SicboCasinoBetGateElement* SicboCasinoChipMoveManager::ElementOf(EGate gate) const {
    for (const auto& element : lsGateElement)
        if (auto* e = element.Get(); e && e->Gate == gate) return e;
    return nullptr;
}

bool SicboCasinoChipMoveManager::Shown(const SicboCasinoBetGateElement* element) {
    return element && element->GetGameObject()->ActiveInHierarchy();
}

// Gives the largest chip not above the amount, or the row's first chip when the amount is below
// them all. With chips 100, 500 and 1000, 700 gives 500 and 50 gives 100. The last match wins, so
// the row must be in ascending order.
std::optional<int64_t> SicboCasinoChipMoveManager::SetChip(int64_t chipvalue) const {
    SicboCasinoManager* table = SicboTable();
    if (!table) return std::nullopt;
    const std::vector<CasinoConfig>* row = ColChipCasinoManager::ChipRow(table->MoneyType(), table->Value());
    if (!row || row->empty()) return std::nullopt;
    int64_t face = row->front().Value;
    for (const CasinoConfig& c : *row)
        if (c.Value <= chipvalue) face = c.Value;
    return face;
}

void SicboCasinoChipMoveManager::MoveChipToBetGate(SicboCasinoBetGateElement* colChip, Platform::Vector3 startPosition,
                                                  int64_t betValue) {
    if (!colChip || !GetGameObject()->ActiveInHierarchy()) return;
    Platform::Image* chip = GetChipMove();
    // With no chip image to fly, the gate shows its new total at once.
    if (!chip) return colChip->Addchip();
    SicboCasinoManager* table = SicboTable();
    // The face is looked up by the exact bet, with no rounding down, as this path serves bets of
    // one chip.
    const Platform::SpritePtr* face = table ? table->LsChipValue().Find(betValue) : nullptr;
    chip->SetSprite(face ? *face : nullptr);
    chip->GetTransform()->SetPosition(startPosition);
    StartCoroutine(MoveChipToBetGateEffect(colChip, chip));
}

Platform::Routine SicboCasinoChipMoveManager::MoveChipToBetGateEffect(Platform::Handle<SicboCasinoBetGateElement> element,
                                                                     Platform::Image* chip) {
    // The chip and the gate may be destroyed during the wait, so both are held by handle and asked
    // for again afterwards.
    Platform::Handle<Platform::Image> handle(chip);
    if (auto* e = element.Get()) {
        // Keeping the world position leaves the chip at the seat while its parent becomes the
        // gate, so a move to local zero ends on the gate.
        chip->GetGameObject()->SetParent(e->GetGameObject(), true);
        Platform::Tweens::LocalMove(chip->GetTransform(), {0, 0, 0}, BetSeconds);
    }
    co_await Platform::WaitForSeconds(BetSeconds);
    if (auto* c = handle.Get()) c->GetGameObject()->SetActive(false);
    // On landing the gate shows its total.
    if (auto* e = element.Get()) e->Addchip();
}

Platform::Routine SicboCasinoChipMoveManager::IeMoveChip(Platform::Handle<Platform::GameObject> parentFrom,
                                                        Platform::Handle<Platform::GameObject> parentTo, float duration,
                                                        int64_t chipvalue) {
    Platform::GameObject* from = parentFrom.Get();
    Platform::GameObject* to = parentTo.Get();
    SicboCasinoManager* table = SicboTable();
    // A room without a chip row (or a chip without a face) flies nothing but keeps its timing.
    const std::optional<int64_t> value = chipvalue != 0 ? SetChip(chipvalue) : std::optional<int64_t>(table ? table->Value() : 0);
    // An amount of 0 flies a chip of the room's own value; other amounts are first rounded to a
    // chip of the row.
    const Platform::SpritePtr* face = value && table ? table->LsChipValue().Find(*value) : nullptr;
    Platform::Image* chip = face && from && to ? GetChipMove() : nullptr;
    Platform::Handle<Platform::Image> handle(chip);
    if (chip) {
        chip->SetSprite(*face);
        // Placing the chip at the local zero of the start object puts it exactly there; the second
        // SetParent keeps that spot on screen while the target becomes the parent.
        chip->GetGameObject()->SetParent(from, false);
        chip->GetTransform()->SetLocalPosition({0, 0, 0});
        chip->GetTransform()->SetLocalScale({1, 1, 1});
        chip->GetGameObject()->SetParent(to, true);
        Platform::Tweens::LocalMove(chip->GetTransform(), {0, 0, 0}, duration);
    }
    // The wait runs even when no chip flies, so callers that await this keep the same pace.
    co_await Platform::WaitForSeconds(duration);
    if (auto* c = handle.Get()) c->GetGameObject()->SetActive(false);
}

Platform::Routine SicboCasinoChipMoveManager::MoveChipReBetToBetGate(SicboCasinoBetGateElement*, Platform::GameObject* gate,
                                                                    Platform::GameObject* player, int64_t amount) {
    co_await IeMoveChip(player, gate, FlightSeconds, amount);
}

Platform::Routine SicboCasinoChipMoveManager::MoveChipToPlayer(EGate gate, Platform::GameObject* PlayerTarget, int64_t amount,
                                                              float duration) {
    SicboCasinoBetGateElement* element = ElementOf(gate);
    // A gate on the panel that is switched away is not in view, so its flight is left out and the
    // routine ends without waiting.
    if (!Shown(element) || !PlayerTarget) co_return;
    co_await IeMoveChip(element->GetGameObject(), PlayerTarget, duration, amount);
}

Platform::Routine SicboCasinoChipMoveManager::MoveChipToOwner(Platform::GameObject* gate, int64_t amount, float duration) {
    co_await IeMoveChip(gate, RectOwner.Get(), duration, amount);
}

Platform::Routine SicboCasinoChipMoveManager::MoveChipFormOwnerToBetGate(Platform::GameObject* target, int64_t value,
                                                                        float duration) {
    co_await IeMoveChip(RectOwner.Get(), target, duration, value);
}

void SicboCasinoChipMoveManager::GateRunToZero(EGate gateRemove) {
    if (auto* element = ElementOf(gateRemove)) element->RunToZero();
}

// Adds up the payout lines of one gate and shows a chip for stakes plus prizes. A total of 300
// with prizes of 400 and 200 asks for the chip for 900. The stored total stays 300, and a gate
// without payout lines keeps its chip.
void SicboCasinoChipMoveManager::SetPrizeInBetGate(EGate gate, const std::vector<Sicbo::Prize>& prize) {
    int64_t sum = 0;
    bool any = false;
    for (const auto& line : prize)
        if (line.Position == static_cast<int32_t>(gate)) {
            sum += line.TotalPrize;
            any = true;
        }
    if (!any) return;
    if (auto* element = ElementOf(gate)) element->SetChip(element->TotalBet() + sum);
}

Platform::Routine SicboCasinoChipMoveManager::MovePrizeResult() {
    if (!_session) co_return;
    // Step A: losing gates with bets collected, winning gates with bets paid into, at once.
    if (_session->Phrase == Sicbo::EPhrase::Result) {
        // These references point into the stored session and are used only before the wait; after
        // it the session is tested again.
        const SicboSession& s = *_session;
        const auto& won = s.Result.WinGates;
        for (const auto& handle : lsGateElement) {
            SicboCasinoBetGateElement* element = handle.Get();
            if (!element) continue;
            const EGate gate = element->Gate;
            // The server's bet log decides whether a gate takes part, not the amounts drawn on it.
            const bool hasBets = std::any_of(s.BetLogs.begin(), s.BetLogs.end(), [&](const auto& l) { return l.Gate == gate; });
            if (!hasBets) continue;
            if (std::find(won.begin(), won.end(), gate) == won.end()) {
                Note(std::string("collect ") + SicboGates::GateName(gate));
                // The total is read for the flight before GateRunToZero clears it; the other way
                // round the flight would carry 0. A gate out of view skips the flight but is still
                // emptied.
                if (Shown(element)) StartCoroutine(MoveChipToOwner(element->GetGameObject(), element->TotalBet(), FlightSeconds));
                GateRunToZero(gate);
            } else {
                Note(std::string("pay ") + SicboGates::GateName(gate));
                if (Shown(element))
                    StartCoroutine(MoveChipFormOwnerToBetGate(element->GetGameObject(), element->TotalBet(), FlightSeconds));
                // The prize is put on the gate's chip straight away, while the owner's chip is
                // still on its way.
                SetPrizeInBetGate(gate, s.Prizes);
            }
        }
        co_await Platform::WaitForSeconds(CollectPause);
    }
    // Step B: each payout line flies from its gate to its player's seat; every gate empties.
    if (_session) {
        SicboCasinoManager* table = SicboTable();
        for (const auto& line : _session->Prizes) {
            CasinoPlayerManager* seat = table ? table->GetPlayer(line.AccountId) : nullptr;
            // A winner who has no seat at the table gets no flight, and the other payouts go on.
            if (!seat) continue;
            Note("payout " + line.AccountId);
            StartCoroutine(MoveChipToPlayer(static_cast<EGate>(line.Position), seat->GetGameObject(), line.TotalPrize, FlightSeconds));
        }
    }
    // Losing gates are at 0 already and return early, so this empties the winning ones. The payout
    // flights carry their own amounts and are not affected.
    for (const auto& element : lsGateElement)
        if (auto* e = element.Get()) e->RunToZero();
    co_await Platform::WaitForSeconds(PayoutPause);
    // Step C: the seats show their wins and balances.
    if (_session && _room) ShowPlayerWin(_session->Prizes, _room->Players);
}

SicboCasinoChipMoveManager* SicboCasinoChipMoveManager::Build(Platform::GameObject* parent) {
    return BuildAs<SicboCasinoChipMoveManager>(parent);
}

