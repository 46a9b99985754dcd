/*
 * Runs a spin as cooperating routines: one starts the columns, one polls for the result, one stops
 * the columns and one watches the deadline. They meet in two flags: _isGetData says a result is
 * held, _setItemDone says it is on the cells. GetData and ForceStopSpin only store symbols and
 * raise the first flag; CheckStop draws them and starts StopSequence. OnStartSpin must end the old
 * routines before clearing the flags, so that no earlier spin acts on the new one's state.
 */
#include "slots/themes_b/SlotReelCycle.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "slots/engine/SlotManagerBase.h"

const SlotReelCycle::Layout SlotReelCycle::DefaultList1 = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 7, 4, 5, 6, 7};
const SlotReelCycle::Layout SlotReelCycle::DefaultList2 = {7, 6, 5, 4, 5, 1, 2, 3, 4, 7, 2, 1, 3, 6, 7};
const SlotReelCycle::Layout SlotReelCycle::DefaultList3 = {1, 2, 4, 7, 2, 6, 7, 3, 5, 3, 7, 4, 5, 6, 1};

namespace {
constexpr double ColumnStep = 0.2;
constexpr double FirstCheck = 1.5;
constexpr double CheckPause = 0.5;
}  // namespace

void SlotReelCycle::ReadTimeOut(SlotGame game) {
    timeOutSecond = SlotManagerBase::SpinSeconds(game);
    ResetStatus();
}

// Clears what belongs to one spin's result; the grid on show and spinning_ are not touched.
void SlotReelCycle::ResetStatus() {
    _isGetData = false;
    _setItemDone = false;
    ListSlotItem.clear();
}

void SlotReelCycle::InitSlotItems(int32_t roomID) {
    const SpriteSet* sets[] = {&ListSpriteRoom1, &ListSpriteRoom2, &ListSpriteRoom3};
    const SpriteSet* blurs[] = {&ListSpriteBlurRoom1, &ListSpriteBlurRoom2, &ListSpriteBlurRoom3};
    if (roomID >= 1 && roomID <= 3) {
        ListSprite = *sets[roomID - 1];
        ListSpriteBlur = *blurs[roomID - 1];
    }
    RandomDefaultList();
    ShowLayout(DefaultList);
    SetRandomBlur();
}

void SlotReelCycle::RandomDefaultList() {
    switch (Platform::Random::Range(1, 4)) {
    case 1: DefaultList = DefaultList1; break;
    case 2: DefaultList = DefaultList2; break;
    default: DefaultList = DefaultList3; break;
    }
}

void SlotReelCycle::SetRandomBlur() {
    if (ListSpriteBlur.size() < 3) return;
    const int a = Platform::Random::Range(0, 3);
    // The pictures run in turn from a random start, so neighbouring columns differ: with a = 2 the
    // five columns take 2, 0, 1, 2, 0.
    for (int i = 0; i < Columns; ++i)
        if (auto* image = _listImageBlur[i].Get()) image->SetSprite(ListSpriteBlur[(a + i) % 3]);
}

void SlotReelCycle::ShowLayout(const Layout& ids) {
    shown_ = ids;
    for (size_t k = 0; k < static_cast<size_t>(Cells) && k < ids.size(); ++k) {
        Platform::Image* image = CellImage(static_cast<int>(k));
        // Ids count from 1 and sprites from 0. An id without a sprite leaves the cell's former
        // picture, though shown_ still records the id.
        const int32_t picture = ids[k] - 1;
        if (image && picture >= 0 && picture < static_cast<int32_t>(ListSprite.size())) image->SetSprite(ListSprite[picture]);
    }
}

void SlotReelCycle::StopRoutine(Platform::RoutineHandle& handle) {
    if (handle) StopCoroutine(handle);
    // Clearing the handle makes a repeated stop harmless.
    handle = {};
}

void SlotReelCycle::OnStartSpin() {
    // One spin at a time: whatever the previous spin still runs ends here.
    for (auto* handle : {&runRoutine_, &checkRoutine_, &stopRoutine_, &timeOutRoutine_}) StopRoutine(*handle);
    ResetStatus();
    spinning_ = true;
    runRoutine_ = StartCoroutine(RunColumns());
    checkRoutine_ = StartCoroutine(CheckStop());
    PlaySpinSound();
    timeOutRoutine_ = StartCoroutine(TimeOutSpin());
}

