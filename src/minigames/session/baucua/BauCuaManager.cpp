/*
 * Carries a betting window through its sessions. A session push gives the number, the status (1
 * betting, 2 result) and the seconds left; Update counts these down between pushes, and at set
 * marks TimeRun closes betting, asks for the prizes and for dice that have not come, and waits for
 * the next session. session_ decides whether a push still counts. The buttons send stakes,
 * confirmations and removals, and CurrentTypeBet remembers which, because the echo in
 * GetBetInfoAccount is read differently after each. Start must take the hub before any request can
 * go out.
 */
#include "minigames/session/baucua/BauCuaManager.h"

#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaDice.h"
#include "minigames/session/baucua/BauCuaStakes.h"
#include "minigames/session/baucua/HistoryBauCua.h"
#include "minigames/session/baucua/XepHangBauCuaManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using Cells::SetShown;
using Platform::GameObject;
using Platform::Handle;

namespace {

// Without a GameManager the answer is 1, the one currency for which ShowEventByCurrency can show
// the event button.
int32_t PlayingCurrency() {
    auto gm = GameManager::Instance();
    return gm ? gm->CurrencyId : 1;
}

void SetUsable(const Handle<Platform::Button>& h, bool on) {
    if (auto* b = h.Get()) b->SetInteractable(on);
}

// "00:" and the seconds in two digits.
std::string ClockText(int32_t seconds) {
    // 5 gives "00:05" and 12 gives "00:12". The minutes are fixed text, so 75 would read "00:75",
    // and a negative number gets no padding.
    return "00:" + std::string(seconds >= 0 && seconds < 10 ? "0" : "") + std::to_string(seconds);
}

// A side panel at the origin at depth 0, scaled and shown.
void ShowPanel(const Handle<GameObject>& h, float scale) {
    GameObject* panel = h.Get();
    if (!panel) return;
    Platform::Transform* t = panel->GetTransform();
    t->SetPosition({0, 0, 0});
    Platform::Vector3 local = t->LocalPosition();
    // Under a parent that is itself moved in depth, the world origin has a local z other than 0,
    // so the local depth is set separately.
    t->SetLocalPosition({local.x, local.y, 0});
    // A scale of 0 keeps the panel's own scale, as ShowEventRank asks.
    if (scale > 0) t->SetLocalScale({scale, scale, 1});
    panel->SetActive(true);
}

}  // namespace

MiniGameHub* BauCuaManager::Hub() const {
    // _hubTaken is set in Start just before its own first requests. Until then every caller gets
    // null and sends nothing, so all of them must test the result.
    if (!_hubTaken) return nullptr;
    return MiniGameHub::Current();
}

// ---- showing, first start, hiding ----

void BauCuaManager::OnEnable() {
    Handle<BauCuaManager> self(this);
    _currencySubscription = GameManager::OnChangeCurrency.Subscribe(this, [self](int32_t currency) {
        if (auto* w = self.Get()) w->ShowEventByCurrency(currency);
    });
    // The subscription tells only of changes, so the currency in force now is applied once by
    // hand.
    ShowEventByCurrency(PlayingCurrency());
    AwaitSession();
    if (MiniGameHub* hub = Hub()) {
        hub->GetCurrentResultCF(_room, _betType);
        hub->GetCurrentRoomsCF(_room, _betType);
    }
}

void BauCuaManager::AwaitSession() {
    Handle<BauCuaManager> self(this);
    // GetCurrentSession and OnDisable end this wait with the same name, "first session". The
    // callback reads room and money kind when it runs, so a change made during the wait is
    // respected.
    MiniGameHub::AwaitFirstSession(firstSession_, *this, FirstSessionSeconds, [self](MiniGameHub& hub) {
        if (auto* w = self.Get()) hub.GetCurrentRoomsCF(w->_room, w->_betType);
    });
}

