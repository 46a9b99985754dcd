/*
 * Draws a row of card slots and keeps each slot's Value in step with the card it stands for.
 * RenderMyHand redraws the row from a list, while FightCard and ShowAllCard place a single card
 * through PutCard, which shows the face at once or starts IeMoveToNReverse to turn it over.
 * Methods that take a position go through Slot and skip a null answer. CancelSelectedCard finds
 * its slot by Value, so Value must be set whenever a card is placed.
 */
#include "tables/cards_shedding/catte/CatteCardManager.h"

#include <exception>

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

using Catte::CardModel;
using Catte::CardStatus;

namespace {
constexpr float SlotSpacing = 70;

void Scale(CatteMyCard* slot, float scale) { slot->GetTransform()->SetLocalScale({scale, scale, 1}); }
void Show(CatteMyCard* slot, bool shown) { slot->GetGameObject()->SetActive(shown); }
}  // namespace

CatteCardManager* CatteCardManager::Build(Platform::GameObject* parent, const std::string& name, bool touchable) {
    auto* object = Platform::GameObject::Create(name, parent);
    auto* row = object->AddComponent<CatteCardManager>();
    for (int i = 0; i < Slots; ++i) {
        CatteMyCard* slot = CatteMyCard::Build(object, "Card" + std::to_string(i), touchable);
        // Positions are relative to the row: slot 0 sits at x 0 and slot 5 at 350.
        slot->GetTransform()->SetLocalPosition({SlotSpacing * static_cast<float>(i), 0, 0});
        row->Cards.emplace_back(slot);
    }
    return row;
}

CatteMyCard* CatteCardManager::Slot(int32_t position) const {
    // In a full row positions 0 to 5 pass, while -1 and 6 give null. A slot whose object is gone
    // gives null as well.
    if (position < 0 || static_cast<size_t>(position) >= Cards.size()) return nullptr;
    return Cards[static_cast<size_t>(position)].Get();
}

void CatteCardManager::InitCard() {
    for (auto& handle : Cards)
        if (CatteMyCard* slot = handle.Get()) {
            Show(slot, false);
            // With -1 the slot no longer matches any real card code in CancelSelectedCard.
            slot->Value = -1;
        }
}

void CatteCardManager::ShowMyPlayerCardHide() {
    for (auto& handle : Cards)
        if (CatteMyCard* slot = handle.Get()) {
            Show(slot, true);
            slot->ShowBack();
            slot->Value = -1;
        }
}

// The list is taken by value because the routine goes on reading it after its waits, when the
// caller's own list may be gone.
Platform::Routine CatteCardManager::SortingCard(std::vector<CardModel> cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
        CatteMyCard* slot = Slot(static_cast<int32_t>(i));
        // Cards beyond the last slot are not drawn.
        if (!slot) break;
        Show(slot, true);
        slot->Value = cards[i].OrdinalValue;
        slot->UnOverLay();
        // Started without being awaited, so the turns overlap: the next card begins about 0.01 s
        // later, while this one is still turning.
        StartCoroutine(IeMoveToNReverse(cards[i].OrdinalValue, static_cast<int32_t>(i)));
        if (cards[i].Status == CardStatus::LOSTROUND) slot->OverLay();
        else slot->UnOverLay();
        co_await Platform::WaitForSeconds(0.01);
    }
}

void CatteCardManager::RenderMyHand(const std::vector<CardModel>& cards, bool isShowHand, bool toitrang) {
    for (int32_t i = 0; i < Slots; ++i) {
        CatteMyCard* slot = Slot(i);
        if (!slot) continue;
        // Slots past the end of the hand are emptied: four cards leave slots 4 and 5 hidden with
        // Value -1.
        if (static_cast<size_t>(i) >= cards.size()) {
            slot->Value = -1;
            Show(slot, false);
            continue;
        }
        const CardModel& card = cards[static_cast<size_t>(i)];
        // Only the sixth card of a whole shown hand is enlarged.
        const bool enlarge = isShowHand && cards.size() == Slots && i == Slots - 1 && card.Status != CardStatus::DOWN && !toitrang;
        // Set in both cases, so a slot enlarged by an earlier hand returns to normal size.
        Scale(slot, enlarge ? ShowDownScale : 1);
        Show(slot, true);
        slot->Value = card.OrdinalValue;
        if (card.Status == CardStatus::DOWN || card.OrdinalValue < 0) {
            slot->ShowBack();
            slot->OverLay();
        } else {
            slot->ShowFace(card.OrdinalValue);
            if (card.Status == CardStatus::LOSTROUND) slot->OverLay();
        }
    }
}

