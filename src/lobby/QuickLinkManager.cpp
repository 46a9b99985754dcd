/*
 * Runs the mini-game launcher panel. Open rereads auto-spin state, game availability, event badges
 * and the inbox count each time, and the clicks wired in Start close the panel, with the inbox one
 * going on to the profile window. Game windows are stored and looked up by game id through a
 * single switch that the getter and the setter share. Replies and animations can finish after the
 * scene that owns the panel is gone, so code that runs later goes through handles or looks its
 * target up again.
 */
#include "lobby/QuickLinkManager.h"

#include "core/appcore/GameManager.h"
#include "lobby/InboxCount.h"
#include "lobby/InboxManager.h"
#include "lobby/ListGameManager.h"
#include "lobby/ProfileWindow.h"
#include "lobby/QuickLinkLoader.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/Tweens.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// Looked up at each use rather than cached, because every scene gets its own copy of the profile
// window. The result is null when there is no loader or no window, and callers must check it.
ProfileWindow* CurrentProfileWindow() {
    auto loader = QuickLinkLoader::Instance();
    return loader ? loader->ProfileInstance() : nullptr;
}

// A button the layout does not have is skipped. The listener keeps a handle to the owner instead
// of a raw pointer, so a click that comes after the owner is gone does nothing. The member pointer
// lets one helper serve handlers of the same shape.
void Wire(const Handle<Platform::Button>& button, QuickLinkManager* owner, void (QuickLinkManager::*action)()) {
    if (auto* b = button.Get()) {
        Handle<QuickLinkManager> self(owner);
        b->OnClick().AddListener(owner, [self, action] {
            if (auto* m = self.Get()) (m->*action)();
        });
    }
}

}  // namespace

void QuickLinkManager::Start() {
    Wire(btnBack, this, &QuickLinkManager::Close);
    Wire(btnClose, this, &QuickLinkManager::Close);
    Wire(btnHoSo, this, &QuickLinkManager::ActiveHoso);
    Wire(btnHomThu, this, &QuickLinkManager::ActiveHomThu);
}

// Only these three windows are hidden; the other window fields are left as they are. Both
// OnDisable and OnDestroy call this, so it must cope with windows that were never loaded or are
// already gone, hence the check on each handle.
void QuickLinkManager::HideSpinWindows() {
    for (auto* window : {&MiniPoker, &Hilo, &TaiXiu})
        if (auto* go = window->Get()) go->SetActive(false);
}

void QuickLinkManager::OnDisable() { HideSpinWindows(); }
void QuickLinkManager::OnDestroy() { HideSpinWindows(); }

// Returns the address of the field, not the window, so that SetMiniGame can replace the handle. A
// new mini game needs a case here before either accessor can reach its window.
Handle<GameObject>* QuickLinkManager::WindowField(EMiniGame id) {
    switch (id) {
    case EMiniGame::MiniPoker: return &MiniPoker;
    case EMiniGame::TaiXiu: return &TaiXiu;
    case EMiniGame::HiLo: return &Hilo;
    case EMiniGame::BauCua: return &BauCua;
    case EMiniGame::PhucSinh: return &PhucSinh;
    case EMiniGame::VQMM: return &Vqmm;
    case EMiniGame::Lottery: return &Lottery;
    case EMiniGame::OTT: return &OTT;
    case EMiniGame::LuckyWild: return &LuckyWild;
    }
    return nullptr;
}

// The cast only lets a const method use the shared switch; nothing is changed through it. Null
// means either an id without a field or a window that is not there at the moment, and the caller
// cannot tell the two apart.
GameObject* QuickLinkManager::GetMiniGame(EMiniGame id) const {
    auto* field = const_cast<QuickLinkManager*>(this)->WindowField(id);
    return field ? field->Get() : nullptr;
}

// An id without a field is ignored silently, so a later GetMiniGame for it still gives null.
void QuickLinkManager::SetMiniGame(GameObject* window, EMiniGame id) {
    if (auto* field = WindowField(id)) *field = Handle<GameObject>(window);
}

