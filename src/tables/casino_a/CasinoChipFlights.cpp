/*
 * Pools the flying chip images and ties the prize sequence to the table's payout event while the
 * component is enabled. An image's active flag is the pool's only bookkeeping: active means in
 * flight, inactive means free for GetChipMove to hand out again. Disabling therefore returns every
 * chip to the pool by hiding it.
 */
#include "tables/casino_a/CasinoChipFlights.h"

void CasinoChipFlights::OnEnable() {
    ICasinoGateTable* table = ICasinoGateTable::Find();
    auto* component = dynamic_cast<Platform::Component*>(table);
    if (!component) return;
    Platform::Handle<CasinoChipFlights> self(this);
    _subscribedTo = component;
    // The callback goes through a handle, so a raise that finds the component gone or hidden
    // starts nothing.
    _subscription = table->OnMoveChipPrize.Subscribe(this, [self, table] {
        if (auto* flights = self.Get(); flights && flights->GetGameObject()->ActiveInHierarchy())
            table->RunRoundRoutine(flights->MovePrizeResult(), *flights);
    });
}

void CasinoChipFlights::OnDisable() {
    // An empty handle casts to null, which skips the unsubscribe.
    if (auto* table = dynamic_cast<ICasinoGateTable*>(_subscribedTo.Get())) table->OnMoveChipPrize.Unsubscribe(_subscription);
    _subscribedTo.Reset();
    for (const auto& chip : _listChipBet)
        if (auto* image = chip.Get()) image->GetGameObject()->SetActive(false);
}

Platform::Image* CasinoChipFlights::GetChipMove() {
    for (const auto& chip : _listChipBet)
        if (auto* image = chip.Get(); image && !image->GetGameObject()->ActiveSelf()) {
            image->GetGameObject()->SetActive(true);
            return image;
        }
    // Reached only when no pooled chip is inactive; the copy joins the pool for later flights.
    Platform::Image* sample = chipBet.Get();
    if (!sample) return nullptr;
    Platform::GameObject* copy = Platform::Instantiate(sample->GetGameObject(), sample->GetGameObject()->Parent());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    auto* image = copy->GetComponent<Platform::Image>();
    _listChipBet.emplace_back(image);
    return image;
}

size_t CasinoChipFlights::FlyingChips() const {
    return static_cast<size_t>(std::count_if(_listChipBet.begin(), _listChipBet.end(), [](const auto& chip) {
        return chip.Get() && chip.Get()->GetGameObject()->ActiveSelf();
    }));
}

void CasinoChipFlights::Note(std::string flight) {
    // A thirteenth note pushes out the oldest.
    _lastFlights.push_back(std::move(flight));
    while (_lastFlights.size() > 12) _lastFlights.pop_front();
}

std::string CasinoChipFlights::Describe() const {
    std::string text = "chip flights " + std::to_string(FlyingChips()) + " flying";
    if (!_lastFlights.empty()) {
        text += ", last:";
        for (const auto& f : _lastFlights) text += " " + f + ";";
        // Drops the final semicolon, giving "last: collect Tie; payout 1002:7".
        text.pop_back();
    }
    return text;
}
