/*
 * Runs one Hi-Lo window by turning clicks and timeouts into step requests through the hub, and
 * turning the pushes that come back into the state of the board. A request goes out through SetBet
 * and starts a wait; the step result passes the step_ gate, ends the wait and, when it deals a
 * card, is played out by SpinCard, which then sets prize, step and timer. A running turn reported
 * by the server rebuilds that same state without a spin. _step, _prize, _betValue and
 * _ldCardIDOpen tie these paths together, so the order in which they are written and reset
 * matters. Update drives both countdowns, the one for the player's choice and the one for the
 * server's answer.
 */
#include "minigames/spin/hilo/HiLoManager.h"

#include <algorithm>
#include <cstdio>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameHub.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Handle;
using Platform::Json::Decimal;
using Platform::WaitForSeconds;

namespace {

std::string Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// This helper and the two below do nothing when the widget is absent, so callers can update the
// board without testing each handle first.
void SetText(const Handle<Platform::Text>& t, std::string text) {
    if (auto* x = t.Get()) x->SetText(std::move(text));
}

void Usable(const Handle<Platform::Button>& b, bool on) {
    if (auto* x = b.Get()) x->SetInteractable(on);
}

void Shown(Platform::Text* t, bool on) {
    if (t) t->GetGameObject()->SetActive(on);
}

// Parses a push into `out`. On failure it logs the reason and leaves `out` untouched, so the
// callers act on true only and a bad push changes nothing on the board.
template <class T>
bool Read(const Platform::Json::Raw& raw, T& out, const char* what) {
    std::string error;
    auto read = Platform::Json::Read<T>(raw, &error);
    if (!read) {
        Platform::Log::Warning(std::string("Hi-Lo: an unreadable ") + what + " was skipped: " + error);
        return false;
    }
    out = std::move(*read);
    return true;
}

// Splits a comma-separated list of card ids, keeping their order. Empty parts are passed over
// silently and unreadable ones are logged, so "5,,x,51" gives 5 and 51, and an empty text gives an
// empty list. Ids are not checked against the deck here; CheckCard does that.
std::vector<int32_t> CardList(const std::string& text) {
    std::vector<int32_t> ids;
    size_t start = 0;
    while (start <= text.size()) {
        // With no further comma, find returns npos and min brings it down to the text's length.
        // The last part then ends there, and start moves one past the size, which ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        if (!part.empty()) {
            try {
                size_t used = 0;
                const int value = std::stoi(part, &used);
                // stoi stops quietly at the first character that is not a digit, so "7a" would
                // read as 7. Comparing the characters used with the part's length turns such a
                // part away.
                if (used == part.size()) ids.push_back(value);
                else Platform::Log::Warning("Hi-Lo: a card \"" + part + "\" of a running turn was skipped");
            } catch (const std::exception&) {
                Platform::Log::Warning("Hi-Lo: a card \"" + part + "\" of a running turn was skipped");
            }
        }
        start = comma + 1;
    }
    return ids;
}

}  // namespace

// ---- tables ----

std::string HiLoManager::ConvertNumberCardId(int32_t id) {
    if (!IsCard(id)) return {};
    static const char* const faces[] = {"J", "Q", "K", "A"};
    // Ids run suit by suit, 13 to a suit, with the two at remainder 0 and the ace at 12. Id 34
    // leaves 8 and reads "10"; id 25 leaves 12 and reads faces[3], "A".
    const int rank = id % 13;
    return rank <= 8 ? std::to_string(rank + 2) : faces[rank - 9];
}

// Coin stakes are ten times the gold ones: level 3 is 50,000 gold or 500,000 coin. StakeLabels
// spells out the same amounts by hand, so a change to this table has to be made there too.
std::optional<int64_t> HiLoManager::Stake(int32_t betType, int32_t roomId) {
    static const int64_t gold[] = {1000, 10000, 50000, 100000, 500000};
    if (roomId < 1 || roomId > 5 || (betType != 1 && betType != 2)) return std::nullopt;
    return gold[roomId - 1] * (betType == 2 ? 10 : 1);
}

std::vector<std::string> HiLoManager::StakeLabels(int32_t betType) {
    if (betType == 2) return {"10K", "100k", "500k", "1M", "5M"};
    return {"1K", "10k", "50k", "100k", "500k"};
}

std::string HiLoManager::PayText(int64_t prize, const Decimal& rate) {
    // A product or truncation that yields no value is shown as 0. A prize of 1,500 at a rate of
    // 1.3337 makes 2,000.55 and is shown as 2,000.
    auto product = Decimal::Multiply(Decimal::FromInt64(prize), rate);
    auto whole = product ? product->Truncate() : std::nullopt;
    return Utils::NumberGroup(whole.value_or(0));
}

