/*
 * Runs the Mini Poker window: its controls ask the hub for spins and jackpots, and pushed answers
 * come back to move the board, the balance and the jackpot count. Stake, money type and the auto
 * flag live in the record that AutoSlotConfig returns; the controls write it, and the spin,
 * balance and label code reads it. A spin result passes the gate of awaited spins, is stored as
 * the current hand and starts a deal coroutine if the window is visible. The deal ends in
 * OnAutoChanged, which either sends the next spin or unlocks the controls, so auto spin is a chain
 * of deals while shown. Hiding stops the coroutines and puts the board at rest, and showing sets
 * the toggles from the record again.
 */
#include "minigames/spin/mini_poker/MiniPokerManager.h"

#include <algorithm>

#include <numeric>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/spin/mini_poker/MiniPokerEventManager.h"
#include "minigames/spin/mini_poker/MiniPokerRanking.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/json/Json.h"

using Platform::GameObject;
using Platform::Handle;
using Platform::WaitForSeconds;

namespace {

// Function-local, so the handle is built on first use and does not depend on the order in which
// other statics are initialised.
Handle<MiniPokerManager>& Recorded() {
    static Handle<MiniPokerManager> recorded;
    return recorded;
}

std::string Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// While the game config or its event part is not there, the event counts as off.
bool EventOn() {
    const GameConfig* config = GameManager::GameConfig();
    return config && config->EventConfig && config->EventConfig->EventMiniPoker;
}

// Takes handles of game objects and of components alike: an object is switched directly, a
// component through the object it sits on. An empty handle does nothing, so a layout may leave a
// widget out.
template <class T>
void SetShown(const Handle<T>& h, bool on) {
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* go = h.Get()) go->SetActive(on);
    } else if (auto* c = h.Get()) {
        c->GetGameObject()->SetActive(on);
    }
}

void SetPokerText(const Handle<Platform::Text>& t, std::string text) {
    if (auto* x = t.Get()) x->SetText(std::move(text));
}

void Enable(const Handle<Platform::Button>& b, bool on) {
    if (auto* x = b.Get()) x->SetInteractable(on);
}

// The hub runs this on itself; the window may be gone when it ends.
Platform::Routine DisableSpinButton(Handle<MiniPokerManager> window, float seconds) {
    // Zero or fewer seconds skip both the lock and the wait and just enable the button. The handle
    // is resolved again after the wait, because a pointer taken before it could dangle by then.
    if (seconds > 0) {
        if (auto* w = window.Get()) Enable(w->BtnSpin, false);
        co_await WaitForSeconds(seconds);
    }
    if (auto* w = window.Get()) Enable(w->BtnSpin, true);
}

}  // namespace

// ---- tables ----

MiniPokerManager* MiniPokerManager::Instance() {
    // Only Awake records a window, so one that has not yet run it can be reached through the scene
    // search alone.
    if (auto* w = Recorded().Get()) return w;
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<MiniPokerManager>(true) : nullptr;
}

// Ids run suit by suit, 13 to a suit, from the two up to the ace. Id 22 gives rank 22 % 13 + 2 =
// 11, the first face letter, and suit 22 / 13 = 1, so "J♣"; id 51 gives rank 14 and suit 3, so
// "A♥".
std::string MiniPokerManager::ConvertCardId(int32_t id) {
    if (id < 0 || id > 51) return {};
    static const char* const suits[] = {"♠", "♣", "♦", "♥"};
    static const char* const faces[] = {"J", "Q", "K", "A"};
    const int rank = id % 13 + 2;
    return (rank <= 10 ? std::to_string(rank) : std::string(faces[rank - 11])) + suits[id / 13];
}

// For a type with no phrase ShowCardType still runs its label, with empty text, so the timing of
// the win display does not depend on the type.
std::string MiniPokerManager::ConvertCardType(int32_t type) {
    switch (type) {
    case 3: return Phrase("ca20");
    case 4: return Phrase("ca19");
    case 5: return Phrase("ca18");
    case 6: return Phrase("mnpk8");
    case 7: return Phrase("ca16");
    case 8: return Phrase("ca27");
    case 9: return Phrase("mnpk9");
    case 10: return Phrase("mnpk10");
    case 11: return Phrase("ca30");
    default: return {};
    }
}

