/*
 * Spreads server data and session events over the six gates and their chip stacks, and plays the
 * light that runs round the board to the gate with the bonus multiplier. Gate numbers count from 1
 * and pass through Stack or Gate, which log and skip those outside the board. After a roll,
 * ExtendResult counts the dice on each gate, and UpdateLastExtendResult turns those counts and the
 * stored bonus into badges, so the counts must come first. StartExtendRun arms the light, Update
 * moves it, and OnEnable finishes at once a run that was cut short in the same session.
 */
#include "minigames/session/baucua/BetGateBauCuaManager.h"

#include "core/Utils.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "minigames/session/baucua/BauCuaDice.h"

// The button list is rebuilt from scratch, so handles already in it are not doubled. SetUsable
// works on this list and has no effect while it is empty.
void BetGateBauCuaManager::Start() {
    lsButton.clear();
    for (auto& g : lsBetGate)
        if (auto* gate = g.Get()) lsButton.emplace_back(gate->GetGameObject()->GetComponent<Platform::Button>());
}

// Turns a 1-based gate number into its stack, with `from` naming the caller in the log. The result
// can also be null without a warning when the stored handle is empty, so callers must test it.
MoneyBetImageBauCuaManager* BetGateBauCuaManager::Stack(int64_t gate, const char* from) const {
    if (gate < 1 || gate > Gates || gate > static_cast<int64_t>(lsBetMoneyGate.size())) {
        Platform::Log::Warning(std::string("Bau Cua ") + from + ": gate " + std::to_string(gate) + " outside 1..6, skipped");
        return nullptr;
    }
    return lsBetMoneyGate[gate - 1].Get();
}

BetGateBauCua* BetGateBauCuaManager::Gate(int64_t gate, const char* from) const {
    if (gate < 1 || gate > Gates || gate > static_cast<int64_t>(lsBetGate.size())) {
        Platform::Log::Warning(std::string("Bau Cua ") + from + ": gate " + std::to_string(gate) + " outside 1..6, skipped");
        return nullptr;
    }
    return lsBetGate[gate - 1].Get();
}

void BetGateBauCuaManager::ResetNewGame() {
    totalBet = 0;
    for (auto& g : lsBetGate)
        if (auto* gate = g.Get()) gate->ResetNewGame();
}

// Clears the player's stakes only. Everybody's totals, the win and lose marks and the badges stay,
// unlike in ResetNewGame, which goes through the gates.
void BetGateBauCuaManager::ResetBetGate() {
    totalBet = 0;
    for (auto& s : lsBetMoneyGate)
        if (auto* stack = s.Get()) stack->ReSetMoneyBetGate();
}

void BetGateBauCuaManager::UpdateBetGateInfo(const CurrentRoomsInfoBauCua& info) {
    if (!info.GateInfo) return;
    for (const GateInfoBauCua& entry : *info.GateInfo) {
        bool found = false;
        for (auto& g : lsBetGate) {
            BetGateBauCua* gate = g.Get();
            auto* stack = gate ? gate->GetGameObject()->GetComponent<MoneyBetImageBauCuaManager>() : nullptr;
            // Matched by the number stored in the stack, not by list position. A gate the push
            // does not mention keeps its old total.
            if (!stack || stack->gate != entry.LocationID) continue;
            Cells::SetText(gate->txtTotalMoneyBet, Utils::NumberGroup(entry.TotalBetValue));
            found = true;
        }
        if (!found) Stack(entry.LocationID, "room totals");  // logs a gate outside the board
    }
}