void BauCuaManager::AwaitNextSession() {
    Handle<BauCuaManager> self(this);
    MiniGameHub::AwaitNextSession(session_, *this, NextSessionSeconds, [self](MiniGameHub& hub) {
        if (auto* w = self.Get()) hub.GetCurrentRoomsCF(w->_room, w->_betType);
    });
}

void BauCuaManager::Start() {
    GameObject* window = GetGameObject();
    window->GetTransform()->SetLocalPosition({0, 0, 0});
    window->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
    if (auto* background = window->GetComponent<Platform::Button>()) {
        Handle<GameObject> go(window);
        // A click on the window's background brings it in front of its sibling windows.
        background->OnClick().AddListener(this, [go] {
            if (auto* w = go.Get()) w->SetAsLastSibling();
        });
    }
    _room = 1;
    MoneyValue = 1;
    // Has to come before the first Hub() call below, which would otherwise give null and lose both
    // requests.
    _hubTaken = true;
    if (MiniGameHub* hub = Hub()) {
        hub->GetCurrentRoomsCF(_room, _betType);
        hub->GetCurrentResultCF(_room, _betType);
    }
    LayoutKit::Bind(this, BtnBetChange, &BauCuaManager::ChangeBetType);
    // Earlier listeners are taken off these buttons first, so that a click does not also run
    // something bound before.
    for (auto* b : {&BtnConfirm, &BtnCancel, &btnTop, &btnHistory, &btnHuongDan, &BtnReBet, &BtnDouble})
        if (auto* button = b->Get()) button->OnClick().RemoveAllListeners();
    LayoutKit::Bind(this, BtnConfirm, &BauCuaManager::FinishBet);
    LayoutKit::Bind(this, BtnCancel, &BauCuaManager::ResetBetGateEvent);
    LayoutKit::Bind(this, btnTop, &BauCuaManager::ShowTop);
    LayoutKit::Bind(this, btnHistory, &BauCuaManager::LoadHistory);
    LayoutKit::Bind(this, btnHuongDan, &BauCuaManager::ShowGuide);
    LayoutKit::Bind(this, BtnReBet, &BauCuaManager::ReBet);
    LayoutKit::Bind(this, BtnDouble, &BauCuaManager::ReBetX2);
    LayoutKit::Bind(this, BtnEvent, &BauCuaManager::ShowEventRank);
}

void BauCuaManager::OnDisable() {
    // Both waits, the currency subscription and the clock end with the showing. The clock runs
    // again once GetCurrentSession takes a push of status 1 or 2.
    firstSession_.Done("first session");
    session_.Done("next session");
    GameManager::OnChangeCurrency.Unsubscribe(_currencySubscription);
    _currencySubscription = 0;
    isRunClock = false;
    if (MiniGameHub* hub = Hub()) {
        hub->HideCrabFish();
        hub->ResetCF(_room, _betType);
    }
    ResetNewGame();
}

void BauCuaManager::ShowEventByCurrency(int32_t currency) {
    // A missing config or event section counts as no event, and the button is hidden.
    const ::GameConfig* config = GameManager::GameConfig();
    SetShown(BtnEvent, currency == 1 && config && config->EventConfig && config->EventConfig->EventBauCua);
}

// ---- messages ----

void BauCuaManager::ShowMessage(const std::string& text) {
    if (auto* bar = messengerBauCua.Get()) bar->UpdateMessenger(text);
}

void BauCuaManager::ShowMessage(int32_t code) {
    if (auto* bar = messengerBauCua.Get()) bar->UpdateMessenger(code);
}

void BauCuaManager::ShowMessage(const MessengerBauCua& message) { ShowMessage(message.MessageCode); }

void BauCuaManager::ResetNewGame() {
    // Touches the gate board alone: clock, dice, controls and CurrentTypeBet stay as they are, and
    // callers that need those changed do so themselves.
    if (auto* board = betGateBauCuaManager.Get()) board->ResetNewGame();
}

// ---- the session clock ----

void BauCuaManager::SetClock(int32_t seconds) { Cells::SetText(txtClockTime, ClockText(seconds)); }

