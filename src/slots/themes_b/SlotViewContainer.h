#pragma once
// SlotViewContainer: what a second-family theme's screen holds for its managers: the panels and
// dialogs, the play buttons (real play, trial play, pay lines, bet) with their switches, the spin
// and auto-spin buttons and the texts of the spin, with small helpers for handles that may be
// unset. How the spin button's highlight follows the button is the theme's.

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/TextValueUpDown.h"

class SlotViewContainer : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    using Button = Platform::Handle<Platform::Button>;
    using Text = Platform::Handle<Platform::Text>;

    Object Loading, PanelStatistic, PanelSetting, PanelSelectRoom, PanelSelectLine, PanelVinhdanh;
    Platform::Handle<MessageConfirm> PopupConfirm, PopupNotifyQuit;
    Button BtnStartSpin, BtnAutoSpin, BtnAutoSpinStop, BtnPlayTry, BtnPlayReal, BtnLine, BtnBet, BtnSanh, BtnGuide, BtnBackRoom;
    Platform::Handle<TextNumberHelper> TxtPrizeValue;
    Text TxtMaPhien, TxtWin, TxtLineNumber, TxtTotalBet, TxtBetValue, TxtVeFree;
    Platform::Handle<TextValueUpDown> TxtNumAutoSpin;

    void DisablePlayButtons() { SetPlayButtons(false); }
    void EnablePlayButtons() { SetPlayButtons(true); }
    virtual void On_BtnSpin() = 0;
    virtual void Off_BtnSpin() = 0;
    void On_BtnAutoSpin();
    void On_BtnStopAutoSpin();
    void Off_BtnAutoSpin() { Clickable(BtnAutoSpin, false); }
    void Off_BtnStopAutoSpin() { Clickable(BtnAutoSpinStop, false); }
    // 1 s later, On_BtnSpin / On_BtnAutoSpin.
    Platform::Routine IE_On_BtnSpin();
    Platform::Routine IE_On_BtnAutoSpin();

    static void Show(const Object& object, bool on) {
        if (auto* go = object.Get()) go->SetActive(on);
    }
    static void SetText(const Text& text, const std::string& value) {
        if (auto* t = text.Get()) t->SetText(value);
    }
    static bool Shown(const Object& object) { return object.Get() && object->ActiveSelf(); }
    static void Clickable(const Button& button, bool on) {
        if (auto* b = button.Get()) b->SetInteractable(on);
    }
    static void ShowButton(const Button& button, bool on) {
        if (auto* b = button.Get()) b->GetGameObject()->SetActive(on);
    }
    // The theme's own lobby button, shown only where the theme may show it (not inside the
    // multi-slot screen).
    void ShowLobbyButton(bool on) { ShowButton(BtnSanh, on && IMultiSlotScreen::ThemeShowsOwnLobbyButton()); }

private:
    void SetPlayButtons(bool on);
};