// The minus sign is part of the phrase key: -99 looks up "me-99". A code outside the list is shown
// as its bare number.
std::string MiniPokerManager::ConvertResponseStatus(int32_t status) {
    switch (status) {
    case -1101: case -214: case -213: case -201: case -200: case -99: case -51: case -50: case -48:
        return Phrase("me" + std::to_string(status));
    default: return std::to_string(status);
    }
}

// Three labels come back for any money type, which ShowMoneyType relies on when it indexes 0 to 2
// without a check. A value other than 2 gets the gold labels.
std::vector<std::string> MiniPokerManager::StakeLabels(int32_t betType) {
    if (betType == 2) return {"1k", "10k", "100k"};
    return {"100", "1k", "10k"};
}

// ---- life ----

void MiniPokerManager::Awake() {
    // The first window to wake takes the record; a later one takes it only if the handle tests
    // empty.
    if (!Recorded()) Recorded() = Handle<MiniPokerManager>(this);
}

void MiniPokerManager::Start() {
    Platform::Transform* t = GetTransform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    if (auto* background = GetComponent<Platform::Button>()) {
        Handle<GameObject> window(GetGameObject());
        // A click on the window's background moves it to the last sibling place, in front of the
        // other windows under the same parent. The lambda holds a handle, not a pointer, so a
        // window that is gone is skipped.
        background->OnClick().AddListener(this, [window] {
            if (auto* w = window.Get()) w->SetAsLastSibling();
        });
    }
    LayoutKit::Bind(this, BtnSpin, &MiniPokerManager::OnClickSpin);
    LayoutKit::Bind(this, BtnSwitchGame, &MiniPokerManager::OnSwitchGame);
    LayoutKit::Bind(this, BtnClose, &MiniPokerManager::OnClickClose);
    LayoutKit::Bind(this, BtnRanking, &MiniPokerManager::OnClickRanking);
    LayoutKit::Bind(this, BtnHistory, &MiniPokerManager::OnClickHistory);
    LayoutKit::Bind(this, BtnGuide, &MiniPokerManager::OnClickGuide);
    LayoutKit::Bind(this, BtnEvent, &MiniPokerManager::OnClickEvent);
    Handle<MiniPokerManager> self(this);
    for (auto* tg : {TgBet1.Get(), TgBet2.Get(), TgBet3.Get()})
        if (tg) tg->OnValueChanged().AddListener(this, [self](bool) {
            if (auto* w = self.Get()) w->OnStakeChanged();
        });
    if (auto* tg = TgAutoSpin.Get()) tg->OnValueChanged().AddListener(this, [self](bool) {
        if (auto* w = self.Get()) w->OnAutoChanged();
    });
    // OnShown resets the board only once this is set; a showing that comes before Start leaves the
    // reset to the Init below.
    started_ = true;
    Init();
}