void QuickLinkManager::Open() {
    GetGameObject()->SetActive(true);
    auto gm = GameManager::Instance();
    for (EMiniGame game : {EMiniGame::MiniPoker, EMiniGame::PhucSinh, EMiniGame::LuckyWild}) {
        // No map, or no entry for the game, counts as not auto-spinning. With a single entry for
        // MiniPoker whose IsAutoSlot is true, that button animates and the other two go back to
        // their plain look.
        bool autoSpin = false;
        if (GameManager::AutoSlotMiniGames)
            if (auto it = GameManager::AutoSlotMiniGames->find(game); it != GameManager::AutoSlotMiniGames->end())
                autoSpin = it->second.IsAutoSlot;
        IsPlayingGame(game, autoSpin);
    }
    CheckGameStatus();

    const ::GameConfig* config = GameManager::GameConfig();
    const bool gold = gm && gm->CurrencyId == static_cast<int32_t>(EMoneyType::ZUL);
    // A default-made EventConfig takes the place of a missing one, so the table below needs no
    // null checks.
    const ::EventConfig events = config && config->EventConfig ? *config->EventConfig : ::EventConfig{};
    const std::pair<Handle<GameObject>*, bool> badges[] = {
        {&eventBauCua, events.EventBauCua},       {&eventMinipoker, events.EventMiniPoker},
        {&eventHilo, events.EventHiLo},           {&eventPhucSinh, events.EventPhucsinh},
        {&eventTaiXiu, events.EventTaiXiu},
    };
    // Each badge is set both ways, not just switched on, so one left from an earlier opening
    // disappears once the currency is no longer gold, even if its event still runs.
    for (auto& [badge, on] : badges)
        if (auto* go = badge->Get()) go->SetActive(gold && on);

    if (auto* menu = PanelMenu.Get()) menu->SetAsLastSibling();
    LoadCountInbox();
}

void QuickLinkManager::Close() {
    if (auto* menu = PanelMenu.Get()) menu->SetActive(false);
}

void QuickLinkManager::OpenVqmm() {
    // The button's own click handler does the opening, so this acts just like a tap. The search
    // stops at the first match, so a second button with the same id is not clicked as well.
    for (auto& button : ListMiniGame)
        if (auto* b = button.Get(); b && b->Id == static_cast<int32_t>(EMiniGame::VQMM)) {
            b->BtnClick();
            return;
        }
}

void QuickLinkManager::ActiveHomThu() {
    Close();
    if (auto* profile = CurrentProfileWindow()) {
        profile->ShowProflie();
        profile->ShowInbox();
    }
    // The request goes out even when there is no profile window. Each callback looks the inbox up
    // when the reply arrives, since it may have been closed or replaced meanwhile; a failed
    // request shows the empty inbox.
    InboxManager::Fetch(
        [](const std::optional<InboxManager::List>& list) {
            if (auto inbox = InboxManager::Instance(); inbox.IsAlive()) inbox->Init(list);
        },
        [] {
            if (auto inbox = InboxManager::Instance(); inbox.IsAlive()) inbox->ShowEmptyInbox();
        });
}

void QuickLinkManager::ActiveLichSu() {
    Close();
    if (auto* profile = CurrentProfileWindow()) {
        profile->ShowProflie();
        profile->ShowHistory();
    }
}

void QuickLinkManager::ActiveHoso() { Close(); }

// The scale is set to zero before the tween starts, so the list grows from nothing to full size in
// 0.2 seconds on every opening. The jackpot strip of the game grid is hidden meanwhile, and
// HideListJackpot brings it back.
void QuickLinkManager::ShowListJackpot() {
    if (auto* list = PanelListJackpot.Get()) {
        list->SetActive(true);
        list->GetTransform()->SetLocalScale({0, 0, 0});
        Platform::Tweens::Scale(list->GetTransform(), 1.f, 0.2f);
    }
    if (auto grid = ListGameManager::Instance())
        if (auto* strip = grid->SlotJackpot.Get()) strip->SetActive(false);
}

