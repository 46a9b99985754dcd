#include "slots/themes_b/kingdom/SpinManager.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

const SpinManager::Layout SpinManager::DefaultList1 = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 7, 4, 5, 6, 7};
const SpinManager::Layout SpinManager::DefaultList2 = {7, 6, 5, 4, 5, 1, 2, 3, 4, 7, 2, 1, 3, 6, 7};
const SpinManager::Layout SpinManager::DefaultList3 = {1, 2, 4, 7, 2, 6, 7, 3, 5, 3, 7, 4, 5, 6, 1};

namespace {
constexpr double ColumnStep = 0.2;
constexpr double FirstCheck = 1.5;
constexpr double CheckPause = 0.5;
}  // namespace

void SpinManager::Start() {
    Instance = this;
    // The cells by name: "Container/Col<c>/PrimaryObject/ImageItem<r>", row by row.
    Platform::GameObject* self = GetGameObject();
    for (int c = 0; c < Columns; ++c) {
        Platform::GameObject* column = self->Find("Container/Col" + std::to_string(c + 1));
        if (!column) continue;
        _column[c] = column;
        _primaryObj[c] = column->Find("PrimaryObject");
        _secondaryObj[c] = column->Find("SecondaryObject");
        if (auto* secondary = _secondaryObj[c].Get(); secondary && !secondary->Children().empty())
            _listImageBlur[c] = secondary->Children().front()->GetComponent<Platform::Image>();
    }
    ListItem.assign(Cells, {});
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < Columns; ++c) {
            Platform::GameObject* primary = _primaryObj[c].Get();
            Platform::GameObject* cell = primary ? primary->Find("ImageItem" + std::to_string(r + 1)) : nullptr;
            if (!cell) continue;
            auto* item = cell->GetComponent<SpinItemScript>();
            ListItem[r * Columns + c] = item ? item : cell->AddComponent<SpinItemScript>();
        }
    }
    const ::GameConfig* config = GameManager::GameConfig();
    timeOutSecond = config ? config->SpinTimeout : 10;
    ResetStatus();
}

void SpinManager::ResetStatus() {
    _isGetData = false;
    _setItemDone = false;
    ListSlotItem.clear();
}

void SpinManager::InitSlotItems(int32_t roomID) {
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

void SpinManager::RandomDefaultList() {
    switch (Platform::Random::Range(1, 4)) {
    case 1: DefaultList = DefaultList1; break;
    case 2: DefaultList = DefaultList2; break;
    default: DefaultList = DefaultList3; break;
    }
}

void SpinManager::SetRandomBlur() {
    if (ListSpriteBlur.size() < 3) return;
    const int a = Platform::Random::Range(0, 3);
    for (int i = 0; i < Columns; ++i)
        if (auto* image = _listImageBlur[i].Get()) image->SetSprite(ListSpriteBlur[(a + i) % 3]);
}

void SpinManager::ShowLayout(const Layout& ids) {
    shown_ = ids;
    for (size_t k = 0; k < ListItem.size() && k < ids.size(); ++k) {
        SpinItemScript* item = ListItem[k].Get();
        auto* image = item ? item->GetGameObject()->GetComponent<Platform::Image>() : nullptr;
        const int32_t picture = ids[k] - 1;
        if (image && picture >= 0 && picture < static_cast<int32_t>(ListSprite.size())) image->SetSprite(ListSprite[picture]);
    }
}

void SpinManager::SetColumnSpinning(int column, bool spinning) {
    if (auto* still = _primaryObj[column].Get()) still->SetActive(!spinning);
    if (auto* blur = _secondaryObj[column].Get()) blur->SetActive(spinning);
}

void SpinManager::StopRoutine(Platform::RoutineHandle& handle) {
    if (handle) StopCoroutine(handle);
    handle = {};
}

void SpinManager::OnStartSpin() {
    // One spin at a time: whatever the previous spin still runs ends here.
    for (auto* handle : {&runRoutine_, &checkRoutine_, &stopRoutine_, &timeOutRoutine_}) StopRoutine(*handle);
    ResetStatus();
    spinning_ = true;
    runRoutine_ = StartCoroutine(RunColumns());
    checkRoutine_ = StartCoroutine(CheckStop());
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin);
    timeOutRoutine_ = StartCoroutine(TimeOutSpin());
}

Platform::Routine SpinManager::RunColumns() {
    for (int c = 0; c < Columns; ++c) {
        co_await Platform::WaitForSeconds(ColumnStep);
        SetColumnSpinning(c, true);
    }
}

Platform::Routine SpinManager::CheckStop() {
    while (true) {
        co_await Platform::WaitForSeconds(FirstCheck);
        if (_isGetData && !_setItemDone) {
            ShowLayout(ListSlotItem);
            _setItemDone = true;
        }
        co_await Platform::WaitForSeconds(CheckPause);
        if (_setItemDone) break;
    }
    stopRoutine_ = StartCoroutine(StopSequence());
}

void SpinManager::StopSpin() {
    StopRoutine(stopRoutine_);
    stopRoutine_ = StartCoroutine(StopSequence());
}

Platform::Routine SpinManager::StopSequence() {
    // A column that is still about to start must not start after it stopped.
    StopRoutine(runRoutine_);
    for (int c = 0; c < Columns; ++c) {
        SetColumnSpinning(c, false);
        co_await Platform::WaitForSeconds(ColumnStep);
    }
    spinning_ = false;
    SetRandomBlur();
    if (ViewManager* view = View.Get()) view->OnSpinDone();
}

Platform::Routine SpinManager::TimeOutSpin() {
    co_await Platform::WaitForSeconds(timeOutSecond);
    timeOutRoutine_ = {};
    if (_isGetData) co_return;
    if (KingdomManager* root = KingdomManager::Instance().Get())
        root->ShowMessage(VerrinLocalization::GetTranslationText("me12"), 3);
    if (IKingdomMenu* menu = Menu.Get()) menu->BackToSelectRoom();
}

void SpinManager::GetData(const std::vector<int32_t>& listSlot) {
    if (listSlot.size() != static_cast<size_t>(Cells)) {
        // The view manager checks every result first; a short list never reaches the cells.
        Platform::Log::Error("SpinManager: a result without 15 symbols, the idle layout stands in");
        return ForceStopSpin();
    }
    ListSlotItem = listSlot;
    _isGetData = true;
    StopTimeOut();
}

void SpinManager::ForceStopSpin() {
    ListSlotItem = DefaultList;
    _isGetData = true;
    StopTimeOut();
}

void SpinManager::StopSpinImediate() {
    ListSlotItem = DefaultList;
    ShowLayout(ListSlotItem);
    _setItemDone = true;
    for (int c = 0; c < Columns; ++c) SetColumnSpinning(c, false);
    StopTimeOut();
}

void SpinManager::StopTimeOut() { StopRoutine(timeOutRoutine_); }

std::string SpinManager::Describe() const {
    std::string grid;
    for (size_t k = 0; k < shown_.size(); ++k) grid += (k == 0 ? "" : k % Columns == 0 ? " / " : " ") + std::to_string(shown_[k]);
    const char* state = !spinning_ ? "at rest" : _setItemDone ? "stopping" : _isGetData ? "result held" : "spinning";
    return std::string(state) + " [" + grid + "]";
}

}  // namespace RoruDozadodOvo
