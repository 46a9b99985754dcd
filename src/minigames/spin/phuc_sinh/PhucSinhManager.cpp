/*
 * Runs the Phuc Sinh slot window: it sends spins, animates the reels, shows the wins and keeps the
 * jackpot and X2 labels current. A spin goes from a button or auto play through CallSpin to the
 * hub; the answer comes back to ResultSpinData, which only stores it and raises _isGetData. The
 * CheckStopSpin coroutine polls that flag, draws the board and stops the reels, and SpinDone then
 * leads through ShowLine to ShowEffectDone, which starts the next auto spin or returns to idle.
 * Stake, currency kind, chosen lines and the lasting auto state live in the AutoSlotConfig record,
 * while _isSpin and _isAutoSpin guard the controls. A hidden window has no reel coroutines, so a
 * result that arrives then is settled on the spot.
 */
#include "minigames/spin/phuc_sinh/PhucSinhManager.h"

#include <ctime>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/spin/phuc_sinh/HistoryManager.h"
#include "minigames/spin/phuc_sinh/TopWinManager.h"
#include "minigames/spin/phuc_sinh/SelectLineManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/json/Json.h"

using Platform::GameObject;
using Platform::Handle;
using Platform::WaitForSeconds;
using Cells::SetShown;
using Cells::SetText;

namespace {

std::string Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// Pads to two digits for the X2 clock and date, so 7 gives "07". snprintf bounds the write to the
// buffer, cutting a longer number at seven characters.
std::string TwoDigits(int v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

// The device's calendar day, with no time of day. The C library counts years from 1900 and months
// from 0, hence the two additions; parts that make no date give a default DateTime.
Platform::Json::DateTime LocalToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Platform::Json::DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value_or(Platform::Json::DateTime());
}

}  // namespace

// ---- tables ----

int64_t PhucSinhManager::BetValue(int32_t betType, int32_t roomId) {
    // A power of ten: room 1 multiplies twice for type 1 (100) and three times for type 2 (1000),
    // room 3 of type 2 five times (100000). StakeLabels spells out the same amounts, so the two
    // must change together.
    int64_t value = 1;
    for (int i = 0; i < roomId + (betType == 2 ? 2 : 1); ++i) value *= 10;
    return value;
}

std::array<const char*, 3> PhucSinhManager::StakeLabels(int32_t betType) {
    if (betType == 2) return {"1K", "10K", "100K"};
    return {"100", "1K", "10K"};
}

// Counts separators rather than parsing: "1,5,9" has two commas and gives 3. The empty string
// needs its own case, since it would otherwise count as one line.
int PhucSinhManager::CountLines(const std::string& lineData) {
    if (lineData.empty()) return 0;
    return static_cast<int>(std::count(lineData.begin(), lineData.end(), ',')) + 1;
}

// Positive codes are raised by the window's own controls, negative ones come as a spin's
// ResponseStatus. An unlisted code gives an empty key, which ShowMessage turns into a popup that
// keeps its present text.
std::string PhucSinhManager::MessageKey(int64_t code) {
    switch (code) {
    case 1: return "ps7";
    case 3: return "ps8";
    case 4: return "ps9";
    case 5: return "ps10";
    case 7: return "ps11";
    case -50: return "mn5";
    case -51: return "mn4";
    case -99: return "mn6";
    case -200: return "ps13";
    default: return {};
    }
}

// ---- life ----

void PhucSinhManager::Awake() {
    // A second call must not run the body again, as it would add every click listener twice.
    if (created_) return;
    created_ = true;
    // Today is replaceable: a clock set before this point is kept, and ApplyX2 asks it which day
    // it is.
    if (!Today) Today = LocalToday;
    if (auto* background = GetComponent<Platform::Button>()) {
        Handle<GameObject> window(GetGameObject());
        // The callback holds a handle and resolves it on each click, so it does nothing once the
        // window object is gone.
        background->OnClick().AddListener(this, [window] {
            if (auto* w = window.Get()) w->SetAsLastSibling();
        });
    }
    Platform::Transform* t = GetTransform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({0.8f, 0.8f, 1});
    _isSpin = _isJackpot = _isX2 = _isBigWin = _isShowLineSlow = false;
    _isAutoSpin = AutoSlotConfig().IsAutoSlot;
    SetText(TxtSessionId, "");
    _spinStatus = -1;
    if (auto* j = TxtJackpot.Get()) j->fps = 20;
    // The markers are the pictures the lines lie on; those of the stored lines are tinted.
    if (ListCircleLine.empty())
        for (const auto& line : ListSlotLine) {
            GameObject* parent = line ? line->GetGameObject()->Parent() : nullptr;
            ListCircleLine.emplace_back(parent ? parent->GetComponent<Platform::Image>() : nullptr);
        }
    // A stored list that cannot be parsed counts as no lines. Line numbers start at 1 and the
    // markers at 0, so each number is checked against the marker count before line - 1 is used as
    // an index.
    const auto lines = Utils::ConvertLines(AutoSlotConfig().DataLine).value_or(std::vector<int32_t>{});
    for (int32_t line : lines)
        if (line >= 1 && line <= static_cast<int32_t>(ListCircleLine.size()))
            if (auto* m = ListCircleLine[line - 1].Get()) m->SetColor(LineSelectedColor);
    LayoutKit::Bind(this, BtnSpin, &PhucSinhManager::OnClickStartSpin);
    LayoutKit::Bind(this, BtnAutoSpin, &PhucSinhManager::OnClickAutoSpin);
    Handle<PhucSinhManager> self(this);
    int room = 1;
    for (auto* b : {BtnSelectRoom1.Get(), BtnSelectRoom2.Get(), BtnSelectRoom3.Get()}) {
        // Each listener needs its own copy of the number; capturing room itself would tie all
        // three to one changing variable.
        const int r = room++;
        if (b) b->OnClick().AddListener(this, [self, r] {
            if (auto* w = self.Get()) w->OnClickRoom(r);
        });
    }
    LayoutKit::Bind(this, BtnSelectMoneyType, &PhucSinhManager::OnClickMoneyType);
    LayoutKit::Bind(this, BtnSelectLine, &PhucSinhManager::OnClickSelectLine);
    LayoutKit::Bind(this, BtnRank, &PhucSinhManager::OnClickShowTopWin);
    LayoutKit::Bind(this, BtnHistory, &PhucSinhManager::OnClickShowHistory);
    LayoutKit::Bind(this, BtnGuide, &PhucSinhManager::OnClickShowGuide);
    LayoutKit::Bind(this, BtnCloseGuide, &PhucSinhManager::OnClickCloseGuide);
    LayoutKit::Bind(this, BtnX2Time, &PhucSinhManager::OnClickX2Guide);
    LayoutKit::Bind(this, BtnCloseX2Guide, &PhucSinhManager::OnClickX2Guide);
    LayoutKit::Bind(this, BtnCloseGame, &PhucSinhManager::OnClickCloseGame);
    SetShown(ImgX2Time, false);
    SetShown(ImgX2Icon, false);
    SetText(TxtX2Guide, Phrase("ev27"));
}

