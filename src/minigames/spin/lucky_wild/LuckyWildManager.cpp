/*
 * Runs the Lucky Wild window: spins, results, auto spin, stake and money choice, and messages.
 * OnClickSpin starts the reels and CallSpin sends the request; ResultSpin stores the answer in
 * _spinData and gives its symbols to the reels. SpinDone then plays the win through IEShowWin, and
 * EndOfDisplay either frees the spin button or starts the next auto spin. Stake, money kind and
 * auto count live in the AutoSlotConfig record, which also drives spins while the window is
 * hidden. In that state no reels or win display run, and ResultSpin writes the balance directly.
 */
#include "minigames/spin/lucky_wild/LuckyWildManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/spin/lucky_wild/EffectManager.h"
#include "minigames/spin/lucky_wild/SoundManager.h"
#include "minigames/spin/lucky_wild/SpinManager.h"
#include "minigames/spin/lucky_wild/StatisticManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/json/Json.h"

using Cells::SetShown;
using Cells::SetText;
using LuckyWild::SoundManager;
using Platform::GameObject;
using Platform::Handle;
using Platform::WaitForSeconds;

namespace {
std::string Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// A pushed record, or none (logged) when it cannot be read.
template <class T>
std::optional<T> ReadPush(const Platform::Json::Raw& data, const char* what) {
    std::string error;
    auto read = Platform::Json::Read<T>(data, &error);
    if (!read) Platform::Log::Warning(std::string("Lucky Wild: an unreadable ") + what + " was skipped: " + error);
    return read;
}
}  // namespace

// ---- tables ----

std::string LuckyWildManager::MessageKey(int64_t code) {
    // Codes 1, 2 and 3 are raised in this class: a change refused under auto spin, a change
    // refused during a spin, and a spin without a result. Negative codes can come from a result's
    // ResponseStatus. An unlisted code gives an empty key, which ShowMessage turns into "no text".
    switch (code) {
    case 1: return "ps7";
    case 2: return "ps9";
    case 3: return "ps12";
    case 5: return "ps11";
    case -51: return "mn4";
    case -99: return "mn6";
    default: return {};
    }
}

// Speed 1 gives 2 s, speed 2 gives 1.5 s and speed 3 gives 1 s; another value counts as the
// slowest.
double LuckyWildManager::WinSeconds(int speed) { return speed == 3 ? 1 : speed == 2 ? 1.5 : 2; }
double LuckyWildManager::NextSpinSeconds(int speed) { return speed == 3 ? 0 : speed == 2 ? 0.5 : 1; }

// ---- life ----

void LuckyWildManager::Awake() {
    // A second run would add each listener again, and one click would then spin or switch twice.
    if (created_) return;
    created_ = true;
    if (auto* background = GetComponent<Platform::Button>()) {
        Handle<GameObject> window(GetGameObject());
        background->OnClick().AddListener(this, [window] {
            if (auto* w = window.Get()) w->SetAsLastSibling();
        });
    }
    Platform::Transform* t = GetTransform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({0.9f, 0.9f, 1});
    // The reels need the way back to this window, so the handle is set before a spin can be
    // started.
    if (auto* reels = LWSpinManager.Get()) reels->Manager = Handle<LuckyWildManager>(this);
    LayoutKit::Bind(this, BtnSpin, &LuckyWildManager::OnClickSpin);
    Handle<LuckyWildManager> self(this);
    int room = 1;
    for (auto* b : {BtnRoom1.Get(), BtnRoom2.Get(), BtnRoom3.Get()}) {
        // Each listener needs its own number, as room has already moved on when the listener is
        // made: the first button keeps 1 while room is 2.
        const int r = room++;
        if (b) b->OnClick().AddListener(this, [self, r] {
            if (auto* w = self.Get()) w->OnClickRoom(r);
        });
    }
    const std::pair<Platform::Button*, int> counts[] = {{BtnAuto10.Get(), 10},   {BtnAuto20.Get(), 20},
                                                        {BtnAuto50.Get(), 50},   {BtnAuto100.Get(), 100},
                                                        {BtnAuto1000.Get(), 1000}, {BtnAuto5000.Get(), 5000}};
    for (auto [b, n] : counts)
        if (b) b->OnClick().AddListener(this, [self, n = n] {
            if (auto* w = self.Get()) w->SetAuto(n);
        });
    LayoutKit::Bind(this, BtnStop, &LuckyWildManager::OnClickStopAuto);
    LayoutKit::Bind(this, BtnAutoSpin, &LuckyWildManager::OnClickAuto);
    LayoutKit::Bind(this, BtnSpeed, &LuckyWildManager::OnClickSpeed);
    LayoutKit::Bind(this, BtnMoney, &LuckyWildManager::OnClickMoney);
    LayoutKit::Bind(this, BtnRank, &LuckyWildManager::OnClickRank);
    LayoutKit::Bind(this, BtnHistory, &LuckyWildManager::OnClickHistory);
    LayoutKit::Bind(this, BtnGuide, &LuckyWildManager::OnClickGuide);
    // Both sound buttons share one handler, which tells the wanted state from the button that is
    // showing.
    LayoutKit::Bind(this, BtnSoundOn, &LuckyWildManager::OnClickSound);
    LayoutKit::Bind(this, BtnSoundOff, &LuckyWildManager::OnClickSound);
    LayoutKit::Bind(this, BtnClose, &LuckyWildManager::OnClickCloseGame);
}

