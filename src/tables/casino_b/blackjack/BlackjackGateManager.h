#pragma once
// BlackjackGateManager: a seat's betting box on the Blackjack table: the stake with its label and
// chip columns, the insurance stake, the status animation, four hand views (the main hand and the
// hands splits make) and the insurance and even-money popups. It turns each action record of the
// server into the change of stake, cards and totals on its hands; a record for another box, an
// action the box does not know or a hand it has no view for changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_b/blackjack/BlackjackChipInGate.h"
#include "tables/casino_b/blackjack/BlackjackGateCardElement.h"
#include "tables/framework/BlackjackRecords.h"

class BlackjackManager;

class BlackjackGateManager : public Platform::Component {
public:
    static constexpr size_t HandViews = 4;
    static constexpr float ChipFlight = 0.5f;
    static constexpr float SplitFocus = 1.5f;
    static constexpr float LabelDelay = 1.5f;

    Platform::Handle<BlackjackManager> Table;
    int32_t Pos = 0;
    int64_t Amount = 0;
    int64_t AmountInsurance = 0;

    void Init(int64_t totalbet);
    void SetAmountBet(int64_t amount);
    void InitChip(int64_t amount);
    void InitChipInsurance(int64_t amount);
    void ClearInsurance();
    Platform::GameObject* GetGatePos() const { return _btnBet.Get() ? _btnBet->GetGameObject() : GetGameObject(); }
    Platform::GameObject* GetGateInsurancePos() const {
        return _chipInsurance.Get() ? _chipInsurance->GetGameObject() : GetGameObject();
    }
    void SetUpGateByCurrency(ECurrencyQuery currency);
    void DisableBet(bool isDisable);
    void HighLightBet(bool isHighlight);
    void Bet();
    void ShowInsurance();
    void ShowEvenMoney();
    void CancelAction();
    void CallInsurrance();
    void CallEvenMoney();
    // Plays the status of an action; false (after stopping the status) for a value the game lacks.
    bool ShowAction(EAction action);
    void ShowWin() { PlayStatus("Thang"); }
    void ShowLose() { PlayStatus("Thua"); }
    void ShowBust() { PlayStatus("Sap"); }
    void ShowPair() { PlayStatus("Hoa"); }
    void ShowBlackjack() { PlayStatus("BlackJack"); }
    void HideAllEff();
    void MapCardHand(const std::vector<BlackjackBoxHand>& hands);
    Platform::Routine Dealing(std::vector<int32_t> cards, std::vector<int32_t> sum, bool isBjack);
    void RequestAction(const BlackjackPlayerAction& actionData);
    Platform::Routine SplittedWithAce(BlackjackPlayerAction actionData);
    void ShowTurnHand(int32_t index, bool isMainCard);
    void HideAllHandArrow();
    void BlearCardElement(int32_t id);
    void ShowResultElementCard();
    void ClearAfterSession();

    // For the table and tests.
    BlackjackGateCardElement* View(int32_t index) const;
    const std::vector<Platform::Handle<BlackjackGateCardElement>>& Views() const { return _cardElements; }
    BlackjackChipInGate* ChipInGate() const { return _chipInGate.Get(); }
    BlackjackChipInGate* ChipInsurance() const { return _chipInsurance.Get(); }
    Platform::Button* BtnBet() const { return _btnBet.Get(); }
    Platform::Text* TxtTotalChip() const { return _txtTotalChip.Get(); }
    bool ShowsStake() const { return _totalChipObj.Get() && _totalChipObj->ActiveSelf(); }
    bool ShowsHighlight() const { return _objHighLightGate.Get() && _objHighLightGate->ActiveSelf(); }
    bool ShowsInsurancePopup() const { return _panelInsurance.Get() && _panelInsurance->ActiveSelf(); }
    bool ShowsEvenMoneyPopup() const { return _panelEvenMoney.Get() && _panelEvenMoney->ActiveSelf(); }
    bool IsSplit() const { return _isSplit; }
    std::string Status() const { return _gateStatusEff.Get() ? _gateStatusEff->CurrentState() : ""; }

    static BlackjackGateManager* Build(Platform::GameObject* parent, Platform::Handle<BlackjackManager> table);
    std::string Describe() const override;
    std::string TypeName() const override { return "BlackjackGateManager"; }

protected:
    void Awake() override { FindParts(); }

private:
    void FindParts();
    void PlayStatus(const std::string& state);
    void StopStatus();
    // Redraws the stake label and main columns for `amount`.
    void DrawStake(int64_t amount);
    // One chip from the acting seat to the box, then the stake redrawn.
    void FlyStake(Platform::GameObject* seat);
    // The stake of one hand of the box: the sum of its betting lines.
    int64_t HandStake(const BlackjackBoxHand& hand) const;

    Platform::Handle<Platform::GameObject> _panelCard, _panelInsurance, _panelEvenMoney, _totalChipObj, _objHighLightGate;
    Platform::Handle<Platform::Button> _btnBet, _btnInsurance, _btnCancelIns, _btnEvenMoney, _btnCancelEven;
    Platform::Handle<Platform::Text> _txtTotalChip;
    Platform::Handle<AnimationControl> _gateStatusEff;
    std::vector<Platform::Handle<BlackjackGateCardElement>> _cardElements;
    Platform::Handle<BlackjackChipInGate> _chipInsurance, _chipInGate;
    bool _isSplit = false;
    bool _wired = false;
};