// Brings the window in step with the record, which may have changed while it was hidden. With auto
// play on in the record it spins at once; otherwise any spin still awaited is given up and the
// controls go back to idle.
void PhucSinhManager::OnShown() {
    HidePopUp();  // a message left showing when the window hid, its timer stopped with it
    AutoSlotMiniGame& record = AutoSlotConfig();
    LineData = record.DataLine;
    ShowLineCount();
    // ApplyX2 picks its text by the number of jackpot pushes since the window was shown, so the
    // count restarts here.
    _responseJackpotCount = 0;
    GetJackpot();
    if (record.IsAutoSlot) {
        _isAutoSpin = true;
        AutoSpin();
    } else {
        SetAutoLabel();
        _isSpin = _isAutoSpin = false;
        ForceStopSpin();
    }
    ShowMoneyKind();
    GetJackpot();
    ShowRooms();
}

// Stops the reels without closing spin_, so the answer to a spin in flight can still be accepted
// and settled by the hidden branch of ResultSpinData. With auto play on in the record, _isSpin and
// the button stay as they are.
void PhucSinhManager::OnHidden() {
    StopSpinRoutines();
    StopSpinImmediate();
    if (!AutoSlotConfig().IsAutoSlot) {
        _isSpin = false;
        SetSpinButton(true);
    }
}

// The argument is not needed, because CallSpin reads the same settings through AutoSlotConfig.
void PhucSinhManager::SpinWith(const AutoSlotMiniGame&) { CallSpin(); }
void PhucSinhManager::StartBackground(GameManager& gm) { gm.AutoSlotPhucSinh(); }
void PhucSinhManager::CancelBackground(GameManager& gm) { gm.CancelAutoPhucSinh(); }
void PhucSinhManager::HideOnServer() {
    if (MiniGameHub* hub = Hub()) hub->PhucSinh_HideSlot();
}

int64_t PhucSinhManager::BetValue() {
    const AutoSlotMiniGame& record = AutoSlotConfig();
    return BetValue(record.BetType, record.RoomId);
}

void PhucSinhManager::ShowLineCount() { SetText(TextLineNumber, std::to_string(CountLines(LineData))); }

// Only swaps the picture. What refuses a press during a spin is the flag test in OnClickStartSpin,
// so the flags must be kept right whatever the button shows.
void PhucSinhManager::SetSpinButton(bool usable) {
    if (auto* b = BtnSpin.Get())
        if (auto* img = b->GetComponent<Platform::Image>()) img->SetSprite(usable ? ImgSpinActive : ImgSpinDisable);
}

// The label shows the record's auto state, the one that a reopening resumes.
void PhucSinhManager::SetAutoLabel() { SetText(TxtAutoSpinLabel, Phrase(AutoSlotConfig().IsAutoSlot ? "ps5" : "ps4")); }

void PhucSinhManager::ShowMoneyKind() {
    // Anything other than 2 is displayed as type 1, so the picture, the jackpot colour and the
    // stake labels agree with each other.
    const int32_t betType = AutoSlotConfig().BetType == 2 ? 2 : 1;
    if (auto* img = ImgMoneyType.Get()) img->SetSprite(betType == 2 ? ImgXu : ImgMox);
    if (auto* j = TxtJackpot.Get()) j->SetColor(betType == 2 ? Platform::Color{1, 1, 1, 1} : ColorGold);
    const auto labels = StakeLabels(betType);
    SetText(TxtRoom1, labels[0]);
    SetText(TxtRoom2, labels[1]);
    SetText(TxtRoom3, labels[2]);
}

void PhucSinhManager::ShowRooms() {
    const int32_t room = AutoSlotConfig().RoomId;
    int r = 1;
    for (auto* b : {BtnSelectRoom1.Get(), BtnSelectRoom2.Get(), BtnSelectRoom3.Get()}) {
        if (b)
            if (auto* img = b->GetComponent<Platform::Image>()) img->SetSprite(r == room ? ImgRoomActive : ImgRoomInActive);
        // Counted even when a button is missing, so the buttons after it keep their room numbers.
        ++r;
    }
}