void LuckyWildManager::OnShown() {
    HideMessage();  // a message left showing when the window hid, its timer stopped with it
    Handle<LuckyWildManager> self(this);
    // Cancelled before it is started again, so showing the window twice does not leave two timers
    // asking for the fund.
    CancelInvoke(JackpotTimer);
    InvokeRepeating(JackpotTimer, 1, 5, [self] {
        if (auto* w = self.Get()) w->GetJackpot();
    });
    const AutoSlotMiniGame& record = AutoSlotConfig();
    SetRoomStatus(record.RoomId);
    SetMoneyStatus(record.BetType);
    SetText(TxtSession, "#");
    SetText(TxtAutoTimes, "0");
    SetText(TxtSpeed, "x" + std::to_string(_speed));
    isSpinning = isWin = false;
    _isSpinDone = true;
    // Auto spin that went on while hidden continues in the window. The idle setup below is
    // skipped, because IEContinuedAuto starts a visible spin shortly after and sets the buttons
    // itself.
    if (record.IsAutoSlot) {
        StartCoroutine(IEContinuedAuto(record.AutoSpinTimes));
        return;
    }
    _spinData.reset();
    SetShown(BtnStop, false);
    SetShown(BtnSpin, true);
    SetSpinUsable(true);
    if (auto* reels = LWSpinManager.Get()) reels->StopSpinImmediate();
}

void LuckyWildManager::OnHidden() {
    ResetUIData();
    CancelInvoke(JackpotTimer);
    // With auto spin still on, the spin state is left alone, since spins go on in the background;
    // OnShown sets it afresh.
    if (!AutoSlotConfig().IsAutoSlot) {
        _isSpinDone = true;
        SetSpinUsable(true);
        SetShown(BtnStop, false);
    }
    // Hiding can cut off IEShowWin before it has written the balance, so the last result's balance
    // is written here. Without a stored result this does nothing.
    UpdateBalance();
    HideMessage();
    if (auto* s = Statistic.Get()) s->OnClickClose();
}

// The record passed in is not needed: CallSpin reads the stake, money kind and count from
// AutoSlotConfig.
void LuckyWildManager::SpinWith(const AutoSlotMiniGame&) { CallSpin(); }
void LuckyWildManager::StartBackground(GameManager& gm) { gm.AutoSlotLuckyWild(); }
void LuckyWildManager::CancelBackground(GameManager& gm) { gm.CancelAutoLuckyWild(); }
void LuckyWildManager::HideOnServer() {
    if (MiniGameHub* hub = Hub()) hub->LWHide();
}

// SetAuto writes the remaining count back and spins at once, so the continued run takes up where
// the hidden one stood.
Platform::Routine LuckyWildManager::IEContinuedAuto(int times) {
    co_await WaitForSeconds(0.25);
    SetAuto(times);
}