// Maps a status to the text for the player. An unlisted code falls to a general phrase followed by
// the number itself, so it can still be told apart on screen.
std::string HiLoManager::ConvertResponseStatus(int32_t code) const {
    switch (code) {
    case -215: return Phrase("me-215hl");
    case -214: return Phrase("me-214hl");
    case -213: return Phrase("me-213");
    case -212: return Phrase("mn10");
    case -207: return Phrase("me-207");
    case -99: return Phrase("mn6");
    case -51: return Phrase("mn4");
    case -50: return Phrase("mn5");
    case -48: return Phrase("mn8");
    // The collect message is built from the current _prize and _step, so it has to be composed
    // before ResetNewGame sets both to zero.
    case 100:
        return Phrase("me38") + " " + Utils::NumberGroup(_prize) + " " + Phrase(_betType == 1 ? "me39" : "me40") + " " +
               std::to_string(_step) + " " + Phrase("dc20");
    case 1000: return Phrase("me37");
    default: return Phrase("me36") + " " + std::to_string(code);
    }
}

// ---- life ----

void HiLoManager::Start() {
    if (auto* background = GetComponent<Platform::Button>()) {
        Handle<GameObject> window(GetGameObject());
        // The listeners hold handles rather than raw pointers, so a click that comes after the
        // window is gone finds null and does nothing.
        background->OnClick().AddListener(this, [window] {
            if (auto* w = window.Get()) w->SetAsLastSibling();
        });
    }
    LayoutKit::Bind(this, btnPlay, &HiLoManager::Play);
    LayoutKit::Bind(this, btnBetUp, &HiLoManager::BetUp);
    LayoutKit::Bind(this, btnBetDown, &HiLoManager::BetDown);
    LayoutKit::Bind(this, btnEndGame, &HiLoManager::EndGame);
    LayoutKit::Bind(this, btnclose, &HiLoManager::Close);
    LayoutKit::Bind(this, btnChangeBetType, &HiLoManager::ChangeBetType);
    LayoutKit::Bind(this, btnHistory, &HiLoManager::LoadHistory);
    LayoutKit::Bind(this, btnRanking, &HiLoManager::LoadRank);
    LayoutKit::Bind(this, btnHelp, &HiLoManager::LoadHelp);
    LayoutKit::Bind(this, btnEvent, &HiLoManager::ShowEvent);
    Handle<HiLoManager> self(this);
    for (auto* tg : {room1.Get(), room2.Get(), room3.Get(), room4.Get(), room5.Get()})
        if (tg) tg->OnValueChanged().AddListener(this, [self](bool) {
            if (auto* w = self.Get()) w->SwitchBetValue();
        });
    // Keeps the play button's own sprite before a spin replaces it. ShowPlayFace puts it back, and
    // CardFace falls back on it when there is no card to show.
    if (auto* play = btnPlay.Get())
        if (auto* image = play->GetComponent<Platform::Image>()) playSprite = image->GetSprite();
    Platform::Transform* t = GetTransform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
}

void HiLoManager::OnEnable() {
    Handle<HiLoManager> self(this);
    currencySub_ = GameManager::OnChangeCurrency.Subscribe(this, [self](int32_t currency) {
        if (auto* w = self.Get()) w->ShowEventByCurrency(currency);
    });
    // The subscription reports later changes, so the event button is set here once for the
    // currency already chosen.
    ShowEventByCurrency(CurrencyId());
    if (auto* toast = message_.Get()) toast->GetGameObject()->SetActive(false);
    // Opening the window begins a wait without sending a request from here. If no push ends it
    // within 2 s, WaitResponse asks the hub for the running turn.
    _timeWaitResponse = AnswerSeconds;
    StartWaitResponse();
}

void HiLoManager::OnDisable() {
    GameManager::OnChangeCurrency.Unsubscribe(currencySub_);
    step_.Forget();  // a result after closing answers no step
    ResetNewGame();
}

// Two separate countdowns run here: the wait for the server, and the 120 s the player has for a
// choice. The second is skipped while timeRun is false.
void HiLoManager::Update() {
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    if (_isWaitResponse) {
        _timeWaitResponse -= dt;
        if (_timeWaitResponse <= 0) WaitResponse();
    }
    if (!timeRun) return;
    if (timeRemain > 0) {
        timeRemain -= dt;
        // Whole seconds are cut, not rounded, and held at zero or above: 119.9 left shows "01:59",
        // and a frame that overshoots the end shows "00:00" rather than a negative time.
        const int left = std::max(0, static_cast<int>(timeRemain));
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
        SetText(txtTimer, text);
    }
    // Tested after the subtraction, so the timeout acts in the same frame in which it is reached.
    // Each of the three branches ends in StopTimer, which keeps it from firing again on the next
    // frame. At step 0 no card is open, so there is nothing to play and the clock is just stopped.
    if (timeRemain <= 0) {
        if (_step == 1) AutoBet();
        else if (_step >= 2) EndGame();
        else StopTimer();
    }
}

MiniGameHub* HiLoManager::Hub() const {
    return MiniGameHub::Current();
}

int32_t HiLoManager::CurrencyId() const {
    auto gm = GameManager::Instance();
    return gm ? gm->CurrencyId : 1;
}

// ---- stakes and money kind ----