void BetGateBauCuaManager::UpdateMyMoneyBetInGate(const std::vector<BetOfAccountBauCua>& list) {
    BauCuaManager* window = BauCuaManager::Instance.Get();
    // The first stakes echo after a room change replaces what the stacks show instead of adding to
    // it. The flag is cleared even when the list is empty, so later echoes take the ordinary path
    // below.
    if (window && window->isChangeRoom) {
        totalBet = 0;
        for (const BetOfAccountBauCua& entry : list) {
            MoneyBetImageBauCuaManager* stack = Stack(entry.LocationID, "stakes");
            if (!stack) continue;
            stack->ReSetMoneyBetGateWhenChangeRoom();
            stack->UpdateMoneyBetGate(entry, true);
        }
        window->isChangeRoom = false;
        return;
    }
    for (const BetOfAccountBauCua& entry : list) {
        MoneyBetImageBauCuaManager* stack = Stack(entry.LocationID, "stakes");
        if (!stack) continue;
        if (entry.isNewBet) stack->BetMoney(entry);
        else stack->UpdateMoneyBetGate(entry, false);
    }
}

void BetGateBauCuaManager::UpdateColorMoneyBet(int32_t bettype) {
    // Kind 2 is coin, and any other value gets the gold colour.
    const Platform::Color color = bettype == 2 ? CoinColor : GoldTotalColor;
    for (auto& g : lsBetGate)
        if (auto* gate = g.Get())
            if (auto* t = gate->txtTotalMoneyBet.Get()) t->SetColor(color);
}

void BetGateBauCuaManager::SetUsable(bool on) {
    for (auto& b : lsButton)
        if (auto* button = b.Get()) button->SetInteractable(on);
}

void BetGateBauCuaManager::ActiveSetBet() { SetUsable(true); }
void BetGateBauCuaManager::DeActiveSetBet() { SetUsable(false); }

void BetGateBauCuaManager::FixedBetGate() {
    for (auto& s : lsBetMoneyGate)
        if (auto* stack = s.Get()) stack->FixedMoneyBetGate();
}

// ---- the dice ----

void BetGateBauCuaManager::ExtendResult(const std::vector<int>& faces) {
    // Counted afresh, so a roll replayed after the window was shown again counts once.
    for (auto& g : lsBetGate)
        if (auto* gate = g.Get()) gate->mutiExtend = 0;
    // Dice on gates 4, 4 and 1 leave a count of 2 on gate 4, 1 on gate 1 and 0 elsewhere. The
    // bonus in extend is not touched.
    for (int face : faces)
        if (BetGateBauCua* gate = Gate(face, "dice")) gate->IncreaseExtend();
}

// Greys all the gates first and then lights those the dice name, so dice on 4, 4 and 1 leave 2, 3,
// 5 and 6 grey. A repeated face just lights its gate again.
void BetGateBauCuaManager::ShowWinAndLoseGate(const std::optional<CurrentResultBauCua>& r) {
    if (!r) return;
    for (auto& g : lsBetGate)
        if (auto* gate = g.Get()) gate->ShowLoseGate();
    for (std::string_view part : BauCuaDice::Split(r->DiceData, ',')) {
        const int face = BauCuaDice::Face(part);
        if (face == 0) return;  // marks already set stay
        if (BetGateBauCua* gate = Gate(face, "dice")) gate->ShowWinGate();
    }
}

void BetGateBauCuaManager::UpdateLastExtendResult() {
    for (auto& g : lsBetGate)
        if (auto* gate = g.Get()) gate->ShowLastExtend();
}

void BetGateBauCuaManager::GetExtend(int32_t extend, int32_t LocationID) {
    if (BetGateBauCua* gate = Gate(LocationID, "multiplier")) gate->extend = extend;
}

// ---- the bonus-multiplier run ----

int32_t BetGateBauCuaManager::RingPosition(int32_t gate) {
    for (int32_t i = 0; i < Gates; ++i)
        if (Ring[i] == gate) return i;
    return -1;
}

// A zero multiplier or gate means there is nothing to run. The bonus is stored on the gate at
// once, so the final badge can use it even if the light has not arrived yet. The light's position
// is not reset: it continues from where the last run stopped.
void BetGateBauCuaManager::StartExtendRun(int32_t extend, int32_t LocationID) {
    if (extend == 0 || LocationID == 0) return;
    BetGateBauCua* gate = Gate(LocationID, "multiplier run");
    if (!gate) return;
    gate->extend = extend;
    BauCuaManager* window = BauCuaManager::Instance.Get();
    // Remembered so that OnEnable can tell a run of the session still shown from an older one.
    currentSessionID = window ? window->currentGameSession : 0;
    targetPosition = RingPosition(LocationID);
    _extend = extend;
    isRunExtend = true;
    isChangeTimeRun = false;
}

