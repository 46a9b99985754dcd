/*
 * Runs a spin as one chain: CallSpin locks the controls and asks the server, StartSpin stores the
 * answer, and Rotation, ActionMulti and ShowPopupResult follow as routines awaiting each other.
 * The outcome comes entirely from the server; the tables here only turn slot numbers into angles,
 * labels and animator states. The information panel is a separate flow: FocusInfo picks a tab, the
 * list request stores the whole answer, and Page moves through it. History and ranking share the
 * page counters and the next and previous buttons, so each tab change must reset and rewire them.
 */
#include "minigames/session/wheels/VipVqmmManager.h"

#include <cstdio>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/session/wheels/WheelService.h"
#include "minigames/session/wheels/WheelSpin.h"
#include "minigames/session/wheels/WheelTexts.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"

using Platform::GameObject;
using Platform::Handle;
using WheelTexts::Phrase;
using WheelTexts::SetClickable;
using WheelTexts::SetShown;

namespace {

struct PrizeSlot {
    const char* prize;
    float angle;
};
// Indexed by slot number minus one. The angles are the centres of 45-degree sectors and do not
// follow slot order: slot 1 stops at 337.5, slot 6 at 22.5.
constexpr PrizeSlot kPrizes[] = {{"100.000", 337.5f},   {"200.000", 247.5f},   {"300.000", 157.5f},
                                 {"500.000", 67.5f},    {"1.000.000", 202.5f}, {"2.000.000", 22.5f},
                                 {"5.000.000", 112.5f}, {"10.000.000", 292.5f}};
struct MultiSlot {
    int32_t multi;
    const char* state;
};
constexpr MultiSlot kMultis[] = {{2, "X2"}, {3, "X3"}, {4, "X4"}, {5, "X5"}, {10, "X10"}};

// Slots count from 1, so 0, negative or too large numbers give null and callers choose a fallback.
// The bounds 8 and 5 are written out by hand and must match the table lengths.
const PrizeSlot* Prize(int32_t pos) { return pos >= 1 && pos <= 8 ? &kPrizes[pos - 1] : nullptr; }
const MultiSlot* Multi(int32_t pos) { return pos >= 1 && pos <= 5 ? &kMultis[pos - 1] : nullptr; }

}  // namespace

void VipVqmmManager::Start() {
    ResetSpin();
    WheelSpin::SetAngle(ImgCircle, 0);
    _isRotationDone = _isMultiDone = false;
    LayoutKit::Bind(this, BtnSpin, &VipVqmmManager::CallSpin);
    // Listeners hold a handle and look the window up again on each click, so they do nothing once
    // it is gone.
    Handle<VipVqmmManager> self(this);
    auto focus = [this, self](const Handle<Platform::Button>& button, ETypeInfo type) {
        if (auto* b = button.Get())
            b->OnClick().AddListener(this, [self, type] {
                if (auto* m = self.Get()) m->FocusInfo(type);
            });
    };
    focus(BtnHistory, ETypeInfo::History);
    focus(BtnTabHistory, ETypeInfo::History);
    focus(BtnGuide, ETypeInfo::Guide);
    focus(BtnTabGuide, ETypeInfo::Guide);
    focus(BtnRank, ETypeInfo::Rank);
    focus(BtnTabRank, ETypeInfo::Rank);
    auto hide = [this](const Handle<Platform::Button>& button, Handle<GameObject> target) {
        if (auto* b = button.Get())
            b->OnClick().AddListener(this, [target] {
                if (auto* g = target.Get()) g->SetActive(false);
            });
    };
    hide(BtnClose, Handle<GameObject>(GetGameObject()));
    hide(BtnClosePopup, ObjPopup);
    hide(BtnCloseInfo, PanelInfo);
    // A second listener on the same button: the one above hides the panel, this one ends the wait
    // for a list answer.
    if (auto* b = BtnCloseInfo.Get())
        b->OnClick().AddListener(this, [self] {
            if (auto* m = self.Get()) m->list_.Close();
        });
}

void VipVqmmManager::OnEnable() {
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
    GetTurn();
}

void VipVqmmManager::OnDisable() {
    // The spin's routines end with the window.
    StopAllCoroutines();
    list_.Close();
    // A spin cut short never reaches ShowPopupResult, which would have unlocked the buttons, so
    // they are unlocked here. Without this the window could reopen with a dead spin button.
    ResetSpin();
    WheelSpin::SetAngle(ImgCircle, 0);
    SetShown(ObjPopup, false);
}

void VipVqmmManager::GetTurn() {
    Handle<VipVqmmManager> self(this);
    WheelService::Current().VipVqmmGetTurn([self](const VipVqmmGetTurnModel& turn) {
        if (auto* m = self.Get())
            if (auto* t = m->TxtTurn.Get()) t->SetText(std::to_string(turn.SpinBalance < 0 ? 0 : turn.SpinBalance));
    });
}