void BauCuaManager::SetClockColor(Platform::Color color) {
    if (auto* t = txtClockTime.Get()) t->SetColor(color);
}

void BauCuaManager::GetCurrentSession(const std::optional<CurrentSessionBauCua>& s) {
    // A push without a session clears the board and tells the player, but leaves the clock and the
    // session number running as they were.
    if (!s) {
        ResetNewGame();
        ShowMessage(103);
        return;
    }
    // Sessions only go forward: a push of an earlier session, come after a later one, is ignored.
    if (session_.Active() && s->GameSessionID < session_.Id()) {
        session_.Accepts(s->GameSessionID);  // logged once
        return;
    }
    // A new session begins here; its result and dice count only while it is current.
    const bool newSession = session_.Enter(s->GameSessionID);
    firstSession_.Done("first session");
    // Only the first push of a session clears the board here; a repeated one, such as the answer
    // to a room request, keeps the stakes already drawn.
    if (newSession) ResetNewGame();
    Cells::SetText(txtSession, "#" + std::to_string(s->GameSessionID));
    if (s->GameStatus == 1) {
        // With CloseBetAt seconds or fewer left the controls are not opened, and if betting is
        // still marked open the next tick of TimeRun closes it.
        if (s->RemainBetting > CloseBetAt) {
            ActiveBet();
            isTimeOutBet = false;
        }
        HideDice();
        if (s->RemainBetting == NewSessionAt) {
            ShowMessage(101);
            ResetNewGame();
        }
        gameStatus = 1;
        // Each push replaces the local count and starts a full second, which corrects whatever the
        // window's own clock has drifted.
        timeCount = s->RemainBetting;
        timeRun = 1;
        isRunClock = true;
        SetClockColor(Green);
        // These two flags are cleared in the betting phase only. A repeated result push therefore
        // does not make TimeRun ask again for prizes or dice it has already asked for.
        isHaveAccountResult = false;
        isLoadResultTest = false;
    } else if (s->GameStatus == 2) {
        // The controls are not touched here: TimeRun closes them on its next tick if isTimeOutBet
        // is still false, which covers a window opened in the middle of a result.
        gameStatus = 2;
        timeCount = s->RemainWaiting;
        timeRun = 1;
        isRunClock = true;
        SetClockColor(Yellow);
    }
    currentGameSession = s->GameSessionID;
    SetClock(timeCount);
}

void BauCuaManager::Update() {
    if (isRunClock) TimeRun(static_cast<float>(Platform::Time::deltaTime()));
}