// ---- spin ----

void LuckyWildManager::OnClickSpin() {
    _isSpinDone = false;
    _listWildData.clear();
    // The last result is dropped before the new request, so that SpinDone cannot play it again if
    // this spin gets no answer.
    _spinData.reset();
    SetShown(PanelAuto, false);
    // A hidden window only sends the request; sound, reels and button state are left out.
    if (Visible()) {
        if (auto* s = Sound.Get()) SoundManager::Play(s->MainSpin);
        ResetUIData();
        SetSpinUsable(false);
        if (auto* reels = LWSpinManager.Get()) reels->StartSpin();
    }
    CallSpin();
    isSpinning = true;
    isWin = false;
}

void LuckyWildManager::CallSpin() {
    AutoSlotMiniGame& record = AutoSlotConfig();
    // Hidden, no reels end the spin: a result that never comes is told at a deadline and the
    // balance asked again.
    if (Visible())
        spin_.Send();
    else
        spin_.Send(*this, {.seconds = HiddenResultSeconds, .wayOn = [] {
            if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
        }});
    auto gm = GameManager::Instance();
    if (MiniGameHubBase* hub = gm ? gm->MiniGameHub.Get() : nullptr) hub->LWSpin(record.BetType, record.RoomId);
    // The count goes down when a spin is sent, not when it ends. SetAuto(10) leaves 9 after the
    // first request; the tenth leaves 0 and switches auto spin off while its result is still
    // awaited. EndOfDisplay then finds it off and stops.
    if (record.IsAutoSlot && record.AutoSpinTimes >= 1) {
        --record.AutoSpinTimes;
        SetText(TxtAutoTimes, std::to_string(record.AutoSpinTimes));
    }
    if (record.AutoSpinTimes < 1) {
        record.IsAutoSlot = false;
        StopAutoTimer();
    }
}

void LuckyWildManager::StopAutoTimer() { CancelInvoke(HiddenSpinTimer); }

void LuckyWildManager::GetJackpot() {
    const AutoSlotMiniGame& record = AutoSlotConfig();
    if (MiniGameHub* hub = Hub()) hub->LWGetJackpot(record.BetType, record.RoomId);
}

void LuckyWildManager::ResultSpin(const Platform::Json::Raw& data) {
    if (auto read = ReadPush<LWSpinData>(data, "spin result")) ResultSpin(*read);
}

void LuckyWildManager::ResultSpin(const LWSpinData& data) {
    // A result that came before (by its spin id) or answers no spin is dropped; results answer
    // spins in order, and one for a spin that is no longer the current one (given up, or followed
    // by a later request) only brings its balance.
    const RequestGate::Fate fate = spin_.Arrived(data.SpinID);
    switch (fate) {
        case RequestGate::Fate::Stale: return;
        case RequestGate::Fate::Superseded:
            if (data.ResponseStatus >= 0) WriteBalance(data);
            return;
        case RequestGate::Fate::Current: break;
    }
    // Stored even when the result is a refusal: SpinDone tells a refused spin from one without a
    // result by whether _spinData is set.
    _spinData = data;
    AutoSlotMiniGame& record = AutoSlotConfig();
    if (data.ResponseStatus < 0) {
        record.IsAutoSlot = false;
        StopAutoTimer();
        // A refusal while hidden ends auto spin and shows nothing, as there are no running reels
        // to stop.
        if (!Visible()) return;
        StartCoroutine(ShowMessage(data.ResponseStatus));
        if (auto* reels = LWSpinManager.Get()) reels->ForceStopSpin();
        ResetAll();
        return;
    }
    if (auto* reels = LWSpinManager.Get()) reels->GetData(data.SlotData);
    SetText(TxtSession, "#" + std::to_string(data.SpinID));
    // In a visible window the balance waits for IEShowWin, so the account total does not change
    // ahead of the reels.
    if (Visible()) return;
    UpdateBalance();
    // A jackpot ends auto spin in the hidden window, as IEShowWin does when it plays one.
    if (data.IsJackPot >= 1) {
        record.IsAutoSlot = false;
        StopAutoTimer();
    }
}