void VipVqmmManager::CallSpin() {
    // Locked before the request goes out, so a second click cannot start another spin. The lock
    // ends on the deadline, a refusal, the result popup or the window being hidden.
    DisableSpin();
    Handle<VipVqmmManager> self(this);
    // The player waits for the wheel: past the deadline they are told and may spin again.
    const RequestGate::Ticket ticket = spin_.Send(*this, {.wayOn = [self] {
        if (auto* m = self.Get()) m->ResetSpin();
    }});
    WheelService::Current().VipVqmmGetSpin([self, ticket](const VipVqmmResultModel& result) {
        auto* m = self.Get();
        // The answer counts only while the window exists and this ticket is still the gate's
        // current one; a late answer must not start the wheel after the player was given the
        // button back.
        if (m && RequestGate::IsCurrent(&m->spin_, ticket)) m->StartSpin(result);
    });
}

void VipVqmmManager::StartSpin(const VipVqmmResultModel& result) {
    Platform::Log::Info("VIP wheel spin: " + Platform::Json::Write(result));
    // Kept for MappingPrize, which reads it seconds later when the popup opens.
    _result = result;
    SetShown(ObjShowPrize, false);
    SetShown(ObjMulti, false);
    // A negative response is a refusal: the popup shows its reason without the effect, the wheel
    // stays still and the turn count is left as it was.
    if (result.Response < 0) {
        SetShown(ObjPopup, true);
        if (auto* e = Effect.Get()) e->GetGameObject()->SetActive(false);
        WheelTexts::Set(TxtContent, RefusalText(result.Response));
        ResetSpin();
        return;
    }
    // Cleared for each spin, otherwise the flags of the previous one would let ShowPopupResult
    // pass too early.
    _isRotationDone = _isMultiDone = false;
    WheelTexts::Set(TxtTurn, std::to_string(result.SpinBalance < 0 ? 0 : result.SpinBalance));
    StartCoroutine(Rotation(WheelSpin::Vip.time, WheelSpin::Vip.sweep, result, ImgCircle));
}

std::string VipVqmmManager::RefusalText(int64_t response) {
    switch (response) {
    case -1002: return Phrase("app003");
    case -1001: return Phrase("me-10003");
    case -51: return Phrase("vqmm6");
    case -50: return Phrase("me-50");
    default: return Phrase("mn6");
    }
}

// Returns the controls to idle, and also closes the information panel. The popup is left alone, so
// a refusal text opened just before stays visible.
void VipVqmmManager::ResetSpin() {
    SetClickable(BtnSpin, true);
    SetClickable(BtnHistory, true);
    SetShown(ObjMulti, true);
    SetShown(ObjShowPrize, false);
    SetShown(PanelInfo, false);
}

void VipVqmmManager::DisableSpin() {
    SetClickable(BtnSpin, false);
    SetClickable(BtnHistory, false);
}

// The result is taken by value because the routine outlives the call and reads PosOut after the
// wheel has stopped.
Platform::Routine VipVqmmManager::Rotation(float time, float angel, VipVqmmResultModel result, Handle<GameObject> circle) {
    const WheelSpin::Motion motion{time, angel, WheelSpin::Vip.speed, WheelSpin::Vip.floor};
    Handle<Platform::Transform> turning(circle ? circle->GetTransform() : nullptr);
    Platform::Routine spin = WheelSpin::SpinDown(turning, motion, MappingPosSpin(result.PosIn), Curve, {});
    co_await spin;
    // The circle may be destroyed during the spin; then the chain ends here, with no multiplier
    // and no popup.
    if (!turning) co_return;
    _isRotationDone = true;
    co_await Platform::WaitForSeconds(MultiDelay);
    Platform::Routine multi = ActionMulti(result.PosOut);
    co_await multi;
}

Platform::Routine VipVqmmManager::ActionMulti(int32_t posMulti) {
    SetShown(ObjMulti, true);
    const std::string state = MultiState(posMulti);
    // An unknown slot gives an empty state name, and a state the animator lacks is skipped too.
    // The wait below still runs in full, so the popup comes about 6 seconds after the wheel stops
    // (1 + 5) either way.
    if (auto* animator = MultiAnimator.Get(); animator && !state.empty() && animator->HasState(state)) animator->Play(state);
    co_await Platform::WaitForSeconds(MultiSeconds);
    _isMultiDone = true;
    Platform::Routine popup = ShowPopupResult();
    co_await popup;
}

