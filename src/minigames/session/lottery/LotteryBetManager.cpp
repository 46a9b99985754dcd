/*
 * Takes a bet from the choice of location to the list of accepted lines. A location pick sets
 * LocationId and fetches the bet types of its area; the answer fills BetTypes, and each group
 * shows a range of positions in that list as pooled rows. An option row opens the confirmation
 * popup and writes BetData, BetValue and BetType here, and SetBet sends them with LocationId.
 * Callbacks hold a Handle and look the panel up again, as it may be gone when an answer arrives.
 * The countdown runs from Update, apart from the betting steps.
 */
#include "minigames/session/lottery/LotteryBetManager.h"

#include <algorithm>

#include "core/TextCase.h"
#include "core/appcore/GameManager.h"
#include "minigames/session/lottery/LotteryBetOptionEntry.h"
#include "minigames/session/lottery/LotteryRowPool.h"
#include "minigames/session/lottery/XoSoManager.h"
#include "net/rest/ConnectorSlots.h"
#include "platform/engine/core/Engine.h"

using Platform::Handle;

namespace {
void Write(const Handle<Platform::Text>& t, const std::string& text) {
    if (auto* p = t.Get()) p->SetText(text);
}
void Show(const Handle<Platform::GameObject>& g, bool shown) {
    if (auto* p = g.Get()) p->SetActive(shown);
}
}  // namespace

void LotteryBetManager::Start() {
    Handle<LotteryBetManager> self(this);
    // Buttons count from 0 and groups from 1: the button at index 2 is marked as index 2 and opens
    // group 3, De.
    for (size_t i = 0; i < TypeBetButtons.size(); ++i)
        if (auto* b = TypeBetButtons[i].Get())
            b->OnClick().AddListener(this, [self, i] {
                if (auto* m = self.Get()) {
                    m->ShowEffectButton(static_cast<int32_t>(i));
                    m->InitBetOptions(static_cast<int32_t>(i) + 1);
                }
            });
    if (auto* b = BtnBet.Get())
        b->OnClick().AddListener(this, [self] {
            if (auto* m = self.Get()) m->SetBet();
        });
    if (auto* d = DrArea.Get())
        d->OnValueChanged().AddListener(this, [self](int index) {
            if (auto* m = self.Get()) m->ChangeArea(index);
        });
    // SetBet opens the result popup before the answer is known, so a refusal has to close it and
    // end the loading state.
    refused_ = ConnectorSlots::OnLotteryBetRefused.Subscribe(this, [self] {
        auto* m = self.Get();
        if (!m) return;
        Show(m->PopupResult, false);
        if (auto* x = XoSoManager::Instance()) x->SetLoading(false);
    });
}

void LotteryBetManager::OnEnable() {
    IsSpecial = false;
    BetTypes.clear();
    Show(PopupConfirm, false);
    Show(PopupResult, false);
    if (auto* x = XoSoManager::Instance()) x->GetCurrentData(1);
    GetBetType(1);
    InitDropDownArea();
    LocationId = 1;
    // With BetTypes still empty this only hides the rows of the last showing and resets the group
    // state; the answer to GetBetType calls it again with the types in place.
    InitBetOptions(1);
    ShowEffectButton(0);
}

void LotteryBetManager::Update() {
    // Time is taken off once a frame, while OnGUI only carries and writes. The second call matters
    // after a carry: at 5 minutes and -0.01 seconds the first call sets 4 minutes and 60 seconds,
    // and the second writes the new seconds text.
    Second -= static_cast<float>(Platform::Engine::Current().DeltaTime());
    // A frame brings its layout and its paint event.
    OnGUI();
    OnGUI();
}

void LotteryBetManager::OnGUI() {
    if (Second >= 0) {
        Write(TxtSec, std::to_string(static_cast<int>(Second)));
        Write(TxtMin, std::to_string(static_cast<int>(Minutes)));
        Write(TxtHour, (Hour < 10 ? "0" : "") + std::to_string(static_cast<int>(Hour)));
    } else {
        Second = 60;
        Minutes -= 1;
        if (Minutes < 0) {
            Minutes = 59;
            Hour -= 1;
        }
    }
    // Reached when a carry takes Hour below 0: from 0:00 with Second just negative, Minutes goes
    // to 59 and Hour to -1, and all three are then replaced by 24, 0 and 0.
    if (Hour < 0) {
        Hour = 24;
        Minutes = 0;
        Second = 0;
        Write(TxtMin, "00");
    } else if (Minutes < 10) {
        // Overwrites the unpadded text written above, so 5 minutes end up as "05". The seconds
        // below are padded the same way.
        Write(TxtMin, "0" + std::to_string(static_cast<int>(Minutes)));
    }
    if (Second < 10) Write(TxtSec, "0" + std::to_string(static_cast<int>(Second)));
}

