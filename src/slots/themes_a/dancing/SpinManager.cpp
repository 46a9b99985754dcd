/*
 * Runs a spin as several coroutines that talk through shared flags. One swaps the still columns
 * for turning strips, one polls for the result and draws it, and one counts frame time towards the
 * time-out. Once _setItemDone is set, the polling coroutine starts the staggered stop, whose end
 * calls SpinDone to treat the wilds and tell the screen. ResetStatus has to run before these
 * coroutines start, because they act on the flags it clears.
 */
#include "slots/themes_a/dancing/SpinManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/SlotManagerBase.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/SoundManager.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing {

namespace {
void ShowOverlay(const Platform::Handle<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}
constexpr int32_t kIdModulo = 100;
constexpr int kSymbols = 11;
}  // namespace

void SpinManager::Awake() { Instance = Platform::Handle<SpinManager>(this); }

void SpinManager::Start() {
    _timeOutSecond = static_cast<float>(SlotManagerBase::SpinSeconds(SlotGame::DANCING));
    // Filled only when empty, so a sprite set chosen before Start, such as the gold one, stays in
    // place.
    if (ListSprite.empty()) ListSprite = ListSpriteNormal;
    if (ListSpriteBlur.empty()) ListSpriteBlur = ListBlurNormal;
    InitSlotItems();
}

void SpinManager::InitSlotItems() {
    for (int k = 0; k < Cells; ++k) DrawCell(k, _defaultList[static_cast<size_t>(k)]);
}

void SpinManager::DrawCell(int cell, int32_t id) {
    // Cells count from 0 but ids from 1, so id 11 draws ListSprite[10]. A cell or id out of range
    // leaves the picture as it was.
    if (cell < 0 || cell >= static_cast<int>(ListItem.size()) || id < 1 || id > static_cast<int32_t>(ListSprite.size())) return;
    if (SpinItemScript* item = ListItem[static_cast<size_t>(cell)].Get()) item->SetItem(ListSprite[static_cast<size_t>(id - 1)], id);
}

// Clears what belongs to one result. IsItemGold, the sticky marks and _count are left alone
// because they span several spins.
void SpinManager::ResetStatus() {
    _getData = false;
    _setItemDone = false;
    IsSpinDone = false;
    _listSlotItem.clear();
    _isWildInColumn = {};
    IsExpandWild = false;
}

void SpinManager::Spin() {
    StartCoroutine(IESpin());
    SoundManager::Play(Sound::Sound_Play_Spin);
}

void SpinManager::OnclickStartSpin() {
    ResetStatus();
    HideExpandWild();
    Spin();
    StartCoroutine(CheckStopSpin());
    // The count goes 1, 2, 3; at 3 it returns to 0 and the dancer starts, until SpinDone stops
    // her.
    if (++_count >= DancerEvery) {
        _count = 0;
        SetDancer(true);
    }
    if (!IsItemGold)
        for (auto& mark : ListWildGold)
            if (SpinItemScript* m = mark.Get()) m->GetGameObject()->SetActive(false);
    // The previous countdown is stopped before a new one is armed, otherwise it could force this
    // spin to stop early.
    StopTimeOut();
    _timeOutRoutine = StartCoroutine(ST_TimeOutSpin());
}

// Unlike OnclickStartSpin, this arms no time-out, does not count towards the dancer and leaves
// overlays and sticky marks untouched.
void SpinManager::OnStartSpinAutoServer() {
    ResetStatus();
    Spin();
    StartCoroutine(CheckStopSpin());
}

bool SpinManager::ConvertSlot(const std::string& slots, std::vector<int32_t>& listInt) {
    std::vector<int32_t> read;
    if (slots.empty() || !Utils::ConvertSlot(slots, read, Cells)) return false;
    for (int32_t& id : read) {
        // For example 1307 becomes 7 and is accepted, while 212 becomes 12, above kSymbols, and
        // fails the whole string.
        id %= kIdModulo;
        // A remainder of 0 (or a negative id) names no symbol.
        if (id < 1 || id > kSymbols) return false;
    }
    // The ids are appended only after the full set has passed, so a failure leaves listInt
    // unchanged. Setting _getData lets CheckStopSpin draw them on its next pass.
    listInt.insert(listInt.end(), read.begin(), read.end());
    _getData = true;
    return true;
}

