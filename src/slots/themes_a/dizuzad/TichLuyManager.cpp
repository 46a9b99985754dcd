/*
 * Shows the accumulate count by hiding covers and plays the payout when the meter is full. _items
 * holds the highest count taken in since the last payout or Reset, and it moves ahead at once
 * while the routines catch up on screen. After a payout it is zero immediately, yet the covers
 * come back only when IEResetListImage ends. Each routine keeps a handle to the component and
 * checks it after every wait, since the object may be gone by then.
 */
#include "slots/themes_a/dizuzad/TichLuyManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "slots/themes_a/dizuzad/CountDownTimer.h"
#include "slots/themes_a/dizuzad/EffectManager.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/themes_a/dizuzad/Ui.h"

namespace Dizuzad {

using Ui::SetShown;
using Ui::SetText;

void TichLuyManager::OnEnable() {
    SetShown(AngelGold, true);
    RestAngel();
}

void TichLuyManager::RestAngel() {
    SetShown(AngelFly, false);
    if (Platform::GameObject* angel = AngelFly.Get()) angel->GetTransform()->SetLocalPosition(AngelRest);
}

void TichLuyManager::Cover(int count, bool covered) {
    const int n = std::min(count, static_cast<int>(ImagesTichLuy.size()));
    for (int i = 0; i < n; ++i) SetShown(ImagesTichLuy[static_cast<size_t>(i)], covered);
}

void TichLuyManager::ShowUpdateTichLuy(const Model::AccumulateGameData& d, bool isJoinGame) {
    // Only the positions the meter has can be filled.
    const int32_t items = std::min(d.Items, Positions);
    if (items > 0) SetShown(CountDown, true);
    // With 3 filled, a count of 5 from a spin sets _items to 5 now and uncovers five when the
    // flight ends about 3.5 s later; on a join they open at once. A count of 2 keeps the 3.
    if (items > _items) {
        _items = items;
        if (!isJoinGame) StartCoroutine(IEAngelfly(items));
        else Cover(_items, false);
    } else {
        RestAngel();
        Cover(_items, false);
    }
    // Revenue 2000 at rate 3 gives a result of 6000; zero revenue leaves both texts as they were.
    if (d.Revenue > 0) {
        SetText(TextRevenue, "(" + ::Utils::NumberGroup(d.Revenue) + " x " + std::to_string(d.AccumulateRate) + ")");
        SetText(TextResult, ::Utils::NumberGroup(d.Revenue * static_cast<int64_t>(d.AccumulateRate)));
    }
    if (items == Positions) {
        _items = 0;
        if (EffectManager* effects = EffectManager::Instance.Get()) {
            effects->StartCoroutine(effects->PlayAngelAnim());
            StartCoroutine(IEHideAngelGold());
            effects->StartCoroutine(effects->Show_Accumulate(d.TotalPrizeValue));
        } else {
            StartCoroutine(IEHideAngelGold());
        }
        // The six seconds outlast the 3.5 s flight to the ninth position, so its cover is lifted
        // before all nine return.
        StartCoroutine(IEResetListImage());
        if (CountDownTimer* timer = CountDownTimer::Instance.Get()) timer->Reset();
        SetShown(CountDown, false);
        SetText(TextResult, "");
        SetText(TextRevenue, "");
    }
}

Platform::Routine TichLuyManager::IEAngelfly(int positionId) {
    Platform::Handle<TichLuyManager> self(this);
    co_await Platform::WaitForSeconds(1);
    if (!self) co_return;
    SoundManager::Play(Sound::Sound_Tichluy);
    SetShown(AngelFly, true);
    co_await Platform::WaitForSeconds(1);
    if (!self) co_return;
    // Position 9 becomes index 8; the clamp keeps a value below 1 from wrapping the unsigned
    // index.
    const size_t target = static_cast<size_t>(std::clamp(positionId, 1, Positions) - 1);
    Platform::Image* cover = target < ImagesTichLuy.size() ? ImagesTichLuy[target].Get() : nullptr;
    Platform::GameObject* angel = AngelFly.Get();
    if (cover && angel) {
        const Platform::Vector3 at = cover->GetTransform()->LocalPosition();
        Platform::Tweens::LocalMove(angel->GetTransform(), {at.x, at.y, 0}, 1.5f);
    }
    // Matches the length of the tween, so the angel is not put back before it arrives.
    co_await Platform::WaitForSeconds(1.5);
    if (!self) co_return;
    RestAngel();
    Cover(positionId, false);
}

Platform::Routine TichLuyManager::IEHideAngelGold() {
    Platform::Handle<TichLuyManager> self(this);
    co_await Platform::WaitForSeconds(3);
    if (self) SetShown(AngelGold, false);
}

Platform::Routine TichLuyManager::IEResetListImage() {
    Platform::Handle<TichLuyManager> self(this);
    co_await Platform::WaitForSeconds(6);
    if (!self) co_return;
    Cover(Positions, true);
    SetShown(AngelGold, true);
}

void TichLuyManager::Reset() {
    SetText(TextRevenue, "");
    SetText(TextResult, "");
    SetShown(CountDown, false);
    // Comes before the zeroing, because _items says how many covers to put back.
    Cover(_items, true);
    _items = 0;
}

}  // namespace Dizuzad
