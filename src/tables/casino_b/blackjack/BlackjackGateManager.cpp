/*
 * Runs one box of the Blackjack table: its stake, its insurance, the two yes/no popups, the status
 * animation and up to four hand views. Action records come in through RequestAction, which drops
 * those of other seats, books the stake and hands the cards to the view at the hand's index;
 * button clicks go the other way, to the table. Amount is the box's running total: it is raised
 * first, and the chips and label are redrawn from it when the chip flight calls back. _isSplit
 * changes how a hand's stake is found and holds until ClearAfterSession. FindParts has to run
 * first, because the other methods work through the handles it fills and pass over parts that are
 * absent.
 */
#include "tables/casino_b/blackjack/BlackjackGateManager.h"

#include <memory>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_b/blackjack/BlackjackManager.h"

using Platform::GameObject;
using Platform::Handle;

namespace {
// An absent part is passed over, so callers can switch parts on and off without testing the handle
// first.
void ShowGatePart(const Handle<GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}
Platform::Button* FindButton(GameObject* self, const char* path) {
    GameObject* node = self->Find(path);
    return node ? node->GetComponent<Platform::Button>() : nullptr;
}
}  // namespace

// Looks parts up by path below this object, so the paths must match the node names that Build
// creates. It can be run again: the handles are renewed and the view list is rebuilt from empty.
void BlackjackGateManager::FindParts() {
    GameObject* self = GetGameObject();
    _panelCard = self->Find("PlayerCard");
    _panelInsurance = self->Find("Popup/Popup_Insurrance");
    _panelEvenMoney = self->Find("Popup/Popup_EvenMoney");
    _btnBet = FindButton(self, "PlayerBet");
    _btnInsurance = FindButton(self, "Popup/Popup_Insurrance/Btn_Yes");
    _btnCancelIns = FindButton(self, "Popup/Popup_Insurrance/Btn_No");
    _btnEvenMoney = FindButton(self, "Popup/Popup_EvenMoney/Btn_Yes");
    _btnCancelEven = FindButton(self, "Popup/Popup_EvenMoney/Btn_No");
    _totalChipObj = self->Find("PlayerBet/TotalChip");
    if (GameObject* text = self->Find("PlayerBet/TotalChip/Text")) _txtTotalChip = text->GetComponent<Platform::Text>();
    _objHighLightGate = self->Find("PlayerBet/Betting");
    if (GameObject* status = self->Find("PlayerStatus")) _gateStatusEff = status->GetComponent<AnimationControl>();
    if (GameObject* chips = self->Find("Chip_Insurance")) _chipInsurance = chips->GetComponent<BlackjackChipInGate>();
    if (GameObject* chips = self->Find("PlayerBet/ChipInGate")) _chipInGate = chips->GetComponent<BlackjackChipInGate>();
    // The order of names fixes the hand index: MainCard is 0, OtherCard_0 is 1, and so on. A name
    // that isn't found adds no entry, which would move the later views down by one, so all four
    // nodes are needed for indexes to match hands.
    _cardElements.clear();
    for (const char* name : {"PlayerCard/MainCard", "PlayerCard/OtherCard_0", "PlayerCard/OtherCard_1", "PlayerCard/OtherCard_2"})
        if (GameObject* view = self->Find(name)) _cardElements.emplace_back(view->GetComponent<BlackjackGateCardElement>());
    // Listeners are bound on the first run only, so a repeated search doesn't bind the same
    // buttons again.
    if (_wired) return;
    _wired = true;
    // The click lambdas hold a handle and test it at each click instead of keeping a bare pointer
    // to this box.
    Handle<BlackjackGateManager> me(this);
    auto bind = [me](const Handle<Platform::Button>& button, void (BlackjackGateManager::*action)()) {
        Utils::ClickListener(button.Get(), [me, action] {
            if (auto* box = me.Get()) (box->*action)();
        });
    };
    bind(_btnBet, &BlackjackGateManager::Bet);
    bind(_btnCancelIns, &BlackjackGateManager::CancelAction);
    bind(_btnCancelEven, &BlackjackGateManager::CancelAction);
    bind(_btnInsurance, &BlackjackGateManager::CallInsurrance);
    bind(_btnEvenMoney, &BlackjackGateManager::CallEvenMoney);
}

