/*
 * A tap only checks the balance and sends the bet; stakes and images change when an entry comes
 * back. BetMoney stores the new echoed stake and starts the chip flight, which adds the chip to
 * the board total and redraws the stack, while UpdateMoneyBetGate draws an entry at once with no
 * flight. FixedMoneyBetGate turns the echoed stake into the confirmed one, and ReSetMoneyBetGate
 * falls back to the confirmed one. Red text marks a stake still waiting for confirmation.
 */
#include "minigames/session/baucua/MoneyBetImageBauCuaManager.h"

#include "core/Utils.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaManager.h"
#include "minigames/session/baucua/BauCuaStakes.h"
#include "minigames/session/baucua/BetGateBauCuaManager.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"

using Cells::SetShown;
using Platform::GameObject;

namespace {
constexpr Platform::Color kStakeRed{1, 0, 0, 1};

Platform::Vector2 Anchored(const Platform::Handle<GameObject>& h) {
    GameObject* go = h.Get();
    return go ? go->GetTransform()->AnchoredPosition() : Platform::Vector2{};
}
}  // namespace

void MoneyBetImageBauCuaManager::Start() {
    // The resting places are read before the first flight, because a flight moves the chips and
    // needs these values to bring them back.
    startPositionMoneyMove1 = Anchored(moveMoney1);
    startPositionMoneyMove5 = Anchored(moveMoney5);
    startPositionMoneyMove10 = Anchored(moveMoney10);
    startPositionMoneyMove50 = Anchored(moveMoney50);
    startPositionMoneyMove100 = Anchored(moveMoney100);
    if (auto* b = btn.Get()) {
        Platform::Handle<MoneyBetImageBauCuaManager> self(this);
        b->OnClick().AddListener(this, [self] {
            if (auto* s = self.Get()) s->BetMoneyEvent();
        });
    }
}

void MoneyBetImageBauCuaManager::BetMoneyEvent() {
    BauCuaManager* window = BauCuaManager::Instance.Get();
    if (!window) return;
    const int64_t stake = BauCuaStakes::Stake(window->betType(), window->room(), window->MoneyValue);
    const int64_t balance = window->Balance();
    const BetGateBauCuaManager* board = betGateManager.Get();
    // The board total covers the waiting chips of all gates. With a balance of 20,000 and 15,000
    // pending, a chip of 5,000 still passes and one of 10,000 is refused with message -51.
    const int64_t pending = board ? board->totalBet : 0;
    // The chips of this gate and of the whole board still waiting for confirmation count against
    // the balance; a stake equal to what is left is accepted.
    if (stake + (_currentTempBetMoney - _currenbetMoney) > balance || stake + pending > balance) {
        window->ShowMessage(-51);
        return;
    }
    window->SendBet(gate, stake);
}

void MoneyBetImageBauCuaManager::BetMoney(const BetOfAccountBauCua& entry) {
    // An entry that repeats the last echoed stake is ignored, so it neither starts a second flight
    // nor adds the chip to the board total twice.
    if (entry.BetValue == _currentTempBetMoney) return;
    // Stored before the flight starts, because AddBetMoney draws the stack from this field.
    _currentTempBetMoney = entry.BetValue;
    _flight = StartCoroutine(MoveBetMoney());
}

GameObject* MoneyBetImageBauCuaManager::FlyingChip(int32_t chip, Platform::Vector2* start) const {
    switch (chip) {
    case 1: *start = startPositionMoneyMove1; return moveMoney1.Get();
    case 2: *start = startPositionMoneyMove5; return moveMoney5.Get();
    case 3: *start = startPositionMoneyMove10; return moveMoney10.Get();
    case 4: *start = startPositionMoneyMove50; return moveMoney50.Get();
    case 5: *start = startPositionMoneyMove100; return moveMoney100.Get();
    // For an unknown chip number *start is left as it was, and the null result makes MoveBetMoney
    // skip the flight but still count and draw the stake.
    default: return nullptr;
    }
}

