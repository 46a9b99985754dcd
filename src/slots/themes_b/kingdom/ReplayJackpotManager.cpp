/*
 * Plays a stored jackpot spin again from three texts kept by MapDataJackpot. Loading fills the
 * still cells and draws the jackpot lines; SpinReplay then only swaps each column between its
 * still and its spinning object, so the result underneath isn't touched. The timing is spread over
 * short routines that start one another: CheckStopSpin leads to IEStopSpin, then SpinDone, then
 * the announcement and the lines.
 */
#include "slots/themes_b/kingdom/ReplayJackpotManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Log.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

void ReplayJackpotManager::Awake() {
    Instance = Platform::Handle<ReplayJackpotManager>(this);
    for (int r = 1; r <= Columns; ++r) {
        // Object names count from 1 and the arrays from 0, so PanelCollum1 fills slot 0. A column
        // that isn't found leaves null in its slots.
        Platform::GameObject* column = GetGameObject()->Find("PanelSpin/Collums/PanelCollum" + std::to_string(r));
        const size_t i = static_cast<size_t>(r - 1);
        _column[i] = column ? column->GetComponent<ReplaySpinColumnScript>() : nullptr;
        _primaryObj[i] = column ? column->Find("PrimaryObject") : nullptr;
        _secondaryObj[i] = column ? column->Find("SecondaryObject") : nullptr;
    }
    // Wired as the replay first shows (it is built hidden), not a frame later: a tap in the frame
    // it opens acts.
    if (auto* b = BtnReplay.Get()) Utils::ClickListener(b, [this] { SpinReplay(); });
}

void ReplayJackpotManager::Start() { Reset(); }

void ReplayJackpotManager::SetColumn(size_t column, bool spinning) {
    ViewContainer::Show(_primaryObj[column], !spinning);
    ViewContainer::Show(_secondaryObj[column], spinning);
}

void ReplayJackpotManager::StopSpinImediate() {
    for (size_t i = 0; i < Columns; ++i) SetColumn(i, false);
}

// Leaves the panel hidden and the button off, so a replay can't be started until MapDataJackpot
// has loaded one. RoomId and the picture sets are kept.
void ReplayJackpotManager::Reset() {
    _isSpinDone = true;
    _isShowEffect = false;
    _prizeValues.clear();
    _linesWin.clear();
    _lineData.clear();
    _slotData.clear();
    _prizeData.clear();
    _numJackpot = 0;
    ViewContainer::SetText(TxtNumJackpot, "");
    ViewContainer::SetText(TxtPrizeValue, "");
    ViewContainer::Show(EffectJackpot, false);
    ViewContainer::Clickable(BtnReplay, false);
    ViewContainer::Show(PanelSpin, false);
    StopSpinImediate();
    if (DrawLine* lines = Lines.Get()) lines->HideAllLine();
}

void ReplayJackpotManager::MapDataJackpot(const std::string& lineData, const std::string& prizeData, const std::string& slotData,
                                          int32_t roomId) {
    // Has to come before the texts are stored, since it clears those same members. For that reason
    // the arguments must not refer to the manager's own strings.
    Reset();
    _lineData = lineData;
    _prizeData = prizeData;
    _slotData = slotData;
    RoomId = roomId;
    if (roomId == 0) return;
    InitSlotItems(roomId);
    ViewContainer::Show(PanelSpin, true);
    _prizeValues = ConvertPrize(prizeData);
    // On failure the button is still off from Reset and no line is drawn.
    if (!SetData()) return;
    StartCoroutine(IeShowLine(0));
    ViewContainer::Clickable(BtnReplay, true);
}

// A room other than 1 to 3 keeps whichever set was chosen last.
void ReplayJackpotManager::InitSlotItems(int32_t roomId) {
    if (roomId == 3) ListSprites = ListSprites3;
    else if (roomId == 2) ListSprites = ListSprites2;
    else if (roomId == 1) ListSprites = ListSprites1;
    for (auto& column : _column)
        if (column) column->ResetIcon_SecondaryObj(ListSprites);
}

std::vector<int64_t> ReplayJackpotManager::ConvertPrize(const std::string& prizeData) {
    _linesWin.clear();
    std::vector<int64_t> values;
    int32_t jackpots = 0;
    // Entries that are empty, short or unreadable are passed over.
    for (const SlotPrizeEntry& entry : SlotPrizeEntry::Read(prizeData)) {
        values.push_back(entry.PrizeValue);
        if (entry.IsJackpot()) {
            _linesWin.push_back(entry.LineID);
            ++jackpots;
        }
    }
    _numJackpot = jackpots;
    return values;
}