void SpinManager::GetData(const std::string& listSlot) {
    _listSlotItem.clear();
    const bool read = ConvertSlot(listSlot, _listSlotItem);
    StopTimeOut();
    if (read) return;
    // Nothing to draw and no time-out left running: the reels rest on what they showed.
    Platform::Log::Warning("Dancing: a result without 15 readable symbols stops on the previous ones");
    if (DancingManager* root = DancingManager::Current())
        root->ShowMessage(VerrinLocalization::GetTranslationText("me-999002"), 3);
    ForceStopSpin();
}

// Also called by the mode switches, to redraw the last result with the new sprites. An empty list
// returns before the flag is set, so it cannot end a spin.
void SpinManager::SetItem() {
    if (_listSlotItem.empty()) return;
    for (int k = 0; k < Cells && k < static_cast<int>(_listSlotItem.size()); ++k) DrawCell(k, _listSlotItem[static_cast<size_t>(k)]);
    _setItemDone = true;
}

// Sets the done flag without calling DrawCell, so the cells keep their earlier symbols.
// CheckStopSpin sees the flag at the end of its pass and stops the reels as usual.
void SpinManager::ForceStopSpin() {
    _listSlotItem = _defaultList;
    _setItemDone = true;
    StopTimeOut();
}

void SpinManager::SpinDone() {
    IsSpinDone = true;
    // Comes before OnSpinDone so that the screen already finds IsExpandWild and the sticky marks
    // up to date.
    CheckWild();
    if (View::ViewManager* view = DancingManager::CurrentView()) view->OnSpinDone();
    SetDancer(false);
}

void SpinManager::CheckWild() {
    // The result's symbols (after a forced stop the defaults, which hold no wild).
    const std::vector<int32_t>& shown = _listSlotItem;
    if (shown.size() < static_cast<size_t>(Cells)) return;
    if (!IsItemGold) {
        // Cells run row by row, five to a row: reel 3 in the middle row is 3 - 1 + 1 * 5 = 7, and
        // its flag is entry 1.
        for (int reel = 2; reel <= 4; ++reel)
            for (int row = 0; row < 3; ++row)
                if (shown[static_cast<size_t>(reel - 1 + row * Reels)] == Wild) _isWildInColumn[static_cast<size_t>(reel - 2)] = true;
        ShowExpandWildEffect();
        return;
    }
    // In free spins every wild leaves its mark; marks already shown stay.
    for (int k = 0; k < Cells && k < static_cast<int>(ListWildGold.size()); ++k)
        if (shown[static_cast<size_t>(k)] == Wild)
            if (SpinItemScript* mark = ListWildGold[static_cast<size_t>(k)].Get()) mark->GetGameObject()->SetActive(true);
}

void SpinManager::ShowExpandWildEffect() {
    bool any = false;
    for (bool flag : _isWildInColumn) any = any || flag;
    if (!any) return;
    IsExpandWild = true;
    SoundManager::Play(Sound::Sound_ExpanWild);
    for (int i = 0; i < 3; ++i) {
        if (!_isWildInColumn[static_cast<size_t>(i)]) continue;
        const int reel = i + 2;
        if (Platform::GameObject* overlay = ExpandWild[static_cast<size_t>(i)].Get()) {
            overlay->SetActive(true);
            Platform::Transform* t = overlay->GetTransform();
            Platform::Tweens::LocalMove(t, {t->LocalPosition().x, 0, 0}, ExpandSlideSeconds);
        }
        // The cells under the overlay become wilds too, so they still show when it slides away.
        // _listSlotItem keeps the result as received.
        for (int row = 0; row < 3; ++row) DrawCell(reel - 1 + row * Reels, Wild);
    }
    StartCoroutine(IEHideExpandWild());
}

