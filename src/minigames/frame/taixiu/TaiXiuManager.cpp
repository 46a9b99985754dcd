/*
 * Drives the Tai Xiu dice window from the opening of betting to the payout. A session push sets
 * the status and the remaining seconds, Update counts them down through Timer, and a dice push
 * either rolls the dice or shows them at once, under a bowl in peek mode. Uncovering the bowl, by
 * hand or by itself, plays the winning side and asks for the payout, which is credited once a
 * session. gameSessionID, staked_ and _isOpen tie these steps together: the session on show, the
 * one the player has a stake in, and whether its dice have been revealed. Answers from the server
 * come back through handles, as the window may be gone by then.
 */
#include "minigames/frame/taixiu/TaiXiuManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "minigames/frame/Cells.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/DragObject.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameHub.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

constexpr Platform::Color kBlack{0, 0, 0, 1};
constexpr Platform::Color kRed{1, 0, 0, 1};
constexpr Platform::Color kPlainWhite{1, 1, 1, 1};

using Cells::SetShown;
using Cells::SetText;

void SetColor(const Handle<Platform::Text>& h, Platform::Color color) {
    if (auto* t = h.Get()) t->SetColor(color);
}

void SetButtonUsable(const Handle<Platform::Button>& h, bool on) {
    if (auto* b = h.Get()) b->SetInteractable(on);
}

// "00:" and the seconds in two digits.
std::string Clock(int seconds) { return "00:" + std::string(seconds >= 0 && seconds < 10 ? "0" : "") + std::to_string(seconds); }

// Without a game manager the currency falls back to 1.
int32_t CurrencyId() {
    auto gm = GameManager::Instance();
    return gm ? gm->CurrencyId : 1;
}

// Checked before a die is used as an index into listDice, where a 0 would read before the first
// sprite.
bool IsFace(int32_t die) { return die >= 1 && die <= 6; }

::Connector* Rest() {
    auto gm = GameManager::Instance();
    return gm ? gm->Connector.Get() : nullptr;
}

// A side panel at the centre of the window with scale 1, shown again so that it reads what it was
// just handed.
void ShowAtCentre(GameObject* panel) {
    panel->GetTransform()->SetLocalPosition({0, 0, 0});
    panel->GetTransform()->SetLocalScale({1, 1, 1});
    if (panel->ActiveSelf()) panel->SetActive(false);
    panel->SetActive(true);
}

}  // namespace

MiniGameHub* TaiXiuManager::Hub() const {
    return MiniGameHub::Current();
}

// In peek mode the dice lie under the bowl until the player drags it away or the wait nears its
// end. A missing toggle counts as off.
bool TaiXiuManager::PeekMode() const {
    const Platform::Toggle* t = toggleOpen.Get();
    return t && t->IsOn();
}

// Returns a reference, so the stake is both read and written through it. Any betType other than 1
// falls to the Xu stakes and any side other than 1 to Tai, so a caller that writes must check both
// numbers first.
int64_t& TaiXiuManager::Stake(int32_t betType, int32_t side) {
    if (betType == 1) return side == 1 ? myMoxBetXiuValue : myMoxBetTaiValue;
    return side == 1 ? myXuBetXiuValue : myXuBetTaiValue;
}

// ---- showing, first start, hiding ----

void TaiXiuManager::OnEnable() {
    // Makes the next session push count as a first one even when its id is already known: in
    // betting it resets the window, in the wait it asks for the dice.
    _isNewOpen = true;
    // Opened again, the window shows the current session's result again (payouts still count once).
    session_.End();
    session_.Forget();
    AwaitSession();
    if (auto* toast = messageToast.Get()) toast->Hide();  // left showing when the window hid
    Handle<TaiXiuManager> self(this);
    // The subscription is kept so that OnDisable can drop it; otherwise each reopening would add
    // one more listener.
    _currencySubscription = GameManager::OnChangeCurrency.Subscribe(this, [self](int32_t currency) {
        if (auto* t = self.Get()) t->ShowEventByCurrency(currency);
    });
    ShowEventByCurrency(CurrencyId());
    // Before the hub is initialised nothing is asked here; CurrentSessionTaiXiu asks for the rooms
    // when it meets a new session.
    if (MiniGameHub* hub = Hub(); hub && hub->IsInit) hub->GetCurrentRooms(CurrencyId(), BetType());
    // Cleared before the list is asked, so that a chest which AddChestEvent places while the
    // answer is on its way is remembered and ShowEventChest keeps it.
    wonSinceListAsked_.clear();
    if (::Connector* connector = Rest())
        connector->GetEventChestAccountInfo([self](const std::optional<EventChestAccountModel>& account) {
            if (auto* t = self.Get(); t && account) t->ShowEventChest(account->ListChest);
        });
}