void LotteryBetManager::GetBetType(int32_t areaId) {
    // Emptied at once, so a group button pressed during the wait does not show types of the
    // previous area.
    BetTypes.clear();
    auto* x = XoSoManager::Instance();
    if (x) x->SetLoading(true);
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Handle<LotteryBetManager> self(this);
    gm->Connector->GetBetType(areaId, [self, areaId](const std::vector<LotteryBetType>& types) {
        auto* m = self.Get();
        if (!m) return;
        if (auto* w = XoSoManager::Instance()) w->SetLoading(false);
        m->BetTypes = types;
        // Changes together with BetTypes and not when the request is sent, because GroupPositions
        // reads positions in the list according to this area.
        m->_curArea = areaId;
        m->InitBetOptions(1);
        m->ShowEffectButton(0);
    });
}

void LotteryBetManager::InitDropDownArea() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Handle<LotteryBetManager> self(this);
    gm->Connector->GetLocationByDate(strDate, [self](const std::vector<LotteryLocation>& locations) {
        if (auto* m = self.Get()) m->ShowLocations(locations);
    });
}

void LotteryBetManager::ShowLocations(const std::vector<LotteryLocation>& locations) {
    // Stays parallel to the dropdown options: ChangeArea uses the picked position as an index into
    // this list.
    ListLocationId.clear();
    std::vector<std::string> names;
    for (const auto& l : locations) {
        names.push_back(TextCase::ToUpper(l.LocationName));
        ListLocationId.push_back(l.LocationID);
    }
    if (auto* d = DrArea.Get()) {
        d->ClearOptions();
        d->AddOptions(names);
        // Selects the first entry without running ChangeArea, which would fetch the current data
        // and bet types again.
        d->SetValueWithoutNotify(0);
        d->RefreshShownValue();
    }
}

int32_t LotteryBetManager::AreaOfIndex(int32_t index, size_t count) {
    if (index <= 0) return 1;
    // With 7 locations position 3 is still area 2 and position 4 is area 3; with 6 locations
    // position 3 is already area 3.
    const int32_t lastArea2 = count > 6 ? 3 : 2;
    return index <= lastArea2 ? 2 : 3;
}

void LotteryBetManager::ChangeArea(int32_t index) {
    // A pick beyond the list (an empty or shorter list) has no location to load.
    if (index < 0 || static_cast<size_t>(index) >= ListLocationId.size()) return;
    const int32_t location = ListLocationId[index];
    if (auto* x = XoSoManager::Instance()) x->GetCurrentData(location);
    LocationId = location;
    // Draw data is asked by location id but bet types by area, so the position is mapped here.
    GetBetType(AreaOfIndex(index, ListLocationId.size()));
}

void LotteryBetManager::ShowEffectButton(int32_t index) { LotteryRowPool::MarkChosen(TypeBetButtons, index); }

// Depends on the order of the types in the answer. For area 1 with 9 types, De takes positions 5-6
// and DauDuoi 7-8; for another area with 12 types, they take 5-9 and 10-11.
LotteryBetManager::Range LotteryBetManager::GroupPositions(int32_t group, int32_t area, size_t size) {
    const bool north = area == 1;
    Range r;
    switch (static_cast<LotteryType>(group)) {
    case LotteryType::Lo: r = {0, 2}; break;
    case LotteryType::LoXien: r = {2, 5}; break;
    case LotteryType::De: r = north ? Range{5, 7} : Range{5, 10}; break;
    case LotteryType::DauDuoi: r = {north ? size_t{7} : size_t{10}, size}; break;
    default: return {};
    }
    // The end is clamped before the start, so first never passes last. With 3 types LoXien {2, 5}
    // becomes {2, 3}, and De becomes the empty {3, 3}.
    r.last = std::min(r.last, size);
    r.first = std::min(r.first, r.last);
    return r;
}

// The heights come to 115 per row: 3 rows of LoXien give 345, and 2 or 5 rows of De give 230 or
// 575. A change to the ranges in GroupPositions needs a matching change here.
float LotteryBetManager::GroupHeight(int32_t group, int32_t area) {
    switch (static_cast<LotteryType>(group)) {
    case LotteryType::LoXien: return 345;
    case LotteryType::De: return area == 1 ? 230 : 575;
    default: return 230;
    }
}