void PhucSinhManager::GetJackpot() {
    const AutoSlotMiniGame& record = AutoSlotConfig();
    auto gm = GameManager::Instance();
    if (MiniGameHub* hub = Hub()) hub->PhucSinh_GetJackPot(gm ? gm->CurrencyId : 1, record.BetType, record.RoomId);
}

// Stores the balance under the currency kind the record holds now, not one carried by the result.
// This is why OnClickMoneyType refuses to switch during a spin: the amount would land in the other
// balance.
void PhucSinhManager::WriteBalance(int64_t balance) {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) return;
    const int32_t betType = AutoSlotConfig().BetType;
    if (betType == 1) gm->AccountInfo->GoldBalance = balance;
    else if (betType == 2) gm->AccountInfo->CoinBalance = balance;
    gm->UpdateAccountInfo();
}

// ---- spin ----

void PhucSinhManager::CallSpin() {
    // Clears the last spin before the request goes out. HidePrizeLine has to run while _isJackpot
    // and _isBigWin still describe that spin, since they tell it which effect to take down. Status
    // -1 keeps SpinDone from paying out or showing lines until an accepted result has set it.
    SetText(TxtSessionId, "");
    HidePrizeLine();
    StopLineSlow();
    _listPrizeLine.clear();
    _listSlotItem.clear();
    _balance = 0;
    _spinStatus = -1;
    const AutoSlotMiniGame& record = AutoSlotConfig();
    auto gm = GameManager::Instance();
    // The reels the player sees wait for the answer until the deadline (SpinTimedOut).
    spinTicket_ = Visible() ? spin_.Send(*this, {.seconds = _timeOutSecond, .wayOn = [this] { SpinTimedOut(); }})
                            : spin_.Send();
    if (MiniGameHub* hub = Hub()) hub->PhucSinh_Spin(gm ? gm->CurrencyId : 1, record.BetType, record.RoomId, LineData);
    // With the window hidden there are no reels to stop, so no watcher is started and
    // ResultSpinData finishes the spin by itself.
    if (!Visible()) return;
    if (watcher_) StopCoroutine(watcher_);
    watcher_ = StartCoroutine(CheckStopSpin());
}

void PhucSinhManager::StartSpin() {
    _isSpin = true;
    SetAutoLabel();
    if (reels_) StopCoroutine(reels_);
    reels_ = StartCoroutine(IeSpin());
}

void PhucSinhManager::AutoSpin() {
    // Lowered before CallSpin starts the watcher; left raised from the previous spin, they would
    // make the watcher stop the new reels before their answer came.
    _setItemDone = _isGetData = false;
    CallSpin();
    if (Visible()) StartSpin();
    SetSpinButton(false);
    SetAutoLabel();
}

// Several refusals can apply to one press, for example 4 and then 1 during an auto spin. They
// share one popup, where the later text replaces the earlier and the numbering in ShowMessageText
// lets only the last timer close it.
void PhucSinhManager::OnClickStartSpin() {
    if (_isSpin) StartCoroutine(ShowMessage(int64_t{4}));
    if (_isAutoSpin) StartCoroutine(ShowMessage(int64_t{1}));
    if (LineData.empty()) {
        StartCoroutine(ShowMessage(int64_t{5}));
        return;
    }
    if (_isSpin || _isAutoSpin) return;
    _setItemDone = _isGetData = false;
    CallSpin();
    if (Visible()) StartSpin();
    SetSpinButton(false);
}

void PhucSinhManager::OnClickAutoSpin() {
    AutoSlotMiniGame& record = AutoSlotConfig();
    // On in the window or in the record (a refused result ends only the window's): the button
    // turns it off, as its label shows it on.
    if (_isAutoSpin || record.IsAutoSlot) {
        // Turning auto off does not cut the running spin short: _isSpin is untouched, and
        // ShowEffectDone later finds auto off and goes idle.
        _isAutoSpin = record.IsAutoSlot = false;
        SetSpinButton(true);
        SetAutoLabel();
        return;
    }
    if (LineData.empty()) {
        StartCoroutine(ShowMessage(int64_t{5}));
        return;
    }
    if (_isSpin) {
        StartCoroutine(ShowMessage(int64_t{4}));
        return;
    }
    _isAutoSpin = record.IsAutoSlot = true;
    AutoSpin();
}

// Swaps the resting reels for the spinning ones from left to right, 0.3 seconds apart. The size
// checks allow for a layout with fewer objects than Reels.
Platform::Routine PhucSinhManager::IeSpin() {
    co_await WaitForSeconds(0.2);
    for (int i = 0; i < Reels; ++i) {
        if (static_cast<size_t>(i) < PrimaryObj.size()) SetShown(PrimaryObj[i], false);
        if (static_cast<size_t>(i) < SecondaryObj.size()) SetShown(SecondaryObj[i], true);
        co_await WaitForSeconds(0.3);
    }
}

// Polls in rounds of two seconds: the board is drawn at 1.5 and the stop begins at 2.0, so the
// reels turn for at least two seconds however fast the answer is. An answer arriving at 1.6 misses
// the first look, is drawn at 3.5 and stops the reels at 4.0.
Platform::Routine PhucSinhManager::CheckStopSpin() {
    while (true) {
        co_await WaitForSeconds(1.5);
        if (_isGetData) SetItem();
        co_await WaitForSeconds(0.5);
        if (_setItemDone) {
            // Cleared before the stop routine starts, because this coroutine is ending and
            // SpinDone must not find its handle and try to stop it.
            watcher_ = {};
            reels_ = StartCoroutine(IeStopSpin());
            co_return;
        }
    }
}

