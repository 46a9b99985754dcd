/*
 * Keeps the stakes of one gate and draws them as a chip on two boards at once. Bets pushed by the
 * server and lines of a bet log both end in AddBet, which raises the gate's total, the account's
 * share and, for the local player, his own amount; ClearBet takes the same three down again and
 * sends the chips back to the seat. Init empties everything without any flight. The table is
 * reached through a handle that may be empty, and the gate's row is copied from the table's
 * configuration when it is first found.
 */
#include "tables/casino_b/roulette/RouletteGateElement.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_b/roulette/RouletteCasinoManager.h"
#include "tables/casino_b/roulette/RouletteGateConfig.h"

using Platform::GameObject;
using Platform::Handle;

namespace {
std::string GatePhrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
void ShowGatePart(const Handle<GameObject>& o, bool on) {
    if (auto* g = o.Get()) g->SetActive(on);
}
void SetChip(const Handle<GameObject>& o, const Platform::SpritePtr& sprite) {
    GameObject* chip = o.Get();
    if (!chip) return;
    if (auto* image = chip->GetComponent<Platform::Image>()) image->SetSprite(sprite);
    chip->SetActive(true);
}
}  // namespace

void RouletteGateElement::Awake() {
    GetUi();
    Info();
    Handle<RouletteGateElement> self(this);
    // The tap goes through a handle rather than a raw pointer, and does nothing when the gate or
    // its table can't be reached. GateId is read at the tap, so it may be set after this listener
    // is made.
    Utils::ClickListener(_btnBet.Get(), [self] {
        RouletteGateElement* g = self.Get();
        if (auto* t = g ? g->Table.Get() : nullptr) t->BetOnGate(g->GateId);
    });
}

void RouletteGateElement::GetUi() {
    // The search runs once, and the other methods call it first because they may be used before
    // Awake. GateMap has to be set before the first call, otherwise _chipMap stays empty and the
    // twin never shows a chip.
    if (_found) return;
    _found = true;
    GameObject* self = GetGameObject();
    _btnBet = self->GetComponent<Platform::Button>();
    _chip = self->Find("PanelChip");
    _winEff = self->Find("EffectWin");
    if (GameObject* twin = GateMap.Get()) _chipMap = twin->Find("PanelChip");
}

const RouletteGateInfo* RouletteGateElement::Info() {
    // Only a found row is cached. If the table, its configuration or GateId isn't set yet, the
    // next call looks again; GateId 0 matches no row, since ids start at 1.
    if (!_gateInfo)
        if (auto* t = Table.Get())
            if (const RouletteGateInfo* row = RouletteGateConfig::Find(t->GateConfig, GateId)) _gateInfo = *row;
    return GateInfo();
}

void RouletteGateElement::Init() {
    GetUi();
    ShowGatePart(_winEff, false);
    HideChip();
    IsWin = false;
    BetAmount = MyBetAmount = 0;
    LsBetOfGate = {};
}

void RouletteGateElement::HideChip() {
    GetUi();
    ShowGatePart(_chip, false);
    ShowGatePart(_chipMap, false);
}

void RouletteGateElement::ShowChip(Platform::SpritePtr sprite) {
    GetUi();
    SetChip(_chip, sprite);
    SetChip(_chipMap, sprite);
}

void RouletteGateElement::ShowWinEff() {
    IsWin = true;
    ShowGatePart(_winEff, true);
}

void RouletteGateElement::EnableBetting(bool on) {
    if (auto* b = _btnBet.Get()) b->SetInteractable(on);
}

bool RouletteGateElement::CheckInBetGates() const {
    const RouletteCasinoManager* t = Table.Get();
    if (!t) return false;
    // Compares the object, not the id: a place of the full board has the same GateId as its twin
    // but isn't in this list.
    for (const auto& gate : t->BetGates)
        if (gate.Get() == this) return true;
    return false;
}

void RouletteGateElement::AddBet(const std::string& key, int64_t amount) {
    RouletteCasinoManager* t = Table.Get();
    BetAmount += amount;
    // The stack shows the largest chip of this bet's split, not of the total.
    Platform::SpritePtr sprite;
    // Tracked apart from the sprite: an amount that splits into no chips still counts as a stake
    // but leaves the shown chip as it was.
    bool hasChip = false;
    if (t) {
        const CasinoChipSplit::Split split = t->ConvertBetValue(amount);
        if (!split.empty()) {
            sprite = t->ChipSprite(split.front().first);
            hasChip = true;
        }
    }
    if (t && t->IsMe(key)) MyBetAmount += amount;
    // A new account starts from zero here, and further bets add up under the same key; ClearBet
    // later relies on this sum.
    LsBetOfGate[key] += amount;
    if (BetAmount > 0 && hasChip) ShowChip(sprite);
}

void RouletteGateElement::ClearBet(const std::string& accountId) {
    auto it = LsBetOfGate.find(accountId);
    // An account without a stake here changes nothing, so clearing the same one twice takes its
    // stake off only once.
    if (it == LsBetOfGate.end()) return;
    const int64_t stake = it->second;
    RouletteCasinoManager* t = Table.Get();
    BetAmount -= stake;
    if (t && t->IsMe(accountId)) MyBetAmount -= stake;
    if (CasinoPlayerManager* seat = t ? t->SeatOfKey(accountId) : nullptr) {
        // The seat is told of the stake before the chips fly to it. Without a seat for the account
        // the amounts still go down, just with no flight.
        seat->AddPrizeFly(stake);
        t->MoveChip(GetPosChip(), seat->GetTransform()->Position(), stake);
    }
    LsBetOfGate.erase(it);
    // The chip stays while others have stakes: with 300 from one account and 200 from another,
    // clearing the second leaves 300 and the picture unchanged.
    if (BetAmount <= 0) HideChip();
}