void HiLoManager::SwitchBetValue() {
    const std::pair<Platform::Toggle*, int32_t> rooms[] = {
        {room1.Get(), 1}, {room2.Get(), 2}, {room3.Get(), 3}, {room4.Get(), 4}, {room5.Get(), 5}};
    for (auto [tg, value] : rooms) {
        if (!tg || !tg->IsOn()) continue;
        // The other toggles are cleared without notification, because their change listener is
        // this same method and a notifying clear would enter it again from inside the loop.
        for (auto [other, v] : rooms)
            if (other && other != tg) other->SetIsOnWithoutNotify(false);
        _roomId = value;
        break;
    }
    GetBetValue();
    if (MiniGameHub* hub = Hub()) hub->GetJackpotHiLo(CurrencyId(), _betType, _roomId);
}

// Puts _betValue back to the stake of the chosen level. SpinCard overwrites it with the current
// prize during a turn, so the paths that end a turn call this before the next one. A pair with no
// stake leaves the old value in place.
void HiLoManager::GetBetValue() {
    if (auto stake = Stake(_betType, _roomId)) {
        _betValue = *stake;
        SetText(txtValueBet, Utils::NumberGroup(_betValue));
    }
}

// Flips between gold and coin and redraws what depends on the kind: labels, icons and text
// colours. A kind other than 1 or 2 is left alone.
void HiLoManager::ChangeBetType() {
    if (_betType != 1 && _betType != 2) return;
    const int32_t next = _betType == 1 ? 2 : 1;
    const auto labels = StakeLabels(next);
    Platform::Text* values[] = {valueRoom1.Get(), valueRoom2.Get(), valueRoom3.Get(), valueRoom4.Get(), valueRoom5.Get()};
    for (size_t i = 0; i < 5; ++i)
        if (values[i]) values[i]->SetText(labels[i]);
    const size_t iconIndex = next == 2 ? 1 : 0;
    if (iconIndex < lsIconBetType.size()) {
        if (auto* i = icon.Get()) i->SetSprite(lsIconBetType[iconIndex]);
        if (auto* b = btnChangeBetType.Get())
            if (auto* image = b->GetComponent<Platform::Image>()) image->SetSprite(lsIconBetType[iconIndex]);
    }
    _betType = next;
    const Platform::Color colour = next == 2 ? TEXT_COIN_COLOR : TEXT_GOLD_COLOR;
    for (auto* t : {txtJackPotValue.Get(), txtValueGetBetDown.Get(), txtValueGetBetUp.Get(), txtPrize.Get()})
        if (t) t->SetColor(colour);
    // Has to come after _betType is set, since both the stake and the jackpot request are worked
    // out from it.
    SwitchBetValue();
}

void HiLoManager::SetLocks(bool usable) {
    for (auto* tg : {room1.Get(), room2.Get(), room3.Get(), room4.Get(), room5.Get()})
        if (tg) tg->SetInteractable(usable);
    Usable(btnChangeBetType, usable);
}

// Locks the stake toggles and the money switch for the length of a turn. SetBet sends _betType and
// _roomId with every step, so a change in mid-turn would send later steps under another stake.
// ResetNewGame unlocks them.
void HiLoManager::ActiveNewGame() { SetLocks(false); }

void HiLoManager::ShowEventByCurrency(int32_t currencyId) {
    const GameConfig* config = GameManager::GameConfig();
    const bool on = currencyId == 1 && config && config->EventConfig && config->EventConfig->EventHiLo;
    if (auto* b = btnEvent.Get()) b->GetGameObject()->SetActive(on);
}

// ---- the player's choices ----

void HiLoManager::SetBet(StepType type, int32_t locationId) {
    // The step is noted as asked before the request leaves, so that its result finds a step
    // waiting for it in UpdateHiLoSetBet.
    step_.Send();
    if (MiniGameHub* hub = Hub())
        hub->SetBetHiLo(CurrencyId(), _betType, static_cast<int32_t>(type), locationId, _roomId);
}

// Takes nothing off the balance: the stake is deducted when the result of step 1 arrives, so a
// refused start costs nothing locally.
void HiLoManager::Play() {
    Shown(txtNotify.Get(), false);
    SetBet(StepType::Play, 0);
    StartWaitResponse();
}

// Sends a guess, 1 for higher and 0 for lower. The clock stops and the three choice buttons go
// dead first, so a second choice cannot be made while this one is unanswered.
void HiLoManager::Guess(int32_t locationId) {
    StopTimer();
    Usable(btnBetUp, false);
    Usable(btnBetDown, false);
    Usable(btnEndGame, false);
    SetBet(StepType::Guess, locationId);
    // The current prize is what a guess risks, and it already stands in the local balance. Take
    // 10,000 and a stake of 1,000: the first card leaves 9,000, and a prize of 1,000 on it brings
    // back 10,000. A guess makes it 9,000; a win reporting 1,900 makes it 10,900, while a loss
    // reports 0 and leaves 9,000.
    UpdateMoney(_betType, -_betValue);
    StartWaitResponse();
}

void HiLoManager::BetUp() { Guess(1); }
void HiLoManager::BetDown() { Guess(0); }