void TaiXiuManager::Start() {
    GameObject* window = GetGameObject();
    if (auto* background = window->GetComponent<Platform::Button>()) {
        Handle<GameObject> self(window);
        // A click on the window's background brings it in front of its siblings.
        background->OnClick().AddListener(this, [self] {
            if (auto* w = self.Get()) w->SetAsLastSibling();
        });
    }
    window->GetTransform()->SetLocalScale({1.1f, 1.1f, 1});
    window->GetTransform()->SetLocalPosition({0, 0, 0});
    Handle<TaiXiuManager> self(this);
    // The lambda is used only inside Start, so it may capture by reference; the listener it adds
    // outlives Start and therefore copies the handle and the gate.
    auto bet = [&](const Handle<Platform::Button>& button, int gate) {
        if (auto* b = button.Get()) b->OnClick().AddListener(this, [self, gate] {
            if (auto* t = self.Get()) t->BetEvent(gate);
        });
    };
    bet(btnBetXiu, 1);
    bet(btnBetTai, 2);
    LayoutKit::Bind(this, changeGame, &TaiXiuManager::ChangeGate);
    LayoutKit::Bind(this, close, &TaiXiuManager::Close);
    LayoutKit::Bind(this, btnOpenChat, &TaiXiuManager::OpenChat);
    LayoutKit::Bind(this, btnCloseChat, &TaiXiuManager::CloseChat);
    // LoadHistory has two overloads; the cast picks the one without arguments, which asks the
    // server for the player's own history.
    LayoutKit::Bind(this, btnHistory, static_cast<void (TaiXiuManager::*)()>(&TaiXiuManager::LoadHistory));
    LayoutKit::Bind(this, btnStatistical, &TaiXiuManager::LoadStatistical);
    LayoutKit::Bind(this, btnRank, &TaiXiuManager::LoadRank);
    // `panel` is a function run at the click, not a pointer taken now, so the handle is resolved
    // when the panel is really needed.
    auto opens = [&](const Handle<Platform::Button>& button, auto panel) {
        if (auto* b = button.Get()) b->OnClick().AddListener(this, [self, panel] {
            if (auto* t = self.Get())
                if (GameObject* go = panel(*t)) ShowAtCentre(go);
        });
    };
    opens(btnEvent, [](TaiXiuManager& t) { return t.eventTop.Get(); });
    opens(btnHelp, [](TaiXiuManager& t) { return t.panelHelp.Get(); });
    opens(btnChestEvent, [](TaiXiuManager& t) { return t.chestEvent ? t.chestEvent->GetGameObject() : nullptr; });
    if (GameObject* board = eventTop.Get()) board->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* toggle = toggleOpen.Get()) toggle->OnValueChanged().AddListener(this, [self](bool on) {
        if (auto* t = self.Get()) t->ChangeOpen(on);
    });
    if (GameObject* bowl = openResult.Get()) {
        // The bowl's resting place: it is put back here for each covered result, and FinishOpen
        // measures the drag from here.
        _startOpen = bowl->GetTransform()->LocalPosition();
        if (auto* drag = bowl->GetComponent<DragObject>()) drag->Finish = [self] {
            if (auto* t = self.Get()) t->FinishOpen();
        };
    }
}

void TaiXiuManager::OnDisable() {
    firstSession_.Done("first session");
    session_.Done("next session");
    GameManager::OnChangeCurrency.Unsubscribe(_currencySubscription);
    _currencySubscription = 0;
    ClearClose();
    if (MiniGameHub* hub = Hub()) hub->HideDice();
    if (auto* toast = messageToast.Get()) toast->Hide();
}

// The dice routine is stopped and its handle cleared before the object is switched off; switching
// off then runs OnDisable, which clears the rest of the window.
void TaiXiuManager::Close() {
    if (_playDice) StopCoroutine(_playDice);
    _playDice = {};
    if (MiniGameHub* hub = Hub()) hub->HideDice();
    GetGameObject()->SetActive(false);
}

// Clears only the texts. The stakes in the four stake fields stay, so ShowMyBets can fill in those
// of the other currency after ChangeGate.
void TaiXiuManager::ClearWhenChange() {
    for (auto* h : {&txtXiuValue, &txtTaiValue, &myBetXiu, &myBetTai, &allBetXiu, &allBetTai}) SetText(*h, "0");
    SetText(txtTotalAccountXiu, "(0)");
    SetText(txtTotalAccountTai, "(0)");
}

void TaiXiuManager::ClearClose() {
    ClearWhenChange();
    SetText(timeToBet, "00:00");
    SetColor(timeToBet, kBlack);
    SetText(timeToWait, "0");
    StopSideAnimations();
    // Update does nothing from here until CurrentSessionTaiXiu starts the clock again.
    runTimer = false;
    for (auto* h : {&animationDice, &resultPanel, &showWaitTimePanel, &panelSoiCau}) SetShown(*h, false);
    SetShown(panelBet, false);
}

void TaiXiuManager::ShowMessage(int32_t code) {
    if (auto* toast = messageToast.Get()) toast->ShowMessage(Utils::MappingMessage(code), 5);
}

// ---- sessions ----

void TaiXiuManager::AwaitSession() {
    Handle<TaiXiuManager> self(this);
    MiniGameHub::AwaitFirstSession(firstSession_, *this, FirstSessionSeconds, [self](MiniGameHub& hub) {
        if (auto* t = self.Get()) hub.GetCurrentRooms(CurrencyId(), t->BetType());
    });
}