void LuckyWildManager::ForceStopSpinByErrorServer() {
    // The refusal answers the oldest spin awaited: no result follows for it.
    spin_.Refused();
    OnClickStopAuto();  // the hub may already have turned auto spin off in the record
    StopAutoTimer();
    if (auto* reels = LWSpinManager.Get()) reels->ForceStopSpin();
    ResetAll();
}

void LuckyWildManager::SpinTimedOut() {
    StartCoroutine(ShowMessage(int64_t{3}));
    // Without a result the window cannot tell whether the stake was taken, so the account is asked
    // for again.
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
}

// Ends the reels' part of a spin and chooses what follows: an accepted result is played, a refused
// one needs nothing more, and a missing one goes straight to EndOfDisplay.
void LuckyWildManager::SpinDone() {
    isSpinning = isWin = false;
    _isSpinDone = true;
    // An earlier display still running would reach its own EndOfDisplay and could start a second
    // auto spin beside this one.
    if (display_) StopCoroutine(display_);
    if (_spinData && _spinData->ResponseStatus >= 0) {
        display_ = StartCoroutine(IEShowWin());
        return;
    }
    if (_spinData) return;  // refused in its result: the window is already reset
    // No result for this spin (timed out or refused): a late one only brings its balance.
    spin_.Close();
    display_ = StartCoroutine(EndOfDisplay());
}

Platform::Routine LuckyWildManager::IEShowWin() {
    // A copy is played because _spinData can be reset or replaced during the waits below. It lives
    // in the coroutine's frame, so showWin may refer to it across them.
    const LWSpinData r = *_spinData;
    const bool big = IsBigPrize(r.PrizeValue, r.BetValue);
    auto* sound = Sound.Get();
    auto play = [sound](Handle<Platform::AudioSource> SoundManager::*source) {
        if (sound) SoundManager::Play(sound->*source);
    };
    auto showWin = [this, &r] { SetText(TxtWinValue, Utils::NumberGroup(r.PrizeValue)); };
    if (r.PrizeValue <= 0) {
        SetText(TxtWinValue, "0");
    } else {
        isSpinning = false;
        isWin = true;
        if (!r.WildData.empty() && r.WildMultiplier >= 1) {
            // SpinDone has already set this to true. Clearing it again makes ChangeRefused and
            // OnClickAuto turn the player away while the multipliers play; EndOfDisplay sets it
            // back.
            _isSpinDone = false;
            _listWildData.clear();
            // One multiplier more than there are commas: "2,3" has one comma and gives 2 parts.
            // Text that cannot be read plays no multiplier, but the prize is still shown.
            const int parts = static_cast<int>(std::count(r.WildData.begin(), r.WildData.end(), ',')) + 1;
            if (!Utils::ConvertSlot(r.WildData, _listWildData, parts)) {
                Platform::Log::Warning("Lucky Wild: unreadable wild multipliers were not played: " + r.WildData);
                _listWildData.clear();
            }
            co_await WaitForSeconds(1);
            // The loop waits between its steps, and OnClickSpin clears _listWildData; walking a
            // copy keeps the iteration valid.
            const std::vector<int32_t> wilds = _listWildData;
            for (int32_t m : wilds) {
                play(&SoundManager::WildSpin);
                if (auto* reels = LWSpinManager.Get()) reels->StartSpinWild(m);
                // These waits do not depend on the chosen speed. Two multipliers take 1 + 2 * 4 +
                // 0.5 = 9.5 s before the prize is shown.
                co_await WaitForSeconds(4);
                if (auto* reels = LWSpinManager.Get()) reels->SetTextMultiplier(m);
            }
            co_await WaitForSeconds(0.5);
            if (!big) {
                play(&SoundManager::Win);
                if (auto* p = TxtPrizeValue.Get()) p->IncreaseFromZeroTo(r.PrizeValue);
                SetShown(ObjLine, true);
                co_await WaitForSeconds(2);
                showWin();
                if (auto* p = TxtPrizeValue.Get()) p->SetToNull();
                SetShown(ObjLine, false);
            } else if (r.IsJackPot >= 0) {
                auto* effect = Effect.Get();
                if (r.IsJackPot >= 1) {
                    // Switched off in the record, so EndOfDisplay does not start another spin
                    // after the jackpot.
                    AutoSlotConfig().IsAutoSlot = false;
                    OnClickStopAuto();
                    play(&SoundManager::Jackpot);
                    if (effect) effect->ShowEffectJackpot(r.PrizeValue);
                } else {
                    play(&SoundManager::BigWin);
                    if (effect) effect->ShowEffectBigWin(r.PrizeValue);
                }
                SetShown(ObjLine, true);
                // As long as the effect's own ShowSeconds, after which EffectManager hides it.
                // Changing only one of the two would part the line and the win text from the
                // effect.
                co_await WaitForSeconds(5);
                showWin();
                SetShown(ObjLine, false);
            }
        } else if (!big) {
            play(&SoundManager::Win);
            if (auto* p = TxtPrizeValue.Get()) {
                // At speed 3 the prize is set at once instead of being counted up, as it stays for
                // only 1 s.
                if (_speed == 3) p->SetTo(r.PrizeValue);
                else p->IncreaseFromZeroTo(r.PrizeValue);
            }
            SetShown(ObjLine, true);
            co_await WaitForSeconds(WinSeconds(_speed));
            showWin();
            if (auto* p = TxtPrizeValue.Get()) p->SetToNull();
            SetShown(ObjLine, false);
        } else if (r.IsJackPot == 0) {
            play(&SoundManager::BigWin);
            if (auto* effect = Effect.Get()) effect->ShowEffectBigWin(r.PrizeValue);
            co_await WaitForSeconds(5);
            showWin();
        }
    }
    // Written for losing spins too, after the prize has been shown.
    UpdateBalance();
    co_await WaitForSeconds(0.5);
    co_await EndOfDisplay();
}