Platform::Routine SpinManager::IEHideExpandWild() {
    Platform::Handle<SpinManager> self(this);
    co_await Platform::WaitForSeconds(ExpandShowSeconds);
    if (!self) co_return;
    HideExpandWild();
    // The slide out takes 0.3 s, so waiting 0.5 s before deactivating lets it finish in view.
    co_await Platform::WaitForSeconds(ExpandHideSeconds);
    if (!self) co_return;
    for (auto& overlay : ExpandWild) ShowOverlay(overlay, false);
}

void SpinManager::HideExpandWild() {
    for (auto& overlay : ExpandWild)
        if (Platform::GameObject* o = overlay.Get()) {
            Platform::Transform* t = o->GetTransform();
            Platform::Tweens::LocalMove(t, {t->LocalPosition().x, ExpandHiddenY, 0}, ExpandSlideSeconds);
        }
}

void SpinManager::SetExpandWild() {
    for (int i = 0; i < 3; ++i)
        if (_isWildInColumn[static_cast<size_t>(i)])
            for (int row = 0; row < 3; ++row) DrawCell(i + 1 + row * Reels, Wild);
    HideExpandWild();
}

void SpinManager::SetItemNormal() {
    IsItemGold = false;
    // The lists are swapped before SetItem because DrawCell takes its pictures from ListSprite.
    ListSprite = ListSpriteNormal;
    ListSpriteBlur = ListBlurNormal;
    SetItem();
    SetRandomBlur();
}

void SpinManager::SetItemGold() {
    IsItemGold = true;
    ListSprite = ListSpriteGold;
    ListSpriteBlur = ListBlurGold;
    SetItem();
    SetRandomBlur();
}

void SpinManager::SetItemNormalJoinGame() {
    IsItemGold = false;
    ListSprite = ListSpriteNormal;
    ListSpriteBlur = ListBlurNormal;
    SetItem();
    // Must follow SetItem, which draws the plain result; the other way round, that result would
    // overwrite the expanded wilds.
    SetExpandWild();
    SetRandomBlur();
}

void SpinManager::SetItemGoldJoinGame() {
    IsItemGold = true;
    ListSprite = ListSpriteGold;
    ListSpriteBlur = ListBlurGold;
    // Draws the default symbols rather than the last result, unlike SetItemGold.
    InitSlotItems();
    SetRandomBlur();
}

void SpinManager::SetRandomBlur() {
    if (ListSpriteBlur.size() < 3) return;
    const int a = Platform::Random::Range(0, 3);
    // The offset moves on by one per reel: with a = 2 the reels take strips 2, 0, 1, 2, 0, so
    // neighbours differ.
    for (int i = 0; i < Reels && i < static_cast<int>(ListImgBlur.size()); ++i)
        if (Platform::Image* strip = ListImgBlur[static_cast<size_t>(i)].Get()) strip->SetSprite(ListSpriteBlur[static_cast<size_t>((a + i) % 3)]);
}

void SpinManager::HideStickyWild() {
    for (auto& mark : ListWildGold)
        if (SpinItemScript* m = mark.Get()) m->GetGameObject()->SetActive(false);
}

// Here cells count from 1, unlike in DrawCell, so cell 15 reads ListWildGold[14].
bool SpinManager::StickyShown(int cell) const {
    if (cell < 1 || cell > static_cast<int>(ListWildGold.size())) return false;
    const SpinItemScript* mark = ListWildGold[static_cast<size_t>(cell - 1)].Get();
    return mark && mark->GetGameObject()->ActiveSelf();
}

// Returns a copy, so IEMakeAnim can move the frames into a cell without emptying these lists.
std::vector<Platform::SpritePtr> SpinManager::AnimFrames(int32_t id) const {
    if (id < 1 || id > kSymbols) return {};
    const size_t at = static_cast<size_t>(id - 1);
    // Symbols 2 and 3 have no gold animation.
    if (IsItemGold && id != 2 && id != 3) return ListSpriteAnimGold[at];
    return ListSpriteAnim[at];
}

// Swaps the columns back at once, but changes no flag and stops no coroutine.
void SpinManager::StopSpinImediate() {
    for (int r = 0; r < Reels; ++r) {
        ShowOverlay(PrimaryObj[static_cast<size_t>(r)], true);
        ShowOverlay(SecondaryObj[static_cast<size_t>(r)], false);
    }
}