void PhucSinhManager::SpinTimedOut() {
    // A spin costs money: it is never sent again (a second one could charge twice). The reels stop
    // on the resting board, auto spin ends, and the balance is asked again since the spin may have
    // been charged; an answer after this brings only its balance.
    Utils::Log("TimeOut");
    StopSpinRoutines();
    StopSpinImmediate();
    // Has to come before DrawCells: it closes the gate and fills _listSlotItem with the default
    // board that the next line draws.
    ForceStopSpin();
    DrawCells(_listSlotItem);
    _isAutoSpin = AutoSlotConfig().IsAutoSlot = false;
    SetAutoLabel();
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
}

// Symbol ids start at 1, so id 3 takes ListSprite[2]. A cell with no image or an id outside the
// sprite list keeps its picture, and a list shorter than the board changes only its own cells.
void PhucSinhManager::DrawCells(const std::vector<int32_t>& symbols) {
    for (size_t k = 0; k < ListItem.size() && k < symbols.size(); ++k) {
        auto* cell = ListItem[k].Get();
        const int32_t id = symbols[k];
        if (!cell || id < 1 || static_cast<size_t>(id) > ListSprite.size()) continue;
        cell->SetSprite(ListSprite[id - 1]);
        cell->SetNativeSize();
    }
}

void PhucSinhManager::SetItem() {
    // An accepted result without board data ends here. ForceStopSpin raises _setItemDone, so the
    // watcher still brings the reels to rest, over the pictures already in the cells.
    // OnClickAutoSpin acts as the off switch, since _isAutoSpin is true when it is called.
    if (_listSlotItem.empty()) {
        ForceStopSpin();
        if (_isAutoSpin) OnClickAutoSpin();
        return;
    }
    DrawCells(_listSlotItem);
    _setItemDone = true;
}

Platform::Routine PhucSinhManager::IeStopSpin() {
    for (int i = 0; i < Reels; ++i) {
        if (static_cast<size_t>(i) < PrimaryObj.size()) SetShown(PrimaryObj[i], true);
        if (static_cast<size_t>(i) < SecondaryObj.size()) SetShown(SecondaryObj[i], false);
        co_await WaitForSeconds(0.3);
    }
    reels_ = {};
    SpinDone();
}

// Runs once the last reel is at rest. For status 0 it starts the line display and only now writes
// the balance kept in _balance, so the player's total does not change while the reels still turn.
void PhucSinhManager::SpinDone() {
    if (watcher_) StopCoroutine(watcher_);
    watcher_ = {};
    SetRandomBlur();
    if (_spinStatus != 0) return;
    if (showLine_) StopCoroutine(showLine_);
    showLine_ = StartCoroutine(ShowLine());
    WriteBalance(_balance);
    HidePopUp();
}

void PhucSinhManager::SetRandomBlur() {
    // One random offset is shared by all the blur images, so neighbours take consecutive sprites.
    // With offset 2 and three sprites, images 0, 1 and 2 get sprites 2, 0 and 1; the modulo keeps
    // the index inside the list.
    const int r = Platform::Random::Range(0, 3);
    for (size_t i = 0; i < ListImgBlur.size(); ++i)
        if (auto* img = ListImgBlur[i].Get(); img && !ListSpriteBlur.empty())
            img->SetSprite(ListSpriteBlur[(r + i) % ListSpriteBlur.size()]);
}

// Covers the watcher and the reel animation only; a line display held in showLine_ is not stopped.
// Callers follow it with StopSpinImmediate, since an animation cut midway leaves some reels
// spinning and others at rest.
void PhucSinhManager::StopSpinRoutines() {
    for (auto* h : {&watcher_, &reels_}) {
        if (*h) StopCoroutine(*h);
        *h = {};
    }
}

void PhucSinhManager::StopSpinImmediate() {
    for (int i = 0; i < Reels; ++i) {
        if (static_cast<size_t>(i) < PrimaryObj.size()) SetShown(PrimaryObj[i], true);
        if (static_cast<size_t>(i) < SecondaryObj.size()) SetShown(SecondaryObj[i], false);
    }
}

// ---- win display ----

Platform::Routine PhucSinhManager::ShowLine() {
    if (!_listPrizeLine.empty()) {
        // The only place that allows the slow replay, so a spin without winning lines gets none.
        _isShowLineSlow = true;
        co_await WaitForSeconds(0.3);
        // A copy, because CallSpin or a new result can clear _listPrizeLine while this coroutine
        // is suspended. Indexing with number - 1 relies on the range filter in ResultSpinData.
        const std::vector<int32_t> lines = _listPrizeLine;
        for (size_t i = 0; i < lines.size(); ++i) {
            SetShown(ListSlotLine[lines[i] - 1], true);
            if (i + 1 < lines.size()) co_await WaitForSeconds(0.05);
        }
        co_await WaitForSeconds(0.5);
        ShowPrizeValue();
        co_await WaitForSeconds(3);
        HidePrizeLine();
    } else {
        co_await WaitForSeconds(1);
    }
    showLine_ = {};
    ShowEffectDone();
}

