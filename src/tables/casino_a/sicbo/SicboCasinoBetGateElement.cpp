/*
 * Keeps one gate's stakes for the round and draws them as two amounts and a single chip image.
 * Server echoes enter through the bet, re-bet, enter-room and clear methods, which first change
 * the bet log and the totals and only then redraw, since the drawing reads the totals. Chip
 * flights are handed to the flight manager and do not alter stakes. The info line belongs to the
 * gate manager, and this class only supplies its text.
 */
#include "tables/casino_a/sicbo/SicboCasinoBetGateElement.h"

#include <algorithm>

#include "core/UITouch.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_a/ColChipCasinoManager.h"
#include "tables/casino_a/sicbo/SicboCasinoBetGateManager.h"
#include "tables/casino_a/sicbo/SicboCasinoChipMoveManager.h"
#include "tables/casino_a/sicbo/SicboCasinoManager.h"
#include "platform/engine/ui/LookImage.h"

namespace {

// The table, the gate manager and the flight manager are looked up on each use, and any of them
// may be missing, so callers test the result.
SicboCasinoManager* Table() { return ICasinoGateTable::Find<SicboCasinoManager>(); }
SicboCasinoBetGateManager* Gates() { return ICasinoGateTable::Find<SicboCasinoBetGateManager>(); }
SicboCasinoChipMoveManager* Flights() { return ICasinoGateTable::Find<SicboCasinoChipMoveManager>(); }

}  // namespace

// Clears the round's data only; the room's chip values stay, as they depend on the room and not on
// the round.
void SicboCasinoBetGateElement::ResetToNewGame() {
    Init();
    DisableAllCoin();
    _lsBetLog.clear();
    _mybet = _totalBet = 0;
    ShowAmounts();
}

void SicboCasinoBetGateElement::ShowAmounts() {
    const auto grouped = [](int64_t value) { return value > 0 ? Utils::NumberGroup(value) : std::string(); };
    if (auto* t = TxtMyBet.Get()) t->SetText(grouped(_mybet));
    if (auto* t = TxtTotalBet.Get()) t->SetText(grouped(_totalBet));
}

// The test asks whether the info line is up, not which gate raised it, so a bet echoed here puts
// this gate's text into it.
void SicboCasinoBetGateElement::RefreshInfo() {
    SicboCasinoBetGateManager* gates = Gates();
    if (gates && gates->CheckForcusBetGate()) Touch();
    else UnTouch();
}

void SicboCasinoBetGateElement::UpdateBetGate(const SicboBet& betInfo, Platform::Vector3 playerPosition) {
    Init();
    UpdateListBetLog(betInfo);
    AddStakeOf(betInfo.id, betInfo.amount);
    // Only the local player's own echo marks the round as bet; other players' bets leave the
    // action buttons as they are.
    if (Mine(betInfo.id))
        if (SicboCasinoBetGateManager* gates = Gates()) {
            gates->IsBetting = gates->IsHaveBet = true;
            gates->UpdateStatusBet();
        }
    SicboCasinoChipMoveManager* flights = Flights();
    // The activity test matters: MoveChipToBetGate returns without drawing when its object is
    // inactive, and the gate's chip would stay out of date. When a flight does start, the chip is
    // drawn on landing.
    if (flights && flights->GetGameObject()->ActiveInHierarchy()) flights->MoveChipToBetGate(this, playerPosition, betInfo.amount);
    else Addchip();  // no flights at this table: the chip shows at once
    RefreshInfo();
}

void SicboCasinoBetGateElement::MoveChipReBetToBetGate(const SicboBet& bet, CasinoPlayerManager* player) {
    Init();
    UpdateListBetLog(bet);
    AddStakeOf(bet.id, bet.amount);
    SicboCasinoChipMoveManager* flights = Flights();
    if (flights && player && flights->GetGameObject()->ActiveInHierarchy())
        flights->StartCoroutine(flights->MoveChipReBetToBetGate(this, GetGameObject(), player->GetGameObject(), bet.amount));
    // The re-bet flight never touches the gate's image, so the chip is set here at once and not on
    // landing.
    SetChip(bet.amount);
    RefreshInfo();
}