void BauCuaManager::TimeRun(float dt) {
    // One call takes off at most one second. With timeRun at 0.01 and dt at 0.016, timeCount falls
    // by 1 and timeRun starts again at 1; all the steps below run only on such a tick.
    timeRun -= dt;
    if (timeRun > 0) return;
    --timeCount;
    timeRun = 1;
    MiniGameHub* hub = Hub();
    if (gameStatus == 2) {
        // The marks are compared with <= because a push can set the count already past them. From
        // this mark on, the clearing repeats on every tick.
        if (timeCount <= ClearGatesAt) {
            ResetNewGame();
            HideDice();
        }
        if (timeCount <= AskAccountResultAt && !isHaveAccountResult) {
            if (hub) hub->GetAccountResultCF(currentGameSession);
            // Set even when there was no hub to ask, so the request and its wait are tried once
            // per betting phase.
            isHaveAccountResult = true;
            // Remembered apart from currentGameSession, so that GetAccountResult can still book
            // these prizes on the right session after the next one has begun.
            prizesOf_ = currentGameSession;
            // Prizes that do not come leave the balance as it was before the dice: it is asked again
            // (an answer to that holds them, should they still come), and a player who staked in the
            // session is told.
            if (!session_.Applied(PrizeRecord))
                session_.Wait(*this, "prizes", {.seconds = AnswerSeconds,
                                                .wayOn = [this, of = currentGameSession] {
                                                    // `of` was copied when the wait began, since
                                                    // currentGameSession may name a later session by
                                                    // now. The prizes are marked overdue before the
                                                    // balance is asked, so the mark already stands when
                                                    // the answer comes.
                                                    if (auto gm = GameManager::Instance()) gm->Balances.Overdue(of, PrizeCredits);
                                                    AskBalance();
                                                },
                                                .messageKey = stakedSession == currentGameSession ? "me12" : ""});
        }
        // Dice already taken need no request; otherwise they are asked for once, and
        // GetCurrentResult handles the answer like a push.
        if (timeCount <= AskResultAt && !DiceTaken() && !isLoadResultTest) {
            if (hub) hub->GetCurrentResultCF(_room, _betType);
            isLoadResultTest = true;
        }
        // The count goes on below 0 while no new session comes, so this call is reached again on
        // each tick.
        if (timeCount <= 0) AwaitNextSession();
    }
    // Closes betting once, either when the count reaches CloseBetAt or on the first tick in the
    // result phase. Only a later betting push with enough time left sets isTimeOutBet back.
    if (!isTimeOutBet && ((timeCount <= CloseBetAt && gameStatus == 1) || gameStatus == 2)) {
        isTimeOutBet = true;
        if (auto* board = betGateBauCuaManager.Get()) board->ResetBetGate();
        DeActiveBet();
        if (gameStatus == 1) SetClockColor(Red);
        ShowMessage(-207);
    }
    // Below 1 a fixed text is written, because SetClock would show a count of -1 as "00:-1".
    if (timeCount >= 1) SetClock(timeCount);
    else Cells::SetText(txtClockTime, "00:00");
}

// ---- the other pushes ----

void BauCuaManager::GetCurrentResult(const std::optional<CurrentResultBauCua>& r) {
    if (!r) {
        ResetNewGame();
        ShowMessage(103);
        return;
    }
    // The server scopes the dice to the player's room, so their room is not compared.
    if (!session_.Apply(r->GameSessionID, DiceRecord)) return;
    Cells::SetText(txtSession, "#" + std::to_string(r->GameSessionID));
    // The faces index the gates and pictures: dice that are not three faces 1..6 roll nothing
    // and set no badge.
    const bool readable = BauCuaDice::Parse(r->DiceData).has_value();
    if (!readable) Platform::Log::Warning("Bau Cua dice \"" + r->DiceData + "\" not three faces 1..6, not shown");
    BetGateBauCuaManager* board = betGateBauCuaManager.Get();
    // The extra multiplier is handed to the board before the roll starts, and only with dice that
    // can be shown, as both belong to the same result.
    if (readable && r->Extend > 0 && board) board->GetExtend(r->Extend, r->LocationID);
    // Runs for unreadable dice too: a result for the session means that its betting is over,
    // whether or not there is anything to roll.
    ShowMessage(-207);
    DeActiveBet();
    if (auto* dice = animationBauCua.Get(); dice && readable) dice->ShowAnimationDice(*r);
}

void BauCuaManager::HideDice() {
    if (auto* dice = animationBauCua.Get()) dice->DisableAnimation();
}

void BauCuaManager::GetCurrentRoomsInfo(const std::optional<CurrentRoomsInfoBauCua>& info) {
    if (!info) {
        ResetNewGame();
        ShowMessage(103);
        return;
    }
    if (auto* board = betGateBauCuaManager.Get()) board->UpdateBetGateInfo(*info);
}