// Gives null for an index outside the list as well as for a view that is gone, so callers test one
// result for both. With four views, -1 and 4 both give null.
BlackjackGateCardElement* BlackjackGateManager::View(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _cardElements.size()) return nullptr;
    return _cardElements[static_cast<size_t>(index)].Get();
}

// ---- stakes ----

void BlackjackGateManager::DrawStake(int64_t amount) {
    if (auto* t = _txtTotalChip.Get()) t->SetText(Utils::NumberGroup(amount));
    if (auto* chips = _chipInGate.Get()) chips->Init(amount);
}

// Replaces the total, where SetAmountBet adds to it: from 100, Init(50) leaves 50 and
// SetAmountBet(50) leaves 150. It also puts the status back to Idle, and a total of 0 hides the
// chip label.
void BlackjackGateManager::Init(int64_t totalbet) {
    StopStatus();
    Amount = totalbet;
    ShowGatePart(_totalChipObj, totalbet > 0);
    DrawStake(Amount);
}

void BlackjackGateManager::SetAmountBet(int64_t amount) {
    Amount += amount;
    // Init(0) hides the total, so the first stake added after it has to show it again.
    if (!(_totalChipObj.Get() && _totalChipObj->ActiveSelf()) && Amount > 0) ShowGatePart(_totalChipObj, true);
    DrawStake(Amount);
}

// Draws a figure without storing it: Amount keeps its value, and the next Init or SetAmountBet
// draws over this one.
void BlackjackGateManager::InitChip(int64_t amount) { DrawStake(amount); }

void BlackjackGateManager::InitChipInsurance(int64_t amount) {
    if (auto* chips = _chipInsurance.Get()) chips->Init(amount);
    AmountInsurance = amount;
}

void BlackjackGateManager::ClearInsurance() {
    if (auto* chips = _chipInsurance.Get()) chips->Init(0);
}

// ---- looks and betting ----

void BlackjackGateManager::SetUpGateByCurrency(ECurrencyQuery currency) {
    // The sprites belong to the table, so without one the box keeps its look, while the hand views
    // below are still told the currency. Only XU takes the coin set; every other currency gets the
    // Mox set.
    if (BlackjackManager* table = Table.Get()) {
        const bool coin = currency == ECurrencyQuery::XU;
        if (auto* h = _objHighLightGate.Get())
            if (auto* image = h->GetComponent<Platform::Image>()) image->SetSprite(coin ? table->SprGateHighXu : table->SprGateHighMox);
        if (auto* b = _btnBet.Get())
            if (auto* image = b->GetGameObject()->GetComponent<Platform::Image>()) image->SetSprite(coin ? table->SprGateXu : table->SprGateMox);
    }
    for (const auto& view : _cardElements)
        if (auto* v = view.Get()) v->SetUpByCurrency(currency);
}

// The highlight and the button change together here, while HighLightBet touches the highlight
// alone and leaves the button as it was.
void BlackjackGateManager::DisableBet(bool isDisable) {
    ShowGatePart(_objHighLightGate, !isDisable);
    if (isDisable) Utils::Disable(_btnBet.Get());
    else Utils::Enable(_btnBet.Get());
}

void BlackjackGateManager::HighLightBet(bool isHighlight) { ShowGatePart(_objHighLightGate, isHighlight); }

void BlackjackGateManager::Bet() {
    if (BlackjackManager* table = Table.Get()) table->BetOnMyBox();
}

void BlackjackGateManager::ShowInsurance() { ShowGatePart(_panelInsurance, true); }
void BlackjackGateManager::ShowEvenMoney() { ShowGatePart(_panelEvenMoney, true); }

// Answers "No" for both popups by closing them; nothing is sent to the table. The "Yes" handlers
// call it too, so the question is gone before the request goes out.
void BlackjackGateManager::CancelAction() {
    ShowGatePart(_panelInsurance, false);
    ShowGatePart(_panelEvenMoney, false);
}

// Only asks the table. The insurance amount is booked later, when an Insurance record reaches
// RequestAction.
void BlackjackGateManager::CallInsurrance() {
    CancelAction();
    if (BlackjackManager* table = Table.Get()) table->Request(EAction::Insurance);
}