void TaiXiuManager::AwaitNextSession() {
    Handle<TaiXiuManager> self(this);
    MiniGameHub::AwaitNextSession(session_, *this, NextSessionSeconds, [self](MiniGameHub& hub) {
        if (auto* t = self.Get()) hub.GetCurrentRooms(CurrencyId(), t->BetType());
    });
}

// Brings the window to an empty betting round. It runs when a new session is met and also when the
// wait runs out, so it may run twice between two sessions and must stay harmless when repeated. It
// leaves staked_ alone, which SettleStakes still needs if it has not run yet.
void TaiXiuManager::ResetNewSession() {
    SetShown(animationDice, false);
    SetButtonUsable(btnBetXiu, true);
    SetButtonUsable(btnBetTai, true);
    SetColor(timeToBet, kBlack);
    StopSideAnimations();
    SetText(txtTotalAccountXiu, "(0)");
    SetText(txtTotalAccountTai, "(0)");
    for (auto* h : {&myBetXiu, &myBetTai, &allBetXiu, &allBetTai}) SetText(*h, "0");
    isPlayAnimation = timeOutBet = false;
    myMoxBetXiuValue = myMoxBetTaiValue = myXuBetXiuValue = myXuBetTaiValue = 0;
    SetShown(openResult, false);
}

// Takes a push of the current session. A new id, or the first push in betting after the window
// opened, resets everything; a repeated push of the same session only brings the clock and texts
// in line with the server, so the player's stakes survive it.
void TaiXiuManager::CurrentSessionTaiXiu(const CurrentSessionModel& session) {
    const int64_t id = session.SessionId();
    // Sessions only go forward: a push of an earlier session, come after a later one, is ignored.
    if (session_.Active() && id < session_.Id()) {
        session_.Accepts(id);  // logged once
        return;
    }
    MiniGameHub* hub = Hub();
    if (id != staked_) SettleStakes();  // the session staked in is over, whether its dice came or not
    if ((_isNewOpen && session.GameStatus == 1) || id != gameSessionID) {
        ResetNewSession();
        // Asked once for each reset, not at each push; AddChestEvent ignores an empty answer and a
        // chest it already shows.
        if (::Connector* connector = Rest()) {
            Handle<TaiXiuManager> self(this);
            connector->GetEventChestCheck([self](const std::optional<EventChestModel>& chest) {
                if (auto* t = self.Get()) t->AddChestEvent(chest);
            });
        }
        if (hub) hub->GetCurrentRooms(CurrencyId(), BetType());
    }
    SetText(TxtSession, "#" + std::to_string(id));
    session_.Enter(id);
    firstSession_.Done("first session");
    if (session.GameStatus == 2) {
        // Betting is over on the server, also when this client's clock has not closed it yet (a
        // push come late, a window opened in the wait): a stake now would have its echo ignored.
        CloseBetting();
        timeWait = session.RemainWaiting;
        // A window opened during the wait asks for the dice itself instead of relying on a push.
        if (_isNewOpen && hub) hub->GetCurrentResult();
        gameSessionID = id;
    } else {
        StopSideAnimations();
        timeBet = session.RemainBetting;
        SetText(timeToBet, Clock(timeBet));
        SetShown(showWaitTimePanel, false);
        SetShown(resultPanel, false);
        SetShown(timeToBet, true);
        gameSessionID = id;
        // A new round in peek mode starts covered; without this the reveal of the last session
        // would carry over and the bowl would not be used.
        if (PeekMode()) _isOpen = false;
    }
    // Comes after the reset above, so a new session shows zeros and a repeated push shows the
    // stakes still held.
    ShowMyBets();
    gameStatus = session.GameStatus;
    _isNewOpen = false;
    if (!runTimer) _timerFrom = Platform::Time::frameCount() + 1;  // the first tick comes on the next frame
    runTimer = true;
    if (auto* toast = messageToast.Get()) toast->Hide();
}

void TaiXiuManager::ShowMyBets() {
    SetText(myBetXiu, Utils::NumberGroup(Stake(BetType(), 1)));
    SetText(myBetTai, Utils::NumberGroup(Stake(BetType(), 2)));
}

// A player backs one side a session in each currency: a button stays usable as long as the other
// side has no stake. With 5000 on Xiu and 0 on Tai, Xiu can still be raised and Tai is blocked.
void TaiXiuManager::ActiveAndDeActiveBtnBet() {
    SetButtonUsable(btnBetXiu, Stake(BetType(), 2) <= 0);
    SetButtonUsable(btnBetTai, Stake(BetType(), 1) <= 0);
}

// Only the first room of the list is read, and an empty list leaves the texts as they are.
void TaiXiuManager::CurrentRoomsTaiXiu(const std::vector<CurrentRoomsModel>& rooms) {
    if (rooms.empty()) return;
    const CurrentRoomsModel& r = rooms.front();
    SetText(allBetXiu, "0");
    SetText(allBetTai, "0");
    if (r.TotalBetValue1 > 0) {
        SetText(allBetXiu, Utils::NumberGroup(r.TotalBetValue1));
        SetText(txtTotalAccountXiu, "(" + Utils::NumberGroup(r.TotalAccount1) + ")");
    }
    if (r.TotalBetValue2 > 0) {
        SetText(allBetTai, Utils::NumberGroup(r.TotalBetValue2));
        SetText(txtTotalAccountTai, "(" + Utils::NumberGroup(r.TotalAccount2) + ")");
    }
    ShowMyBets();
    // Once betting has closed, a late room push must not make the buttons usable again.
    if (!timeOutBet) ActiveAndDeActiveBtnBet();
}