Platform::Routine MoneyBetImageBauCuaManager::MoveBetMoney() {
    BauCuaManager* window = BauCuaManager::Instance.Get();
    if (window) window->ShowMessage(102);
    SetStakeColor(kStakeRed);
    // The gate takes no taps until the flight ends; the button is switched on again after the
    // wait.
    if (auto* b = btn.Get()) b->SetInteractable(false);
    const uint8_t room = window ? window->room() : 1;
    const uint8_t kind = window ? window->betType() : 1;
    const int32_t chip = window ? window->MoneyValue : 1;
    Platform::Vector2 start{};
    // A handle and not a raw pointer, because the object may be gone by the time the wait is over;
    // it is looked up again before the chip is moved back.
    Platform::Handle<GameObject> flying(FlyingChip(chip, &start));
    if (GameObject* go = flying.Get()) {
        go->GetTransform()->SetAnchoredPosition(start);
        const Platform::Vector2 to = Anchored(rect);
        Platform::Tweens::AnchorPos(go->GetTransform(), to, FlightSeconds);
    }
    AddBetMoney(BauCuaStakes::Base(chip), room, kind);
    // The wait of 0.25 s outlasts the tween of 0.2 s, so the chip has landed before it jumps back.
    // With a shorter wait the tween would still be moving it.
    co_await Platform::WaitForSeconds(FlightBackAfter);
    if (GameObject* go = flying.Get()) go->GetTransform()->SetAnchoredPosition(start);
    if (auto* b = btn.Get()) b->SetInteractable(true);
    // From here on Flying() reports false.
    _flight = {};
}

void MoneyBetImageBauCuaManager::UpdateMoneyBetGate(const BetOfAccountBauCua& entry, bool changeRoom) {
    BauCuaManager* window = BauCuaManager::Instance.Get();
    LoadBetMoney(entry.BetValue, window ? window->room() : 1, window ? window->betType() : 1);
    BetGateBauCuaManager* board = betGateManager.Get();
    // A new bet goes into the echoed stake and the board total, in red; any other entry goes
    // straight into the confirmed stake and leaves the colour alone.
    if (entry.isNewBet) {
        _currentTempBetMoney = entry.BetValue;
        SetStakeColor(kStakeRed);
        if (board) board->totalBet += _currentTempBetMoney;
        if (window) window->ShowMessage(102);
    } else {
        _currenbetMoney = entry.BetValue;
        if (changeRoom && board) board->totalBet = 0;
    }
}

// Only switches images on, so images of an earlier, larger stake stay unless ChipImagesOff runs
// first, as it does in AddBetMoney and ReSetMoneyBetGate.
void MoneyBetImageBauCuaManager::LoadBetMoney(int64_t betMoney, uint8_t room, uint8_t betType) {
    Cells::SetText(txtMoneyBet, Utils::NumberGroup(betMoney));
    // Dividing by the room factor lets one set of images serve each room and money kind. A scaled
    // stake of 67,000 enters at ShowFiftyUnit and passes its remainder down: one fifty, one ten,
    // one five and two ones. The factor must not be zero.
    const int64_t n = betMoney / BauCuaStakes::RoomFactor(betType, room);
    if (n < 5000) ShowOneUnit(n);
    else if (n < 10000) ShowFiveUnit(n);
    else if (n < 50000) ShowTenUnit(n);
    else if (n < 100000) ShowFiftyUnit(n);
    else if (n == 100000) ShowHundredUnit();
    // Above: the text alone shows the stake.
}

// The amount is in the room-1 gold scale and goes only into the board total, multiplied by the
// room factor. The stack is drawn from the echoed stake, not from a sum kept here.
void MoneyBetImageBauCuaManager::AddBetMoney(int64_t betMoneyAdd, uint8_t room, uint8_t betType) {
    ChipImagesOff();
    if (auto* board = betGateManager.Get()) board->totalBet += betMoneyAdd * BauCuaStakes::RoomFactor(betType, room);
    LoadBetMoney(_currentTempBetMoney, room, betType);
}

void MoneyBetImageBauCuaManager::ShowOneUnit(int64_t m) {
    if (m < 0) return;
    // Whole thousands only: 4,999 shows four chips, and anything under 1,000 leaves the panel off.
    const int64_t k = m / 1000;
    if (k < 1) return;
    SetShown(oneUnitPanel, true);
    for (size_t i = 0; i < oneUnit.size() && static_cast<int64_t>(i) < k; ++i) SetShown(oneUnit[i], true);
}

// Also reached with a remainder below 5,000, which then goes unchanged to the one-unit chips.
void MoneyBetImageBauCuaManager::ShowFiveUnit(int64_t m) {
    if (m >= 5000) {
        SetShown(fiveUnit, true);
        m -= 5000;
    }
    ShowOneUnit(m);
}

void MoneyBetImageBauCuaManager::ShowTenUnit(int64_t m) {
    const int64_t k = m / 10000;
    if (k >= 1) {
        SetShown(tenUnitPanel, true);
        for (size_t i = 0; i < tenUnit.size() && static_cast<int64_t>(i) < k; ++i) SetShown(tenUnit[i], true);
    }
    // Of 37,000, three tens are shown and 7,000 goes on, giving a five and two ones.
    ShowFiveUnit(m - k * 10000);
}