Platform::Routine LuckyWildManager::EndOfDisplay() {
    _isSpinDone = true;
    SetSpinUsable(true);
    const AutoSlotMiniGame& record = AutoSlotConfig();
    if (!record.IsAutoSlot || record.AutoSpinTimes < 1) {
        OnClickStopAuto();
        co_return;
    }
    const double wait = NextSpinSeconds(_speed);
    if (wait > 0) co_await WaitForSeconds(wait);
    OnClickSpin();
}

// ---- balance ----

void LuckyWildManager::UpdateBalance() {
    if (_spinData) WriteBalance(*_spinData);
}

void LuckyWildManager::WriteBalance(const LWSpinData& data) {
    auto gm = GameManager::Instance();
    // Before the account has been loaded there is nothing to write to, and the balance is dropped.
    if (!gm || !gm->AccountInfo) return;
    // The balance is of the result's money kind; a result without one is of the window's.
    const int32_t betType = data.BetType == 1 || data.BetType == 2 ? data.BetType : AutoSlotConfig().BetType;
    if (betType == 1) gm->AccountInfo->GoldBalance = data.Balance;
    else if (betType == 2) gm->AccountInfo->CoinBalance = data.Balance;
    else return;
    // Called after the field is set, and not reached when the money kind is neither gold nor coin.
    gm->UpdateAccountInfo();
}

// ---- jackpot ----

void LuckyWildManager::ResultJackpot(const Platform::Json::Raw& data) {
    if (auto read = ReadPush<LWJackpotData>(data, "jackpot push")) ResultJackpot(*read);
}

void LuckyWildManager::ResultJackpot(const LWJackpotData& data) {
    // A fund of zero or less is ignored and the counter keeps its last value.
    if (data.JackpotFund <= 0) return;
    if (auto* j = TxtJackpot.Get()) j->StartIncreaseTo(data.JackpotFund);
}

// ---- auto spin ----

void LuckyWildManager::OnClickAuto() {
    // The panel of counts opens only between spins and with auto spin off, so a run cannot be
    // started on top of another.
    if (AutoSlotConfig().IsAutoSlot || !_isSpinDone) return;
    if (auto* p = PanelAuto.Get()) p->SetActive(!p->ActiveSelf());
}