void BlackjackGateManager::CallEvenMoney() {
    CancelAction();
    if (BlackjackManager* table = Table.Get()) table->Request(EAction::EvenMoney);
}

// ---- status ----

void BlackjackGateManager::PlayStatus(const std::string& state) {
    if (auto* status = _gateStatusEff.Get()) status->Play(state);
}

// Stops the running state and then plays Idle, the state that Describe treats as nothing to
// report.
void BlackjackGateManager::StopStatus() {
    if (auto* status = _gateStatusEff.Get()) {
        status->Stop();
        status->Play("Idle");
    }
}

void BlackjackGateManager::HideAllEff() { StopStatus(); }

// Returns whether the value is a known action, not whether something was played: Split or
// Insurance give true with the status left at Idle. A number cast to EAction that matches no case
// falls out of the switch and gives false.
bool BlackjackGateManager::ShowAction(EAction action) {
    StopStatus();
    switch (action) {
        case EAction::Stand: PlayStatus("Dung"); return true;
        case EAction::Hit: PlayStatus("Them"); return true;
        case EAction::DoubleDown: PlayStatus("GapDoi"); return true;
        case EAction::None: case EAction::Bet: case EAction::Split: case EAction::Surrender: case EAction::Insurance:
        case EAction::EvenMoney: case EAction::Clear: return true;
    }
    return false;
}

// ---- hands ----

void BlackjackGateManager::MapCardHand(const std::vector<BlackjackBoxHand>& hands) {
    // Hands are matched to views by their place in the list, not by hand.Index as in
    // RequestAction. The first hand without a view ends the loop, since higher places would have
    // none either.
    for (size_t k = 0; k < hands.size(); ++k) {
        BlackjackGateCardElement* view = View(static_cast<int32_t>(k));
        if (!view) {
            Platform::Log::Warning("BlackjackGateManager: no view for hand " + std::to_string(k));
            break;
        }
        const BlackjackBoxHand& hand = hands[k];
        // A hand without cards leaves its view as it is.
        if (!hand.Cards.empty()) view->MapValueCards(hand.Cards, hand.Sum);
        if (hand.Status == EHandStatus::Blackjack) view->ShowLabelBlackjack();
    }
}

// Starts the deal on the main view's own object and doesn't wait for it to end, so LabelDelay
// counts from the start of the deal. The lists are taken by value because the routine may go on
// after the caller's own lists are gone.
Platform::Routine BlackjackGateManager::Dealing(std::vector<int32_t> cards, std::vector<int32_t> sum, bool isBjack) {
    Handle<BlackjackGateManager> self(this);
    BlackjackGateCardElement* main = View(0);
    if (!main) co_return;
    main->Run(main->IeDealingCard(std::move(cards), std::move(sum), false));
    if (!isBjack) co_return;
    co_await Platform::WaitForSeconds(LabelDelay);
    // The box may have been destroyed during the wait, so the handle is tested before any member
    // is touched; the view is looked up afresh for the same reason.
    if (!self.Get()) co_return;
    ShowBlackjack();
    if (auto* v = View(0)) v->ShowLabelBlackjack();
}

// Callers raise Amount before calling this. The callback reads Amount when it runs, not when the
// flight starts, so with two stakes in flight each redraw shows the full total. Going through
// Init, it also ends the status animation of the action.
void BlackjackGateManager::FlyStake(GameObject* seat) {
    BlackjackManager* table = Table.Get();
    if (!table || !seat) return;
    Handle<BlackjackGateManager> self(this);
    table->StartCoroutine(table->IeMoveChipOne(Handle<GameObject>(seat), Handle<GameObject>(GetGatePos()), ChipFlight, [self] {
        if (auto* box = self.Get()) box->Init(box->Amount);
    }));
}

