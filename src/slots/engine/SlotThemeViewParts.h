#pragma once
// What the first-family themes' screen controllers do alike, over the theme's own view manager
// (its Container, Reels, Normal, Menu, FreeTickets, IsQuickSpin, AutoSpinOn and StopAutoSpin): the
// spin controls with the spin button's tap and hold, the auto series' steps, the quick-spin
// switch, the message dialog and the hub's error messages, the free-ticket badge with its
// request, the start of play and the win; and beside them the bonus view's opening and the normal
// game's real spin. The theme's source includes this with its container, reels and normal game.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageConfirm.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/ButtonMultiEvent.h"
#include "lobby/LayoutKit.h"
#include "net/rest/Connector.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Routine.h"
#include "slots/engine/ESlotErrorCode.h"
#include "slots/engine/SlotManagerBase.h"
#include "slots/engine/SlotUi.h"

namespace SlotThemeViewParts {

// The reels' speed in quick spin and in normal spin.
constexpr int QuickSpinSpeed = 35;
constexpr int NormalSpinSpeed = 30;

// The screen's start: the shared overlay (toast, dialogs, mini-game launcher, slot jackpots) in this
// scene, the stop and quick-spin buttons, and the spin button's press and release (OnSpinPressed,
// OnSpinReleased). False when the screen has no container.
template <class View>
bool StartControls(View& view) {
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    auto* c = view.Container.Get();
    if (!c) return false;
    LayoutKit::Bind(&view, c->BtnStopSpin, &View::StopAutoSpin);
    LayoutKit::Bind(&view, c->BtnQuickSpinOn, &View::StopQuickSpin);
    LayoutKit::Bind(&view, c->BtnQuickSpinOff, &View::QuickSpin);
    Platform::Handle<View> self(&view);
    if (ButtonMultiEvent* spin = c->BtnXSpin.Get()) {
        spin->evtBtnDown.Clear();
        spin->evtBtnUp.Clear();
        spin->evtBtnDown.Subscribe(&view, [self] {
            if (View* v = self.Get()) v->OnSpinPressed();
        });
        spin->evtBtnUp.Subscribe(&view, [self] {
            if (View* v = self.Get()) v->OnSpinReleased();
        });
    }
    return true;
}

namespace Detail {
inline bool Interactive(const Platform::Handle<Platform::Button>& button) {
    const Platform::Button* b = button.Get();
    return b && b->IsInteractable();
}
}  // namespace Detail

// A press of the (pressable) spin button: held for View::PanelHoldSeconds it runs `showPanel`,
// invoked under the name `panelCall`.
template <class View>
void SpinPressed(View& view, const char* panelCall, void (View::*showPanel)()) {
    auto* c = view.Container.Get();
    if (!c || !Detail::Interactive(c->BtnStartSpin)) return;
    view._btnXSpinPressTime = Platform::Time::time();
    Platform::Handle<View> self(&view);
    view.Invoke(panelCall, View::PanelHoldSeconds, [self, showPanel] {
        if (View* v = self.Get()) (v->*showPanel)();
    });
}

// Its release: a tap (shorter than View::TapSeconds) closes an open auto panel or else spins; the
// held panel's call is cancelled.
template <class View>
void SpinReleased(View& view, const char* panelCall) {
    auto* c = view.Container.Get();
    if (!c || !Detail::Interactive(c->BtnStartSpin) || Platform::Time::time() - view._btnXSpinPressTime >= View::TapSeconds) return;
    view.CancelInvoke(panelCall);
    if (view.IsShowPanelAuto) view.HidePanelAuto();
    else if (auto* normal = view.Normal.Get()) normal->StartSpin();
}

// One spin of an auto series: the series ends when no spin is left; a spin played without a free
// ticket counts one down on the screen's count (its container's ShowAutoCount).
template <class View>
void AutoSpinOnce(View& view) {
    auto* menu = view.Menu.Get();
    if (!menu) return;
    if (menu->AutoSpinTime < 1) {
        view.StopAutoSpin();
        return;
    }
    if (view.FreeTickets < 1) {
        menu->AutoSpinTime -= 1;
        if (auto* c = view.Container.Get()) c->ShowAutoCount(menu->AutoSpinTime);
    }
    if (auto* normal = view.Normal.Get()) normal->StartSpin();
}

// The series' next spin `seconds` later, if the screen is still there and the series still runs.
template <class View>
Platform::Routine AutoSpinAfter(Platform::Handle<View> self, double seconds) {
    co_await Platform::WaitForSeconds(seconds);
    if (View* view = self.Get())
        if (view->AutoSpinOn()) view->AutoSpinOnce();
}

// A real spin asked of the theme's hub (none: nothing): paid on `lines` lines while the player
// holds no free ticket, else a ticket's spin on Normal::TicketLines whose answer (taken or not) goes
// to the normal game's OnTicketSpin.
template <class Normal, class Hub>
void SendSpin(Normal& normal, Hub* hub, int32_t room, int32_t currency, int32_t lines, int32_t merchant, int32_t freeTickets) {
    if (!hub) return;
    if (freeTickets < 1) {
        hub->Spin(room, currency, lines, merchant);
        return;
    }
    Platform::Handle<Normal> self(&normal);
    hub->SpinForTicket(room, currency, Normal::TicketLines, merchant, [self](bool accepted) {
        if (Normal* manager = self.Get()) manager->OnTicketSpin(accepted);
    });
}

// A hub's error: auto spin stops and the text shows in the dialog; for a session taken over by
// another device both of the dialog's buttons run `onOtherDevice`.
template <class View>
void HandleMessage(View& view, ESlotErrorCode code, std::function<void()> onOtherDevice) {
    const std::string text = SlotManagerBase::MapMessageErrorCode(code);
    std::function<void()> ok, close;
    if (code == ESlotErrorCode::SlotConnectionFromOtherDevice) ok = close = std::move(onOtherDevice);
    if (view.AutoSpinOn()) view.StopAutoSpin();
    auto* c = view.Container.Get();
    if (MessageConfirm* popup = c ? c->PopupConfirm.Get() : nullptr) popup->Show(text, ok, close);
}

template <class View>
void SetQuickSpin(View& view, bool on) {
    if (auto* reels = view.Reels.Get()) reels->SetSpeed(on ? QuickSpinSpeed : NormalSpinSpeed);
    view.IsQuickSpin = on;
    if (auto* c = view.Container.Get()) on ? c->QuickSpinOn() : c->QuickSpinOff();
}

// A message stops auto spin and shows in the screen's dialog.
template <class View>
void ShowMessage(View& view, const std::string& message) {
    if (view.AutoSpinOn()) view.StopAutoSpin();
    auto* c = view.Container.Get();
    if (MessageConfirm* popup = c ? c->PopupConfirm.Get() : nullptr) popup->Show(message, [] {});
}

template <class View>
void HideMessage(View& view) {
    auto* c = view.Container.Get();
    if (MessageConfirm* popup = c ? c->PopupConfirm.Get() : nullptr) popup->Hide();
}

// "+N" and `word` beside the ticket picture while the player holds a ticket; no picture without.
template <class View>
void ShowTicketBadge(View& view, int32_t tickets, const char* word) {
    auto* c = view.Container.Get();
    if (!c) return;
    if (tickets >= 1) SlotUi::SetText(c->TxtVefree, "+" + std::to_string(tickets) + word);
    SlotUi::SetShown(c->ImgVefree, tickets >= 1);
}

// Asks the portal for the player's free tickets of `gameId` and shows the badge.
template <class View>
void GetAccountTicket(View& view, int32_t gameId) {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Platform::Handle<View> self(&view);
    gm->Connector->GetAccountTicket(gm->CurrencyId, gameId,
                                    [self](const std::optional<std::vector<TicketBalanceModel>>& answer) {
                                        View* v = self.Get();
                                        if (!v || !answer || answer->empty()) return;
                                        v->FreeTickets = answer->front().Balance;
                                        Platform::Log::Debug("FreeTicket: " + std::to_string(v->FreeTickets));
                                        ShowTicketBadge(*v, v->FreeTickets, " free");
                                    });
}

// The start of play: the normal spin shown, the session label set to `session`, the looks of real
// play (trial badge and real-play button hidden, trial button shown), and the screen as its
// root's message shower.
template <class Root, class View>
void ShowStartPlay(View& view, const std::string& session) {
    view.ShowSpinGame();
    if (auto* c = view.Container.Get()) {
        SlotUi::SetText(c->TxtMaphien, session);
        SlotUi::SetShown(c->ImgPlayTry, false);
        SlotUi::SetShown(c->BtnPlayReal, false);
        SlotUi::SetShown(c->BtnPlayTry, true);
    }
    if (Root* root = Root::Current()) root->SetShowMessage(&view);
}

// A bonus view shown: the screen's bonus panel opens, the play buttons are taken, and the view's
// StartGame runs Bonus::StartDelay seconds later. Nothing without the screen's container `c`.
template <class Bonus, class Container>
void OpenBonusPanel(Bonus& bonus, Container* c) {
    if (!c) return;
    SlotUi::SetShown(c->PanelBonusGame, true);
    c->DisablePlayButtons();
    Platform::Handle<Bonus> self(&bonus);
    bonus.Invoke("StartGame", Bonus::StartDelay, [self] {
        if (Bonus* b = self.Get()) b->StartGame();
    });
}

// The last win, in groups of three digits.
template <class View>
void SetWinValue(View& view, int64_t value) {
    if (auto* c = view.Container.Get()) SlotUi::SetText(c->TxtWin, ::Utils::NumberGroup(value));
}

}  // namespace SlotThemeViewParts