void TaiXiuManager::Update() {
    if (!runTimer || Platform::Time::frameCount() < _timerFrom) return;
    Timer(static_cast<float>(Platform::Time::deltaTime()));
}

// Reached from the local clock and from a push that says betting is over, whichever comes first; a
// second call changes nothing. The open stake panel is hidden too, as its stake would come too
// late.
void TaiXiuManager::CloseBetting() {
    SetButtonUsable(btnBetXiu, false);
    SetButtonUsable(btnBetTai, false);
    SetShown(panelBet, false);
    SetColor(timeToBet, kRed);
    timeOutBet = true;
}

// `second` holds the time left to the next tick. Each frame takes dt from it, and at 0 or below
// one tick runs and it starts again from 1. With 0.01 left and a frame of 0.03 it reaches -0.02,
// so the tick runs. A long frame counts as a single tick; the next session push sets the counters
// from the server again.
void TaiXiuManager::Timer(float dt) {
    second -= dt;
    if (second > 0) return;
    // Only the counter of the present phase moves; with any other status both stand still.
    if (gameStatus == 2) --timeWait;
    else if (gameStatus == 1) --timeBet;

    if (timeBet > CloseBetAt) {
        SetColor(timeToBet, kBlack);
        timeOutBet = false;
    } else {
        CloseBetting();
    }
    // The last text stays when the counter has gone below 0.
    if (timeBet >= 0) SetText(timeToBet, Clock(timeBet));

    // The status stays 2 until the next session is pushed and ticks go on meanwhile, so the
    // counter is started again here from WaitRestart.
    if (timeWait <= 0) {
        timeWait = WaitRestart;
        if (gameStatus == 2) {
            // The payout of the session that just ended is asked before the wait for the next
            // session begins.
            SettleStakes();  // the wait after the dice ran out
            AwaitNextSession();
        }
        ResetNewSession();
        SetShown(showWaitTimePanel, false);
        SetShown(resultPanel, false);
    }
    // The sum and the remaining seconds are shown in turn: the sum once the dice are revealed and
    // while at least RollAbove seconds remain, the seconds otherwise.
    const bool sumShown = timeWait >= RollAbove && _isOpen;
    SetShown(result, sumShown);
    SetShown(timeToWait, !sumShown);
    // If the player has not uncovered the bowl by AutoOpenAt seconds, it opens by itself. _isOpen
    // is set before the routine starts, so that the next tick does not start a second one.
    if (timeWait <= AutoOpenAt && !_isOpen && PeekMode() && gameStatus == 2) {
        _isOpen = true;
        _autoOpen = session_.Start(*this, AutoOpen(), "open");
    }
    SetText(timeToWait, Clock(timeWait));
    second = 1;
}

// ---- stakes, results, payouts ----

void TaiXiuManager::AwaitStakeEcho() {
    // Each stake sent gets a number of its own, so a new stake does not count as the one already
    // waited for. If no echo arrives within PayoutSeconds, the account is read again so that the
    // balance shown is right either way.
    stakeEcho_.Begin(++stakesSent_);
    stakeEcho_.Wait(*this, "stake echo", {.seconds = PayoutSeconds, .wayOn = [] {
        if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
    }});
}

// The server's echo of a stake. The wait ends before the early return, as an echo that is ignored
// is still an answer.
void TaiXiuManager::UpdateBetOfAccount(const std::vector<BetOfAccount>& bets, int64_t balance) {
    stakeEcho_.End();
    if (bets.empty() || gameStatus == 2) return;
    // From here on the session owes the player a payout answer: AskPayout waits for it, and
    // SettleStakes asks for it when the session ends.
    staked_ = gameSessionID;
    for (const BetOfAccount& bet : bets) {
        // Runs for a bet of either currency, including the one not on show, since its balance has
        // changed as well.
        if (auto* money = updateMoney.Get()) money->UpdateAfterFinishBetMoney(balance, bet.BetType);
        // Stake maps unknown numbers to Xu and Tai, so a LocationID of 3 would overwrite the Tai
        // stake without this check. The value is assigned, not added to the stake held.
        if (bet.BetValue > 0 && (bet.BetType == 1 || bet.BetType == 2) && (bet.LocationID == 1 || bet.LocationID == 2))
            Stake(bet.BetType, bet.LocationID) = bet.BetValue;
        // A stake in the currency not on show has been stored above; its text appears through
        // ShowMyBets when the player changes currency.
        if (bet.BetType != BetType() || bet.BetValue <= 0) continue;
        if (bet.LocationID == 1) {
            SetText(myBetXiu, Utils::NumberGroup(bet.BetValue));
            SetButtonUsable(btnBetTai, false);
        } else if (bet.LocationID == 2) {
            SetText(myBetTai, Utils::NumberGroup(bet.BetValue));
            SetButtonUsable(btnBetXiu, false);
        }
    }
}