// Jackpot goes before big win, and only one of the three amounts is animated. A jackpot also ends
// auto play in both the window and the record; ShowLine calls this before ShowEffectDone, which
// therefore goes idle instead of spinning on.
void PhucSinhManager::ShowPrizeValue() {
    if (_totalPrizeValue <= 0) return;
    SetShown(EffectFlare, true);
    if (_isJackpot) {
        SetShown(EffectJackpot, true);
        SetShown(ImgX2, _isX2);
        if (auto* t = TxtEffectJackpot.Get()) t->StartIncreaseTo(_totalPrizeValue);
        AutoSlotConfig().IsAutoSlot = false;
        _isAutoSpin = false;
        SetSpinButton(true);
        SetAutoLabel();
    } else if (_isBigWin) {
        SetShown(EffectBigWin, true);
        if (auto* t = TxtEffectBigwin.Get()) t->StartIncreaseTo(_totalPrizeValue);
    } else if (auto* t = TextPrizeValue.Get()) {
        t->IncreaseFromZeroTo(_totalPrizeValue);
    }
}

// Uses the current flags to choose the effect to take down, so it must be called before they are
// overwritten by another result. The flare, the plain prize text and the lines are cleared in each
// case.
void PhucSinhManager::HidePrizeLine() {
    if (_isJackpot) {
        SetShown(ImgX2, false);
        SetShown(EffectJackpot, false);
        if (auto* t = TxtEffectJackpot.Get()) t->SetToNull();
    } else if (_isBigWin) {
        SetShown(EffectBigWin, false);
        if (auto* t = TxtEffectBigwin.Get()) t->SetToNull();
    }
    SetShown(EffectFlare, false);
    if (auto* t = TextPrizeValue.Get()) t->SetToNull();
    for (auto& line : ListSlotLine) SetShown(line, false);
}

void PhucSinhManager::ShowEffectDone() {
    // Has to fall before the next spin is chosen: AutoSpin raises it again through StartSpin, and
    // the idle path below returns early while it is set.
    _isSpin = false;
    if (_isAutoSpin && _spinStatus == 0) {
        AutoSpin();
        return;
    }
    if (_isAutoSpin || _isSpin) return;
    SetSpinButton(true);
    // The old timer is removed first so that two replays never run side by side. The new one is
    // set with a delay of 1 and an interval of 34 seconds.
    CancelInvoke(ShowLineSlowTimer);
    Handle<PhucSinhManager> self(this);
    InvokeRepeating(ShowLineSlowTimer, 1, 34, [self] {
        if (auto* w = self.Get()) w->ShowLineSlow();
    });
}

void PhucSinhManager::ShowLineSlow() {
    if (!Visible()) return;  // a pending replay does nothing while hidden
    if (showLine_) StopCoroutine(showLine_);
    showLine_ = StartCoroutine(IeShowLineSlow());
}

// Replays the winning lines one at a time, 1.5 seconds each, then the prize. _isShowLineSlow is
// tested again after the waits: once StopLineSlow lowers it, the remaining lines are passed over
// without a wait and the prize is not shown.
Platform::Routine PhucSinhManager::IeShowLineSlow() {
    if (!_listPrizeLine.empty()) {
        co_await WaitForSeconds(0.5);
        const std::vector<int32_t> lines = _listPrizeLine;
        for (int32_t line : lines) {
            if (!_isShowLineSlow) continue;
            SetShown(ListSlotLine[line - 1], true);
            co_await WaitForSeconds(1.5);
            SetShown(ListSlotLine[line - 1], false);
        }
    } else {
        co_await WaitForSeconds(1);
    }
    if (_isShowLineSlow) {
        co_await WaitForSeconds(0.5);
        ShowPrizeValue();
        co_await WaitForSeconds(3);
        HidePrizeLine();
    }
    showLine_ = {};
}

// Both steps are needed: the flag winds down a replay already running, and cancelling the timer
// prevents the later ones.
void PhucSinhManager::StopLineSlow() {
    _isShowLineSlow = false;
    CancelInvoke(ShowLineSlowTimer);
}

// ---- states ----

void PhucSinhManager::ResetStatus() {
    _setItemDone = _isGetData = _isSpin = _isAutoSpin = false;
    HidePrizeLine();
    StopLineSlow();
    SetSpinButton(true);
    SetAutoLabel();
    SetText(TxtSessionId, "");
}

void PhucSinhManager::ForceStopSpin() {
    spin_.Close();  // no answer is awaited after a forced stop
    _listSlotItem.assign(DefaultList.begin(), DefaultList.end());
    // Raised rather than lowered, so a watcher still running sees a finished board and stops the
    // reels. The default board is only stored here; a caller that wants it visible calls DrawCells
    // afterwards.
    _setItemDone = _isGetData = true;
    _isSpin = false;
    HidePrizeLine();
    StopLineSlow();
    SetSpinButton(true);
    SetText(TxtSessionId, "");
}

void PhucSinhManager::HidePopUp() {
    // Advancing the number makes any message timer still waiting find a mismatch and leave the
    // popup alone.
    ++message_;
    SetText(TxtPopUp, "");
    SetShown(PanelPopUp, false);
}

// ---- messages ----

uint64_t PhucSinhManager::ShowMessageText(const std::optional<std::string>& text) {
    SetShown(PanelPopUp, true);
    if (text) SetText(TxtPopUp, *text);
    return ++message_;
}

namespace {
// Takes its arguments by value and keeps a handle instead of a pointer, because the window may be
// gone after the wait; it is looked up again before use. If message 5 is followed by message 6,
// the timer of 5 sees 6 as the latest and does not close it.
Platform::Routine MessageFor(Handle<PhucSinhManager> window, std::optional<std::string> text) {
    PhucSinhManager* w = window.Get();
    if (!w || !w->Visible()) co_return;
    const uint64_t mine = w->ShowMessageText(text);
    co_await WaitForSeconds(PhucSinhManager::MessageSeconds);
    if (PhucSinhManager* again = window.Get(); again && again->LatestMessage() == mine) again->HidePopUp();
}
}  // namespace