// Starts a run of the given length, its first spin at once. The record has to be filled before
// OnClickSpin, because CallSpin takes the first spin off the count.
void LuckyWildManager::SetAuto(int times) {
    SetShown(PanelAuto, false);
    AutoSlotMiniGame& record = AutoSlotConfig();
    record.IsAutoSlot = true;
    record.AutoSpinTimes = times;
    SetText(TxtAutoTimes, std::to_string(times));
    SetShown(BtnStop, true);
    OnClickSpin();
}

// Ends the run without touching a spin under way: its result is still awaited and played.
void LuckyWildManager::OnClickStopAuto() {
    AutoSlotMiniGame& record = AutoSlotConfig();
    record.IsAutoSlot = false;
    record.AutoSpinTimes = 0;
    SetText(TxtAutoTimes, "0");
    SetShown(BtnStop, false);
}

// ---- stake, money, speed and the other buttons ----

bool LuckyWildManager::ChangeRefused() {
    SetShown(PanelAuto, false);
    if (AutoSlotConfig().IsAutoSlot) {
        StartCoroutine(ShowMessage(int64_t{1}));
        return true;
    }
    if (!_isSpinDone) {
        StartCoroutine(ShowMessage(int64_t{2}));
        return true;
    }
    return false;
}

void LuckyWildManager::OnClickRoom(int32_t room) {
    if (ChangeRefused()) return;
    AutoSlotConfig().RoomId = static_cast<uint8_t>(room);
    ResetUIData();
    // GetJackpot reads the stake from the record, so the new one has to be stored first.
    GetJackpot();
    SetRoomStatus(room);
}

void LuckyWildManager::OnClickMoney() {
    if (ChangeRefused()) return;
    ResetUIData();
    AutoSlotMiniGame& record = AutoSlotConfig();
    // Switches between 1, gold, and 2, coin, before the fund of the new kind is asked for.
    record.BetType = record.BetType == 1 ? 2 : 1;
    GetJackpot();
    SetMoneyStatus(record.BetType);
}

void LuckyWildManager::SetRoomStatus(int32_t room) {
    // A stake outside 1 to 3 leaves the buttons as they are. Otherwise the chosen stake's button
    // is disabled and the other two are enabled.
    if (room < 1 || room > 3) return;
    int r = 1;
    for (auto* b : {BtnRoom1.Get(), BtnRoom2.Get(), BtnRoom3.Get()}) {
        if (b) b->SetInteractable(r != room);
        ++r;
    }
}

void LuckyWildManager::SetMoneyStatus(int32_t betType) {
    SetShown(IconXu, betType != 1);
    if (auto* j = TxtJackpot.Get()) j->SetColor(betType == 1 ? _colorGold : _colorXu);
}

void LuckyWildManager::OnClickSpeed() {
    // Steps 1, 2, 3 and back to 1: 3 % 3 + 1 = 1. The reels are told as well, since they keep
    // their own speed.
    _speed = _speed % 3 + 1;
    SetText(TxtSpeed, "x" + std::to_string(_speed));
    if (auto* reels = LWSpinManager.Get()) reels->SetSpeed(_speed);
}

void LuckyWildManager::OnClickRank() {
    if (auto* s = Statistic.Get()) s->GetTopAccount(AutoSlotConfig().BetType);
}

void LuckyWildManager::OnClickHistory() {
    if (auto* s = Statistic.Get()) s->GetHistory(AutoSlotConfig().BetType);
}

void LuckyWildManager::OnClickGuide() { SetShown(PanelGuide, true); }

void LuckyWildManager::OnClickSound() {
    // The "on" button showing means sound is on, so the click mutes; the two buttons then change
    // places.
    const bool mute = BtnSoundOn && BtnSoundOn->GetGameObject()->ActiveSelf();
    SetShown(BtnSoundOn, !mute);
    SetShown(BtnSoundOff, mute);
    if (auto* s = Sound.Get()) s->OffSound(mute);
}

void LuckyWildManager::OnClickCloseGame() {
    ResetAll();
    Close();
}

