/*
 * Keeps the stakes of one gate and draws them as texts and chips. Both UpdateBet forms add to the
 * per-account stakes and to the total, and ClearBet takes one account's stake out of both. Chips,
 * their sprites, the split of an amount and the flights all come from the table, so Table has to
 * be set before a stack can be drawn. A tap is just passed to the table, which calls back when the
 * stake changes.
 */
#include "tables/casino_b/dragon_tiger/DragonTigerGateElement.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/casino_b/common/CasinoRoomTexts.h"
#include "tables/casino_b/dragon_tiger/DragonTigerManager.h"

using Platform::GameObject;

namespace {
std::string Amount(int64_t v) { return v > 0 ? Utils::NumberGroup(v) : std::string(); }
}  // namespace

void DragonTigerGateElement::LookUp() {
    // Runs once however often Awake, Init or the currency set-up ask for it, so the click listener
    // is added a single time.
    if (_found) return;
    _found = true;
    GameObject* self = GetGameObject();
    _panelChip = self->Find("PanelChip");
    _effectWin = self->Find("EffectWin");
    auto text = [&](const char* name) -> Platform::Text* {
        GameObject* o = self->Find(name);
        return o ? o->GetComponent<Platform::Text>() : nullptr;
    };
    _txtTotalBet = text("TxtTotalBet");
    _txtRate = text("TxtType");
    _txtPlayerBet = text("TxtPlayerBet");
    _btnBet = self->GetComponent<Platform::Button>();
    // The listener holds a handle, so a click after the gate is gone does nothing.
    Platform::Handle<DragonTigerGateElement> handle(this);
    Utils::ClickListener(_btnBet.Get(), [handle] {
        if (auto* g = handle.Get()) g->Tap();
    });
}

void DragonTigerGateElement::Tap() {
    if (auto* t = Table.Get()) t->BetOnGate(GateId);
}

void DragonTigerGateElement::Init() {
    // Init may come before Awake, so the parts are looked up here too.
    LookUp();
    TotalBet = PlayerBet = 0;
    LsBetOfGate.clear();
    InitChip(0);
    RedrawTexts();
    if (auto* e = _effectWin.Get()) e->SetActive(false);
    IsWin = false;
}

void DragonTigerGateElement::RedrawTexts() {
    if (auto* t = _txtTotalBet.Get()) t->SetText(Amount(TotalBet));
    if (auto* t = _txtPlayerBet.Get()) t->SetText(Amount(PlayerBet));
}

// Leaves PlayerBet alone: for an own bet the table raises it before this call, and RedrawTexts
// then writes both amounts.
void DragonTigerGateElement::UpdateBet(const DragonTigerBet& bet) {
    TotalBet += bet.Amount;
    LsBetOfGate[bet.Id] += bet.Amount;
    RedrawTexts();
    // The chips flown in for a bet stay in the area as its stack. Only when more than 20 are
    // visible is the stack redrawn from the total.
    if (VisibleChips() > MaxStackChips) InitChip(TotalBet);
}

// No chip flies for a line of a running session, so the stack is drawn from the total at once and
// the own stake is added here. An empty own key is ruled out first, or it would match a line with
// an empty account.
void DragonTigerGateElement::UpdateBet(const DragonTigerBetLog& line) {
    TotalBet += line.Amount;
    if (auto* t = Table.Get(); t && !t->MyKey().empty() && line.AccountId == t->MyKey()) PlayerBet += line.Amount;
    LsBetOfGate[line.AccountId] += line.Amount;
    InitChip(TotalBet);
    RedrawTexts();
}

void DragonTigerGateElement::ClearBet(const std::string& accountId) {
    auto it = LsBetOfGate.find(accountId);
    if (it != LsBetOfGate.end()) {
        // Copied before the entry is erased, because the flight and both totals still need the
        // amount.
        const int64_t stake = it->second;
        TotalBet -= stake;
        DragonTigerManager* table = Table.Get();
        if (table && !table->MyKey().empty() && accountId == table->MyKey()) PlayerBet -= stake;
        if (DragonTigerPlayerManager* seat = table ? table->SeatOfKey(accountId) : nullptr) {
            seat->AddPrizeFly(stake);
            StartCoroutine(table->IeMoveChip(_panelChip, Platform::Handle<GameObject>(seat->GetGameObject()), FlightSeconds,
                                             stake, false, nullptr));
        }
        LsBetOfGate.erase(it);
    }
    // Also reached for an account without a stake here; the gate is then redrawn with its amounts
    // unchanged.
    InitChip(TotalBet);
    RedrawTexts();
}