Platform::Routine VipVqmmManager::ShowPopupResult() {
    // The popup needs both stages finished; called at any other moment this does nothing.
    if (!_isRotationDone || !_isMultiDone) co_return;
    SetShown(ObjShowPrize, true);
    SetShown(ObjPopup, true);
    if (auto* e = Effect.Get()) {
        e->GetGameObject()->SetActive(true);
        e->Play();
    }
    WheelTexts::Set(TxtContent, MappingPrize());
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
    // Unlocked directly and not through ResetSpin, which would hide the prize object just shown.
    SetClickable(BtnSpin, true);
    SetClickable(BtnHistory, true);
}

std::string VipVqmmManager::PrizeById(int32_t pos) {
    const PrizeSlot* p = Prize(pos);
    return p ? p->prize : "";
}

int32_t VipVqmmManager::MultiById(int32_t pos) {
    const MultiSlot* m = Multi(pos);
    return m ? m->multi : 0;
}

std::string VipVqmmManager::MultiState(int32_t pos) {
    const MultiSlot* m = Multi(pos);
    return m ? m->state : "";
}

float VipVqmmManager::MappingPosSpin(int32_t pos) {
    const PrizeSlot* p = Prize(pos);
    return p ? p->angle : 0;
}

std::string VipVqmmManager::MappingPrize() const {
    // The total is the server's figure and is not multiplied here. PosIn 1 with PosOut 2 gives
    // "100.000 X 3 = " followed by TotalPrize.
    return Phrase("vqmm7") + "\n<color=#FFF700FF> " + PrizeById(_result.PosIn) + " X " +
           std::to_string(MultiById(_result.PosOut)) + " = " + Utils::NumberGroup(_result.TotalPrize) + " ZUL</color>";
}

// ---- information panel ----

void VipVqmmManager::InitPanelInfo() {
    for (auto* page : {&PanelTabGuide, &PanelTabHistory, &PanelTabRank}) SetShown(*page, false);
    for (auto* tab : {&BtnTabGuide, &BtnTabHistory, &BtnTabRank}) SetClickable(*tab, true);
    SetShown(BtnNext, false);
    SetShown(BtnPrev, false);
}

void VipVqmmManager::WirePaging(void (VipVqmmManager::*next)(), void (VipVqmmManager::*prev)()) {
    Handle<VipVqmmManager> self(this);
    for (auto [button, action] : {std::pair{&BtnNext, next}, std::pair{&BtnPrev, prev}})
        if (auto* b = button->Get()) {
            // Both tabs use these two buttons. Old listeners are dropped first, or one click would
            // also page the other list, and reopening a tab would make a click move several pages.
            b->OnClick().RemoveAllListeners();
            b->OnClick().AddListener(this, [self, action = action] {
                if (auto* m = self.Get()) (m->*action)();
            });
        }
}

void VipVqmmManager::FocusInfo(ETypeInfo type) {
    list_.Close();  // a list still on its way is not drawn under another tab
    SetShown(PanelInfo, true);
    // Everything is hidden and made clickable first, so the switch only has to show its own page
    // and lock its own tab button.
    InitPanelInfo();
    switch (type) {
    case ETypeInfo::Guide:
        SetShown(PanelTabGuide, true);
        SetClickable(BtnTabGuide, false);
        break;
    case ETypeInfo::History:
        SetShown(PanelTabHistory, true);
        SetClickable(BtnTabHistory, false);
        GetHistoryAccount(1);
        WirePaging(&VipVqmmManager::OnClickNext, &VipVqmmManager::OnClickPrev);
        break;
    case ETypeInfo::Rank:
        SetShown(PanelTabRank, true);
        SetClickable(BtnTabRank, false);
        GetRank(1);
        WirePaging(&VipVqmmManager::OnClickNextRank, &VipVqmmManager::OnClickPrevRank);
        break;
    case ETypeInfo::None: break;
    }
}

void VipVqmmManager::ClearList(bool rank) {
    if (rank) {
        for (auto& row : RankEntries)
            if (auto* r = row.Get()) r->Init();
    } else {
        for (auto& row : HistoryEntries)
            if (auto* r = row.Get()) r->Init();
    }
}

// The page argument is ignored: the request always asks with 1, and later pages come from the
// stored answer without a new request.
void VipVqmmManager::GetHistoryAccount(int32_t /*page*/) {
    ClearList(false);
    _curPage = 1;
    const auto ticket = list_.Send(*this);
    Handle<VipVqmmManager> self(this);
    // The answer is the whole history: it is paged here.
    WheelService::Current().VipVqmmGetHistory(1, [self, ticket](const std::vector<VipVqmmHistoryModel>& list) {
        // The window may be gone by now, so a null list is passed on and the body runs only if the
        // ticket is accepted.
        if (auto* m = self.Get(); BoardAsk::Takes(m ? &m->list_ : nullptr, ticket)) {
            m->_historyResult = list;
            m->TakeList(false);
        }
    });
}

