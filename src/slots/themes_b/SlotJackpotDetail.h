#pragma once
// SlotJackpotDetail: what the jackpot detail panels of the second family's statistics windows
// share: their rows made from a template on first use and kept, the win of one chosen line, and
// the jackpot page sliding aside for the panel and back.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "net/records/SlotHistoryModel.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace SlotJackpotDetail {

// Row k, made from `prefab` under `content` the first time ("Detail<k+1>", scale 1) and kept; its
// local z is 0. None when there is neither a row nor what makes one.
template <class Entry, size_t N>
Entry* Row(std::array<Platform::Handle<Entry>, N>& rows, size_t k, const Entry* prefab, Platform::GameObject* content) {
    if (k >= N) return nullptr;
    if (!rows[k]) {
        if (!prefab || !content) return nullptr;
        Platform::GameObject* copy = Platform::Instantiate(prefab->GetGameObject(), content);
        copy->SetName("Detail" + std::to_string(k + 1));
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        rows[k] = copy->template GetComponent<Entry>();
    }
    Entry* row = rows[k].Get();
    if (!row) return nullptr;
    Platform::Vector3 at = row->GetTransform()->LocalPosition();
    at.z = 0;
    row->GetTransform()->SetLocalPosition(at);
    return row;
}

// The first `count` rows emptied.
template <class Entry, size_t N>
void Reset(std::array<Platform::Handle<Entry>, N>& rows, int32_t count) {
    for (size_t k = 0; k < static_cast<size_t>(std::max(count, 0)) && k < N; ++k)
        if (auto* row = rows[k].Get()) row->Reset();
}

// What `line` won: the value of the last prize entry of that line, grouped; "0" without one.
inline std::string LineWin(const std::vector<SlotPrizeEntry>& prizes, int32_t line) {
    std::string win = "0";
    for (const SlotPrizeEntry& prize : prizes)
        if (prize.LineID == line) win = Utils::NumberGroup(prize.PrizeValue);
    return win;
}

// The page to local x over 0.3 s.
inline void Slide(const Platform::Handle<Platform::GameObject>& page, float x) {
    if (auto* panel = page.Get()) Platform::Tweens::LocalMoveX(panel->GetTransform(), x, 0.3f);
}

// The page back at world x 0 at once (y kept), its slide ended.
inline void PutBack(const Platform::Handle<Platform::GameObject>& page) {
    auto* panel = page.Get();
    if (!panel) return;
    Platform::Tweens::Kill(panel->GetTransform());
    Platform::Vector3 at = panel->GetTransform()->Position();
    at.x = 0;
    panel->GetTransform()->SetPosition(at);
}

}  // namespace SlotJackpotDetail
