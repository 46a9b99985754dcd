/*
 * Runs a spin as a set of cooperating coroutines that meet in two flags. StartSpin clears the last
 * round and starts the column starter, the watcher and the time-out. GetData or ForceStopSpin then
 * fills ListSlot and raises _isGetData, after which the watcher has SetItem draw the symbols and
 * hands over to StopColumns, which ends by calling SpinDone. ListSlot stays filled afterwards
 * because StartSpinWild and SetTextMultiplier search its middle row for wilds.
 */
#include "minigames/spin/lucky_wild/SpinManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "minigames/frame/Cells.h"
#include "minigames/spin/lucky_wild/LuckyWildManager.h"
#include "platform/engine/core/Log.h"

using Cells::SetShown;
using Cells::SetText;
using Platform::WaitForSeconds;

namespace LuckyWild {

// out is written only for 1, 2 and 3, so a false return leaves it as it was. Higher speeds shorten
// both waits and make the blur more opaque: the alpha bytes are scaled to 0..1, so 130 becomes
// about 0.51 and 200 about 0.78.
bool SpinManager::SpeedTiming(int speed, Timing& out) {
    switch (speed) {
    case 1: out = {2.0f, 0.5f, 130 / 255.f}; return true;
    case 2: out = {1.5f, 0.25f, 170 / 255.f}; return true;
    case 3: out = {1.0f, 0.0f, 200 / 255.f}; return true;
    default: return false;
    }
}

std::vector<int32_t> SpinManager::ReadSlots(const std::string& slotData, bool* valid) {
    std::vector<int32_t> slots;
    const bool read = Utils::ConvertSlot(slotData, slots, SlotCount);
    // The count is tested as well as the range, since all_of alone would accept an empty list.
    const bool known = read && slots.size() == SlotCount &&
                       std::all_of(slots.begin(), slots.end(), [](int32_t s) { return s >= 1 && s <= SymbolCount; });
    if (valid) *valid = known;
    if (!known) return {DefaultList.begin(), DefaultList.end()};
    return slots;
}

void SpinManager::Awake() { SetUp(); }

// Runs once, from Awake or from SetSpeed, whichever comes first.
void SpinManager::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    _imgBlurSpin.clear();
    for (auto& column : SecondaryObj) {
        Platform::GameObject* blur = column ? column->Find("BlurSpin") : nullptr;
        // A column without a blur image still adds an empty handle, which keeps entry c of this
        // list on column c.
        _imgBlurSpin.emplace_back(blur ? blur->GetComponent<Platform::Image>() : nullptr);
    }
    if (!_imgBlurSpin.empty())
        if (auto* first = _imgBlurSpin[0].Get()) _imgBlurColor = first->GetColor();
}

void SpinManager::OnDisable() {
    // The engine ends this board's routines; both reels come to rest, the symbols stay.
    timeOut_ = starter_ = watcher_ = stopper_ = wild_ = {};
    StopSpinImmediate();
    StopWildSpinImmediate();
}

void SpinManager::SetSpeed(int speed) {
    Timing t{};
    if (!SpeedTiming(speed, t)) return;
    // Has to come before the alpha is stored: run later, SetUp would replace _imgBlurColor with
    // the first image's colour, and the loop below would have found no images.
    SetUp();
    _timeSpin = t.spin;
    _timeSpinColumn = t.column;
    _imgBlurColor.a = t.blurAlpha;
    for (auto& img : _imgBlurSpin)
        if (auto* i = img.Get()) {
            Platform::Color c = i->GetColor();
            c.a = t.blurAlpha;
            i->SetColor(c);
        }
}

Platform::Text* SpinManager::MultiplierText(int index) const {
    switch (index) {
    case 0: return TxtWildMultiplier1.Get();
    case 1: return TxtWildMultiplier2.Get();
    case 2: return TxtWildMultiplier3.Get();
    default: return nullptr;
    }
}