void VipVqmmManager::GetRank(int32_t /*page*/) {
    ClearList(true);
    _curPage = 1;
    const auto ticket = list_.Send(*this);
    Handle<VipVqmmManager> self(this);
    WheelService::Current().VipVqmmGetRank(1, [self, ticket](const std::vector<VipVqmmRankModel>& list) {
        if (auto* m = self.Get(); BoardAsk::Takes(m ? &m->list_ : nullptr, ticket)) {
            m->_rankResult = list;
            m->TakeList(true);
        }
    });
}

void VipVqmmManager::TakeList(bool rank) {
    const size_t count = rank ? _rankResult.size() : _historyResult.size();
    const size_t size = rank ? RankPageSize : HistoryPageSize;
    // Rounds up, with at least one page: 17 history rows give (17 + 7) / 8 = 3, and an empty list
    // gives 1. The previous button stays hidden because a fresh list starts on page 1.
    _totalPage = std::max<int32_t>(1, static_cast<int32_t>((count + size - 1) / size));
    if (_totalPage > 1) SetShown(BtnNext, true);
    Fill(rank, _curPage);
}

void VipVqmmManager::Fill(bool rank, int32_t page) {
    if (rank)
        MappDataCurPageRank(page);
    else
        MappDataCurPage(page);
}

void VipVqmmManager::MappDataCurPage(int32_t page) {
    // Page 2 starts at record 8 and fills rows from there. Rows past the last record are not
    // touched, so they must have been emptied by ClearList beforehand.
    const size_t from = static_cast<size_t>(std::max(page - 1, 0)) * HistoryPageSize;
    for (size_t row = 0; row < HistoryEntries.size() && row < static_cast<size_t>(HistoryPageSize) &&
                         from + row < _historyResult.size();
         ++row)
        if (auto* r = HistoryEntries[row].Get()) r->MapData(_historyResult[from + row]);
}

void VipVqmmManager::MappDataCurPageRank(int32_t page) {
    const size_t from = static_cast<size_t>(std::max(page - 1, 0)) * RankPageSize;
    for (size_t row = 0; row < RankEntries.size() && row < static_cast<size_t>(RankPageSize) && from + row < _rankResult.size();
         ++row)
        if (auto* r = RankEntries[row].Get()) r->MapData(_rankResult[from + row]);
}

void VipVqmmManager::Page(bool rank, int step) {
    // Stops at either end before anything is cleared, so the current rows stay on screen.
    if (step > 0 ? _curPage == _totalPage : _curPage == 1) return;
    ClearList(rank);
    // Leaving a page always opens the way back, and reaching an end hides the button that led
    // there. With 3 pages, 1 to 2 shows previous, and 2 to 3 hides next.
    SetShown(step > 0 ? BtnPrev : BtnNext, true);
    _curPage += step;
    if (step > 0 ? _curPage == _totalPage : _curPage == 1) SetShown(step > 0 ? BtnNext : BtnPrev, false);
    Fill(rank, _curPage);
}

void VipVqmmManager::OnClickNext() { Page(false, 1); }
void VipVqmmManager::OnClickPrev() { Page(false, -1); }
void VipVqmmManager::OnClickNextRank() { Page(true, 1); }
void VipVqmmManager::OnClickPrevRank() { Page(true, -1); }

// Every handle member, including each list row, is passed through the clone map; a handle added to
// the class needs a line here as well.
void VipVqmmManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* t : {&TxtTurn, &TxtContent}) map.Remap(*t);
    for (auto* b : {&BtnSpin, &BtnHistory, &BtnRank, &BtnGuide, &BtnClose, &BtnTabGuide, &BtnTabHistory, &BtnTabRank,
                    &BtnNext, &BtnPrev, &BtnClosePopup, &BtnCloseInfo})
        map.Remap(*b);
    for (auto* g : {&PanelInfo, &ObjShowPrize, &ObjMulti, &ObjPopup, &ImgCircle, &PanelTabGuide, &PanelTabHistory,
                    &PanelTabRank})
        map.Remap(*g);
    map.Remap(Effect);
    for (auto& r : HistoryEntries) map.Remap(r);
    for (auto& r : RankEntries) map.Remap(r);
    map.Remap(MultiAnimator);
}

std::string VipVqmmManager::Describe() const {
    char angle[32];
    std::snprintf(angle, sizeof angle, "%.1f", WheelSpin::Angle(ImgCircle));
    return std::string("circle ") + angle + ", page " + std::to_string(_curPage) + " of " + std::to_string(_totalPage);
}