// The glow is switched off separately, as PlayWinner switches it on itself beside the animation.
void TaiXiuManager::StopSideAnimations() {
    for (auto* side : {&animatorXiu, &animatorTai})
        if (auto* a = side->Get()) {
            a->Stop();
            if (GameObject* glow = a->GetGameObject()->Find("Glow")) glow->SetActive(false);
        }
}

// Plays the side the server named, 1 for Xiu and 2 for Tai; any other number plays nothing.
void TaiXiuManager::PlayWinner() {
    const Handle<AnimationControl>* side = resultTaiOrXiu == 1 ? &animatorXiu : resultTaiOrXiu == 2 ? &animatorTai : nullptr;
    if (auto* a = side ? side->Get() : nullptr) {
        a->Play("Show");
        if (GameObject* glow = a->GetGameObject()->Find("Glow")) glow->SetActive(true);
    }
}

void TaiXiuManager::AskPayout() { AskPayout(gameSessionID); }

// The result is asked for any session, but only one the player has a stake in is waited for. This
// is why SettleStakes clears staked_ after the call and not before.
void TaiXiuManager::AskPayout(int64_t session) {
    if (MiniGameHub* hub = Hub()) hub->GetAccountResult(CurrencyId(), session);
    if (session > 0 && session == staked_) AwaitPayout(session);
}

void TaiXiuManager::AwaitPayout(int64_t session) {
    if (paid_.Seen(session) || !payout_.Enter(session)) return;  // paid, or awaited already
    payout_.Wait(*this, "payout", {.seconds = PayoutSeconds, .wayOn = [session] {
        if (auto gm = GameManager::Instance()) {
            // The session is noted as overdue before the balance is read again. ResultOfAccount
            // then learns from Adds whether a late payout must still be added or is already in
            // that balance.
            gm->Balances.Overdue(session, PayoutCredits);
            gm->GetAccountInfo();
        }
    }});
}

void TaiXiuManager::SettleStakes() {
    // A session the player staked in settles even when its dice never came (or came after the
    // next session opened): its payout is asked once more when it ends.
    const int64_t session = staked_;
    if (session > 0 && !paid_.Seen(session)) AskPayout(session);
    // Cleared so that a second call, from the clock and then from the next session's push, does
    // nothing.
    staked_ = 0;
}

// Takes a dice push or the answer to GetCurrentResult. The dice are rolled if enough of the wait
// is left, otherwise the result is shown straight away. A hidden window ignores it.
void TaiXiuManager::UpdateResultTaiXiu(const CurrentResultModel& r) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (r.gameSessionID < gameSessionID) {
        // Dice of a session already over are not shown; its payout still counts.
        if (r.locationIdWin != 0 && r.gameSessionID > 0 && !paid_.Seen(r.gameSessionID)) AskPayout(r.gameSessionID);
        return;
    }
    gameSessionID = r.gameSessionID;
    session_.Enter(gameSessionID);
    // No winning side means no result yet. This return and the one for a bad die come before
    // session_.Once, so a proper result of the same session can still be shown later.
    if (r.locationIdWin == 0) return;
    if (!IsFace(r.dice1) || !IsFace(r.dice2) || !IsFace(r.dice3)) {
        Platform::Log::Warning("Tai Xiu: session " + std::to_string(r.gameSessionID) + " has a die outside 1..6; no result shown");
        return;
    }
    if (!session_.Once(ResultShown)) return;  // the same result again: its dice already roll
    // Faces 1 to 6 use sprites 0 to 5, so a die of 4 takes listDice[3]; a face beyond the end of
    // the list leaves its image unchanged.
    const int32_t faces[] = {r.dice1, r.dice2, r.dice3};
    const Handle<Platform::Image>* images[] = {&dice1, &dice2, &dice3};
    for (int i = 0; i < 3; ++i)
        if (auto* image = images[i]->Get(); image && static_cast<size_t>(faces[i]) <= listDice.size())
            image->SetSprite(listDice[faces[i] - 1]);
    StopSideAnimations();
    SetText(result, std::to_string(r.dice1 + r.dice2 + r.dice3));
    // The winning side is taken from the server, not worked out from the sum.
    resultTaiOrXiu = r.locationIdWin;
    // With at least RollAbove seconds left there is time for the roll, and playDice shows the
    // result after it. Below that the lines that follow show it at once.
    if (timeWait >= RollAbove) {
        _playDice = session_.Start(*this, playDice(), "dice");
        return;
    }
    SetShown(timeToBet, false);
    SetShown(showWaitTimePanel, true);
    SetShown(animationDice, false);
    SetShown(resultPanel, true);
    PlayWinner();
    // Too late for the player to drag the bowl: it is placed at its start and moves off right
    // away. _isOpen is set first so that Timer does not open it as well.
    if (PeekMode() && !_isOpen) {
        if (auto* bowl = openResult.Get()) {
            bowl->GetTransform()->SetLocalPosition(_startOpen);
            bowl->SetActive(true);
        }
        _isOpen = true;
        _autoOpen = session_.Start(*this, AutoOpen(), "open");
    }
    AskPayout();
}