void BetGateBauCuaManager::Update() {
    if (isRunExtend) RunExtend(static_cast<float>(Platform::Time::deltaTime()));
}

// Moves the light by at most one gate a call. timeRunNextBetGate counts frame time down to the
// next step, while timeRunExtend, what is left of the run, drops by a whole step length each time.
void BetGateBauCuaManager::RunExtend(float dt) {
    timeRunNextBetGate -= dt;
    if (timeRunNextBetGate > 0) return;
    timeRunExtend -= timeNextBetGate;
    if (timeRunExtend < 1 && !isChangeTimeRun) {
        const int32_t ahead = targetPosition - position;
        // Sets the pace once for the last second, so that k + 1 more gates light up and the run
        // ends at the target. From position 1 to target 5, k is 4 and a step lasts 0.2 s; to
        // target 3, k is 7 and a step lasts 0.125 s, which adds a lap. The smallest ahead is -5,
        // giving k = 0, so the divisor never reaches zero.
        const int32_t k = ahead > 3 ? ahead : ahead + 5;
        timeNextBetGate = 1.f / static_cast<float>(k + 1);
        isChangeTimeRun = true;
    }
    auto ringGate = [&](int32_t at) -> BetGateBauCua* {
        return at >= 0 && at < static_cast<int32_t>(lsGateShowExtend.size()) ? lsGateShowExtend[at].Get() : nullptr;
    };
    // The old badge goes out before a new one is lit. The last gate lit can be the target itself,
    // and the other order would then hide the final badge.
    if (BetGateBauCua* last = currentExtend.Get()) last->DisableExtend();
    if (timeRunExtend > 0) {
        BetGateBauCua* gate = ringGate(position);
        if (gate) gate->Extend(_extend);
        currentExtend = Platform::Handle<BetGateBauCua>(gate);
        position = (position + 1) % Gates;
        timeRunNextBetGate = timeNextBetGate;
        return;
    }
    if (BetGateBauCua* target = ringGate(targetPosition)) target->Extend(_extend);
    isRunExtend = false;
    // Later runs start with 2 s and steps of 0.1 s.
    timeRunExtend = 2;
    timeNextBetGate = 0.1f;
}

void BetGateBauCuaManager::OnEnable() {
    BauCuaManager* window = BauCuaManager::Instance.Get();
    // Only a board that has run in this session jumps; a fresh window keeps its long first run.
    if (currentSessionID == 0 || !window || currentSessionID != window->currentGameSession) return;
    // The run was interrupted while the board was hidden, so the light skips the remaining steps
    // and the badge goes straight to the target gate.
    if (isRunExtend) {
        if (BetGateBauCua* last = currentExtend.Get()) last->DisableExtend();
        if (targetPosition >= 0 && targetPosition < static_cast<int32_t>(lsGateShowExtend.size()))
            if (BetGateBauCua* target = lsGateShowExtend[targetPosition].Get()) target->Extend(_extend);
    } else {
        _extend = 0;
    }
    isRunExtend = false;
    timeRunExtend = 2;
    timeNextBetGate = 0.1f;
}

void BetGateBauCuaManager::OnCloned(const Platform::CloneMap& map) {
    for (auto& h : lsBetGate) map.Remap(h);
    for (auto& h : lsBetMoneyGate) map.Remap(h);
    for (auto& h : lsButton) map.Remap(h);
    for (auto& h : lsGateShowExtend) map.Remap(h);
    map.Remap(currentExtend);
}

std::string BetGateBauCuaManager::Describe() const {
    std::string d = "pending " + Utils::NumberGroup(totalBet);
    // The target is read only during a run, after StartExtendRun has checked the gate number. A
    // run reads like "pending 0, x3 running to gate 4".
    if (isRunExtend) d += ", x" + std::to_string(_extend) + " running to gate " + std::to_string(Ring[targetPosition]);
    return d;
}
