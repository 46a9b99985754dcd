#pragma once
// BlackjackPlayerManager: a Blackjack seat: the casino seat with its betting box, its turn timer
// and its event corner. Nearly every operation forwards to the box; the seat adds the delayed bet
// (the float, balance and stake land with the chip) and the event prize show.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Routine.h"
#include "tables/casino_b/blackjack/BlackjackGateManager.h"
#include "tables/casino_b/common/CasinoTableShows.h"
#include "tables/framework/CardGameTimer.h"
#include "tables/framework/CasinoPlayerManager.h"

class BlackjackPlayerManager : public CasinoPlayerManager {
public:
    static constexpr const char* NoPrizeKey = CasinoSeatEvent::NoPrizeKey;

    int32_t Pos = 0;

    BlackjackGateManager* Gate() const { return _gateManager.Get(); }
    CardGameTimer* TurnTimer() const { return _timer.Get(); }

    void SetUpByCurrency(ECurrencyQuery currency) { if (auto* g = Gate()) g->SetUpGateByCurrency(currency); }
    void DisableGateBet(bool isDisable) { if (auto* g = Gate()) g->DisableBet(isDisable); }
    void SetBetGate(int64_t amount) { if (auto* g = Gate()) g->Init(amount); }
    void ClearChip() { SetBetGate(0); }
    void InitChipInGate(int64_t amount) { if (auto* g = Gate()) g->InitChip(amount); }
    int64_t GetGateAmount() const { return Gate() ? Gate()->Amount : 0; }
    int64_t GetGateInsurance() const { return Gate() ? Gate()->AmountInsurance : 0; }
    Platform::GameObject* GetGatePos() const { return Gate() ? Gate()->GetGatePos() : nullptr; }
    Platform::GameObject* GetGateInsurancePos() const { return Gate() ? Gate()->GetGateInsurancePos() : nullptr; }
    void InitChipInsurance(int64_t amount) { if (auto* g = Gate()) g->InitChipInsurance(amount); }
    void ClearInsurance();
    void ShowInsurance() { if (auto* g = Gate()) g->ShowInsurance(); }
    void ShowEvenMoney() { if (auto* g = Gate()) g->ShowEvenMoney(); }
    void CancelInsurancePhrase() { if (auto* g = Gate()) g->CancelAction(); }
    void ShowGateHand(const std::vector<BlackjackBoxHand>& hands) { if (auto* g = Gate()) g->MapCardHand(hands); }
    void Dealing(std::vector<int32_t> cards, std::vector<int32_t> sum, bool isBjack);
    void RequestAction(const BlackjackPlayerAction& actionData) { if (auto* g = Gate()) g->RequestAction(actionData); }
    void ShowCurrHandArrow(int32_t index, bool isMainCard) { if (auto* g = Gate()) g->ShowTurnHand(index, isMainCard); }
    void HideAllArrow() { if (auto* g = Gate()) g->HideAllHandArrow(); }
    void ShowGateWin() { if (auto* g = Gate()) g->ShowWin(); }
    void ShowGateLose() { if (auto* g = Gate()) g->ShowLose(); }
    void ShowGatePair() { if (auto* g = Gate()) g->ShowPair(); }
    void ShowGateBlackjack() { if (auto* g = Gate()) g->ShowBlackjack(); }
    // Marks the seat's paid hands (by prize `Hand`) and greys the others; none greys every unmarked.
    void ShowBlearCardElement(const std::vector<BlackjackPrize>* prizes);
    void ShowTimer(int32_t time) { if (auto* t = TurnTimer()) t->Show(time); }
    void HideTimer() { if (auto* t = TurnTimer()) t->Hide(); }

    void Init();
    void HideResult();
    void HideAllEffInGate();
    void HideEvent();
    // Waits `timer`, then floats -amount, shows `balance` and grows the box stake by `amount`.
    Platform::Routine Bet(int64_t amount, int64_t balance, float timer);
    // The event prize: the dealer's chip (from `dealer`) flies to the box and grows, the event
    // mark, then the prize ("+" grouped, or the better-luck line) and the corner hides, about 6 s.
    Platform::Routine ShowWinEvent(int64_t prize, Platform::Handle<Platform::GameObject> dealer);

    Platform::GameObject* EventCorner() const { return _objEvent.Get(); }
    Platform::Text* TxtEventPrize() const { return _txtEventPrize.Get(); }

    static BlackjackPlayerManager* Build(Platform::GameObject* parent, const std::string& name, int32_t pos,
                                         Platform::Handle<BlackjackManager> table);
    std::string TypeName() const override { return "BlackjackPlayerManager"; }

protected:
    void Awake() override { FindParts(); }

private:
    void FindParts();

    Platform::Handle<BlackjackGateManager> _gateManager;
    Platform::Handle<CardGameTimer> _timer;
    Platform::Handle<Platform::GameObject> _objEvent, _chipEvent, _eventSymbol;
    Platform::Handle<Platform::Text> _txtEventPrize;
};