// Rolls the dice, then shows the result either openly or under the bowl. It runs inside the
// session's scope, and Close stops it through _playDice.
Platform::Routine TaiXiuManager::playDice() {
    SetShown(timeToBet, false);
    // ResetNewSession clears this flag, so the roll plays once a session.
    if (!isPlayAnimation) {
        SetShown(animationDice, true);
        co_await Platform::WaitForSeconds(RollSeconds);
        // timeWait has gone on counting during the roll, so it is read afterwards. With 13 seconds
        // left the payout is asked 8 seconds later; with 3 left the result is -2, which the max
        // below turns into no delay.
        timeGetResult = static_cast<float>(timeWait - 5);
        isPlayAnimation = true;
    }
    SetShown(animationDice, false);
    if (!PeekMode() || _isOpen) {
        SetShown(showWaitTimePanel, true);
        SetShown(resultPanel, true);
        PlayWinner();
        co_await Platform::WaitForSeconds(std::max(0.f, timeGetResult));
        AskPayout();
        co_return;
    }
    // Still covered: the bowl goes back over the dice and the routine ends without naming the
    // winner or asking for the payout. FinishOpen or AutoOpen does both.
    if (auto* bowl = openResult.Get()) {
        bowl->GetTransform()->SetLocalPosition(_startOpen);
        bowl->SetActive(true);
    }
    SetShown(timeToBet, false);
    SetShown(showWaitTimePanel, true);
    SetShown(resultPanel, true);
}

// Called when a drag of the bowl ends. The straight distance from its start decides: a move of 30
// across and 40 down is 50, which is compared with UncoverDistance. A shorter drag leaves the
// result covered, and a bowl already open does not play the winner again.
void TaiXiuManager::FinishOpen() {
    if (GameObject* bowl = openResult.Get()) {
        const Platform::Vector3 at = bowl->GetTransform()->LocalPosition();
        const float dx = at.x - _startOpen.x, dy = at.y - _startOpen.y, dz = at.z - _startOpen.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > UncoverDistance && !_isOpen) {
            _isOpen = true;
            PlayWinner();
            SetShown(result, true);
            SetShown(timeToWait, false);
        }
    }
    // May ask several times in one session; ResultOfAccount lets only the first answer through.
    AskPayout();
}

// The wait lasts as long as the bowl's move, so the winner shows when the bowl has arrived. Both
// callers set _isOpen before starting it, which keeps a second opening from running beside this
// one.
Platform::Routine TaiXiuManager::AutoOpen() {
    if (GameObject* bowl = openResult.Get()) Platform::Tweens::LocalMove(bowl->GetTransform(), {0, -200, 0}, 0.6f);
    co_await Platform::WaitForSeconds(0.6);
    _isOpen = true;
    PlayWinner();
    SetShown(result, true);
    SetShown(timeToWait, false);
    AskPayout();
}

// Switched on during betting, the coming dice will be covered. During the wait nothing changes, so
// a result already seen is not hidden again.
void TaiXiuManager::ChangeOpen(bool on) {
    if (on && gameStatus == 1) _isOpen = false;
}

void TaiXiuManager::ResultOfAccount(const std::vector<AccountResultModel>& results) {
    // Asked again at each uncovering of the bowl; a session's payout is added once.
    const int64_t of = !results.empty() && results.front().SessionId() > 0 ? results.front().SessionId() : gameSessionID;
    // Passes once for each session id. An empty answer, or one without an id, is booked on the
    // session on show.
    if (!paid_.First(of)) return;
    // Ends the wait only if it is for this same session; a wait for another session's payout goes
    // on.
    if (payout_.Active() && payout_.Id() == of) payout_.Done("payout");
    // Past its deadline the balance was asked again: an answer to that which stands holds it.
    auto gm = GameManager::Instance();
    // False when the balance read after the deadline already holds this payout; the prize is then
    // handed on without being credited a second time. Without a game manager it is credited.
    const bool credit = !gm || gm->Balances.Adds(of, PayoutCredits);
    if (auto* money = updateMoney.Get()) money->GetPrize(results, credit);
}

void TaiXiuManager::LoadHistory(const std::vector<GameHistory>& history) {
    const size_t n = std::min(history.size(), listHistory.size());
    // A strip longer than the history shows only the sessions it has: a tile without one would be
    // a blank square, or keep a session of a list before.
    for (size_t i = 0; i < listHistory.size(); ++i)
        if (ButtonBetResult* tile = listHistory[i].Get()) tile->GetGameObject()->SetActive(i < n);
    for (size_t i = 0; i < n; ++i) {
        ButtonBetResult* tile = listHistory[i].Get();
        if (!tile) continue;
        tile->sessionID = history[i].GameSessionID;
        if (history[i].LocationIDWin == 1) tile->SetSprite(spriteHistoryXiu);
        if (history[i].LocationIDWin == 2) tile->SetSprite(spriteHistoryTai);
    }
    if (auto* chart = statisticalDiceEvent.Get()) chart->InitPoint(history);
    if (auto* panel = PanelResultTaiXiu.Get()) panel->LoadHistoryGame(history);
    // An open statistics panel is asked for afresh, as the new history means that its grids are
    // out of date.
    if (auto* panel = panelStatistical.Get(); panel && panel->GetGameObject()->ActiveInHierarchy()) LoadStatistical();
    SetShown(panelSoiCau, true);
}