void MiniPokerManager::OnShown() {
    Handle<MiniPokerManager> self(this);
    // Paired with the Unsubscribe in OnHidden, so a hidden window does not react to a currency
    // change and each showing subscribes afresh.
    currencySub_ = GameManager::OnChangeCurrency.Subscribe(this, [self](int32_t currency) {
        if (auto* w = self.Get()) w->ShowEventByCurrency(currency);
    });
    auto gm = GameManager::Instance();
    // The subscription only reports changes, so the present currency is applied by hand. Without a
    // game manager it counts as 0, which hides the event button.
    ShowEventByCurrency(gm ? gm->CurrencyId : 0);
    if (EventOn() && gm && gm->Connector) {
        gm->Connector->GetEventAccountTicket(MiniPokerEventManager::RequestDate(MiniPokerEventManager::Today()),
                                             [self](const std::optional<MyTicketModel>& answer) {
                                                 auto* w = self.Get();
                                                 // The window may be gone when the answer comes, or
                                                 // the answer may be empty; the count shown before
                                                 // then stays.
                                                 if (!w || !answer) return;
                                                 w->_ticketCount = static_cast<int32_t>(answer->MyTicket.size());
                                                 SetPokerText(w->TxtTicketNum, std::to_string(w->_ticketCount));
                                             });
    }
    const AutoSlotMiniGame& record = AutoSlotConfig();
    // The toggles are set silently because OnStakeChanged writes the very record being read here.
    // With room 2 stored, a notifying switch-off of the first toggle, before the second is on,
    // could find no toggle on, store room 1 and lose the player's stake.
    if (auto* tg = TgBet1.Get()) tg->SetIsOnWithoutNotify(record.RoomId == 1);
    if (auto* tg = TgBet2.Get()) tg->SetIsOnWithoutNotify(record.RoomId == 2);
    if (auto* tg = TgBet3.Get()) tg->SetIsOnWithoutNotify(record.RoomId == 3);
    if (record.IsAutoSlot) {
        if (auto* tg = TgAutoSpin.Get()) tg->SetIsOnWithoutNotify(true);
        SetPokerText(TxtAuto, Phrase("mnpk5"));
        // The toggle was set without notifying, so the auto step is run by hand; it sends a spin
        // at once if no deal is running.
        OnAutoChanged();
    } else {
        if (started_) Init();
        if (auto* tg = TgAutoSpin.Get(); tg && tg->IsOn()) {
            tg->SetIsOnWithoutNotify(false);
            // Also run by hand after a silent change: it clears the flag in the record and unlocks
            // the stake controls.
            OnAutoChanged();
        }
        SetPokerText(TxtAuto, Phrase("mnpk3"));
    }
    // Hiding may have cut a win display short, leaving its labels or effects switched on.
    StopWinDisplay();
}

void MiniPokerManager::OnHidden() {
    GameManager::OnChangeCurrency.Unsubscribe(currencySub_);
    StopAllCoroutines();  // the deal, the win display and the count-up end with the showing
    // The stopped deal can no longer clear _isSpinning itself. If the flag stayed set, the auto
    // step of the next showing would take a deal to be running and send no spin.
    ForceStopSpin();
    // A list asked but not shown yet is not awaited by a hidden window.
    for (auto* panel : {PanelRanking.Get(), PanelHistory.Get()})
        if (panel) panel->StopWaiting();
}

void MiniPokerManager::SpinWith(const AutoSlotMiniGame& record) {
    // The wait is registered before the request goes out, so the result finds a spin awaiting it.
    // When the time runs out, the account is asked for again to learn the true balance.
    spin_.Send(*this, {.seconds = ResultSeconds, .wayOn = [] {
        if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
    }});
    auto gm = GameManager::Instance();
    if (MiniGameHub* hub = Hub()) hub->Spin(gm ? gm->CurrencyId : 1, record.BetType, record.RoomId);
}
void MiniPokerManager::StartBackground(GameManager& gm) { gm.AutoSlotMiniPoker(); }
void MiniPokerManager::CancelBackground(GameManager& gm) { gm.CancelMiniPokerAuto(); }
void MiniPokerManager::HideOnServer() {
    if (MiniGameHub* hub = Hub()) hub->HideSlot();
}

void MiniPokerManager::Spin() { SpinWith(AutoSlotConfig()); }

// Points into the account record of the game manager, coins for money type 2 and gold otherwise,
// so a write through it changes the account itself. Null without a manager or an account; callers
// fetch it anew for each use instead of keeping it. The const_cast is there because AutoSlotConfig
// is not const; the record is only read.
int64_t* MiniPokerManager::AccountBalance() const {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) return nullptr;
    auto& record = const_cast<MiniPokerManager*>(this)->AutoSlotConfig();
    return record.BetType == 2 ? &gm->AccountInfo->CoinBalance : &gm->AccountInfo->GoldBalance;
}

// ---- controls ----

void MiniPokerManager::OnClickSpin() {
    // Only a running deal refuses the click; the player gets the message and no request is sent.
    if (_isSpinning) {
        ShowMessage(-1101);
        return;
    }
    Spin();
}

// A change of stake can fire once for the toggle going off and once for the one going on, so all
// three are read instead of trusting the event's value. With none on, the room falls back to 1.
void MiniPokerManager::OnStakeChanged() {
    AutoSlotMiniGame& record = AutoSlotConfig();
    uint8_t room = 1;
    for (auto [tg, value] : {std::pair{TgBet1.Get(), 1}, {TgBet2.Get(), 2}, {TgBet3.Get(), 3}})
        if (tg && tg->IsOn()) room = static_cast<uint8_t>(value);
    record.RoomId = room;
    auto gm = GameManager::Instance();
    if (MiniGameHub* hub = Hub()) hub->GetJackpot(gm ? gm->CurrencyId : 1, record.BetType, record.RoomId);
}