void MoneyBetImageBauCuaManager::ShowFiftyUnit(int64_t m) {
    if (m >= 50000) {
        SetShown(fiftyUnit, true);
        m -= 50000;
    }
    ShowTenUnit(m);
}

void MoneyBetImageBauCuaManager::ShowHundredUnit() { SetShown(hundredUnit, true); }

// The single chips are cleared along with their panels, since the Show methods switch on only the
// first k chips and would otherwise bring back old ones with the panel.
void MoneyBetImageBauCuaManager::ChipImagesOff() {
    for (auto* h : {&oneUnitPanel, &fiveUnit, &tenUnitPanel, &fiftyUnit, &hundredUnit}) SetShown(*h, false);
    for (auto& h : oneUnit) SetShown(h, false);
    for (auto& h : tenUnit) SetShown(h, false);
}

void MoneyBetImageBauCuaManager::SetStakeColor(Platform::Color color) {
    if (auto* t = txtMoneyBet.Get()) t->SetColor(color);
}

void MoneyBetImageBauCuaManager::ResetNewGame() {
    SetStakeColor(BetGateBauCuaManager::ConfirmedStakeColor);
    _currenbetMoney = _currentTempBetMoney = 0;
    ChipImagesOff();
}

// Drops the waiting chips: with 10,000 confirmed and 15,000 echoed, 10,000 is drawn again. The
// echoed stake becomes 0, so BetMoney accepts the next non-zero echo even if it repeats the
// dropped total.
void MoneyBetImageBauCuaManager::ReSetMoneyBetGate() {
    SetStakeColor(BetGateBauCuaManager::ConfirmedStakeColor);
    ChipImagesOff();
    _currentTempBetMoney = 0;
    BauCuaManager* window = BauCuaManager::Instance.Get();
    LoadBetMoney(_currenbetMoney, window ? window->room() : 1, window ? window->betType() : 1);
}

// Changes the look only; both stakes keep their values.
void MoneyBetImageBauCuaManager::ReSetMoneyBetGateWhenChangeRoom() {
    SetStakeColor(BetGateBauCuaManager::ConfirmedStakeColor);
    ChipImagesOff();
}

void MoneyBetImageBauCuaManager::FixedMoneyBetGate() {
    // With both stakes equal, this gate no longer has a waiting part to count against the balance
    // in BetMoneyEvent.
    _currenbetMoney = _currentTempBetMoney;
    SetStakeColor(BetGateBauCuaManager::ConfirmedStakeColor);
}

void MoneyBetImageBauCuaManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(betGateManager);
    for (auto& h : oneUnit) map.Remap(h);
    for (auto& h : tenUnit) map.Remap(h);
    for (auto* h : {&oneUnitPanel, &fiveUnit, &tenUnitPanel, &fiftyUnit, &hundredUnit, &moveMoney1, &moveMoney5, &moveMoney10,
                    &moveMoney50, &moveMoney100, &rect})
        map.Remap(*h);
    map.Remap(txtMoneyBet);
    map.Remap(btn);
}

// Lists the chips from large to small, so a full stack for 67,000 reads "1x50 1x10 1x5 2x1". Tens
// and ones count only while their panel is on.
std::string MoneyBetImageBauCuaManager::Describe() const {
    auto count = [](const std::vector<Platform::Handle<GameObject>>& chips) {
        int n = 0;
        for (const auto& h : chips) n += Cells::ShownSelf(h) ? 1 : 0;
        return n;
    };
    std::string chips;
    auto add = [&](const char* name, int n) {
        if (n > 0) chips += std::string(chips.empty() ? "" : " ") + std::to_string(n) + "x" + name;
    };
    add("100", Cells::ShownSelf(hundredUnit) ? 1 : 0);
    add("50", Cells::ShownSelf(fiftyUnit) ? 1 : 0);
    add("10", Cells::ShownSelf(tenUnitPanel) ? count(tenUnit) : 0);
    add("5", Cells::ShownSelf(fiveUnit) ? 1 : 0);
    add("1", Cells::ShownSelf(oneUnitPanel) ? count(oneUnit) : 0);
    return "gate " + std::to_string(gate) + ", confirmed " + Utils::NumberGroup(_currenbetMoney) + ", echoed " +
           Utils::NumberGroup(_currentTempBetMoney) + ", chips " + (chips.empty() ? "none" : chips);
}