Platform::Routine PhucSinhManager::ShowMessage(std::string text) {
    return MessageFor(Handle<PhucSinhManager>(this), std::move(text));
}

Platform::Routine PhucSinhManager::ShowMessage(int64_t code) {
    // This function is not itself a coroutine, so auto play and the spin are stopped at the call,
    // even if the returned routine is never started. ResultSpinData depends on that when the
    // window is hidden.
    if (code == -51) {
        AutoSlotConfig().IsAutoSlot = false;
        ForceStopSpin();
    }
    const std::string key = MessageKey(code);
    return MessageFor(Handle<PhucSinhManager>(this), key.empty() ? std::nullopt : std::optional<std::string>(Phrase(key)));
}

// ---- pushes ----

void PhucSinhManager::ResultSpinData(const Platform::Json::Raw& data) {
    std::string error;
    auto read = Platform::Json::Read<PhucSinhSpinData>(data, &error);
    // A skipped result leaves the spin in flight, so a visible window comes to rest through its
    // deadline in SpinTimedOut.
    if (!read) {
        Platform::Log::Warning("Phuc Sinh: an unreadable spin result was skipped: " + error);
        return;
    }
    ResultSpinData(*read);
}

void PhucSinhManager::JackpotData(const Platform::Json::Raw& data) {
    std::string error;
    auto read = Platform::Json::Read<PhucSinhJackpotData>(data, &error);
    if (!read) {
        Platform::Log::Warning("Phuc Sinh: an unreadable jackpot push was skipped: " + error);
        return;
    }
    JackpotData(*read);
}

void PhucSinhManager::ResultSpinData(const PhucSinhSpinData& r) {
    // The answer names no spin: a result already shown (by its spin id) is a repeat, refused
    // before it is taken for the spin in flight. One for a spin no longer awaited (stopped at its
    // deadline, or the window closed) brings only its balance.
    const bool named = r.SpinID > 0 && r.ResponseStatus >= 0;  // a refusal may name no spin of its own
    if (named && shown_.Seen(r.SpinID)) {
        Platform::Log::Warning("Phuc Sinh: a result already shown was ignored: #" + std::to_string(r.SpinID));
        return;
    }
    switch (RequestGate::Arrived(&spin_, spinTicket_)) {
        case RequestGate::Fate::Stale:
            Platform::Log::Warning("Phuc Sinh: a result for no spin in flight was ignored: #" + std::to_string(r.SpinID));
            return;
        case RequestGate::Fate::Superseded:
            if (named) shown_.First(r.SpinID);
            if (r.ResponseStatus >= 0) WriteBalance(r.Balance);
            return;
        case RequestGate::Fate::Current: break;
    }
    if (named) shown_.First(r.SpinID);
    _spinStatus = r.ResponseStatus;
    if (r.ResponseStatus < 0) {
        // A refused spin: back to idle with the reels at rest, nothing written.
        ResetStatus();
        StopSpinRoutines();
        StopSpinImmediate();
        // Called whether or not the window is visible, for its effect on the record; only the
        // popup routine depends on visibility. For -51 it also puts the default board in
        // _listSlotItem, which is drawn just below.
        auto message = ShowMessage(r.ResponseStatus);
        SetAutoLabel();  // -51 has just turned the record's auto state off
        if (r.ResponseStatus == -51) DrawCells(_listSlotItem);
        if (Visible()) StartCoroutine(std::move(message));
        return;
    }
    _balance = r.Balance;
    _totalPrizeValue = r.TotalPrizeValue;
    SetText(TxtSessionId, "#" + std::to_string(r.SpinID));
    _isJackpot = r.IsJackpot == 1;
    _isX2 = r.IsX2;
    // Judged against the stake in the record at this moment, which is why the room cannot be
    // changed during a spin.
    _isBigWin = IsBigWin(r.TotalPrizeValue, BetValue(), _isJackpot);
    // A visible window leaves the balance to SpinDone. A hidden one has no reels to wait for, so
    // the balance is written at once, and a jackpot ends auto play here because ShowPrizeValue
    // will not run.
    if (Visible()) {
        if (auto* j = TxtJackpot.Get()) j->StartIncreaseTo(_jackpotValue);
    } else {
        if (_isJackpot) AutoSlotConfig().IsAutoSlot = false;
        WriteBalance(r.Balance);
    }
    // Each result is read into empty lists: two results never make one board.
    _listSlotItem.clear();
    _listPrizeLine.clear();
    if (!r.SlotData.empty()) {
        const bool read = Utils::ConvertSlot(r.SlotData, _listSlotItem, CellCount);
        // An empty list passes this test, so the separate result of ConvertSlot is needed to catch
        // a board that could not be read.
        const bool known = std::all_of(_listSlotItem.begin(), _listSlotItem.end(),
                                       [](int32_t id) { return id >= 1 && id <= SymbolCount; });
        if (!read || !known) {
            Platform::Log::Warning("Phuc Sinh: a board that is not nine symbols was shown as the default one: " + r.SlotData);
            _listSlotItem.assign(DefaultList.begin(), DefaultList.end());
            if (_isAutoSpin) OnClickAutoSpin();
        }
    }
    std::vector<int32_t> lines;
    Utils::ConvertListLine(r.PrizeData, lines);
    // Keeps only numbers that are valid for both the game and the line objects present. A 0 would
    // index ListSlotLine at -1 in ShowLine, which does no check of its own.
    for (int32_t line : lines)
        if (line >= 1 && line <= LineCount && static_cast<size_t>(line) <= ListSlotLine.size()) _listPrizeLine.push_back(line);
    // Hands over to CheckStopSpin, which picks the board up at its next look.
    _isGetData = true;
}

