#pragma once
// SlotAutoSpinControls<Root>: the controls of a first-family theme's auto-spin view, reached
// through the theme's root (its Container and view manager): while a series runs the stop button
// and the count stand in place of the spin button, a pause leaves the stop button unusable, and
// the quick-spin buttons follow the screen's choice. Header-only: used where the theme's
// container and view manager are known.

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

template <class Root>
struct SlotAutoSpinControls {
    static void Show() {
        auto* c = Screen();
        if (!c) return;
        c->DisablePlayButtons();
        Shown(c->BtnStartSpin.Get(), false);
        Shown(c->BtnStopSpin.Get(), true);
        if (Platform::Button* stop = c->BtnStopSpin.Get()) stop->SetInteractable(true);
        Shown(c->TxtNumAutoSpin.Get(), true);
    }
    static void Hide() {
        auto* c = Screen();
        if (!c) return;
        Shown(c->BtnStartSpin.Get(), true);
        Shown(c->BtnStopSpin.Get(), false);
        Shown(c->TxtNumAutoSpin.Get(), false);
        c->EnablePlayButtons();
    }
    static void Pause() {
        auto* c = Screen();
        if (Platform::Button* stop = c ? c->BtnStopSpin.Get() : nullptr) stop->SetInteractable(false);
    }
    static void FollowQuickSpin() {
        auto* view = Root::CurrentView();
        auto* c = Screen();
        if (!view || !c) return;
        if (view->IsQuickSpin) c->QuickSpinOn();
        else c->QuickSpinOff();
    }

private:
    static auto* Screen() {
        Root* root = Root::Current();
        return root ? root->Container.Get() : nullptr;
    }
    template <class W>
    static void Shown(W* widget, bool shown) {
        if (widget) widget->GetGameObject()->SetActive(shown);
    }
};
