/*
 * Drives one chest slot from the chest data handed in through Show or AddChest to its release.
 * _eventData holds the chest the looks are drawn from, while ChestId alone says whether the slot
 * is taken. Each change of look starts from the flags and routines the former look left, so the
 * Show functions hide what is not theirs and stop the timers that no longer apply. Timed changes
 * run as routines, each kept in its own handle so that a reset or a newer chest can end it.
 */
#include "minigames/frame/taixiu/ItemElement.h"

#include <limits>

#include "minigames/frame/Cells.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Log.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

using Cells::SetShown;
using Cells::ShownSelf;

// Keeps the later narrowing to int32_t lossless: 4294967301 would otherwise be cut to 5 and name
// another chest.
bool FitsOpenRequest(int64_t id) { return id >= std::numeric_limits<int32_t>::min() && id <= std::numeric_limits<int32_t>::max(); }

}  // namespace

// Whole minutes, rounded down, although the name speaks of minutes as input. 3725 gives h = 1,
// rest = 125 and m = 2, so "01:02". The two padding tests stand for h < 10 (36000 s) and m < 10
// (600 s).
std::string ItemElement::ConvertMinuteToDatetime(int seconds) {
    const int s = seconds < 0 ? 0 : seconds;
    const int h = s / 3600, rest = s % 3600, m = rest / 60;
    return (s < 36000 ? "0" : "") + std::to_string(h) + ":" + (rest < 600 ? "0" : "") + std::to_string(m);
}

// ---- life ----

void ItemElement::Start() { LayoutKit::Bind(this, BtnChest, &ItemElement::OpenChestBox); }

void ItemElement::OnEnable() { Free(); }

// Only the handles are dropped here; the look and ChestId are reset by OnEnable at the next
// showing.
void ItemElement::OnDisable() {
    // The engine ends a hidden slot's routines; forget their handles.
    _countdownCo = _effectNewCo = _removeCo = _openCo = {};
}

void ItemElement::Stop(Platform::RoutineHandle& handle) {
    if (handle) StopCoroutine(handle);
    handle = {};
}

// Leaves _eventData as it was, so a late answer can still match its ChestID; that is why
// OpenChestBox also tests ChestId for 0. It stops no routine, because CountDownTimer and
// RemoveWhenExpired call it from inside themselves.
void ItemElement::Free() {
    ShowEmpty();
    ChestId = 0;
}

void ItemElement::ResetItem() {
    // A reset slot is free: no routine of its former chest may change it later.
    for (auto* h : {&_countdownCo, &_effectNewCo, &_removeCo, &_openCo}) Stop(*h);
    Free();
}

// ---- looks ----

void ItemElement::ShowEmpty() {
    // Base look that ShowChestNotOpen builds on. The button object has to be switched on again
    // because ShowPrizeCountDown hides it together with the chest picture it carries.
    for (auto* h : {&Timer, &Effect, &EffectNew}) SetShown(*h, false);
    SetShown(TxtPrize, false);
    SetShown(ImgSpecialGift, false);
    if (auto* b = BtnChest.Get()) {
        b->GetGameObject()->SetActive(true);
        b->SetInteractable(false);
    }
    if (auto* image = ImgChest.Get(); image && !ChestSprites.empty()) image->SetSprite(ChestSprites[0]);
}

void ItemElement::ShowChestNotOpen() {
    ShowEmpty();
    if (auto* b = BtnChest.Get()) b->SetInteractable(true);
    const int32_t type = _eventData.PrizeID;
    if (auto* image = ImgChest.Get(); image && type > 0 && static_cast<size_t>(type) < ChestSprites.size())
        image->SetSprite(ChestSprites[static_cast<size_t>(type)]);  // an unknown type keeps the empty picture
    // The former expiry timer goes first, or it would free the slot under the new chest. A count
    // of 0 or less starts none, and the chest then stays until something else changes the slot.
    Stop(_removeCo);
    if (_eventData.ExpireTimeCount > 0) _removeCo = StartCoroutine(RemoveWhenExpired(_eventData.ExpireTimeCount));
}

void ItemElement::ShowPrizeCountDown() {
    SetShown(BtnChest, false);
    SetShown(Effect, false);
    SetShown(EffectNew, false);
    const int32_t gift = _eventData.SpecialGift;
    // Gifts count from 1 and pictures from 0: with three pictures, gift 3 uses index 2, while gift
    // 4 falls through to the amount.
    if (gift >= 1 && static_cast<size_t>(gift) <= SpecialSprites.size() && ImgSpecialGift) {
        ImgSpecialGift->SetSprite(SpecialSprites[static_cast<size_t>(gift - 1)]);
        ImgSpecialGift->SetNativeSize();
        SetShown(ImgSpecialGift, true);
    } else {  // no gift, or one without a picture: the amount
        if (auto* t = TxtPrize.Get()) t->SetText(Utils::NumberShort(_eventData.PrizeValue));
        SetShown(TxtPrize, true);
    }
    SetShown(Timer, true);
    // An opened chest no longer expires, so its removal timer must not fire during the countdown.
    // The old countdown is stopped too, otherwise two routines would write the same timer text.
    Stop(_removeCo);
    Stop(_countdownCo);
    _countdownCo = StartCoroutine(CountDownTimer(_eventData.AwardTimeCount));
}

// ---- chests handed in ----