void SicboCasinoBetGateElement::EchoOtherAmount(const SicboBet& bet, CasinoPlayerManager* player, int32_t, bool) {
    MoveChipReBetToBetGate(bet, player);
}

void SicboCasinoBetGateElement::ReBetEcho(const SicboBet& bet, CasinoPlayerManager* player, bool, int32_t) {
    MoveChipReBetToBetGate(bet, player);
}

// Called for one log line at a time. Stakes made before the player came in are drawn without a
// flight, and the chip is set again for the growing total.
void SicboCasinoBetGateElement::InitBetLogWhenEnterRoom(const SicboBetLog& line) {
    Init();
    MergeLine(line);
    AddStakeOf(line.AccountId, line.Amount);
    SetChip(_totalBet);
}

void SicboCasinoBetGateElement::ClearBet(const CasinoPlayerClearBet& clear) {
    Init();
    auto line = std::find_if(_lsBetLog.begin(), _lsBetLog.end(), [&](const auto& l) { return l.AccountId == clear.Id; });
    // A player without a line on this gate has nothing to give back, so totals, balance and
    // flights stay untouched.
    if (line == _lsBetLog.end()) return;
    // The amount is copied out because the line is erased before the flight that needs it starts.
    const int64_t amount = line->Amount;
    _totalBet -= amount;
    SicboCasinoManager* table = Table();
    const bool mine = Mine(clear.Id);
    if (mine) {
        _mybet -= amount;
        if (SicboCasinoBetGateManager* gates = Gates()) {
            gates->IsBetting = gates->IsHaveBet = false;
            gates->UpdateStatusBet();
        }
    }
    // Drawn after the subtraction: a total of 700 less a stake of 200 shows the chip for 500, and
    // a total of 0 hides the chip.
    SetChip(_totalBet);
    CasinoPlayerManager* seat = table ? table->GetPlayer(clear.Id) : nullptr;
    if (seat) {
        // A seat was found only through the table, so the table is not null here.
        if (mine) seat->SetBalance(clear.Balance, table->MoneyType());
        else seat->SetBalance(clear.Balance);
        seat->AddPrizeFly(amount);
    }
    _lsBetLog.erase(line);
    SicboCasinoChipMoveManager* flights = Flights();
    if (seat && flights && GetGameObject()->ActiveInHierarchy() && flights->GetGameObject()->ActiveInHierarchy())
        flights->StartCoroutine(flights->MoveChipToPlayer(Gate, seat->GetGameObject(), amount, 0.5f));
}

void SicboCasinoBetGateElement::Lay(SicboCasinoChipMoveManager* flights) {
    // The pointer on the gate shows its info line; leaving it shows the total again.
    auto* touch = GetGameObject()->AddComponent<UITouch>();
    touch->isHaveWait = true;
    Platform::Handle<SicboCasinoBetGateElement> self(this);
    touch->EnterEvent = [self] {
        if (auto* gate = self.Get()) gate->Touch();
    };
    touch->ExitEvent = [self] {
        if (auto* gate = self.Get()) gate->UnTouch();
    };
    auto* chip = Platform::GameObject::Create("ImgChip", GetGameObject(), false);
    ImgChip = chip->AddComponent<Platform::Image>();
    TxtMyBet = LayoutKit::AddText(GetGameObject(), "TxtMyBet", "");
    TxtTotalBet = LayoutKit::AddText(GetGameObject(), "TxtTotalBet", "");
    effectWin = Platform::LookImage::On(Platform::GameObject::Create("EffectWin", GetGameObject(), false));
    // Joining this list is what lets the flight manager find the gate by its id and include it in
    // the result round.
    if (flights) flights->lsGateElement.emplace_back(this);
}