Platform::Routine SlotReelCycle::RunColumns() {
    for (int c = 0; c < Columns; ++c) {
        // The columns start at 0, 0.2, ... 0.8 s when the first goes at once, otherwise at 0.2,
        // 0.4, ... 1.0 s.
        if (c > 0 || !firstColumnAtOnce_) co_await Platform::WaitForSeconds(ColumnStep);
        SetColumnSpinning(c, true);
    }
}

// Checks fall at 1.5, 3.5, 5.5 s and so on. A result arriving at 2.0 s is drawn at 3.5, the
// columns stop from 4.0 to 4.8, and OnReelsStopped follows at 5.0.
Platform::Routine SlotReelCycle::CheckStop() {
    while (true) {
        co_await Platform::WaitForSeconds(FirstCheck);
        if (_isGetData && !_setItemDone) {
            ShowLayout(ListSlotItem);
            _setItemDone = true;
        }
        co_await Platform::WaitForSeconds(CheckPause);
        // StopSpinImediate also sets this flag, so after an immediate stop the loop still ends
        // here and the end of the spin is reported through StopSequence.
        if (_setItemDone) break;
    }
    stopRoutine_ = StartCoroutine(StopSequence());
}

// Begins the stop sequence without waiting for a check; a sequence already under way is replaced,
// so the two do not overlap.
void SlotReelCycle::StopSpin() {
    StopRoutine(stopRoutine_);
    stopRoutine_ = StartCoroutine(StopSequence());
}

Platform::Routine SlotReelCycle::StopSequence() {
    // A column that is still about to start must not start after it stopped.
    StopRoutine(runRoutine_);
    for (int c = 0; c < Columns; ++c) {
        SetColumnSpinning(c, false);
        co_await Platform::WaitForSeconds(ColumnStep);
    }
    // Cleared before the hook, so a spin started from OnReelsStopped is not marked as at rest
    // afterwards.
    spinning_ = false;
    SetRandomBlur();
    OnReelsStopped();
}

Platform::Routine SlotReelCycle::TimeOutSpin() {
    if (timeOutByFrames_) {
        double sum = 0;
        while (sum <= timeOutSecond) {
            co_await Platform::NextFrame();
            sum += Platform::Engine::Current().DeltaTime();
        }
    } else {
        co_await Platform::WaitForSeconds(timeOutSecond);
    }
    // The handle is dropped before the hook runs. If OnSpinTimedOut calls ForceStopSpin or
    // StopSpinImediate, their StopTimeOut then finds nothing to stop instead of stopping the
    // routine it is called from.
    timeOutRoutine_ = {};
    if (_isGetData) co_return;
    OnSpinTimedOut();
}

void SlotReelCycle::GetData(const std::vector<int32_t>& listSlot) {
    if (listSlot.size() != static_cast<size_t>(Cells)) {
        // The view manager checks every result first; a short list never reaches the cells.
        Platform::Log::Error(TypeName() + ": a result without 15 symbols, the resting grid stands in");
        return ForceStopSpin();
    }
    ListSlotItem = listSlot;
    _isGetData = true;
    StopTimeOut();
}

// Poses as a result: the resting grid takes the place of the symbols and the next check draws it.
// If this spin's symbols are already drawn, the cells do not change.
void SlotReelCycle::ForceStopSpin() {
    ListSlotItem = DefaultList;
    _isGetData = true;
    StopTimeOut();
}

void SlotReelCycle::StopSpinImediate() {
    ListSlotItem = DefaultList;
    ShowLayout(ListSlotItem);
    // Marks the grid as drawn, so CheckStop does not draw over it with a result that comes later.
    _setItemDone = true;
    for (int c = 0; c < Columns; ++c) SetColumnSpinning(c, false);
    StopTimeOut();
}

void SlotReelCycle::StopTimeOut() { StopRoutine(timeOutRoutine_); }

std::string SlotReelCycle::Describe() const {
    std::string grid;
    for (size_t k = 0; k < shown_.size(); ++k) grid += (k == 0 ? "" : k % Columns == 0 ? " / " : " ") + std::to_string(shown_[k]);
    // The order of the tests matters: once a received result is drawn both flags are set, and
    // "stopping" must win over "result held".
    const char* state = !spinning_ ? "at rest" : _setItemDone ? "stopping" : _isGetData ? "result held" : "spinning";
    return std::string(state) + " [" + grid + "]";
}