// Applies one action record to this box. Each record books its stake, so handling the same one
// twice would count the stake twice.
void BlackjackGateManager::RequestAction(const BlackjackPlayerAction& record) {
    BlackjackManager* table = Table.Get();
    // A record for another seat is dropped silently; Pos is this box's own seat index.
    if (!table || table->SeatIndexOf(record.Position) != Pos) return;
    BlackjackPlayerManager* seat = table->SeatAt(static_cast<size_t>(Pos));
    // ShowAction comes first in the test, so the old status is stopped even for a record that is
    // then refused. Bet is refused here although ShowAction knows it.
    if (!ShowAction(record.Action) || record.Action == EAction::Bet) {
        Platform::Log::Warning("BlackjackGateManager: action " + std::to_string(static_cast<int32_t>(record.Action)) +
                               " out of range");
        return;
    }
    const BlackjackBoxHand& hand = record.Hand;
    BlackjackGateCardElement* view = View(hand.Index);
    // These four actions use the view without a test in the switch below, so a missing one has to
    // stop them here. Insurance and Clear concern the whole box and go on without a view.
    const bool handed = record.Action == EAction::Stand || record.Action == EAction::Hit ||
                        record.Action == EAction::DoubleDown || record.Action == EAction::Split;
    if (handed && !view) {
        Platform::Log::Warning("BlackjackGateManager: no view for hand " + std::to_string(hand.Index));
        return;
    }
    const bool isMain = hand.Index == 0;
    const auto cards = static_cast<int32_t>(hand.Cards.size());
    switch (record.Action) {
        // Passes a list of one total, so a standing hand shows only its best sum instead of a pair
        // such as 7/17.
        case EAction::Stand: view->SetBestSum({hand.BestSum}, false, false); break;
        case EAction::Hit:
            view->Run(view->IeMapValueCards(hand.Cards, hand.Sum, false, false));
            if (hand.Status == EHandStatus::Blackjack) view->ShowLabelBlackjack();
            view->Run(view->RenderBorder(cards, false, isMain));
            if (table->IsMe(record.AccountId) && hand.BestSum == 21) table->ShowToast(VerrinLocalization::GetTranslationText(BlackjackManager::LuckyKey), 3);
            // Once the box is split, a hit on any of its hands also runs the main hand's split
            // board routine, here with a time of 0.6 where the split itself passes 0.
            if (_isSplit)
                if (auto* main = View(0)) main->Run(main->MainCardSplitBoard(0.6f));
            break;
        case EAction::DoubleDown: {
            // The hand's own stake doubles, not the box's: after a split the box holds the stakes
            // of several hands.
            const int64_t stake = HandStake(hand);
            // The seat is given the balance with the stake already taken off: a balance of 1000
            // and a stake of 100 pass 100 and 900.
            if (seat) seat->UpdateBetted(stake, seat->Balance - stake);
            Amount += stake;
            FlyStake(seat ? seat->GetGameObject() : nullptr);
            // The last argument is isStop: true after a double, where Hit passes false.
            view->Run(view->IeMapValueCards(hand.Cards, hand.Sum, false, true));
            view->Run(view->RenderBorder(cards, false, isMain));
            break;
        }
        case EAction::Split: {
            // The code is read before the split hand is redrawn below, while slot 1 still shows
            // the card that goes to the new hand.
            const int32_t moved = view->CodeAt(1);
            if (!hand.BettingLogs.empty()) {
                // The new hand stakes the whole of the hand split, however many lines (chips) it
                // was made of.
                const int64_t bet = HandStake(hand);
                if (seat) seat->UpdateBetted(bet, seat->Balance - bet);
                Amount += bet;
                FlyStake(seat ? seat->GetGameObject() : nullptr);
            } else {
                Platform::Log::Warning("BlackjackGateManager: a split without its bet");
            }
            BlackjackGateCardElement* fresh = nullptr;
            // The first view in index order with IsShow unset takes the new hand. Setting the flag
            // makes a further split pass over it and take the next one.
            for (const auto& v : _cardElements)
                if (auto* e = v.Get(); e && !e->IsShow) {
                    fresh = e;
                    break;
                }
            if (fresh) {
                fresh->IsShow = true;
                fresh->ShowCardAt(0, moved);
                // No total until a record of the new hand comes: the record's total is the other
                // hand's.
                fresh->SetBestSum({}, false, false);
            } else {
                Platform::Log::Warning("BlackjackGateManager: no free view for the split hand");
            }
            // With the second hand in the record, the routine shows both hands one after the
            // other. Otherwise only the hand that was split is redrawn, and the new one keeps its
            // single card until its own record comes.
            if (record.Splittedhand) {
                StartCoroutine(SplittedWithAce(record));
            } else {
                view->Init();
                view->MapValueCards(hand.Cards, hand.Sum);
            }
            _isSplit = true;
            if (auto* main = View(0)) main->Run(main->MainCardSplitBoard(0));
            break;
        }
        case EAction::Insurance: {
            // Half of the box's total in whole units, so 25 gives 12. It goes into AmountInsurance
            // and leaves Amount alone, because the main stake doesn't change.
            const int64_t half = Amount / 2;
            if (seat) seat->UpdateBetted(half, seat->Balance - half);
            AmountInsurance += half;
            Handle<BlackjackGateManager> self(this);
            if (seat)
                table->StartCoroutine(table->IeMoveChip(Handle<GameObject>(seat->GetGameObject()), Handle<GameObject>(GetGateInsurancePos()),
                                                        ChipFlight, 10, [self] {
                                                            if (auto* box = self.Get())
                                                                if (auto* chips = box->_chipInsurance.Get()) chips->Init(box->AmountInsurance);
                                                        }));
            break;
        }
        case EAction::Clear: Init(0); break;
        default: break;
    }
}