void SpinManager::StartSpin() {
    _isGetData = _isSetItemDone = false;
    _isAnimRun = {};
    for (int i = 0; i < 3; ++i)
        if (auto* t = MultiplierText(i)) t->SetText("");
    ListSlot.clear();
    // A watcher or stopper left from the last spin would otherwise bring the new columns to rest
    // early.
    for (auto* h : {&starter_, &watcher_, &stopper_, &timeOut_}) {
        if (*h) StopCoroutine(*h);
        *h = {};
    }
    starter_ = StartCoroutine(StartColumns());
    watcher_ = StartCoroutine(StopWatcher());
    timeOut_ = StartCoroutine(TimeOut());
}

// Only stores the symbols and raises the flag; the pictures change at the watcher's next check. An
// unreadable board raises the flag too, so the spin still ends.
void SpinManager::GetData(const std::string& slotData) {
    bool valid = false;
    ListSlot = ReadSlots(slotData, &valid);  // a result replaces the board, never adds to it
    if (!valid) Platform::Log::Warning("Lucky Wild: a board that is not nine symbols of 1..7 shows the default one: " + slotData);
    _isGetData = true;
}

// Does not halt the reels itself: the default symbols are handed in like a result, and the watcher
// ends the spin the usual way.
void SpinManager::ForceStopSpin() {
    ListSlot.assign(DefaultList.begin(), DefaultList.end());
    _isGetData = true;
    if (timeOut_) StopCoroutine(timeOut_);
    timeOut_ = {};
}

void SpinManager::ShowColumn(int column, bool spinning) {
    // The cast turns a negative column into a huge index, so one comparison rejects both ends and
    // also skips columns the layout lacks.
    if (static_cast<size_t>(column) < PrimaryObj.size()) SetShown(PrimaryObj[column], !spinning);
    if (static_cast<size_t>(column) < SecondaryObj.size()) SetShown(SecondaryObj[column], spinning);
}

void SpinManager::StopSpinImmediate() {
    for (int c = 0; c < Columns; ++c) ShowColumn(c, false);
}

void SpinManager::StopWildSpinImmediate() {
    SetShown(WildPrimary, true);
    SetShown(WildSecondary, false);
    SetShown(EffectLight, false);
}

Platform::Routine SpinManager::StartColumns() {
    co_await WaitForSeconds(0.2);
    for (int c = 0; c < Columns; ++c) {
        ShowColumn(c, true);
        co_await WaitForSeconds(_timeSpinColumn);
    }
    starter_ = {};
}

// With a spin time of 2 s the checks fall at about 2, 4.5 and 7 s. Symbols that arrive at 2.1 s
// are therefore drawn at 4.5 s, and the columns begin to stop at 5 s.
Platform::Routine SpinManager::StopWatcher() {
    co_await WaitForSeconds(_timeSpin);
    while (true) {
        if (_isGetData) SetItem();
        co_await WaitForSeconds(0.5);
        if (_isSetItemDone) break;
        co_await WaitForSeconds(_timeSpin);
    }
    watcher_ = {};
    stopper_ = StartCoroutine(StopColumns());
}

// A symbol without a sprite leaves its slot's picture as it is. The done flag is raised
// regardless, because the watcher loops until it sees it.
void SpinManager::SetItem() {
    for (size_t i = 0; i < Items.size() && i < ListSlot.size(); ++i) {
        const int32_t s = ListSlot[i];
        if (auto* img = Items[i].Get(); img && s >= 1 && static_cast<size_t>(s) <= ListSprite.size())
            img->SetSprite(ListSprite[s - 1]);
    }
    _isSetItemDone = true;
}

Platform::Routine SpinManager::StopColumns() {
    for (int c = 0; c < Columns; ++c) {
        ShowColumn(c, false);
        co_await WaitForSeconds(_timeSpinColumn);
    }
    // Emptied before the report, so a StartSpin made from within SpinDone does not try to stop the
    // routine it is running in.
    stopper_ = {};
    if (auto* m = Manager.Get()) m->SpinDone();
}