std::vector<int32_t> SpinManager::Shown() const {
    // A cell without an item reads as 0, which is no symbol's id.
    std::vector<int32_t> shown(Cells, 0);
    for (int k = 0; k < Cells && k < static_cast<int>(ListItem.size()); ++k)
        if (const SpinItemScript* item = ListItem[static_cast<size_t>(k)].Get()) shown[static_cast<size_t>(k)] = item->_id;
    return shown;
}

void SpinManager::SetDancer(bool moving) {
    if (Platform::Animator* dancer = AnimGirlIdle.Get()) dancer->SetBool("isMove", moving);
}

bool SpinManager::Dancing() const {
    const Platform::Animator* dancer = AnimGirlIdle.Get();
    return dancer && dancer->GetBool("isMove");
}

std::string SpinManager::Describe() const {
    // The latest stage is tested first, because the earlier flags stay set as a spin moves on.
    std::string text = IsSpinDone ? "at rest" : _setItemDone ? "drawn" : _getData ? "result in" : "turning";
    const auto shown = Shown();
    for (size_t k = 0; k < shown.size(); ++k) text += (k % Reels == 0 ? " |" : " ") + std::to_string(shown[k]);
    if (IsExpandWild) {
        text += " | expanded";
        for (int i = 0; i < 3; ++i)
            if (_isWildInColumn[static_cast<size_t>(i)]) text += " " + std::to_string(i + 2);
    }
    if (IsItemGold) text += " | gold";
    std::string sticky;
    for (int cell = 1; cell <= Cells; ++cell)
        if (StickyShown(cell)) sticky += " " + std::to_string(cell);
    if (!sticky.empty()) text += " | sticky" + sticky;
    if (Dancing()) text += " | dancer moving";
    return text;
}

Platform::Routine SpinManager::IESpin() {
    co_await Platform::WaitForSeconds(0.2);
    for (int r = 0; r < Reels; ++r) {
        ShowOverlay(PrimaryObj[static_cast<size_t>(r)], false);
        ShowOverlay(SecondaryObj[static_cast<size_t>(r)], true);
        co_await Platform::WaitForSeconds(0.3);
    }
}

// A result that comes at 1 s is drawn at 1.5 s and the stop begins at 2 s. One that comes at 1.6 s
// has missed that check, so it is drawn at 3.5 s and the stop begins at 4 s.
Platform::Routine SpinManager::CheckStopSpin() {
    do {
        co_await Platform::WaitForSeconds(1.5);
        if (_getData) SetItem();
        co_await Platform::WaitForSeconds(0.5);
    } while (!_setItemDone);
    StartCoroutine(IEStopSpin());
}

// Column r comes to rest after r * 0.3 s, the fifth at 1.2 s, and SpinDone follows at 1.5 s.
Platform::Routine SpinManager::IEStopSpin() {
    for (int r = 0; r < Reels; ++r) {
        ShowOverlay(PrimaryObj[static_cast<size_t>(r)], true);
        ShowOverlay(SecondaryObj[static_cast<size_t>(r)], false);
        co_await Platform::WaitForSeconds(0.3);
    }
    SpinDone();
}

Platform::Routine SpinManager::ST_TimeOutSpin() {
    double counter = 0;
    while (counter <= _timeOutSecond) {
        co_await Platform::NextFrame();
        counter += Platform::Time::deltaTime();
    }
    // Cleared before ForceStopSpin, whose StopTimeOut would otherwise stop this coroutine while it
    // is still running.
    _timeOutRoutine = {};
    if (!_setItemDone) {
        if (DancingManager* root = DancingManager::Current()) root->SpinTimedOut();
        ForceStopSpin();
    }
}

void SpinManager::StopTimeOut() {
    // The exchange empties the member as it hands over the handle, so a second call does nothing.
    if (_timeOutRoutine) StopCoroutine(std::exchange(_timeOutRoutine, {}));
}

}  // namespace Dancing