// A room without a chip row leaves both lists empty; SetChip then changes no picture.
void SicboCasinoBetGateElement::InitChipValue(int32_t moneyType, int64_t roomValue) {
    const std::vector<CasinoConfig>* row = ColChipCasinoManager::ChipRow(moneyType, roomValue);
    _configs = row ? *row : std::vector<CasinoConfig>{};
    chipValues.clear();
    for (const CasinoConfig& c : _configs) chipValues.push_back(c.Value);
}

// The value chooses the face, but the gate's total decides whether a chip is seen at all: with a
// total of 0 the image is hidden whatever value is passed.
void SicboCasinoBetGateElement::SetChip(int64_t betvalue) {
    ShowAmounts();
    Platform::Image* image = ImgChip.Get();
    if (!image) return;
    image->GetGameObject()->SetActive(true);
    if (_totalBet == 0) return image->GetGameObject()->SetActive(false);
    SicboCasinoManager* table = Table();
    // The values must be in ascending order, because the loop stops at the first one that is too
    // large. With chips 100, 500 and 1000, a value of 700 sets 100, then 500, and stops at 1000. A
    // chip without a face leaves the smaller one in place.
    for (int64_t value : chipValues) {
        if (value > betvalue) break;
        const Platform::SpritePtr* face = table ? table->LsChipValue().Find(value) : nullptr;
        if (face) image->SetSprite(*face);
    }
}

void SicboCasinoBetGateElement::DisableAllCoin() {
    if (auto* image = ImgChip.Get()) image->GetGameObject()->SetActive(false);
}

// The value is added for the picture only; the stored total does not change, and the duration is
// not used.
void SicboCasinoBetGateElement::RunToValue(float, int64_t value) { SetChip(_totalBet + value); }

// Empties the table's total and the chip but keeps the player's own stake and the bet log, which
// last until ResetToNewGame.
void SicboCasinoBetGateElement::RunToZero() {
    if (_totalBet <= 0) return;
    _totalBet = 0;
    DisableAllCoin();
    ShowAmounts();
}

std::string SicboCasinoBetGateElement::GetGateInfo() const {
    SicboCasinoManager* table = Table();
    if (!table) return {};
    const auto& config = table->GateConfig;
    auto row = std::find_if(config.begin(), config.end(), [&](const auto& r) { return r.gate == Gate; });
    if (row == config.end()) return {};
    // The order of these values matches the markers {0} to {5} in the format. The limit scales
    // with the room: a max of 50 in a room of value 100 reads as 5,000.
    const std::string args[] = {Utils::NumberGroupAll(static_cast<int64_t>(row->max) * table->Value()),
                                VerrinLocalization::GetTranslationText("ca225"),
                                std::to_string(row->multi),
                                VerrinLocalization::GetTranslationText("ca164"),
                                Utils::NumberGroupAll(_mybet),
                                Utils::NumberGroupAll(_totalBet)};
    std::string text = GateInfoFormat;
    for (size_t i = 0; i < std::size(args); ++i) {
        const std::string marker = "{" + std::to_string(i) + "}";
        if (const size_t at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), args[i]);
    }
    return text;
}

void SicboCasinoBetGateElement::Touch() {
    SicboCasinoManager* table = Table();
    // Limits are shown only while bets are open; in other phases the pointer leaves the info line
    // alone.
    if (!table || table->CurrentPharse != Sicbo::EPhrase::Betting) return;
    if (SicboCasinoBetGateManager* gates = Gates()) gates->ShowGateInfo(GetGateInfo());
}

void SicboCasinoBetGateElement::UnTouch() {
    if (SicboCasinoBetGateManager* gates = Gates()) gates->ShowTotalBet();
}

std::string SicboCasinoBetGateElement::Describe() const {
    const Platform::Image* image = ImgChip.Get();
    const bool shown = image && image->GetGameObject()->ActiveSelf();
    return std::string("gate ") + SicboGates::GateName(Gate) + " mine " + Utils::NumberGroup(_mybet) + " total " +
           Utils::NumberGroup(_totalBet) + (shown ? " chip " + image->SpriteName() : "");
}