void LuckyWildManager::SetSpinUsable(bool usable) {
    LayoutKit::SetUsable(BtnSpin.Get(), usable);  // dimmed while a spin runs
}

// ---- resets and messages ----

void LuckyWildManager::ResetUIData() {
    SetText(TxtSession, "#");
    if (auto* p = TxtPrizeValue.Get()) p->SetToNull();
    SetShown(ObjLine, false);
}

// Returns the controls to their idle look only. The auto spin record is not changed, so a caller
// that has to end a run does that itself.
void LuckyWildManager::ResetAll() {
    ResetUIData();
    SetText(TxtAutoTimes, "0");
    SetShown(PanelAuto, false);
    SetShown(BtnSpin, true);
    SetSpinUsable(true);
    SetShown(BtnStop, false);
}

void LuckyWildManager::HideMessage() {
    SetText(TxtMessage, "");
    SetShown(Message, false);
}

// Without a text the panel still opens and keeps whatever text it holds, which is empty after
// HideMessage.
void LuckyWildManager::ShowMessageText(const std::optional<std::string>& text) {
    SetShown(Message, true);
    if (text) SetText(TxtMessage, *text);
}

namespace {
// Each message hides the panel 2 s after its own start, even under a later message.
Platform::Routine MessageFor(Handle<LuckyWildManager> window, std::optional<std::string> text) {
    LuckyWildManager* w = window.Get();
    if (!w) co_return;
    w->ShowMessageText(text);
    co_await WaitForSeconds(LuckyWildManager::MessageSeconds);
    // The handle is read again after the wait because the window may have been destroyed in the
    // meantime.
    if (LuckyWildManager* again = window.Get()) again->HideMessage();
}
}  // namespace

Platform::Routine LuckyWildManager::ShowMessage(std::string text) {
    return MessageFor(Handle<LuckyWildManager>(this), std::move(text));
}

Platform::Routine LuckyWildManager::ShowMessage(int64_t code) {
    // Runs as soon as ShowMessage is called, since this function is not a coroutine itself; only
    // the message it returns is.
    if (code == 5) ResetAll();
    const std::string key = MessageKey(code);
    return MessageFor(Handle<LuckyWildManager>(this), key.empty() ? std::nullopt : std::optional<std::string>(Phrase(key)));
}

// ---- dump ----

void LuckyWildManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(TxtJackpot);
    map.Remap(TxtPrizeValue);
    for (auto* h : {&BtnRoom1, &BtnRoom2, &BtnRoom3, &BtnMoney, &BtnSpin, &BtnStop, &BtnAutoSpin, &BtnAuto10, &BtnAuto20,
                    &BtnAuto50, &BtnAuto100, &BtnAuto1000, &BtnAuto5000, &BtnSpeed, &BtnRank, &BtnHistory, &BtnGuide,
                    &BtnSoundOn, &BtnSoundOff, &BtnClose})
        map.Remap(*h);
    for (auto* h : {&IconGold, &IconXu, &ObjLine, &PanelAuto, &Message, &PanelGuide}) map.Remap(*h);
    for (auto* h : {&TxtSession, &TxtWinValue, &TxtAutoTimes, &TxtSpeed, &TxtMessage}) map.Remap(*h);
    map.Remap(LWSpinManager);
    map.Remap(Statistic);
    map.Remap(Effect);
    map.Remap(Sound);
}

std::string LuckyWildManager::Describe() const {
    // AutoSlotConfig is not a const method, hence the cast; the record is only read here.
    auto& record = const_cast<LuckyWildManager*>(this)->AutoSlotConfig();
    const int64_t jackpot = TxtJackpot ? TxtJackpot->targetNum : 0;
    return std::string(record.BetType == 2 ? "coin" : "gold") + ", stake " + std::to_string(record.RoomId) + ", speed " +
           std::to_string(_speed) + (record.IsAutoSlot ? ", auto " + std::to_string(record.AutoSpinTimes) : "") +
           (_isSpinDone ? "" : ", spinning") + ", jackpot " + Utils::NumberGroup(jackpot);
}