void LotteryBetManager::InitBetOptions(int32_t group) {
    if (group >= 1 && group <= 4) {
        LotteryRowPool::HideAll(BetOptionPool);
        const Range r = GroupPositions(group, _curArea, BetTypes.size());
        for (size_t i = r.first; i < r.last; ++i) InitBetOption(BetTypes[i]);
        const auto type = static_cast<LotteryType>(group);
        // ConfirmBet reads this flag to work out the win: in these two groups from the stake on
        // one number, in the others from the whole total.
        IsSpecial = type == LotteryType::De || type == LotteryType::DauDuoi;
        LotteryRowPool::SetHeight(PanelBetContent.Get(), GroupHeight(group, _curArea));
    }
    if (auto* s = BetScroll.Get()) s->SetVerticalNormalizedPosition(1);
}

void LotteryBetManager::InitBetOption(const LotteryBetType& type) {
    auto* row = GetBetOptionObj();
    if (!row) return;
    row->BetManager = Handle<LotteryBetManager>(this);
    row->ShowNumberByType(type);
    // Rows are reused between groups, so text typed for another bet type must not stay in them.
    if (auto* i = row->IpNumber.Get()) i->SetText("");
    if (auto* i = row->IpBetValue.Get()) i->SetText("");
}

LotteryBetOptionEntry* LotteryBetManager::GetBetOptionObj() {
    return LotteryRowPool::Take(BetOptionPool, BetOptionObj.Get(), PanelBetContent.Get());
}

LotteryResultContent* LotteryBetManager::GetContentResult() {
    return LotteryRowPool::Take(ResultContentPool, ResultContentObj.Get(), PanelResultContent.Get());
}

void LotteryBetManager::ShowPopupConfirm() { Show(PopupConfirm, true); }

void LotteryBetManager::SetBet() {
    // Clears the lines of the previous bet, so the popup lists only those of this one.
    LotteryRowPool::HideAll(ResultContentPool);
    auto gm = GameManager::Instance();
    Lottery::Data data;
    data.CurrencyID = gm && gm->AccountInfo ? gm->AccountInfo->CurrencyID : 0;
    data.BetData = BetData;
    data.BetType = BetType;
    data.LocationID = LocationId;
    data.BetValue = BetValue;
    Show(PopupConfirm, false);
    Show(PopupResult, true);
    Handle<LotteryBetManager> self(this);
    // A bet whose answer never comes may still have been taken: its popup goes and the balance is
    // asked again.
    if (auto* x = XoSoManager::Instance()) x->SetLoading(true, [self] {
        if (auto* m = self.Get()) Show(m->PopupResult, false);
        if (auto g = GameManager::Instance()) g->GetAccountInfo();
    });
    if (!gm || !gm->Connector) return;
    gm->Connector->SetBet(data, [self](const LotteryBetData& answer) {
        auto* m = self.Get();
        if (!m) return;
        auto* x = XoSoManager::Instance();
        // An answer without lines counts as no accepted bet: the popup opened above is closed
        // again. Otherwise 3 lines make the content 3 * 40 = 120 high.
        if (!answer.Data.empty()) {
            if (x) x->SetLoading(false);
            LotteryRowPool::SetHeight(m->PanelResultContent.Get(),
                                      static_cast<float>(answer.Data.size()) * ResultRowHeight);
            for (size_t i = 0; i < answer.Data.size(); ++i) {
                auto* row = m->GetContentResult();
                if (!row) break;
                row->SetData(answer.Data[i]);
                Write(row->TxtSort, std::to_string(i + 1));
            }
        } else {
            Show(m->PopupResult, false);
            if (x) x->SetLoading(false);
        }
        // Runs after both branches, so the balance is fetched again whether or not lines came
        // back.
        if (auto g = GameManager::Instance()) g->GetAccountInfo();
    });
}

// The clock parts are not padded here, so 9:05:03 reads 9:5:3. The pending part appears only once
// a confirmation has filled BetData.
std::string LotteryBetManager::Describe() const {
    return "location " + std::to_string(LocationId) + ", area " + std::to_string(_curArea) + ", " +
           std::to_string(BetTypes.size()) + " types, " + std::to_string(LotteryRowPool::CountShown(BetOptionPool)) +
           " rows shown, clock " + std::to_string(static_cast<int>(Hour)) + ":" +
           std::to_string(static_cast<int>(Minutes)) + ":" + std::to_string(static_cast<int>(Second)) +
           (BetData.empty() ? "" : ", pending " + BetData + " x " + std::to_string(BetValue) + " type " +
                                       std::to_string(BetType));
}