// Collects the prize, by the player's click or by timeout. The balance is not touched, because
// SpinCard added the prize when it was won.
void HiLoManager::EndGame() {
    StopTimer();
    _numberResult = 0;
    SetBet(StepType::Collect, 1);
    ClearPayTexts();
    Usable(btnBetUp, false);
    Usable(btnBetDown, false);
    Usable(btnEndGame, false);
    DisableAllResult();
    // Both routines need the prize as it stands now: moveResult prints it, and the message for
    // code 100 is composed during this call. The reset that clears it waits for the callback 3 s
    // later.
    StartCoroutine(moveResult());
    Handle<HiLoManager> self(this);
    StartCoroutine(IeShowMessage(100, 3, [self] {
        if (auto* w = self.Get()) {
            w->ResetNewGame();
            Shown(w->txtNotify.Get(), true);
        }
    }));
    // Brings _betValue from the prize back to the stake, so the delayed reset above writes the
    // stake into the bet text.
    GetBetValue();
    StartWaitResponse();
}

// Plays the first step for a player who let the time run out. After a two it guesses higher and
// after an ace lower, matching the button CheckCard leaves usable; after other cards the direction
// is random.
void HiLoManager::AutoBet() {
    if (IsTwo(currentCardID)) BetUp();
    else if (IsAce(currentCardID)) BetDown();
    else if (Platform::Random::Range(0, 2) == 0) BetUp();
    else BetDown();
}

void HiLoManager::Close() {
    Shown(txtPrize.Get(), false);
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
    _numberResult = 0;
    if (_IEShowJackpot) StopCoroutine(_IEShowJackpot);
    _IEShowJackpot = {};
    if (MiniGameHub* hub = Hub()) hub->HideHiLo();
    ResetNewGame();
    GetGameObject()->SetActive(false);
}

// ---- the board ----

void HiLoManager::StopTimer() {
    timeRun = false;
    SetText(txtTimer, "02:00");
}

void HiLoManager::ClearPayTexts() {
    SetText(txtValueGetBetUp, "");
    SetText(txtValueGetBetDown, "");
}

void HiLoManager::ShowPayTexts(int64_t prize, const Decimal& down, const Decimal& up) {
    SetText(txtValueGetBetDown, PayText(prize, down));
    SetText(txtValueGetBetUp, PayText(prize, up));
}

// Ids outside the deck, ids beyond the sprite list and empty sprites all give the play face, so a
// caller may pass -1 for "no card".
Platform::SpritePtr HiLoManager::CardFace(int32_t id) const {
    // No card to show (none open yet, or one the deck does not hold): the play face, never an
    // empty box.
    return IsCard(id) && static_cast<size_t>(id) < lsCardResult.size() && lsCardResult[id] ? lsCardResult[id] : playSprite;
}

void HiLoManager::ShowPlayFace() {
    if (auto* b = btnPlay.Get())
        if (auto* image = b->GetComponent<Platform::Image>()) image->SetSprite(playSprite);
    Shown(_txtPlay.Get(), true);
}

// Empties the strip, returns it to its base width and sets _numberResult to 0, so the next card
// goes into the first slot. The list of opened cards is separate and stays as it is.
void HiLoManager::DisableAllResult() {
    for (auto& slot : lsResult)
        if (auto* s = slot.Get()) s->GetGameObject()->SetActive(false);
    if (auto* strip = rectPanelResult.Get()) strip->SetSizeDelta({StripWidth, strip->SizeDelta().y});
    _numberResult = 0;
}

// Expects a card id in 0..51, which CheckCard has tested before calling. The suit is the id
// divided by 13: id 25 gives 1, clubs, and id 51 gives 3, hearts.
void HiLoManager::ShowSlot(int32_t index, int32_t cardId) {
    if (index < 0 || static_cast<size_t>(index) >= lsResult.size()) return;
    auto* slot = lsResult[index].Get();
    if (!slot) return;
    slot->GetGameObject()->SetActive(true);
    SetText(slot->numberCard, ConvertNumberCardId(cardId));
    if (auto* image = slot->imgCard.Get())
        image->SetSprite(static_cast<size_t>(cardId / 13) < lsSuit.size() ? lsSuit[cardId / 13] : nullptr);
}

// Adds a card to the strip and sets which guesses it allows. It serves both a fresh deal and the
// replay of a running turn, so it has to be called once per card, in the order dealt.
void HiLoManager::CheckCard(int32_t cardId) {
    Usable(btnBetUp, true);
    Usable(btnBetDown, true);
    if (!IsCard(cardId)) {
        Platform::Log::Warning("Hi-Lo: card " + std::to_string(cardId) + " is not a card; nothing is drawn");
        return;
    }
    if (static_cast<size_t>(_numberResult) < lsResult.size()) {
        // The first seven cards fit the base width. The eighth, at index 7, widens the strip from
        // 540 to 615 and the ninth to 690.
        if (_numberResult >= WideFrom)
            if (auto* strip = rectPanelResult.Get())
                strip->SetSizeDelta({strip->SizeDelta().x + SlotWidth, strip->SizeDelta().y});
        ShowSlot(_numberResult, cardId);
        ++_numberResult;
        currentCardID = cardId;
    }
    // Nothing ranks below a two or above an ace, so that guess is closed. Both buttons were
    // enabled at the top, which undoes the limit set by the card before.
    if (IsTwo(cardId)) Usable(btnBetDown, false);
    if (IsAce(cardId)) {
        // One marker lights up for each ace drawn. Aces beyond the number of markers light nothing
        // and are not counted.
        if (numberAce >= 0 && static_cast<size_t>(numberAce) < listAce.size()) {
            if (auto* marker = listAce[numberAce].Get()) marker->SetColor(TEXT_ACE_HAVE_COLOR);
            ++numberAce;
        }
        Usable(btnBetUp, false);
    }
}