void BauCuaManager::GetBetInfoAccount(const std::vector<BetOfAccountBauCua>& list, int64_t balance) {
    // An echo confirms the stakes only if none of its entries is a new bet and the last request
    // was neither a stake nor a removal. An empty list has no entry to refuse it and so counts as
    // confirmed.
    bool confirmed = true;
    for (const BetOfAccountBauCua& entry : list) {
        if (entry.isNewBet || CurrentTypeBet == TypeOfBet::Bet || CurrentTypeBet == TypeOfBet::RemoveBet) {
            confirmed = false;
            break;
        }
    }
    BetGateBauCuaManager* board = betGateBauCuaManager.Get();
    // After a removal the gates are cleared before the list is drawn, so that stakes no longer in
    // it do not stay on the board.
    if (CurrentTypeBet == TypeOfBet::RemoveBet && board) board->ResetBetGate();
    // An echo that comes after betting has closed no longer changes the gates or the stakes kept
    // for a rebet; only the balance step below may still run.
    if (gameStatus == 1) {
        if (board) board->UpdateMyMoneyBetInGate(list);
        if (auto* last = lastBet.Get()) last->GetLastBetInfo(list);
    }
    // The confirmed stakes left the balance whenever their echo comes, also after betting closed,
    // unless the session's prizes, paid onto a later balance, came first.
    if (confirmed && (gameStatus == 1 || !session_.Applied(PrizeRecord))) {
        UpdateMoneyBauCuaManager::UpdateAfterFinishBetMoney(balance, _betType);
        confirm_.Done("confirmation");
        // TimeRun compares this with the current session to decide whether late prizes are worth a
        // message. An empty list staked nothing and leaves it alone.
        if (!list.empty()) stakedSession = currentGameSession;
    }
    // One echo uses up the request type, so the next one is judged by its isNewBet flags alone
    // unless another request is made first.
    CurrentTypeBet = TypeOfBet::None;
}

void BauCuaManager::GetAccountResult(const std::vector<ResultOfAccountBauCua>& list) {
    // The push names no session: the player's prizes are paid once, in the session shown, or
    // while the next session takes stakes in the one before whose prizes were asked.
    const bool before = gameStatus == 1 && prizesOf_ != 0 && prizesOf_ != currentGameSession;
    // Prizes asked for in session 41 that arrive while 42 takes stakes are booked on 41. Once 42
    // is in its result phase, a push is booked on 42.
    const int64_t of = before ? prizesOf_ : currentGameSession;
    if (!paid_.First(of)) {
        Platform::Log::Debug("Bau Cua: the prizes came again, not paid twice");
        return;
    }
    // For the session before, session_ already stands at the later one. Recording the prizes there
    // would mark the later session's own prizes as come and end their wait.
    if (!before) {
        session_.Once(PrizeRecord);
        session_.Done("prizes");
    }
    // Past their deadline the balance was asked again: an answer to that which stands holds them.
    auto gm = GameManager::Instance();
    const bool credit = !gm || gm->Balances.Adds(of, PrizeCredits);
    // The list is handed on even when it must not be credited; the flag carries that decision.
    // Without a GameManager there is no ledger to consult, and credit stays true.
    if (auto* money = updateMoney.Get()) money->GetPrize(list, credit);
}

void BauCuaManager::AskBalance() {
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
}

void BauCuaManager::GetExtendRoom(const std::vector<ExtendRoomBauCua>& list) {
    // Only the first entry is used, and front() on an empty list would be undefined.
    if (list.empty()) return;
    if (auto* board = betGateBauCuaManager.Get()) board->StartExtendRun(list.front().Extend, list.front().LocationID);
}

void BauCuaManager::GetGameHistory(const Platform::Json::Raw& history) {
    std::string error;
    auto list = Platform::Json::Read<std::vector<GameHistoryBauCua>>(history, &error);
    // Text that cannot be read leaves the trend display with its previous results.
    if (!list) {
        Platform::Log::Warning("Bau Cua results push unreadable, ignored: " + error);
        return;
    }
    if (auto* trend = soiCauManager.Get()) trend->UpdateSoiCau(*list);
}

// ---- bet controls ----

void BauCuaManager::SetControls(bool on) {
    // Bet buttons, gates, chips and rooms change together. The ranking, history, guide and event
    // buttons are not in the list and stay usable while betting is closed.
    for (auto* b : {&BtnBetChange, &BtnReBet, &BtnDouble, &BtnConfirm, &BtnCancel}) SetUsable(*b, on);
    if (auto* board = betGateBauCuaManager.Get()) on ? board->ActiveSetBet() : board->DeActiveSetBet();
    if (auto* chips = betBauCuaManager.Get()) on ? chips->ActiveSetBet() : chips->DeActiveSetBet();
    if (auto* rooms = roomBauCuaManager.Get()) on ? rooms->ActiveSetBet() : rooms->DeActiveSetBet();
}