void PhucSinhManager::JackpotData(const PhucSinhJackpotData& data) {
    // A push to a hidden window is dropped whole, without storing the fund; OnShown asks for the
    // jackpot again.
    if (!Visible()) return;
    _jackpotValue = data.JackpotFund;
    if (auto* j = TxtJackpot.Get()) j->StartIncreaseTo(_jackpotValue);
    ++_responseJackpotCount;
    // Hidden first, so that each early return below, and a negative status in ApplyX2, leaves no
    // X2 sign from an earlier push.
    SetShown(ImgX2Icon, false);
    SetShown(ImgX2Time, false);
    const GameConfig* config = GameManager::GameConfig();
    auto gm = GameManager::Instance();
    const bool eventOn = config && config->EventConfig && config->EventConfig->EventPhucsinh;
    if (!eventOn || !gm || gm->CurrencyId != 1 || !data.X2Info) return;
    ApplyX2(*data.X2Info);
}

void PhucSinhManager::ApplyX2(const SlotGodJacpotX2Info& x2) {
    if (x2.Status < 0) return;
    SetShown(ImgX2Time, true);
    const Platform::Json::DateTime& next = x2.NextEventDateTime;
    _strDate = TwoDigits(next.Day()) + "/" + TwoDigits(next.Month()) + "/" + std::to_string(next.Year());
    _strTime = TwoDigits(next.Hour()) + ":" + TwoDigits(next.Minute());
    _strDateTime = _strTime + " " + _strDate;
    auto labels = [&](const std::string& title, std::string time, std::string date) {
        SetText(TxtTittle, Phrase(title));
        SetText(TxtX2Time, std::move(time));
        SetText(TxtX2Date, std::move(date));
    };
    // Covers a period that is only scheduled and one that is on with nothing remaining or waiting:
    // both show when the next one starts.
    if (x2.Status == 0 || (x2.Status == 1 && x2.JackpotX2_Remain == 0 && x2.Jackpot_Waiting == 0)) {
        SetShown(ImgX2Icon, false);
        labels("ev24", _strTime, _strDate);
        return;
    }
    if (x2.Status != 1) return;  // the period panel keeps the texts it had
    const Platform::Json::DateTime today = Today ? Today() : LocalToday();
    // The next event falls on the current day, so the hour is enough and the date label is
    // emptied.
    if (next.Year() == today.Year() && next.Month() == today.Month() && next.Day() == today.Day()) {
        SetShown(ImgX2Icon, false);
        labels("ev24", _strTime, "");
        return;
    }
    if (x2.JackpotX2_Remain < 1) return;
    if (x2.Jackpot_Waiting < 1) {
        SetShown(ImgX2Icon, true);
        labels("ev25", std::to_string(x2.JackpotX2_Remain) + " Jackpot", "(X2)");
        return;
    }
    // Both X2 and ordinary jackpots are pending, so the label alternates by push count: pushes 1
    // to 4 show the X2 jackpots remaining, 5 to 9 those still waiting. Pushes 10 and 11 leave the
    // text as it is; the 11th resets the count, so the next push is number 1 again.
    if (_responseJackpotCount >= 1 && _responseJackpotCount <= 4) {
        labels("ev25", std::to_string(x2.JackpotX2_Remain) + " Jackpot", "(X2)");
    } else if (_responseJackpotCount >= 5 && _responseJackpotCount <= 9) {
        labels("ev26", std::to_string(x2.Jackpot_Waiting), "Jackpot");
    } else if (_responseJackpotCount >= 11) {
        _responseJackpotCount = 0;
    }
}

// ---- controls ----

void PhucSinhManager::OnClickRoom(int32_t roomId) {
    // The stake must hold still until the result is judged, since BetValue reads the room from the
    // record.
    if (_isSpin || _isAutoSpin) {
        StartCoroutine(ShowMessage(int64_t{3}));
        return;
    }
    ResetStatus();
    AutoSlotConfig().RoomId = static_cast<uint8_t>(roomId);
    ShowRooms();
    GetJackpot();
}

void PhucSinhManager::OnClickMoneyType() {
    if (_isSpin || _isAutoSpin) {
        StartCoroutine(ShowMessage(int64_t{3}));
        return;
    }
    ResetStatus();
    AutoSlotMiniGame& record = AutoSlotConfig();
    // A switch between 1 and 2; any other stored value becomes 1.
    record.BetType = record.BetType == 1 ? 2 : 1;
    ShowMoneyKind();
    GetJackpot();
}

void PhucSinhManager::OnClickSelectLine() {
    if (_isAutoSpin) {
        StartCoroutine(ShowMessage(int64_t{1}));
        return;
    }
    if (_isSpin) {
        StartCoroutine(ShowMessage(int64_t{4}));
        return;
    }
    SetShown(PanelSelectLine, true);
    ResetStatus();
}

// Centres the panel in world space, then flattens its local depth to 0, as the parent's own
// position may have given it one. A scale of 0 or less keeps the present scale.
void PhucSinhManager::ShowPanel(const Handle<GameObject>& panel, float scale) {
    GameObject* p = panel.Get();
    if (!p) return;
    Platform::Transform* t = p->GetTransform();
    t->SetPosition({0, 0, 0});
    const Platform::Vector3 local = t->LocalPosition();
    t->SetLocalPosition({local.x, local.y, 0});
    if (scale > 0) t->SetLocalScale({scale, scale, 1});
    p->SetActive(true);
}