// Redraws the whole stack for `total`; 0 or less just empties it. Old chips are switched off and
// not destroyed, since they come from the table's pool.
void DragonTigerGateElement::InitChip(int64_t total) {
    GameObject* area = _panelChip.Get();
    if (!area) return;
    for (GameObject* chip : area->Children()) chip->SetActive(false);
    DragonTigerManager* table = Table.Get();
    if (total <= 0 || !table) return;
    // Each pair is a chip value and how many of it: 50 with 3 places three chips of 50.
    for (const auto& [chip, count] : table->ConvertBetValue(total))
        for (int64_t k = 0; k < count; ++k) {
            GameObject* c = table->GetChipObj();
            if (!c) return;
            c->SetParent(area, false);
            // Set after the parent, because the position is relative to the chip area.
            c->GetTransform()->SetLocalPosition(DragonTigerManager::RandomPos());
            c->GetTransform()->SetLocalScale({1, 1, 1});
            if (auto* image = c->GetComponent<Platform::Image>()) image->SetSprite(table->ChipSprite(chip));
            c->SetActive(true);
        }
}

// Counts active children only, since chips switched off earlier can still be in the area.
size_t DragonTigerGateElement::VisibleChips() const {
    size_t n = 0;
    if (GameObject* area = _panelChip.Get())
        for (GameObject* chip : area->Children())
            if (chip->ActiveSelf()) ++n;
    return n;
}

void DragonTigerGateElement::ShowWin() {
    IsWin = true;
    if (auto* e = _effectWin.Get()) e->SetActive(true);
}

bool DragonTigerGateElement::ShowsWin() const { return _effectWin.Get() && _effectWin.Get()->ActiveSelf(); }

// A winning gate gets its total from the dealer, scattered over the stack and left there; a losing
// gate is emptied and its chips fly to the dealer. TotalBet is not changed, so the table can still
// work out a tie's half from it.
void DragonTigerGateElement::FlyChipResult() {
    DragonTigerManager* table = Table.Get();
    if (!table) return;
    if (IsWin) {
        StartCoroutine(table->IeMoveChip(table->Dealer, _panelChip, FlightSeconds, TotalBet, true, nullptr));
    } else {
        InitChip(0);
        StartCoroutine(table->IeMoveChip(_panelChip, table->Dealer, FlightSeconds, TotalBet, false, nullptr));
    }
}

void DragonTigerGateElement::EnableBetting(bool on) {
    if (auto* b = _btnBet.Get()) b->SetInteractable(on);
}

void DragonTigerGateElement::SetUpGameByCurrency(ECurrencyQuery currency) {
    LookUp();
    DragonTigerManager* table = Table.Get();
    if (auto* b = _btnBet.Get(); b && table) {
        Platform::SpriteState state = b->GetSpriteState();
        state.pressedSprite = currency == ECurrencyQuery::ZUL ? table->SprVip : table->SprXu;
        b->SetSpriteState(state);
    }
    const Platform::Color colour = CasinoRoomTexts::Colour(currency);
    if (auto* t = _txtRate.Get()) t->SetColor(colour);
    if (auto* t = _txtTotalBet.Get()) t->SetColor(colour);
}

// The child names must match those LookUp searches for. The children are made before the component
// is added, because LookUp searches only once and would not find later ones.
DragonTigerGateElement* DragonTigerGateElement::Build(GameObject* parent, const std::string& name, int32_t gateId,
                                                      Platform::Vector3 position) {
    Platform::Button* button = LayoutKit::AddButton(parent, name, "");
    GameObject* object = button->GetGameObject();
    object->GetTransform()->SetLocalPosition(position);
    GameObject::Create("PanelChip", object);
    GameObject::Create("EffectWin", object, false)->AddComponent<Platform::Image>();
    LayoutKit::AddText(object, "TxtTotalBet", "");
    LayoutKit::AddText(object, "TxtType", "");
    LayoutKit::AddText(object, "TxtPlayerBet", "");
    LayoutKit::AddPhraseText(object, "TxtName", "dtgate" + std::to_string(gateId), true);
    auto* gate = object->AddComponent<DragonTigerGateElement>();
    gate->GateId = gateId;
    return gate;
}

std::string DragonTigerGateElement::Describe() const {
    std::string text = "gate " + std::to_string(GateId) + " total " + Utils::NumberGroup(TotalBet) + " mine " +
                       Utils::NumberGroup(PlayerBet) + " chips " + std::to_string(VisibleChips());
    if (IsWin) text += " win";
    return text;
}