bool ReplayJackpotManager::SetData() {
    InitSlotItems(RoomId);
    // An empty text counts as loaded: the cells keep their pictures and no toast is shown.
    if (_slotData.empty()) return true;
    SlotHistoryModel record;
    record.SlotsData = _slotData;
    const std::vector<int32_t> cells = record.ReelCells();
    if (cells.size() < Cells) {
        Platform::Log::Warning("Kingdom: a jackpot's reels could not be read");
        if (auto gm = GameManager::Instance()) gm->ShowMessage(ErrorToast, 3.5f);
        ViewContainer::Show(PanelSpin, false);
        return false;
    }
    for (size_t i = 0; i < Cells; ++i) {
        Platform::Image* cell = ListItem[i].Get();
        if (!cell) continue;
        // A symbol outside 1..7 leaves its cell empty.
        const int32_t id = cells[i];
        cell->SetSprite(id >= 1 && static_cast<size_t>(id) <= ListSprites.size() ? ListSprites[static_cast<size_t>(id - 1)] : nullptr);
    }
    return true;
}

void ReplayJackpotManager::SpinReplay() {
    // Ignores a tap while the reels turn, as a second set of routines would mix its starts and
    // stops with the first.
    if (!_isSpinDone) return;
    _isSpinDone = false;
    _isShowEffect = true;
    ViewContainer::Show(EffectJackpot, false);
    ViewContainer::Clickable(BtnReplay, false);
    StartCoroutine(IESpin());
    StartCoroutine(CheckStopSpin());
    if (DrawLine* lines = Lines.Get()) lines->HideAllLine();
}

// The fifth column starts at 1.0 s, well before the first stop at 2.0 s. Keep that order when
// changing a delay: a column started after its stop would go on spinning.
Platform::Routine ReplayJackpotManager::IESpin() {
    co_await Platform::WaitForSeconds(0.2);
    for (size_t i = 0; i < Columns; ++i) {
        SetColumn(i, true);
        co_await Platform::WaitForSeconds(0.2);
    }
}

Platform::Routine ReplayJackpotManager::CheckStopSpin() {
    co_await Platform::WaitForSeconds(2);
    StartCoroutine(IEStopSpin());
}

Platform::Routine ReplayJackpotManager::IEStopSpin() {
    for (size_t i = 0; i < Columns; ++i) {
        SetColumn(i, false);
        // The wait also follows the last column, which stops at 2.8 s, so SpinDone comes at 3.0 s.
        co_await Platform::WaitForSeconds(0.2);
    }
    SpinDone();
}

void ReplayJackpotManager::SpinDone() {
    _isSpinDone = true;
    _prizeValues = ConvertPrize(_prizeData);
    int64_t total = 0;
    // Adds up all the prizes, not just the jackpots: 500 and 9000 show 9500 beside a jackpot count
    // of 1.
    for (int64_t v : _prizeValues) total += v;
    ViewContainer::SetText(TxtPrizeValue, Utils::NumberGroup(total));
    ViewContainer::SetText(TxtNumJackpot, std::to_string(_numJackpot));
    StartCoroutine(IeShowEffect());
    StartCoroutine(IeShowLine(1));
}

Platform::Routine ReplayJackpotManager::IeShowEffect() {
    // The flag is set only by SpinReplay, so without a replay there is no announcement and the
    // button isn't switched on here.
    if (!_isShowEffect) co_return;
    ViewContainer::Show(EffectJackpot, true);
    co_await Platform::WaitForSeconds(5);
    ViewContainer::Show(EffectJackpot, false);
    ViewContainer::Clickable(BtnReplay, true);
}

Platform::Routine ReplayJackpotManager::IeShowLine(float timer) {
    if (timer > 0) co_await Platform::WaitForSeconds(timer);
    else co_await Platform::NextFrame();
    if (DrawLine* lines = Lines.Get())
        for (int32_t id : _linesWin) lines->ShowLine(id >= 1 && id <= SlotLineGeometry::LineCount ? id : 1);
}

std::string ReplayJackpotManager::Describe() const {
    if (!PanelSpin || !PanelSpin->ActiveSelf()) return "empty";
    std::string s = std::string(_isSpinDone ? "loaded" : "replaying") + " room=" + std::to_string(RoomId);
    // The "lines" part is the number of jackpots shown, not line ids, and appears only while the
    // announcement is up.
    if (EffectJackpot && EffectJackpot->ActiveSelf())
        s += " jackpot lines=" + (TxtNumJackpot ? TxtNumJackpot->GetText() : "") + " prize=" + (TxtPrizeValue ? TxtPrizeValue->GetText() : "");
    return s;
}

}  // namespace RoruDozadodOvo