// ---- the side panels ----

void TaiXiuManager::LoadHistory() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    // Checked before the loading screen goes up, so that it is not raised for a request that will
    // not be sent.
    if (!connector || !panelHistory) return;
    gm->ShowLoading();
    Handle<TaiXiuManager> self(this);
    connector->GetHistoryTaiXiu(gm->CurrencyId, BetType(), 100, [self](const std::string& text) {
        TaiXiuManager* t = self.Get();
        HistoryMiniGame* panel = t ? t->panelHistory.Get() : nullptr;
        if (!panel) return;
        // The panel's fields are filled before it is shown, because it reads them as it becomes
        // active.
        panel->typeMinigame = EMiniGame::TaiXiu;
        panel->responseText = text;
        panel->isMox = t->IsGold();
        ShowAtCentre(panel->GetGameObject());
        if (auto gm = GameManager::Instance()) gm->HideLoading();
    });
}

// Unlike the history and rank panels, this one is not switched off and on again: InitStatistical
// draws at once on a visible panel, so a refresh from a new history does not restart it.
void TaiXiuManager::LoadStatistical() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector || !panelStatistical) return;
    gm->ShowLoading();
    Handle<TaiXiuManager> self(this);
    connector->GetStatisticalLuckyDice([self](const std::string& text) {
        TaiXiuManager* t = self.Get();
        PanelStatisticalLuckyDice* panel = t ? t->panelStatistical.Get() : nullptr;
        if (!panel) return;
        GameObject* go = panel->GetGameObject();
        go->GetTransform()->SetLocalPosition({0, 0, 0});
        go->GetTransform()->SetLocalScale({1, 1, 1});
        // Handed over first: a hidden panel keeps the text and draws it as it shows.
        if (auto* grids = panel->StatisticalResult.Get()) grids->InitStatistical(text);
        go->SetActive(true);
        if (auto gm = GameManager::Instance()) gm->HideLoading();
    });
}

void TaiXiuManager::LoadRank() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector || !panelRank) return;
    gm->ShowLoading();
    Handle<TaiXiuManager> self(this);
    connector->GetRankTaiXiu(gm->CurrencyId, BetType(), XepHangTaiXiu::Lines, [self](const std::string& text) {
        TaiXiuManager* t = self.Get();
        XepHangTaiXiu* panel = t ? t->panelRank.Get() : nullptr;
        if (!panel) return;
        // Text and currency are set first; ShowAtCentre then switches the panel on, which makes it
        // read them.
        panel->responseText = text;
        panel->IsGold = t->IsGold();
        ShowAtCentre(panel->GetGameObject());
        if (auto gm = GameManager::Instance()) gm->HideLoading();
    });
}

// ---- the chest event ----

void TaiXiuManager::ShowEventByCurrency(int32_t currency) {
    const ::GameConfig* config = GameManager::GameConfig();
    // The event belongs to currency 1 only and needs its flag in the configuration. A missing
    // configuration, or one without an event part, hides it.
    const bool on = currency == 1 && config && config->EventConfig && config->EventConfig->EventTaiXiu;
    SetShown(EventChest, on);
    SetShown(btnEvent, on);
}

void TaiXiuManager::ShowEventChest(const std::vector<EventChestModel>& chests) {
    // A list longer than the slots is not drawn at all, and the slots keep what they show.
    if (chests.size() > EventItemElements.size()) return;
    // A chest won after the list was asked (its answer come first) is not in the list: it stays.
    std::vector<EventChestModel> kept;
    // The chests to keep are copied out first, because ResetItem below empties every slot.
    for (auto& slot : EventItemElements)
        if (ItemElement* s = slot.Get(); s && s->ChestId != 0 &&
                                         std::ranges::find(wonSinceListAsked_, s->ChestId) != wonSinceListAsked_.end() &&
                                         std::ranges::none_of(chests, [&](const EventChestModel& c) { return c.ChestID == s->ChestId; }))
            kept.push_back(s->_eventData);
    for (auto& slot : EventItemElements)
        if (ItemElement* s = slot.Get()) s->ResetItem();
    // Filled in reverse: of three chests, the last of the list goes to slot 0 and the first to
    // slot 2.
    for (size_t i = 0; i < chests.size(); ++i)
        if (ItemElement* s = EventItemElements[i].Get()) s->Show(chests[chests.size() - 1 - i]);
    // Kept chests follow the list while slots remain. With 6 slots, 5 listed and 2 kept, the first
    // kept one takes slot 5 and the other is not shown.
    for (size_t i = chests.size(), k = 0; i < EventItemElements.size() && k < kept.size(); ++i, ++k)
        if (ItemElement* s = EventItemElements[i].Get()) s->Show(kept[k]);
}