void ItemElement::Show(const EventChestModel& data) {
    _eventData = data;
    // No amount and no gift means the chest has not been opened yet. A prized chest with
    // AwardTimeCount below 1 matches neither branch: the slot keeps its present look but is still
    // marked taken by the line that follows.
    if (data.PrizeValue == 0 && data.SpecialGift == 0)
        ShowChestNotOpen();
    else if (data.AwardTimeCount >= 1)
        ShowPrizeCountDown();
    ChestId = data.ChestID;
}

void ItemElement::AddChest(const EventChestModel& data) {
    _eventData = data;
    ChestId = data.ChestID;
    // A chest that already carries an amount skips the new-chest effect and goes straight to its
    // countdown, provided time is left.
    if (data.PrizeValue != 0) {
        if (data.AwardTimeCount >= 1) ShowPrizeCountDown();
        return;
    }
    Stop(_effectNewCo);
    _effectNewCo = StartCoroutine(NewChestEffect());
}

void ItemElement::OpenChestBox() {
    const int64_t id = _eventData.ChestID;
    if (!FitsOpenRequest(id)) {
        Platform::Log::Warning("chest event: chest " + std::to_string(id) + " does not fit the open request; not sent");
        return;
    }
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    // The answer arrives later, when the slot may be gone or hold another chest, so the callback
    // keeps a handle and the id asked for instead of relying on this.
    Handle<ItemElement> self(this);
    connector->PostEventChestOpen(static_cast<int32_t>(id), [self, id](const std::optional<EventChestModel>& chest) {
        ItemElement* slot = self.Get();
        // An answer without a chest changes nothing; nor does one for a chest the slot no longer holds.
        if (!slot || !chest || slot->_eventData.ChestID != id || slot->ChestId == 0) return;
        slot->_eventData = *chest;
        // A second tap can bring a second answer; stopping the running effect first keeps two of
        // them from both ending in ShowPrizeCountDown.
        slot->Stop(slot->_openCo);
        if (slot->GetGameObject()->ActiveInHierarchy()) slot->_openCo = slot->StartCoroutine(slot->OpenChestBoxEffect());
    });
}

// ---- routines ----

Platform::Routine ItemElement::NewChestEffect() {
    SetShown(EffectNew, true);
    co_await Platform::WaitForSeconds(NewEffectSeconds);
    ShowChestNotOpen();
}

Platform::Routine ItemElement::OpenChestBoxEffect() {
    SetShown(Effect, true);
    co_await Platform::WaitForSeconds(OpenEffectSeconds);
    // The count drops by one for the time the effect took. An award time of 120 therefore enters
    // the countdown as 119 and reads "00:01" first.
    --_eventData.AwardTimeCount;
    ShowPrizeCountDown();
}

// Shows the time before each wait. Starting from 150 it shows "00:02", "00:01" and "00:00" at 150,
// 90 and 30, then t is -30 and the slot is freed, 180 seconds after the start.
Platform::Routine ItemElement::CountDownTimer(int t) {
    for (;;) {
        if (t < 1) {
            Free();
            co_return;
        }
        if (auto* text = TxtTimer.Get()) text->SetText(ConvertMinuteToDatetime(t));
        co_await Platform::WaitForSeconds(CountDownStep);
        t -= CountDownStep;
    }
}

Platform::Routine ItemElement::RemoveWhenExpired(int t) {
    co_await Platform::WaitForSeconds(t);
    Free();
}

// ---- layout ----

ItemElement* ItemElement::Build(GameObject* parent, const std::string& name, std::vector<Platform::SpritePtr> chests,
                                std::vector<Platform::SpritePtr> gifts) {
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node(name, parent);
    auto* slot = go->AddComponent<ItemElement>();
    slot->BtnChest = LayoutKit::AddButton(go, "BtnChest", "");
    slot->ImgChest = slot->BtnChest->GetComponent<Platform::Image>();
    slot->TxtPrize = AddText(go, "TxtPrize", "");
    slot->ImgSpecialGift = Node("ImgSpecialGift", go, false)->AddComponent<Platform::Image>();
    GameObject* timer = Node("Timer", go, false);
    slot->Timer = timer;
    slot->TxtTimer = AddText(timer, "TxtTimer", "");
    slot->Effect = Node("Effect", go, false);
    slot->EffectNew = Node("EffectNew", go, false);
    slot->ChestSprites = std::move(chests);
    slot->SpecialSprites = std::move(gifts);
    return slot;
}

// Points a cloned slot at its own widgets; a new widget handle has to be added here as well.
void ItemElement::OnCloned(const Platform::CloneMap& map) {
    map.Remap(ImgChest);
    map.Remap(ImgSpecialGift);
    map.Remap(BtnChest);
    map.Remap(TxtPrize);
    map.Remap(TxtTimer);
    for (auto* h : {&Timer, &Effect, &EffectNew}) map.Remap(*h);
}

std::string ItemElement::Describe() const {
    const std::string chest = "chest " + std::to_string(ChestId);
    // The effects are tested first because the button is still active and may be interactable
    // while the opening effect runs. "taken" is what remains when ChestId is set but nothing else
    // shows.
    if (ShownSelf(EffectNew)) return chest + " new";
    if (ShownSelf(Effect)) return chest + " opening";
    if (ShownSelf(Timer)) {
        const std::string prize = ShownSelf(ImgSpecialGift) ? "gift " + std::to_string(_eventData.SpecialGift)
                                                        : (TxtPrize ? TxtPrize->GetText() : std::string());
        return chest + " " + prize + ", " + (TxtTimer ? TxtTimer->GetText() : std::string()) + " left";
    }
    if (BtnChest && BtnChest->IsInteractable()) return chest + " unopened";
    return ChestId == 0 ? "free" : chest + " taken";
}