// Returns the board to idle: play and stakes open, guesses and collect closed, cards, prize and
// step cleared. It shows _betValue but does not recompute it, and it leaves the clock alone, so
// callers see to GetBetValue and StopTimer where they need them.
void HiLoManager::ResetNewGame() {
    numberAce = 0;
    _ldCardIDOpen.clear();
    for (auto& marker : listAce)
        if (auto* m = marker.Get()) m->SetColor(TEXT_NORMAL_COLOR);
    DisableAllResult();
    Usable(btnPlay, true);
    SetLocks(true);
    Usable(btnBetUp, false);
    Usable(btnBetDown, false);
    Usable(btnEndGame, false);
    SetText(txtValueBet, Utils::NumberGroup(_betValue));
    ClearPayTexts();
    SetText(txtTurnId, "#");
    ShowPlayFace();
    _prize = 0;
    _step = 0;
}

// Ends a turn whose result carries no prize. The buttons stay dead while the message shows, and
// the reset after 3 s opens play again.
void HiLoManager::LoseGame() {
    StopTimer();
    DisableAllResult();
    for (auto* b : {&btnPlay, &btnBetUp, &btnBetDown, &btnEndGame}) Usable(*b, false);
    Handle<HiLoManager> self(this);
    StartCoroutine(IeShowMessage(1000, 3, [self] {
        if (auto* w = self.Get()) {
            w->ResetNewGame();
            Shown(w->txtNotify.Get(), true);
        }
    }));
    // SpinCard has just set _betValue to the prize of 0. Restoring the stake here gives the
    // delayed reset the right amount to show and the next turn the right amount to deduct.
    GetBetValue();
}

// Adds `amount` to the local gold balance for type 1 and to the coin balance otherwise; a negative
// amount takes money off. Without account data nothing happens.
void HiLoManager::UpdateMoney(int32_t type, int64_t amount) {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) return;
    (type == 1 ? gm->AccountInfo->GoldBalance : gm->AccountInfo->CoinBalance) += amount;
    // An exception from the redraw stops here, because callers have work left after the money:
    // Guess must still start its wait, and a first card must still be spun. The balance change
    // stays.
    try {
        gm->UpdateAccountInfo();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("Hi-Lo: the header redraw failed: ") + e.what());
    }
}

// ---- waiting for an answer ----

void HiLoManager::StartWaitResponse() {
    _isWaitResponse = true;
    answer_.Wait(*this, "answer", {.seconds = AnswerSeconds, .wayOn = [] {
        if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
    }});
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
}