Platform::Routine SpinManager::TimeOut() {
    int counter = 0;
    while (true) {
        co_await WaitForSeconds(1);
        if (++counter > TimeOutSeconds) break;
    }
    // Emptied first, or ForceStopSpin would try to stop the routine that calls it. GetData leaves
    // this timer running, so the flag test below is what ends it quietly.
    timeOut_ = {};
    if (_isGetData) co_return;
    if (auto* m = Manager.Get()) m->SpinTimedOut();
    ForceStopSpin();
}

void SpinManager::StartSpinWild(int multiplier) {
    SetShown(WildPrimary, false);
    SetShown(WildSecondary, true);
    // An earlier countdown still running would bring the restarted reel to rest too soon.
    if (wild_) StopCoroutine(wild_);
    wild_ = StartCoroutine(WildToRest());
    if (multiplier >= 1 && static_cast<size_t>(multiplier) <= ListWildSprite.size())
        if (auto* img = WildItem.Get()) img->SetSprite(ListWildSprite[multiplier - 1]);
    SetShown(EffectLight, true);
    AnimWildItem = true;
    for (int i = 0; i < 3; ++i) {
        const size_t slot = FirstMiddle + i;
        // Takes the leftmost middle-row wild not yet used in this spin. With a middle row of 1, 5,
        // 1 the first call marks index 0 and the second index 2, as _isAnimRun is reset only by
        // StartSpin.
        if (slot < ListSlot.size() && ListSlot[slot] == Wild && !_isAnimRun[i]) {
            _animGetWild[i] = _isAnimRun[i] = true;
            break;
        }
    }
}

Platform::Routine SpinManager::WildToRest() {
    co_await WaitForSeconds(2.5);
    SetShown(WildPrimary, true);
    SetShown(WildSecondary, false);
    wild_ = {};
}

void SpinManager::SetTextMultiplier(int multi) {
    for (int i = 0; i < 3; ++i) {
        const size_t slot = FirstMiddle + i;
        Platform::Text* text = MultiplierText(i);
        // An empty text marks a wild still waiting for its multiplier. This goes left to right
        // like StartSpinWild, so the two pair up when their calls alternate.
        if (slot < ListSlot.size() && ListSlot[slot] == Wild && text && text->GetText().empty()) {
            text->SetText(std::to_string(multi) + "x");
            break;
        }
    }
    SetShown(EffectLight, false);
    AnimWildItem = false;
    _animGetWild = {};
}

std::string SpinManager::Describe() const {
    std::string board;
    for (const auto& item : Items) {
        const Platform::Sprite* s = item ? item->GetSprite().get() : nullptr;
        const std::string name = s ? s->name : std::string("?");
        // Keeps what follows the last underscore, so "a_3" gives "3". Without an underscore npos +
        // 1 wraps to 0 and the whole name is kept.
        board += (board.empty() ? "" : ",") + name.substr(name.find_last_of('_') + 1);
    }
    std::string multipliers;
    for (int i = 0; i < 3; ++i)
        if (auto* t = MultiplierText(i); t && !t->GetText().empty()) multipliers += (multipliers.empty() ? "" : " ") + t->GetText();
    return "symbols " + board + ", multipliers " + (multipliers.empty() ? "none" : multipliers);
}

void SpinManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* list : {&PrimaryObj, &SecondaryObj})
        for (auto& h : *list) map.Remap(h);
    for (auto* list : {&Items, &_imgBlurSpin})
        for (auto& h : *list) map.Remap(h);
    for (auto* h : {&WildPrimary, &WildSecondary, &EffectLight}) map.Remap(*h);
    map.Remap(WildItem);
    for (auto* h : {&TxtWildMultiplier1, &TxtWildMultiplier2, &TxtWildMultiplier3}) map.Remap(*h);
    map.Remap(Manager);
}

}  // namespace LuckyWild
