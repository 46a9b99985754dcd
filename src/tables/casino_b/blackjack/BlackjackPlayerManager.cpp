/*
 * Builds a seat's object tree, binds its widgets by child name and hands box operations on to the
 * BlackjackGateManager under it. The names given in Build must match the paths FindParts looks up,
 * since a part that isn't found leaves its handle empty and its calls are skipped. Work that takes
 * time runs as routines, which can outlive the call that started them.
 */
#include "tables/casino_b/blackjack/BlackjackPlayerManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_b/common/CasinoTableShows.h"

using Platform::GameObject;
using Platform::Handle;

// Called from Awake and again from Build. The second call is needed because Pos is assigned after
// the component is added, and the box gets its copy only here.
void BlackjackPlayerManager::FindParts() {
    GameObject* self = GetGameObject();
    if (GameObject* gate = self->Find("Gate")) {
        _gateManager = gate->GetComponent<BlackjackGateManager>();
        if (auto* g = _gateManager.Get()) g->Pos = Pos;
    }
    if (GameObject* timer = self->Find("CardGameTimer")) _timer = timer->GetComponent<CardGameTimer>();
    _objEvent = self->Find("Event");
    _chipEvent = self->Find("Event/EventActive/Chip");
    _eventSymbol = self->Find("Event/EventActive/Guide");
    if (GameObject* text = self->Find("Event/EventActive/TxtMoney")) _txtEventPrize = text->GetComponent<Platform::Text>();
}

void BlackjackPlayerManager::ClearInsurance() {
    if (auto* g = Gate()) {
        g->AmountInsurance = 0;
        g->ClearInsurance();
    }
}

// Returns before the cards are out: the deal runs as a coroutine of this seat, with both lists
// moved into it.
void BlackjackPlayerManager::Dealing(std::vector<int32_t> cards, std::vector<int32_t> sum, bool isBjack) {
    if (auto* g = Gate()) StartCoroutine(g->Dealing(std::move(cards), std::move(sum), isBjack));
}

void BlackjackPlayerManager::ShowBlearCardElement(const std::vector<BlackjackPrize>* prizes) {
    BlackjackGateManager* g = Gate();
    if (!g) return;
    // A seat with an empty AccountId matches no prize, not even one whose account is empty too.
    // The marking has to come before the final call, which treats the unmarked hands as unpaid.
    if (prizes)
        for (const BlackjackPrize& prize : *prizes)
            if (!AccountId.empty() && prize.AccountId == AccountId) g->BlearCardElement(prize.Hand);
    g->ShowResultElementCard();
}

void BlackjackPlayerManager::Init() {
    if (auto* g = Gate()) g->ClearAfterSession();
    HideEvent();
}

// Unlike Init, this leaves the event corner as it is, so a prize shown there isn't cut short by
// clearing the box.
void BlackjackPlayerManager::HideResult() {
    if (auto* g = Gate()) g->ClearAfterSession();
    HideEffect();
}

void BlackjackPlayerManager::HideAllEffInGate() {
    if (auto* g = Gate()) g->HideAllEff();
    ShowGateReady(false);
    HideEvent();
}

void BlackjackPlayerManager::HideEvent() {
    if (auto* e = _objEvent.Get()) e->SetActive(false);
}

Platform::Routine BlackjackPlayerManager::Bet(int64_t amount, int64_t balance, float timer) {
    // The seat may be destroyed during the wait, so after resuming only this handle is used, and a
    // lost seat ends the routine with nothing changed.
    Handle<BlackjackPlayerManager> self(this);
    co_await Platform::WaitForSeconds(timer);
    auto* seat = self.Get();
    if (!seat) co_return;
    seat->UpdateBetted(amount, balance);
    if (auto* g = seat->Gate()) g->SetAmountBet(amount);
}

Platform::Routine BlackjackPlayerManager::ShowWinEvent(int64_t prize, Handle<GameObject> dealer) {
    return CasinoSeatEvent::Show(Handle<Platform::Component>(this), {_objEvent, _chipEvent, _eventSymbol, _txtEventPrize},
                                 Handle<GameObject>(GetGatePos()), std::move(dealer), prize);
}

BlackjackPlayerManager* BlackjackPlayerManager::Build(GameObject* parent, const std::string& name, int32_t pos,
                                                      Handle<BlackjackManager> table) {
    GameObject* seat = BuildLayout(parent, name);
    BlackjackGateManager* gate = BlackjackGateManager::Build(seat, table);
    gate->GetTransform()->SetLocalPosition({0, 140, 0});
    auto* timer = GameObject::Create("CardGameTimer", seat, false);
    timer->AddComponent<CardGameTimer>()->ImgTimer = timer->AddComponent<Platform::Image>();
    auto* event = GameObject::Create("Event", seat, false);
    event->AddComponent<Platform::Image>();
    auto* active = GameObject::Create("EventActive", event, false);
    GameObject::Create("Chip", active, false)->AddComponent<Platform::Image>();
    GameObject::Create("Guide", active, false)->AddComponent<Platform::Image>();
    GameObject::Create("TxtMoney", active, false)->AddComponent<Platform::Text>();
    // Runs once all the seat's texts exist, so that markup in a player's name shows as plain
    // characters.
    for (auto* text : seat->GetComponentsInChildren<Platform::Text>(true)) text->SetSupportRichText(false);
    auto* manager = seat->AddComponent<BlackjackPlayerManager>();
    manager->Pos = pos;
    manager->FindParts();
    return manager;
}