void BauCuaManager::ActiveBet() { SetControls(true); }
void BauCuaManager::DeActiveBet() { SetControls(false); }

void BauCuaManager::SendBet(uint8_t gate, int64_t stake) {
    if (MiniGameHub* hub = Hub()) hub->SetBetCF(_room, _betType, gate, stake);
    // Marks the coming echo as that of an unconfirmed stake, so GetBetInfoAccount does not take
    // its balance as final.
    CurrentTypeBet = TypeOfBet::Bet;
}

void BauCuaManager::FinishBet() {
    // With this type the echo can pass as a confirmation in GetBetInfoAccount, which ends the wait
    // begun below.
    CurrentTypeBet = TypeOfBet::FinishBet;
    if (MiniGameHub* hub = Hub()) hub->FinishBetCF(_room, _betType);
    // An echo that never comes leaves the stakes in the header: the player is told and the balance
    // is asked again.
    confirm_.Begin(static_cast<MessageKey>(++confirms_));
    // Every press counts confirms_ up, so each confirmation waits under a key of its own. If no
    // confirmed echo ends the wait within AnswerSeconds, AskBalance runs.
    confirm_.Wait(*this, "confirmation", {.seconds = AnswerSeconds, .wayOn = AskBalance});
}

void BauCuaManager::ResetBetGateEvent() {
    if (MiniGameHub* hub = Hub()) hub->ResetCF(_room, _betType);
    // The gates are not cleared here but when the echo comes, where this type triggers
    // ResetBetGate.
    CurrentTypeBet = TypeOfBet::RemoveBet;
}

void BauCuaManager::ChangeBetType() {
    ResetNewGame();
    _room = 1;
    // Kind 1 is gold and 2 is coin. The room goes back to 1 with every switch, which is why the
    // request below names room 1 directly.
    const uint8_t kind = _betType == 1 ? 2 : 1;
    if (auto* button = BtnBetChange.Get())
        if (auto* image = button->GetComponent<Platform::Image>()) image->SetSprite(kind == 2 ? spriteXu : spriteGold);
    if (auto* rooms = roomBauCuaManager.Get()) rooms->ChangeValueRoom(kind);
    _betType = kind;
    isChangeRoom = true;
    if (auto* board = betGateBauCuaManager.Get()) board->UpdateColorMoneyBet(kind);
    if (MiniGameHub* hub = Hub()) hub->GetCurrentRoomsCF(1, kind);
    if (auto* rooms = roomBauCuaManager.Get()) rooms->Reset();
    ShowMessage(101);
}

// ---- rebet ----

void BauCuaManager::SendReBet(bool x2) {
    isChangeRoom = true;
    LastBetInfoBauCua* last = lastBet.Get();
    const std::vector<BetInfoBauCua>* stored = last ? last->List(_betType, _room) : nullptr;
    if (!stored) {
        ShowMessage(-50010);
        return;
    }
    // The double sends a doubled copy; the stored stakes stay as they are.
    const std::vector<BetInfoBauCua> list = x2 ? LastBetInfoBauCua::DoubleBetInfo(*stored) : *stored;
    // The total is that of the list to be sent: stored stakes of 100 and 200 make 300, or 600 when
    // doubled. A balance of exactly 600 then refuses the double, and 601 lets it through.
    const int64_t total = LastBetInfoBauCua::TotalBet(list);
    if (total == 0) {
        ShowMessage(-50010);
        return;
    }
    // Unlike a single chip, a rebet needs a balance above its total.
    if (total >= Balance()) {
        ShowMessage(-51);
        return;
    }
    if (MiniGameHub* hub = Hub()) hub->ReBetCF(_room, _betType, list, x2);
}