void MiniPokerManager::OnSwitchGame() {
    AutoSlotMiniGame& record = AutoSlotConfig();
    record.BetType = record.BetType == 1 ? 2 : 1;
    ShowMoneyType();
    // Must follow the change of BetType, since AccountBalance picks gold or coin by it; taken
    // earlier, _balance would hold the money type just left.
    if (int64_t* b = AccountBalance()) _balance = *b;
    auto gm = GameManager::Instance();
    if (MiniGameHub* hub = Hub()) hub->GetJackpot(gm ? gm->CurrencyId : 1, record.BetType, record.RoomId);
}

// Both the toggle's listener and the end of a deal come here, which makes it the link of the auto
// chain. Off unlocks the spin button and the stake controls; on sends a spin.
void MiniPokerManager::OnAutoChanged() {
    AutoSlotMiniGame& record = AutoSlotConfig();
    record.IsAutoSlot = TgAutoSpin && TgAutoSpin->IsOn();
    if (!record.IsAutoSlot) {
        SetPokerText(TxtAuto, Phrase("mnpk3"));
        Enable(BtnSpin, true);
        SetControls(true);
        return;
    }
    SetPokerText(TxtAuto, Phrase("mnpk5"));
    // During a deal nothing is sent: StartGame calls this method again at its end, and the spin
    // goes out then.
    if (!_isSpinning) Spin();
}

void MiniPokerManager::SetControls(bool on) {
    for (auto* tg : {TgBet1.Get(), TgBet2.Get(), TgBet3.Get()})
        if (tg) tg->SetInteractable(on);
    Enable(BtnSwitchGame, on);
}

void MiniPokerManager::ShowEventByCurrency(int32_t currency) { SetShown(BtnEvent, EventOn() && currency == 1); }

void MiniPokerManager::OnClickRanking() { ShowList(PanelRanking, PanelHistory, MiniPokerRanking::ShowType::Ranking); }

void MiniPokerManager::OnClickHistory() { ShowList(PanelHistory, PanelRanking, MiniPokerRanking::ShowType::History); }

// Loads first and switches panels in the callback, so the panel now open stays until the new list
// has its answer. The callback holds the other panel by handle, since it may be gone by then.
void MiniPokerManager::ShowList(const Handle<MiniPokerRanking>& shown, const Handle<MiniPokerRanking>& other,
                                MiniPokerRanking::ShowType type) {
    auto* panel = shown.Get();
    if (!panel) return;
    // The list asked last is the one shown: the other one's answer, still awaited, is not.
    if (auto* o = other.Get()) o->StopWaiting();
    panel->Load(type, MiniPokerRanking::MoneyType::Gold, [other](MiniPokerRanking& p) {
        SetShown(other, false);
        p.GetTransform()->SetLocalScale({1, 1, 1});
        SetShown(Handle<MiniPokerRanking>(&p), true);
    });
}

void MiniPokerManager::OnClickGuide() {
    if (auto* p = PanelGuide.Get()) {
        p->GetTransform()->SetLocalScale({1, 1, 1});
        p->SetActive(true);
    }
}

void MiniPokerManager::OnClickEvent() { SetShown(PanelRankEvent, true); }

// ---- messages ----

Platform::Routine MiniPokerManager::IEDisableSpinButton(float seconds) {
    // A free coroutine holding a handle is used because a member coroutine would keep a raw this
    // across the wait, and the window can be destroyed before it ends.
    return DisableSpinButton(Handle<MiniPokerManager>(this), seconds);
}