void CatteCardManager::PutCard(int32_t cardValue, int32_t position, bool faceDown, bool current, bool showDown) {
    CatteMyCard* slot = Slot(position);
    if (!slot) return;
    slot->faceDown = faceDown;
    Show(slot, true);
    slot->Value = cardValue;
    Scale(slot, 1);
    // A hidden card keeps scale 1 even at the showdown; the showdown only spares it the grey.
    if (faceDown || cardValue == -1) {
        slot->ShowBack();
        if (!showDown) slot->OverLay();
        return;
    }
    if (showDown) Scale(slot, ShowDownScale);
    // The current card is shown at once; any other is turned over from its back.
    if (current) slot->ShowFace(cardValue);
    else StartCoroutine(IeMoveToNReverse(cardValue, position));
}

void CatteCardManager::FightCard(int32_t cardValue, int32_t position, bool faceDown, bool current) {
    PutCard(cardValue, position, faceDown, current, false);
}

void CatteCardManager::ShowAllCard(int32_t cardValue, int32_t position, bool faceDown, bool current) {
    PutCard(cardValue, position, faceDown, current, true);
}

Platform::Routine CatteCardManager::IeMoveToNReverse(int32_t value, int32_t pos) {
    CatteMyCard* slot = Slot(pos);
    if (!slot) co_return;
    // The slot may be destroyed during the turn, so the handle is asked again after the wait
    // before the slot is touched.
    Platform::Handle<CatteMyCard> keep(slot);
    Platform::Transform* t = slot->GetTransform();
    const Platform::Vector3 rotation = t->LocalEulerAngles();
    slot->ShowBack();
    // The face is swapped in at 90 degrees, when the card is edge-on and the change cannot be
    // seen. Both halves together take 0.3 s.
    co_await Platform::Tweens::LocalRotate(t, {0, 90, rotation.z}, TurnSeconds);
    if (value < 0 || !keep.Get()) co_return;  // a hidden card stays edge-on
    keep->ShowFace(value);
    co_await Platform::Tweens::LocalRotate(t, {0, 0, rotation.z}, TurnSeconds);
}

Platform::Routine CatteCardManager::EndRound(bool /*isCurrent*/, CardModel model, int32_t position, bool lastRound) {
    CatteMyCard* slot = Slot(position);
    if (!slot) co_return;
    Show(slot, true);
    if (model.Status == CardStatus::LOSTROUND) slot->OverLay();
    // The last round grows the card to 1.5; any other round brings it back to 1.
    const float scale = lastRound ? ShowDownScale : 1;
    co_await Platform::Tweens::Scale(slot->GetTransform(), Platform::Vector3{scale, scale, 1}, 0.3f);
}

void CatteCardManager::CancelSelectedCard(int32_t cardValue) {
    for (auto& handle : Cards) {
        CatteMyCard* slot = handle.Get();
        if (!slot || slot->Value != cardValue) continue;
        Platform::Transform* t = slot->GetTransform();
        const Platform::Vector3 p = t->LocalPosition();
        // Only the height is reset, which lowers a raised card and keeps its place in the row. The
        // search ends at the first match.
        t->SetLocalPosition({p.x, 0, p.z});
        slot->Init();
        return;
    }
}

void CatteCardManager::DisableCard(int32_t position) {
    if (Cards.empty() || position < 0 || position >= Slots) return;
    // A failure is logged and contained here, so DisableAllHand still goes on to the remaining
    // slots.
    try {
        if (CatteMyCard* slot = Slot(position)) {
            Show(slot, false);
            slot->UnOverLay();
        }
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("Catte: hiding a card slot failed: ") + e.what());
    }
}

void CatteCardManager::DisableAllHand() {
    for (int32_t i = 0; i < Slots; ++i) DisableCard(i);
}

void CatteCardManager::OverLay(int32_t position) {
    if (CatteMyCard* slot = Slot(position)) slot->OverLay();
}

void CatteCardManager::UnOverlay() {
    for (auto& handle : Cards)
        if (CatteMyCard* slot = handle.Get()) slot->UnOverLay();
}

std::string CatteCardManager::Describe() const {
    std::string s;
    for (auto& handle : Cards) {
        const CatteMyCard* slot = handle.Get();
        if (!slot || !slot->GetGameObject()->ActiveSelf()) continue;
        s += (s.empty() ? "" : " | ") + slot->Describe();
    }
    return s.empty() ? "empty" : s;
}