int64_t BauCuaManager::Balance() const {
    auto gm = GameManager::Instance();
    // An account not yet loaded counts as a balance of 0, so SendReBet refuses every positive
    // total.
    if (!gm || !gm->AccountInfo) return 0;
    return _betType == 1 ? gm->AccountInfo->GoldBalance : gm->AccountInfo->CoinBalance;
}

void BauCuaManager::ReBet() { SendReBet(false); }
void BauCuaManager::ReBetX2() { SendReBet(true); }

// ---- side panels ----

// Asks for a board of the window's money kind and hands its answer text to `panel`, scaled and shown.
template <class Panel>
static void OpenBoard(const Handle<GameObject>& panelObject, uint8_t betType, bool history) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    gm->ShowLoading();
    // The money kind is captured with the request, so the board is labelled with the kind it was
    // asked for even if the player switches before the answer comes.
    auto answer = [panelObject, betType](const std::string& text) {
        // The spinner is taken down before the panel is looked up; otherwise an answer for a panel
        // that is gone would leave it on the screen.
        if (auto gm = GameManager::Instance()) gm->HideLoading();
        GameObject* go = panelObject.Get();
        Panel* panel = go ? go->GetComponent<Panel>() : nullptr;
        if (!panel) return;
        panel->responseText = text;
        panel->isMox = betType == BauCuaStakes::Gold;
        go->SetActive(false);  // each showing reads the answer afresh
        ShowPanel(panelObject, 1.3f);
    };
    // The history asks for 100 entries and the ranking for 10, both in the currency in force at
    // the moment of asking.
    if (history) connector->GetHistoryCrabFish(gm->CurrencyId, betType, 100, std::move(answer));
    else connector->GetTopWinCrabFish(gm->CurrencyId, betType, 10, std::move(answer));
}

void BauCuaManager::ShowTop() { OpenBoard<XepHangBauCuaManager>(panelTop, _betType, false); }
void BauCuaManager::LoadHistory() { OpenBoard<HistoryBauCua>(panelHisTory, _betType, true); }

void BauCuaManager::ShowGuide() { ShowPanel(panelHuongDan, 1.3f); }
void BauCuaManager::ShowEventRank() { ShowPanel(PanelEventRank, 0); }

void BauCuaManager::OnCloned(const Platform::CloneMap& map) {
    // Every handle to a part of the window is remapped so that a copy drives its own parts. A new
    // handle field has to be added here as well.
    map.Remap(txtClockTime);
    map.Remap(txtSession);
    map.Remap(betBauCuaManager);
    map.Remap(roomBauCuaManager);
    map.Remap(betGateBauCuaManager);
    map.Remap(messengerBauCua);
    map.Remap(lastBet);
    map.Remap(animationBauCua);
    map.Remap(soiCauManager);
    map.Remap(updateMoney);
    for (auto* b : {&BtnBetChange, &BtnConfirm, &BtnCancel, &BtnReBet, &BtnDouble, &btnTop, &btnHistory, &btnHuongDan, &BtnEvent})
        map.Remap(*b);
    for (auto* p : {&panelTop, &panelHisTory, &panelHuongDan, &PanelEventRank}) map.Remap(*p);
}

std::string BauCuaManager::Describe() const {
    // Reads like "gold room 1, chip 1, session 42 betting, 15 s (open)"; before the first session
    // the phase is "idle" and the seconds are left out.
    const char* phase = gameStatus == 1 ? "betting" : gameStatus == 2 ? "result" : "idle";
    std::string d = std::string(_betType == 1 ? "gold" : "coin") + " room " + std::to_string(_room) + ", chip " +
                    std::to_string(MoneyValue) + ", session " + std::to_string(currentGameSession) + " " + phase;
    if (gameStatus != 0) d += ", " + std::to_string(timeCount) + " s";
    if (gameStatus == 1) d += isTimeOutBet ? " (closed)" : " (open)";
    return d;
}