// Codes of zero and above are not errors and are ignored. The toast needs a visible window, but
// the stop of auto spin below happens for a hidden one too.
void MiniPokerManager::ShowMessage(int32_t code) {
    if (code >= 0) return;
    if (GetGameObject()->ActiveInHierarchy())
        if (auto* toast = FlashMessage_.Get()) toast->ShowMessage(ConvertResponseStatus(code), MessageSeconds, 0);
    if (code == -51)
        if (auto* tg = TgAutoSpin.Get(); tg && tg->IsOn()) {
            // Silent, followed by the auto step by hand, so the flag is cleared and the controls
            // are unlocked exactly once.
            tg->SetIsOnWithoutNotify(false);
            OnAutoChanged();
        }
}

// ---- pushes ----

void MiniPokerManager::JackpotMiniPoker(const Platform::Json::Raw& data) {
    std::string error;
    auto read = Platform::Json::Read<MiniPokerJackpotData>(data, &error);
    if (!read) {
        Platform::Log::Warning("Mini Poker: an unreadable jackpot push was skipped: " + error);
        return;
    }
    JackpotMiniPoker(*read);
}

void MiniPokerManager::ResultSpinMiniPoker(const Platform::Json::Raw& result) {
    std::string error;
    auto read = Platform::Json::Read<MiniPokerSpinResponse>(result, &error);
    if (!read) {
        Platform::Log::Warning("Mini Poker: an unreadable spin result was skipped: " + error);
        return;
    }
    ResultSpinMiniPoker(*read);
}

void MiniPokerManager::JackpotMiniPoker(const MiniPokerJackpotData& data) {
    // The way from the last pushed fund to the new one, negative if the fund fell. From 1000 to
    // 1500 it is 500, counted in steps of 25.
    _loopJackpot = data.JackpotFund - _jackpot;
    // Two running count-ups would write different numbers to the same label in turn.
    if (_ieShowJackpot) StopCoroutine(_ieShowJackpot);
    _ieShowJackpot = {};
    if (GetGameObject()->ActiveInHierarchy()) _ieShowJackpot = StartCoroutine(IeShowJackpot(_jackpot, _loopJackpot));
    SetShown(JackpotGold, data.BetType == 1);
    SetShown(JackpotCoin, data.BetType == 2);
    // Stored after the count-up has received the old value as its start. A push during a count-up
    // therefore counts on from the previous target, not from the number then on screen. A hidden
    // window only stores the fund.
    _jackpot = data.JackpotFund;
}

Platform::Routine MiniPokerManager::IeShowJackpot(int64_t jackpot, int64_t loop) {
    for (int i = 1; i <= JackpotSteps; ++i) {
        // Multiplying before dividing keeps the last step exact. For a rise of 30, step 1 adds 30
        // * 1 / 20 = 1 and step 20 adds the full 30, while adding 30 / 20 = 1 each time would end
        // at 20. Twenty waits of 0.05 s make one second.
        const std::string text = Utils::NumberGroup(jackpot + loop * i / JackpotSteps);
        SetPokerText(AutoSlotConfig().BetType == 2 ? TxtCoinBalance : TxtGoldBalance, text);
        co_await WaitForSeconds(0.05);
    }
}