// Sums the hand's betting lines, so lines of 50 and 20 give 70. Without lines, Amount can stand in
// only while the box is unsplit; after a split it covers several hands, so the result is 0 with a
// warning.
int64_t BlackjackGateManager::HandStake(const BlackjackBoxHand& hand) const {
    int64_t stake = 0;
    for (const BlackjackBetLog& line : hand.BettingLogs) stake += line.Amount;
    if (!hand.BettingLogs.empty()) return stake;
    // A record without the hand's lines: an unsplit box has one hand, whose stake is the box's.
    if (!_isSplit) return Amount;
    Platform::Log::Warning("BlackjackGateManager: a split hand's action without its bet");
    return 0;
}

// Shows the hand that was split, waits SplitFocus, then moves the focus to view 1 and shows the
// second hand. The record is a copy because its second hand is read after the wait.
Platform::Routine BlackjackGateManager::SplittedWithAce(BlackjackPlayerAction record) {
    Handle<BlackjackGateManager> self(this);
    auto show = [this](const BlackjackBoxHand& hand) {
        BlackjackGateCardElement* view = View(hand.Index);
        if (!view) return;
        view->Run(view->IeMapValueCards(hand.Cards, hand.Sum, false, false));
        if (hand.Status == EHandStatus::Blackjack) view->ShowLabelBlackjack();
        view->Run(view->RenderBorder(static_cast<int32_t>(hand.Cards.size()), false, hand.Index == 0));
    };
    show(record.Hand);
    co_await Platform::WaitForSeconds(SplitFocus);
    if (!self.Get()) co_return;
    // View 1 grows to full size while the main view shrinks to 0.7, both over 0.3 seconds.
    if (auto* v = View(1)) Platform::Tweens::Scale(v->GetTransform(), 1.f, 0.3f);
    if (auto* v = View(0)) Platform::Tweens::Scale(v->GetTransform(), BlackjackGateCardElement::HiddenScale, 0.3f);
    if (record.Splittedhand) show(*record.Splittedhand);
}

// Clears every arrow before setting one, so a single hand at most is marked. An index without a
// view, such as -1, just leaves all of them off.
void BlackjackGateManager::ShowTurnHand(int32_t index, bool isMainCard) {
    HideAllHandArrow();
    if (auto* v = View(index)) v->ShowTurn(true, false, isMainCard);
}

void BlackjackGateManager::HideAllHandArrow() {
    for (const auto& view : _cardElements)
        if (auto* v = view.Get()) v->ShowTurn(false, false, true);
}

// Marks a hand as won, which keeps it from being bleared. ShowResultElementCard reads the mark, so
// the winning hands have to be marked before it is called.
void BlackjackGateManager::BlearCardElement(int32_t id) {
    if (auto* v = View(id)) v->IsWin = true;
}

void BlackjackGateManager::ShowResultElementCard() {
    for (const auto& view : _cardElements)
        if (auto* v = view.Get()) v->ShowBlearCard(!v->IsWin);
}