void HiLoManager::StopWaitResponse() {
    _isWaitResponse = false;
    answer_.Done("answer");
    _timeWaitResponse = AnswerSeconds;
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

// Drops the board to idle and asks for the running turn. _isWaitResponse stays true, so with the
// shorter delay set at the end Update comes back here about every second until a push calls
// StopWaitResponse.
void HiLoManager::WaitResponse() {
    ClearPayTexts();
    ResetNewGame();
    GetBetValue();
    if (MiniGameHub* hub = Hub()) hub->GetAccountInfoHiLo(CurrencyId());
    _timeWaitResponse = ResyncSeconds;
}

// ---- pushes ----

Platform::Routine HiLoManager::IeShowMessage(std::string text, float seconds, std::function<void()> callback) {
    Handle<HiLoManager> self(this);
    Shown(txtNotify.Get(), false);
    if (auto* toast = message_.Get()) toast->ShowMessage(text, seconds, 0);
    co_await WaitForSeconds(seconds);
    // The window may be destroyed during the wait, so the callback runs only if it still exists.
    if (callback && self) callback();
}

Platform::Routine HiLoManager::IeShowMessage(int32_t code, float seconds, std::function<void()> callback) {
    // The text is composed at once, not after the delay, so it reads the prize and step of the
    // moment of the call.
    return IeShowMessage(ConvertResponseStatus(code), seconds, std::move(callback));
}

void HiLoManager::UpdateHiLoSetBet(const Platform::Json::Raw& result) {
    SetBetModel r;
    if (Read(result, r, "step result")) UpdateHiLoSetBet(r);
}

void HiLoManager::UpdateHiLoAccountInfo(const Platform::Json::Raw& account) {
    HiLo::AccountModel a;
    if (Read(account, a, "running turn")) UpdateHiLoAccountInfo(a);
}

void HiLoManager::UpdatejackpotHiLo(const Platform::Json::Raw& jackpot) {
    JackpotHiLo j;
    if (Read(jackpot, j, "jackpot")) UpdatejackpotHiLo(j);
}

void HiLoManager::UpdateHiLoSetBet(const SetBetModel& r) {
    // A step result already taken (its turn, step and whether it deals) or one when no step was
    // asked is dropped. One for an earlier of several steps asked still counts: it names its turn
    // and step, which the order below judges.
    // A refusal may carry the turn without being its step's result: it is keyed by nothing.
    const bool named = r.turnId != 0 && r.responseStatus >= 1;
    // The last part of the key is 1 for a bet value of 0 and 2 otherwise, so two results of the
    // same turn and step that differ in this are not taken for repeats.
    const MessageKey key = named ? CombineKeys(CombineKeys(r.turnId, r.step), r.betValue == 0 ? 1 : 2) : 0;
    if (step_.Arrived(key) == RequestGate::Fate::Stale) return;
    // Stands before the checks below, so a refusal, a repeated card or an old step still ends the
    // wait and hides the loading display.
    StopWaitResponse();
    if (r.responseStatus < 1) {
        Handle<HiLoManager> self(this);
        StartCoroutine(IeShowMessage(r.responseStatus, 2, [self] {
            if (auto* w = self.Get()) {
                w->ResetNewGame();
                Shown(w->txtNotify.Get(), true);
            }
        }));
        return;
    }
    // A card already opened in this turn marks a repeated result. The list is also filled when a
    // running turn is rebuilt, so a result for a card drawn there is dropped as well.
    if (std::find(_ldCardIDOpen.begin(), _ldCardIDOpen.end(), r.cardId) != _ldCardIDOpen.end()) return;
    _ldCardIDOpen.push_back(r.cardId);
    // With step 2 on the board, a result for step 1 or 2 is late and is ignored; step 3 goes on.
    if (_step >= r.step) return;
    // A jackpot ends the turn by its own path. The prize is not added locally; WinJackpot asks for
    // the account again when it finishes.
    if (r.isJackpot == 1) {
        SetText(txtWinJackpot, Utils::NumberGroup(r.prizeValue));
        StartCoroutine(WinJackpot());
        return;
    }
    // The first card confirms the start, so the stake is charged and locked here. Later steps were
    // already charged in Guess.
    if (r.step == 1) {
        UpdateMoney(_betType, -_betValue);
        ActiveNewGame();
    }
    // A result with no bet value deals no card, so there is no spin: collecting is closed and the
    // play face returns.
    if (r.betValue == 0) {
        Usable(btnEndGame, false);
        ShowPlayFace();
        return;
    }
    Usable(btnPlay, false);
    // One spin at a time: two would draw on the same button image and both write the step, the
    // prize and the clock.
    if (_IESpinCard) StopCoroutine(_IESpinCard);
    _IESpinCard = StartCoroutine(SpinCard(r));
}

// Blurs the play button for about a second, then opens the card and commits the step. The result
// is taken by value because the routine outlives the call that started it, and a reference would
// dangle after the first wait.
Platform::Routine HiLoManager::SpinCard(SetBetModel r) {
    Shown(txtNotify.Get(), false);
    Platform::Image* face = btnPlay ? btnPlay->GetComponent<Platform::Image>() : nullptr;
    Handle<Platform::Image> faceHandle(face);
    for (float counter = 2.0f; counter > 0; counter -= 0.05f) {
        if (auto* f = faceHandle.Get(); f && lsCardBlur.size() > 1)
            f->SetSprite(lsCardBlur[Platform::Random::Range(0, static_cast<int>(lsCardBlur.size()) - 1)]);
        Shown(_txtPlay.Get(), false);
        co_await WaitForSeconds(0.025);
    }
    if (r.step > 1) Usable(btnEndGame, true);
    if (auto* f = faceHandle.Get()) f->SetSprite(CardFace(r.cardId));
    SetText(txtValueBet, Utils::NumberGroup(r.prizeValue));
    ShowPayTexts(r.prizeValue, r.betRateDown, r.betRateUp);
    Usable(btnBetUp, true);
    Usable(btnBetDown, true);
    _betValue = r.prizeValue;
    _prize = r.prizeValue;
    // Written after the blur, so until the card is open the rest of the class still sees the step
    // and prize before it.
    _step = r.step;
    timeRemain = StepSeconds;
    timeRun = true;
    // Comes after both guess buttons are enabled, since it closes one of them again for a two or
    // an ace.
    CheckCard(r.cardId);
    SetText(txtTurnId, "#" + std::to_string(r.turnId));
    // A prize of 0 means the guess was lost. LoseGame has to run last, because it stops the clock
    // and closes the buttons that the lines above have just set going.
    if (r.prizeValue != 0) UpdateMoney(_betType, r.prizeValue);
    else LoseGame();
    _IESpinCard = {};
}

// Makes the board match the turn the server reports, or returns it to idle when the turn id is 0.
// This is also the push that ends the repeated asking of WaitResponse.
void HiLoManager::UpdateHiLoAccountInfo(const HiLo::AccountModel& a) {
    StopWaitResponse();
    DisableAllResult();
    if (a.currentTurnId != 0) {
        Shown(txtNotify.Get(), false);
        // The strip, the aces and the current card are drawn from the whole list, also when the
        // same turn is already on show.
        numberAce = 0;
        _ldCardIDOpen.clear();
        for (auto& marker : listAce)
            if (auto* m = marker.Get()) m->SetColor(TEXT_NORMAL_COLOR);
        const std::vector<int32_t> cards = CardList(a.currentCardData);
        for (int32_t id : cards) {
            if (std::find(_ldCardIDOpen.begin(), _ldCardIDOpen.end(), id) != _ldCardIDOpen.end()) continue;
            _ldCardIDOpen.push_back(id);
            CheckCard(id);
        }
        Platform::Toggle* rooms[] = {room1.Get(), room2.Get(), room3.Get(), room4.Get(), room5.Get()};
        if (a.currentRoomId >= 1 && a.currentRoomId <= 5)
            if (auto* tg = rooms[a.currentRoomId - 1]) tg->SetIsOn(true);
        ActiveNewGame();
        if (a.currentBetType == 1 || a.currentBetType == 2) {
            // ChangeBetType can only flip, so the kind is first set to the opposite one. For a
            // reported 2 it becomes 1 and the flip gives 2, with labels, icons and colours redrawn
            // on the way.
            _betType = a.currentBetType == 1 ? 2 : 1;
            ChangeBetType();
        }
        SwitchBetValue();
        if (auto* b = btnPlay.Get())
            if (auto* image = b->GetComponent<Platform::Image>()) image->SetSprite(CardFace(cards.empty() ? -1 : cards.back()));
        Shown(_txtPlay.Get(), false);
        // Has to follow SwitchBetValue, which writes the plain stake into this same text.
        SetText(txtValueBet, Utils::NumberGroup(a.currentBetValue));
        ShowPayTexts(a.currentBetValue, a.betRateDown, a.betRateUp);
        SetText(txtTurnId, std::to_string(a.currentTurnId));
        _prize = a.currentBetValue;
        _step = a.currentStep;
        Usable(btnPlay, false);
        timeRemain = static_cast<float>(a.remainTime);
        timeRun = true;
        // Collecting opens from the second step, the same rule SpinCard applies with r.step > 1.
        Usable(btnEndGame, a.currentStep >= 2);
    } else {
        Shown(txtNotify.Get(), true);
        ShowPlayFace();
        ResetNewGame();
    }
    // The time ran out before the report came, so the step is played at once. AutoBet and EndGame
    // both stop the clock, which keeps Update from playing it a second time.
    if (a.remainTime <= 0 && a.currentStep >= 1) {
        if (a.currentStep == 1) AutoBet();
        else EndGame();
    }
}

// Counts the shown jackpot from the last known fund to the new one. A count still running is
// stopped first, so that two do not write the same text, and the new one starts from the fund last
// reported, not from the figure on screen.
void HiLoManager::UpdatejackpotHiLo(const JackpotHiLo& j) {
    _loopJackpot = j.JackpotFund - _jackPot;
    if (_IEShowJackpot) StopCoroutine(_IEShowJackpot);
    _IEShowJackpot = {};
    if (GetGameObject()->ActiveInHierarchy()) _IEShowJackpot = StartCoroutine(IEShowJackpot(_jackPot, _loopJackpot));
    _jackPot = j.JackpotFund;
}

// Ten equal steps 0.02 s apart: from 1,000 with a difference of 500 it shows 1,050, then 1,100, up
// to 1,500. A negative difference counts down.
Platform::Routine HiLoManager::IEShowJackpot(int64_t from, int64_t loop) {
    double value = static_cast<double>(from);
    for (int i = 0; i < 10; ++i) {
        value += static_cast<double>(loop) / 10;
        SetText(txtJackPotValue, Utils::NumberGroup(static_cast<int64_t>(value)));
        co_await WaitForSeconds(0.02);
    }
}

Platform::Routine HiLoManager::WinJackpot() {
    StopTimer();
    _numberResult = 0;
    ClearPayTexts();
    SetText(txtValueBet, "0");
    Usable(btnBetUp, false);
    Usable(btnBetDown, false);
    DisableAllResult();
    GameObject* panel = panelWinJackpot.Get();
    if (panel) {
        panel->SetActive(true);
        Platform::Tweens::Scale(panel->GetTransform(), 1.f, 0.5f);
        co_await WaitForSeconds(3);
    }
    // The panel is looked up again after each wait, since it may have been destroyed in the
    // meantime.
    if (auto* p = panelWinJackpot.Get()) {
        Platform::Tweens::Scale(p->GetTransform(), Platform::Vector3{0.01f, 0.01f, 1}, 0.5f);
        co_await WaitForSeconds(0.5);
    }
    if (auto* p = panelWinJackpot.Get()) p->SetActive(false);
    ResetNewGame();
    Shown(txtNotify.Get(), true);
    ShowPlayFace();
    // Follows the reset because the reset writes _betValue as it stood; this replaces both the
    // value and the text with the stake.
    GetBetValue();
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
}

// Floats the collected prize upward. The fade in, the pause and the fade out take 0.5 + 1 + 0.5 s,
// which matches the 2 s move.
Platform::Routine HiLoManager::moveResult() {
    Platform::Text* prize = txtPrize.Get();
    if (!prize) co_return;
    Handle<Platform::Text> handle(prize);
    prize->GetTransform()->SetLocalPosition({-136, -105, 0});
    prize->SetText("+ " + Utils::NumberGroup(_prize));
    prize->GetGameObject()->SetActive(true);
    Platform::Tweens::LocalMove(prize->GetTransform(), {-136, 100, 0}, 2);
    co_await Utils::FadeIn(prize, 0.5f);
    co_await WaitForSeconds(1);
    // The text may be gone after the waits, and FadeOut is given the bare pointer, so the handle
    // is tested first.
    if (!handle) co_return;
    co_await Utils::FadeOut(handle.Get(), 0.5f);
    if (auto* p = handle.Get()) p->GetGameObject()->SetActive(false);
}

// ---- panels ----

void HiLoManager::OpenPanel(GameObject* panel) {
    if (!panel) return;
    panel->GetTransform()->SetPosition({0, 0, 0});
    // Setting the world position can leave a depth offset relative to the parent. The local x and
    // y are kept and z is set to 0, so the panel lies in its parent's plane.
    const Platform::Vector3 at = panel->GetTransform()->LocalPosition();
    panel->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    panel->GetTransform()->SetLocalScale({1, 1, 1});
    panel->SetActive(true);
}

void HiLoManager::LoadHistory() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    gm->ShowLoading();
    Handle<HiLoManager> self(this);
    // The money kind is captured with the request, so switching it before the answer comes does
    // not mislabel the list. LoadRank does the same.
    const int32_t kind = _betType;
    gm->Connector->GetHistoryHiLo(gm->CurrencyId, kind, 100, [self, kind](const std::string& body) {
        auto* w = self.Get();
        if (!w || !w->panelHistory) return;
        HistoryMiniGame* panel = w->panelHistory.Get();
        panel->typeMinigame = EMiniGame::HiLo;
        panel->responseText = body;
        panel->isMox = kind == 1;
        // The panel is activated after its game type, response and money kind are filled in.
        w->OpenPanel(panel->GetGameObject());
        if (auto g = GameManager::Instance()) g->HideLoading();
    });
}