void MiniPokerManager::ResultSpinMiniPoker(const MiniPokerSpinResponse& r) {
    // A result already dealt (by its spin id) or one when no spin is awaited is dropped; one of a
    // spin followed by a later one brings only its balance.
    const RequestGate::Fate fate = spin_.Arrived(r.SpinID);
    switch (fate) {
        case RequestGate::Fate::Stale: return;
        case RequestGate::Fate::Superseded:
            // A failed spin that a later one has followed is dropped without a message and without
            // touching the balance.
            if (r.ResponseStatus < 0) return;
            WriteBalance(r.Balance);
            if (IsJackpotHand(r.Cards.CardTypeID)) AutoSlotConfig().IsAutoSlot = false;
            return;
        case RequestGate::Fate::Current: break;
    }
    if (r.ResponseStatus >= 0 && !ReadableHand(r.Cards)) {
        // Cards outside the deck cannot be dealt: the result is refused with a message, and the
        // header asks for the account, since the spin was charged.
        Platform::Log::Warning("Mini Poker: a hand with cards outside the deck was refused: #" + std::to_string(r.SpinID));
        ShowMessage(-99);
        SetPokerText(TxtSessionId, "");
        if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
        return;
    }
    // An error leaves the current hand, the balance and the ticket count as they were, and starts
    // no deal.
    if (r.ResponseStatus < 0) {
        ShowMessage(r.ResponseStatus);
        SetPokerText(TxtSessionId, "");
        return;
    }
    SetPokerText(TxtSessionId, r.SpinID > 0 ? "#" + std::to_string(r.SpinID) : std::string());
    // Stored before the deal starts, because StartGame takes its cards and hand type from here.
    _cardModel = r.Cards;
    // The count is raised locally, on top of the number fetched when the window was shown, instead
    // of asking for the tickets again.
    if (EventOn() && r.IsJoker == 1) SetPokerText(TxtTicketNum, std::to_string(++_ticketCount));
    if (GetGameObject()->ActiveInHierarchy()) {
        // At most one deal: a result during a deal puts the board at rest and deals again.
        if (deal_) StopCoroutine(deal_);
        deal_ = StartCoroutine(StartGame(r.PrizeValue));
    } else if (IsJackpotHand(r.Cards.CardTypeID)) {
        // Without a deal no StartGame will switch auto off after a jackpot hand, so the record is
        // changed here.
        AutoSlotConfig().IsAutoSlot = false;
    }
    auto gm = GameManager::Instance();
    if (int64_t* balance = AccountBalance()) {
        // A shown window shows the stake paid now and the new balance when its deal ends; a
        // hidden one has no deal to end, so the header redraws with the new balance at once.
        const bool shown = GetGameObject()->ActiveInHierarchy();
        *balance = shown ? _balance - r.BetValue : r.Balance;
        // Must run between the two writes of the balance. With 1000 before, a stake of 100 and a
        // result balance of 1500, the header draws 900 now; the account then holds 1500, which the
        // redraw at the end of the deal brings up. After that redraw the header can no longer give
        // away the win before the cards do.
        if (gm) gm->UpdateAccountInfo();
        _balance = r.Balance;
        *balance = r.Balance;
    } else {
        _balance = r.Balance;
    }
}

// For a result that gets no deal of its own: no end of a deal will redraw the header for it, so
// that happens here.
void MiniPokerManager::WriteBalance(int64_t balance) {
    _balance = balance;
    if (int64_t* b = AccountBalance()) *b = balance;
    if (auto gm = GameManager::Instance()) gm->UpdateAccountInfo();
}

bool MiniPokerManager::ReadableHand(const MiniPokerListCardModel& cards) {
    const auto ids = cards.Ids();
    return std::all_of(ids.begin(), ids.end(), [](int32_t id) { return id >= 0 && id <= 51; });
}

// ---- board ----

void MiniPokerManager::ShowFace(size_t position, int32_t id) {
    if (position >= listCardShow.size()) return;
    auto* face = listCardShow[position].Get();
    if (!face) return;
    const bool known = id >= 0 && id <= 51 && static_cast<size_t>(id) < CardSprites.size();
    face->SetSprite(known ? CardSprites[id] : nullptr);
}

void MiniPokerManager::ShowMoneyType() {
    const int32_t betType = AutoSlotConfig().BetType;
    SetShown(ImgGold, betType == 1);
    SetShown(BgGold, betType == 1);
    SetShown(ImgCoin, betType != 1);
    SetShown(BgCoin, betType != 1);
    const auto labels = StakeLabels(betType);
    SetPokerText(TxtBet1, labels[0]);
    SetPokerText(TxtBet2, labels[1]);
    SetPokerText(TxtBet3, labels[2]);
}

void MiniPokerManager::Init() {
    if (int64_t* b = AccountBalance()) _balance = *b;
    // The next jackpot push counts up from zero, not from the fund of an earlier showing.
    _jackpot = 0;
    _isSpinning = false;
    if (auto* toast = FlashMessage_.Get()) toast->GetGameObject()->SetActive(false);
    ShowMoneyType();
    SetPokerText(TxtSessionId, "");
    std::vector<int32_t> pool(52);
    std::iota(pool.begin(), pool.end(), 0);
    // The idle board shows random cards for looks only; _cardModel keeps the last dealt hand.
    const auto ids = Utils::GetGroupRand(5, pool);
    for (size_t i = 0; i < ids.size(); ++i) ShowFace(i, ids[i]);
}