// Returns the box to its state between rounds: stake and insurance go to 0, views and popups are
// reset, and the split mark is dropped so that HandStake can fall back on Amount again.
void BlackjackGateManager::ClearAfterSession() {
    Init(0);
    InitChipInsurance(0);
    StopStatus();
    for (const auto& view : _cardElements)
        if (auto* v = view.Get()) v->Init();
    // The main hand gets a further reset of its own, after the one it shares with the other views.
    if (auto* v = View(0)) v->ResetMainCard();
    CancelAction();
    _isSplit = false;
}

// One line of text on the box's state; zero insurance, an Idle status and closed popups are left
// out to keep it short.
std::string BlackjackGateManager::Describe() const {
    std::string text = "box " + std::to_string(Pos) + " stake " + Utils::NumberGroup(Amount);
    if (AmountInsurance) text += " insurance " + Utils::NumberGroup(AmountInsurance);
    if (auto* chips = _chipInGate.Get()) text += " chips " + chips->Describe();
    const std::string status = Status();
    if (!status.empty() && status != "Idle") text += " status " + status;
    if (ShowsInsurancePopup()) text += " insurance?";
    if (ShowsEvenMoneyPopup()) text += " even-money?";
    return text;
}

namespace {
// The state names must include those ShowAction plays (Dung, Them, GapDoi) and the Idle that
// StopStatus returns to.
AnimationControl* AddStatus(GameObject* parent) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->defaultState = "Idle";
    controller->states.push_back({"Idle", 1, true, 1, {}});
    for (const char* state : {"Dung", "Them", "GapDoi", "Thang", "Thua", "Sap", "Hoa", "BlackJack"})
        controller->states.push_back({state, 1.5f, true, 1, {}});
    auto* node = GameObject::Create("PlayerStatus", parent);
    node->AddComponent<Platform::Animator>()->SetController(std::move(controller));
    return node->AddComponent<AnimationControl>();
}
// The popup starts hidden until ShowInsurance or ShowEvenMoney turns it on. The button names are
// the ones FindParts looks for.
GameObject* AddPopup(GameObject* parent, const char* name, const char* question) {
    auto* popup = GameObject::Create(name, parent, false);
    popup->AddComponent<Platform::Image>();
    LayoutKit::AddText(popup, "Text", question);
    LayoutKit::AddButton(popup, "Btn_Yes", "Yes");
    LayoutKit::AddButton(popup, "Btn_No", "No");
    return popup;
}
}  // namespace

// Builds the box in code, with the same node names and nesting that FindParts searches.
BlackjackGateManager* BlackjackGateManager::Build(GameObject* parent, Handle<BlackjackManager> table) {
    auto* gate = GameObject::Create("Gate", parent, false);
    auto* cards = GameObject::Create("PlayerCard", gate);
    cards->GetTransform()->SetLocalPosition({0, 90, 0});
    for (const char* name : {"MainCard", "OtherCard_0", "OtherCard_1", "OtherCard_2"}) {
        auto* view = BlackjackGateCardElement::Build(cards, name, 6);
        view->Table = table;
        view->Init();
    }
    auto* bet = LayoutKit::AddButton(gate, "PlayerBet", "")->GetGameObject();
    auto* total = GameObject::Create("TotalChip", bet, false);
    total->AddComponent<Platform::Image>();
    LayoutKit::AddText(total, "Text", "");
    GameObject::Create("Betting", bet, false)->AddComponent<Platform::Image>();
    BlackjackChipInGate::Build(bet, "ChipInGate");
    BlackjackChipInGate::Build(gate, "Chip_Insurance");
    AddStatus(gate);
    auto* popups = GameObject::Create("Popup", gate);
    AddPopup(popups, "Popup_Insurrance", "Insurance?");
    AddPopup(popups, "Popup_EvenMoney", "Even money?");
    auto* box = gate->AddComponent<BlackjackGateManager>();
    box->Table = table;
    // Runs after all the nodes exist, since a part created later would be missing from the
    // handles.
    box->FindParts();
    // The object is switched on last, when the table and the parts are already set.
    gate->SetActive(true);
    return box;
}