void PhucSinhManager::OnClickShowTopWin() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    gm->ShowLoading();
    const int32_t betType = AutoSlotConfig().BetType;
    Handle<PhucSinhManager> self(this);
    // The currency kind is captured with the request, so the panel is labelled for the list that
    // was asked for even if the player switches before it arrives. The window is looked up again
    // in the callback, and an absent list opens the panel empty.
    gm->Connector->GetTopWinnerPhucSinh(gm->CurrencyId, betType, 100, [self, betType](const auto& list) {
        PhucSinhManager* w = self.Get();
        if (!w || !w->PanelTopWin) return;
        w->ShowPanel(w->PanelTopWin, PanelScale);
        if (auto* panel = w->PanelTopWin->GetComponent<PhucSinh::TopWinManager>())
            panel->InitTopWin(list.value_or(std::vector<PhucSinhTopWinData>{}), betType);
    });
}

void PhucSinhManager::OnClickShowHistory() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    gm->ShowLoading();
    const int32_t betType = AutoSlotConfig().BetType;
    Handle<PhucSinhManager> self(this);
    gm->Connector->GetAccountHistoryPhucSinh(gm->CurrencyId, betType, 100, [self, betType](const auto& list) {
        PhucSinhManager* w = self.Get();
        if (!w || !w->PanelHistory) return;
        w->ShowPanel(w->PanelHistory, PanelScale);
        if (auto* panel = w->PanelHistory->GetComponent<PhucSinh::HistoryManager>())
            panel->InitHistory(list.value_or(std::vector<PhucSinhHistoryData>{}), betType);
    });
}

void PhucSinhManager::OnClickShowGuide() { ShowPanel(PanelGuide, PanelScale); }
void PhucSinhManager::OnClickCloseGuide() { SetShown(PanelGuide, false); }

void PhucSinhManager::OnClickX2Guide() {
    GameObject* p = PanelX2Guide.Get();
    if (!p) return;
    // Read before ShowPanel, which activates the panel; afterwards the old state would be lost and
    // the toggle could only close it.
    const bool shown = p->ActiveSelf();
    ShowPanel(PanelX2Guide, 0);
    p->SetActive(!shown);
}

void PhucSinhManager::OnClickCloseGame() {
    HidePrizeLine();
    StopLineSlow();
    Close();
}

void PhucSinhManager::OnClickSlotLine(int id) {
    if (id < 0 || id >= static_cast<int>(ListSlotLine.size())) return;
    StartCoroutine(ShowSlotLine(id));
}

Platform::Routine PhucSinhManager::ShowSlotLine(int id) {
    SetShown(ListSlotLine[id], true);
    co_await WaitForSeconds(2);
    SetShown(ListSlotLine[id], false);
}

// ---- dump ----

void PhucSinhManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&BtnSelectMoneyType, &BtnSelectRoom1, &BtnSelectRoom2, &BtnSelectRoom3, &BtnSelectLine, &BtnSpin,
                    &BtnAutoSpin, &BtnRank, &BtnHistory, &BtnGuide, &BtnCloseGuide, &BtnCloseGame, &BtnX2Time, &BtnCloseX2Guide})
        map.Remap(*h);
    map.Remap(ImgMoneyType);
    for (auto* h : {&TxtJackpot, &TxtEffectBigwin, &TxtEffectJackpot, &TextPrizeValue}) map.Remap(*h);
    for (auto* h : {&TxtRoom1, &TxtRoom2, &TxtRoom3, &TextLineNumber, &TxtAutoSpinLabel, &TxtPopUp, &TxtSessionId,
                    &TxtTittle, &TxtX2Time, &TxtX2Date, &TxtX2Guide})
        map.Remap(*h);
    for (auto* list : {&PrimaryObj, &SecondaryObj})
        for (auto& h : *list) map.Remap(h);
    for (auto* list : {&ListImgBlur, &ListItem, &ListSlotLine, &ListCircleLine})
        for (auto& h : *list) map.Remap(h);
    for (auto* h : {&PanelTopWin, &PanelHistory, &PanelGuide, &PanelX2Guide, &PanelSelectLine, &PanelPopUp, &EffectFlare,
                    &EffectBigWin, &EffectJackpot, &ImgX2, &ImgX2Icon, &ImgX2Time})
        map.Remap(*h);
}

std::string PhucSinhManager::Describe() const {
    // The record accessor is not const, hence the cast; nothing is modified through it.
    auto& record = const_cast<PhucSinhManager*>(this)->AutoSlotConfig();
    std::string board;
    for (const auto& cell : ListItem) {
        const Platform::Sprite* s = cell ? cell->GetSprite().get() : nullptr;
        const std::string name = s ? s->name : std::string("?");
        // Keeps the part of the sprite name after its last underscore, so "item_7" gives "7".
        // Without an underscore, npos + 1 wraps to 0 and the whole name is kept.
        board += (board.empty() ? "" : ",") + name.substr(name.find_last_of('_') + 1);
    }
    std::string lines;
    for (int32_t line : _listPrizeLine) lines += (lines.empty() ? "" : ",") + std::to_string(line);
    return std::string(record.BetType == 2 ? "coin" : "gold") + ", stake " + std::to_string(record.RoomId) + ", lines " +
           (LineData.empty() ? "none" : LineData) + (record.IsAutoSlot ? ", auto" : "") + (_isSpin ? ", spinning" : "") +
           ", symbols " + board + ", winning lines " + (lines.empty() ? "none" : lines) + ", prize " +
           Utils::NumberGroup(_totalPrizeValue) + ", jackpot " + Utils::NumberGroup(_jackpotValue);
}