Platform::Vector3 RouletteGateElement::GetPosChip() const {
    // Active in the hierarchy, not just itself: a place whose board is hidden counts as not shown.
    // If the chosen side has no chip object, its gate object gives the position, and at last this
    // place's own transform.
    const bool own = GetGameObject()->ActiveInHierarchy();
    const GameObject* chip = own ? _chip.Get() : _chipMap.Get();
    if (!chip) chip = own ? GetGameObject() : GateMap.Get();
    return chip ? chip->GetTransform()->Position() : GetTransform()->Position();
}

std::string RouletteGateElement::ConvertNote() {
    RouletteCasinoManager* t = Table.Get();
    // A place outside BetGates takes its two amounts from the gate the table returns for the same
    // id, so the note shows the same stakes on either board. The per-account map isn't copied.
    if (t && !CheckInBetGates())
        if (RouletteGateElement* twin = t->GateOf(GateId); twin && twin != this) {
            MyBetAmount = twin->MyBetAmount;
            BetAmount = twin->BetAmount;
        }
    const RouletteGateInfo* info = Info();
    const int64_t room = t ? t->CurRoom : 0;
    const std::string name = info ? info->Name : std::string();
    // Without a row the note still gets written, with an empty name, a maximum of 0 and a payout
    // of 1:0. With one, a room of 1,000 and a factor of 20 give limits of 1,000 and 20,000.
    const int64_t maxFactor = info ? info->MaxFactor : 0;
    const int32_t multi = info ? info->Multi : 0;
    // The parts stand apart, each with its value after its name.
    return GatePhrase("ca232") + " " + name + " - Min/Max: " + NoteColour + Utils::NumberShort(room) + "/" +
           Utils::NumberShort(room * maxFactor) + "</color> - " + GatePhrase("ca225") + " " + NoteColour + "1:" +
           std::to_string(multi) + "</color> - " + GatePhrase("ca164") + " " + NoteColour +
           Utils::NumberShortFloat(MyBetAmount) + "/" + Utils::NumberShortFloat(BetAmount) + "</color>";
}

void RouletteGateElement::ShowInfoGate(bool show) {
    RouletteCasinoManager* t = Table.Get();
    if (!t) return;
    t->ShowInfoGate(show);
    // The text is written for `show` false as well, so a release also refreshes the stakes in the
    // note line.
    if (auto* note = t->TxtNote.Get()) note->SetText(ConvertNote());
}

void RouletteGateElement::SetupGameByCurrency(ECurrencyQuery currency) {
    GetUi();
    RouletteCasinoManager* t = Table.Get();
    if (!t) return;
    const Platform::SpritePtr sprite = currency == ECurrencyQuery::ZUL ? t->SprWinVip : t->SprWinXu;
    if (auto* w = _winEff.Get())
        if (auto* image = w->GetComponent<Platform::Image>()) image->SetSprite(sprite);
    // Only the outside gates, 1 to 12, get the win picture as their pressed look too. The state is
    // read, changed and written back so that its other sprites are kept.
    if (GateId >= 1 && GateId <= 12)
        if (auto* b = _btnBet.Get()) {
            Platform::SpriteState state = b->GetSpriteState();
            state.pressedSprite = sprite;
            b->SetSpriteState(state);
        }
}

bool RouletteGateElement::ShowsChip() const {
    const GameObject* c = _chip.Get();
    const GameObject* m = _chipMap.Get();
    return (c && c->ActiveSelf()) || (m && m->ActiveSelf());
}

bool RouletteGateElement::ShowsWin() const { return _winEff.Get() && _winEff->ActiveSelf(); }

RouletteGateElement* RouletteGateElement::Build(GameObject* parent, const std::string& name, int32_t gateId,
                                                Platform::Vector3 position) {
    auto* place = GameObject::Create(name, parent, false);
    place->GetTransform()->SetLocalPosition(position);
    place->AddComponent<Platform::Image>();
    place->AddComponent<Platform::Button>();
    // GetUi finds these two children by name, so the names must match there. The caller still has
    // to set Table and GateMap.
    GameObject::Create("PanelChip", place, false)->AddComponent<Platform::Image>();
    GameObject::Create("EffectWin", place, false)->AddComponent<Platform::Image>();
    auto* gate = place->AddComponent<RouletteGateElement>();
    gate->GateId = gateId;
    return gate;
}

std::string RouletteGateElement::Describe() const {
    // A winning gate without stakes doesn't take this short form: it reads "total 0 mine 0 win".
    if (BetAmount == 0 && !IsWin) return "gate " + std::to_string(GateId);
    std::string text = "gate " + std::to_string(GateId) + " total " + Utils::NumberGroup(BetAmount) + " mine " +
                       Utils::NumberGroup(MyBetAmount);
    if (IsWin) text += " win";
    return text;
}