// Ends a deal at once in its final picture: strips hidden, faces of the current hand shown,
// controls unlocked. Without a deal it does nothing, so OnHidden can call it unconditionally. It
// does not stop the coroutine; callers do that first.
void MiniPokerManager::ForceStopSpin() {
    if (!_isSpinning) return;
    _isSpinning = false;
    Enable(BtnSpin, true);
    SetControls(true);
    const auto ids = _cardModel.Ids();
    for (size_t i = 0; i < listCardShow.size(); ++i) {
        ShowFace(i, i < ids.size() ? ids[i] : -1);
        if (auto* face = listCardShow[i].Get()) {
            // A deal stopped in mid-drop leaves a face up to 6 units low. StartGame takes the
            // present position as the resting one, so without this reset the card would settle
            // lower after each interruption.
            face->GetTransform()->SetLocalPosition({0, 0, 0});
            face->GetGameObject()->SetActive(true);
        }
        if (i < listCardSpin.size()) SetShown(listCardSpin[i], false);
    }
}

void MiniPokerManager::StopWinDisplay() {
    SetShown(TxtAmount, false);
    SetShown(TxtResult, false);
    SetShown(EffJackpot, false);
    SetShown(EffStraighFlush, false);
}

// With five faces the deal lasts 0.4 s for the handle, 5 * 0.15 = 0.75 s to start the strips and 5
// * (0.25 + 0.2) = 2.25 s to turn the faces, 3.4 s in all. A win adds the 0.5 s that ShowResult
// waits.
Platform::Routine MiniPokerManager::StartGame(int64_t amount) {
    // A deal stopped by a newer result leaves the flag set and the board half turned; this cleans
    // up before the new deal.
    if (_isSpinning) ForceStopSpin();
    _isSpinning = true;
    // Cards and type are copied before the first wait, so the whole deal works on one hand.
    const auto ids = _cardModel.Ids();
    const int32_t type = _cardModel.CardTypeID;
    SetControls(false);
    if (auto* handle = ImgSpin.Get()) {
        auto down = Platform::Tweens::LocalMove(handle->GetTransform(), {0, 35, 0}, 0.2f);
        co_await down;
        auto up = Platform::Tweens::LocalMove(handle->GetTransform(), {0, 72, 0}, 0.2f);
        co_await up;
    } else {
        // Keeps the length of the deal the same when the layout has no handle.
        co_await WaitForSeconds(0.4);
    }
    for (size_t i = 0; i < listCardShow.size(); ++i) {
        co_await WaitForSeconds(0.15);
        if (i < listCardSpin.size()) SetShown(listCardSpin[i], true);
        SetShown(listCardShow[i], false);
    }
    for (size_t i = 0; i < listCardShow.size(); ++i) {
        co_await WaitForSeconds(0.25);
        ShowFace(i, i < ids.size() ? ids[i] : -1);
        if (i < listCardSpin.size()) SetShown(listCardSpin[i], false);
        auto* face = listCardShow[i].Get();
        if (!face) continue;
        face->GetGameObject()->SetActive(true);
        Platform::Transform* t = face->GetTransform();
        const Platform::Vector3 rest = t->LocalPosition();
        auto drop = Platform::Tweens::LocalMove(t, {rest.x, rest.y - 6, rest.z}, 0.1f);
        co_await drop;
        auto lift = Platform::Tweens::LocalMove(t, rest, 0.1f);
        co_await lift;
    }
    if (amount > 0) {
        auto win = ShowResult(type, amount);
        co_await win;
    }
    if (auto gm = GameManager::Instance()) gm->UpdateAccountInfo();
    // Cleared before OnAutoChanged below, which sends the next spin only when no deal is running.
    _isSpinning = false;
    if (IsJackpotHand(type))
        if (auto* tg = TgAutoSpin.Get()) tg->SetIsOnWithoutNotify(false);
    OnAutoChanged();
}

// Starts the name and the amount as coroutines of their own and returns after 0.5 s, without
// waiting for either to fade. In auto spin the next request can thus go out while the win is still
// on screen.
Platform::Routine MiniPokerManager::ShowResult(int32_t type, int64_t amount) {
    cardType_ = StartCoroutine(ShowCardType(type));
    co_await WaitForSeconds(0.5);
    amount_ = StartCoroutine(ShowAmount(amount));
}