void HiLoManager::LoadRank() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    gm->ShowLoading();
    Handle<HiLoManager> self(this);
    const int32_t kind = _betType;
    gm->Connector->GetTopWinnersHiLo(gm->CurrencyId, kind, 100, [self, kind](const std::string& body) {
        auto* w = self.Get();
        if (!w || !w->panelRanking) return;
        RankMiniGame* panel = w->panelRanking.Get();
        panel->typeMinigame = EMiniGame::HiLo;
        panel->responseText = body;
        panel->isMox = kind == 1;
        w->OpenPanel(panel->GetGameObject());
        if (auto g = GameManager::Instance()) g->HideLoading();
    });
}

void HiLoManager::LoadHelp() { OpenPanel(panelHelp.Get()); }
void HiLoManager::ShowEvent() { OpenPanel(panelEvent.Get()); }

// ---- copies and dumps ----

void HiLoManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&room1, &room2, &room3, &room4, &room5}) map.Remap(*h);
    for (auto* h : {&valueRoom1, &valueRoom2, &valueRoom3, &valueRoom4, &valueRoom5, &_txtPlay, &txtTurnId, &txtValueBet,
                    &txtValueGetBetUp, &txtValueGetBetDown, &txtJackPotValue, &txtNotify, &txtPrize, &txtTimer,
                    &txtWinJackpot})
        map.Remap(*h);
    for (auto* h : {&btnChangeBetType, &btnPlay, &btnBetUp, &btnBetDown, &btnEndGame, &btnclose, &btnHistory, &btnRanking,
                    &btnHelp, &btnEvent})
        map.Remap(*h);
    map.Remap(icon);
    for (auto& h : lsResult) map.Remap(h);
    map.Remap(rectPanelResult);
    for (auto& h : listAce) map.Remap(h);
    for (auto* h : {&panelWinJackpot, &panelEvent, &panelHelp}) map.Remap(*h);
    map.Remap(panelHistory);
    map.Remap(panelRanking);
    map.Remap(message_);
}

std::string HiLoManager::Describe() const {
    std::string cards;
    // Limited by _numberResult, so a cleared strip prints no cards even if the opened list still
    // holds some. Ids 0 and 25 print as "2♠ A♣".
    for (size_t i = 0; i < static_cast<size_t>(_numberResult) && i < _ldCardIDOpen.size(); ++i) {
        const int32_t id = _ldCardIDOpen[i];
        static const char* const suits[] = {"♠", "♣", "♦", "♥"};
        if (IsCard(id)) cards += (cards.empty() ? "" : " ") + ConvertNumberCardId(id) + suits[id / 13];
    }
    return std::string(_betType == 2 ? "coin" : "gold") + ", stake " + std::to_string(_roomId) + ", step " +
           std::to_string(_step) + ", prize " + Utils::NumberGroup(_prize) + ", cards [" + cards + "], aces " +
           std::to_string(numberAce) + (timeRun ? ", timer running" : "") + (_isWaitResponse ? ", awaiting" : "");
}