// Puts a newly won chest into the first free slot, one whose ChestId is 0. A chest already shown
// is not added twice, and with no free slot nothing changes.
void TaiXiuManager::AddChestEvent(const std::optional<EventChestModel>& chest) {
    if (!chest) return;
    for (auto& slot : EventItemElements)
        if (ItemElement* s = slot.Get(); s && s->ChestId == chest->ChestID) return;
    for (auto& slot : EventItemElements)
        if (ItemElement* s = slot.Get(); s && s->ChestId == 0) {
            s->AddChest(*chest);
            // Noted so that a list asked for earlier, but answered after this, does not remove the
            // chest.
            wonSinceListAsked_.push_back(chest->ChestID);
            return;
        }
}

// ---- the player's buttons ----

void TaiXiuManager::BetEvent(int gate) {
    DatCuocTaiXiu* panel = panelBet.Get();
    if (!panel) return;
    // The chosen side's amount is emptied for the new stake and the other side goes back to 0, so
    // only one side carries an entry.
    SetText(gate == 1 ? txtXiuValue : txtTaiValue, "");
    SetText(gate == 1 ? txtTaiValue : txtXiuValue, "0");
    panel->betType = BetType();
    panel->gate = gate;
    panel->GetGameObject()->SetActive(true);
}

// Changes between the two currencies. The new room totals are asked for, and their answer also
// brings back the player's own stakes through ShowMyBets.
void TaiXiuManager::ChangeGate() {
    ClearWhenChange();
    isGold = !isGold;
    const Platform::Color totals = isGold ? GoldColor : kPlainWhite;
    SetColor(allBetXiu, totals);
    SetColor(allBetTai, totals);
    if (auto* b = changeGame.Get())
        if (auto* image = b->GetComponent<Platform::Image>()) image->SetSprite(isGold ? spriteMox : spriteXu);
    if (MiniGameHub* hub = Hub()) hub->GetCurrentRooms(CurrencyId(), BetType());
    if (auto* panel = panelBet.Get()) {
        panel->betType = BetType();
        // Closed, so that a stake half entered in one currency is not carried over to the other.
        panel->GetGameObject()->SetActive(false);
    }
    SetText(txtXiuValue, "0");
    SetText(txtTaiValue, "0");
}

// The two chat buttons take turns: opening hides the open button and its image and shows the close
// button, and CloseChat does the exact reverse.
void TaiXiuManager::OpenChat() {
    SetShown(chatManager, true);
    SetShown(btnOpenChat, false);
    SetShown(btnCloseChat, true);
    SetShown(imgOpenChat, false);
}

void TaiXiuManager::CloseChat() {
    SetShown(chatManager, false);
    SetShown(btnOpenChat, true);
    SetShown(btnCloseChat, false);
    SetShown(imgOpenChat, true);
}

// After cloning, the copied handles still point at the source's objects until they are remapped to
// the copy's own. A handle field added to the class must be added here too, or the clone would
// drive the original window.
void TaiXiuManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&txtXiuValue, &txtTaiValue, &myBetXiu, &myBetTai, &allBetXiu, &allBetTai, &txtTotalAccountXiu,
                    &txtTotalAccountTai, &timeToBet, &timeToWait, &TxtSession, &result})
        map.Remap(*h);
    for (auto* h : {&dice1, &dice2, &dice3}) map.Remap(*h);
    for (auto* h : {&animationDice, &showWaitTimePanel, &resultPanel, &panelSoiCau, &openResult, &imgOpenChat}) map.Remap(*h);
    for (auto* h : {&changeGame, &btnBetXiu, &btnBetTai, &close, &btnOpenChat, &btnCloseChat}) map.Remap(*h);
    for (auto& h : listHistory) map.Remap(h);
    map.Remap(animatorXiu);
    map.Remap(animatorTai);
    map.Remap(panelBet);
    map.Remap(toggleOpen);
    map.Remap(chatManager);
    map.Remap(messageToast);
    map.Remap(updateMoney);
    for (auto* h : {&btnHistory, &btnStatistical, &btnRank, &btnEvent, &btnChestEvent, &btnHelp}) map.Remap(*h);
    map.Remap(panelHelp);
    map.Remap(panelRank);
    map.Remap(eventTop);
    map.Remap(EventChest);
    for (auto& h : EventItemElements) map.Remap(h);
    map.Remap(chestEvent);
    map.Remap(panelHistory);
    map.Remap(panelStatistical);
    map.Remap(statisticalDiceEvent);
    map.Remap(PanelResultTaiXiu);
}

// Gives a one-line state such as "gold, session 120 waiting, 9 s to wait, paid". The seconds shown
// are those of the present phase, and an idle window has none.
std::string TaiXiuManager::Describe() const {
    const char* status = gameStatus == 1 ? "betting" : gameStatus == 2 ? "waiting" : "idle";
    std::string d = std::string(isGold ? "gold" : "coin") + ", session " + std::to_string(gameSessionID) + " " + status;
    if (gameStatus == 1) d += ", " + std::to_string(timeBet) + " s to bet" + (timeOutBet ? " (closed)" : "");
    if (gameStatus == 2) d += ", " + std::to_string(timeWait) + " s to wait";
    if (paid_.Seen(gameSessionID)) d += ", paid";
    return d;
}