Platform::Routine MiniPokerManager::ShowCardType(int32_t type) {
    Platform::Text* label = TxtResult.Get();
    if (!label) co_return;
    label->GetTransform()->SetLocalPosition({0, 50, 0});
    label->SetText(ConvertCardType(type));
    label->GetGameObject()->SetActive(true);
    SetShown(EffJackpot, IsJackpotHand(type));
    SetShown(EffStraighFlush, IsStraightFlushHand(type));
    // Not awaited, so the label rises while it fades in, holds and fades out. The rise takes 1.5
    // s, the same as the three steps of 0.5 s below.
    Platform::Tweens::LocalMove(label->GetTransform(), {0, 150, 0}, 1.5f);
    co_await Utils::FadeIn(label, 0.5f);
    co_await WaitForSeconds(0.5);
    co_await Utils::FadeOut(label, 0.5f);
    SetShown(TxtResult, false);
    SetShown(EffJackpot, false);
    SetShown(EffStraighFlush, false);
}

Platform::Routine MiniPokerManager::ShowAmount(int64_t amount) {
    Platform::Text* label = TxtAmount.Get();
    if (!label) co_return;
    label->SetColor(AutoSlotConfig().BetType == 1 ? GoldAmount : CoinAmount);
    label->GetTransform()->SetLocalPosition({0, 0, 0});
    label->SetText("+" + Utils::NumberGroup(amount));
    label->GetGameObject()->SetActive(true);
    // Rises alongside the fades, as the hand name does; started 0.5 s after the name, it also ends
    // 0.5 s later.
    Platform::Tweens::LocalMove(label->GetTransform(), {0, 100, 0}, 1.5f);
    co_await Utils::FadeIn(label, 0.5f);
    co_await WaitForSeconds(0.5);
    co_await Utils::FadeOut(label, 0.5f);
    label->GetGameObject()->SetActive(false);
}

// A clone starts with handles to the widgets of its source, and each is turned to the clone's own
// counterpart here. A new widget handle in the class must be added too, or the clone would drive
// the source window. CardSprites holds shared images, not scene objects, and needs no remapping.
void MiniPokerManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&BtnSpin, &BtnSwitchGame, &BtnClose, &BtnRanking, &BtnHistory, &BtnGuide, &BtnEvent}) map.Remap(*h);
    map.Remap(ImgSpin);
    for (auto& h : listCardShow) map.Remap(h);
    for (auto& h : listCardSpin) map.Remap(h);
    for (auto* h : {&TgAutoSpin, &TgBet1, &TgBet2, &TgBet3}) map.Remap(*h);
    for (auto* h : {&TxtAuto, &TxtBet1, &TxtBet2, &TxtBet3, &TxtResult, &TxtAmount, &TxtSessionId, &TxtTicketNum,
                    &TxtGoldBalance, &TxtCoinBalance})
        map.Remap(*h);
    for (auto* h : {&JackpotGold, &JackpotCoin, &ImgGold, &BgGold, &ImgCoin, &BgCoin, &EffJackpot, &EffStraighFlush,
                    &PanelGuide, &PanelRankEvent})
        map.Remap(*h);
    map.Remap(PanelRanking);
    map.Remap(PanelHistory);
    map.Remap(FlashMessage_);
}

std::string MiniPokerManager::Describe() const {
    // The const_cast only reaches the non-const AutoSlotConfig; nothing is written through it.
    auto& record = const_cast<MiniPokerManager*>(this)->AutoSlotConfig();
    std::string d = std::string(record.BetType == 2 ? "coin" : "gold") + ", stake " + std::to_string(record.RoomId) +
                    (record.IsAutoSlot ? ", auto" : "") + (_isSpinning ? ", dealing" : "");
    std::string cards;
    // An id outside the deck adds nothing, so a bad hand shows as fewer than five cards in the
    // text.
    for (int32_t id : _cardModel.Ids()) cards += ConvertCardId(id);
    return d + ", cards " + cards + ", hand " + std::to_string(_cardModel.CardTypeID) + ", jackpot " +
           Utils::NumberGroup(_jackpot);
}