Platform::Routine QuickLinkManager::HideListJackpot() {
    // Both handles are copied before the wait because this component may be destroyed while the
    // routine is suspended, and reading a member afterwards would then touch freed memory.
    Handle<QuickLinkManager> self(this);
    Handle<GameObject> list = PanelListJackpot;
    if (auto* go = list.Get()) {
        go->GetTransform()->SetLocalScale({1, 1, 1});
        co_await Platform::Tweens::Scale(go->GetTransform(), 0.f, 0.2f);
        // The list is switched off only after the shrink has finished, otherwise the animation
        // would not be seen. It is checked again because it can vanish during those 0.2 seconds.
        if (auto* still = list.Get()) still->SetActive(false);
    }
    if (!self) co_return;
    if (auto grid = ListGameManager::Instance())
        if (auto* strip = grid->SlotJackpot.Get()) strip->SetActive(true);
}

void QuickLinkManager::SetSiblingMenu() {
    if (auto* menu = PanelMenu.Get()) menu->SetAsLastSibling();
    Close();
}

void QuickLinkManager::IsPlayingGame(EMiniGame game, bool isPlaying) {
    Handle<GameObject>* button = nullptr;
    switch (game) {
    case EMiniGame::MiniPoker: button = &btnMiniPoker; break;
    case EMiniGame::PhucSinh: button = &btnPhucSinh; break;
    case EMiniGame::LuckyWild: button = &btnLuckyWild; break;
    default: return;
    }
    GameObject* go = button->Get();
    if (!go) return;
    auto* animator = go->GetComponent<Platform::Animator>();
    if (isPlaying) {
        if (animator) animator->SetEnabled(true);
        return;
    }
    // The animator is stopped before the colour is reset, so it cannot write over the white, and
    // the button does not stay in whatever tint the animation had reached.
    if (animator) animator->SetEnabled(false);
    if (auto* image = go->GetComponent<Platform::Image>()) image->SetColor({1, 1, 1, 1});
}

void QuickLinkManager::CheckGameStatus() {
    const ::GameConfig* config = GameManager::GameConfig();
    for (auto& handle : ListMiniGame) {
        MiniGameButton* button = handle.Get();
        if (!button) continue;
        // Runs for each live button, before the checks that need the configuration, so it happens
        // even when no configuration is loaded.
        button->CheckIsCaching();
        if (button->Id <= 0 || !config || !config->GamesAvaiable) continue;
        for (const GameAvaiableConfig& entry : *config->GamesAvaiable) {
            // The first entry with the button's id decides and later duplicates are not looked at.
            // A game without an entry is treated as available.
            if (entry.GameId != button->Id) continue;
            if (!entry.IsAvaiable) button->ShowGameDisable();
            break;
        }
    }
}

void QuickLinkManager::LoadCountInbox() {
    Handle<QuickLinkManager> self(this);
    RequestInboxCount(this, [self](int count) {
        if (auto* m = self.Get()) m->ShowInboxCount(count);
    });
}

void QuickLinkManager::ShowInboxCount(int count) {
    // Zero and negative counts hide the badge and leave the old text in place; a count of 3 shows
    // the badge with "3".
    if (count < 1) {
        if (auto* badge = NotifyInbox.Get()) badge->SetActive(false);
        return;
    }
    if (auto* badge = NotifyInbox.Get()) badge->SetActive(true);
    if (auto* text = TxtInbox.Get()) text->SetText(std::to_string(count));
}

// Points the copy's handles at its own parts. A handle field added to the class must be added here
// too, or the copy goes on using the template's object.
void QuickLinkManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&PanelMenu, &btnMiniPoker, &btnPhucSinh, &btnLuckyWild, &eventTaiXiu, &eventPhucSinh, &eventBauCua,
                    &eventHilo, &eventMinipoker, &PanelListSlotJackpot, &PanelListFishingJackpot, &PanelListJackpot,
                    &MiniPoker, &TaiXiu, &Hilo, &BauCua, &LuckyWild, &PhucSinh, &Vqmm, &Lottery, &OTT, &NotifyInbox})
        map.Remap(*h);
    for (auto* h : {&btnBack, &btnClose, &btnHoSo, &btnHomThu}) map.Remap(*h);
    for (auto& h : ListMiniGame) map.Remap(h);
    map.Remap(TxtInbox);
}

std::string QuickLinkManager::Describe() const {
    const GameObject* menu = PanelMenu.Get();
    return menu && menu->ActiveSelf() ? "open" : "closed";
}
