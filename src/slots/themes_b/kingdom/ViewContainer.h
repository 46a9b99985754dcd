#pragma once
// ViewContainer: the Gold Kingdom scene's panels, dialogs, buttons and texts that the theme's
// managers read, with the switches of the play buttons (real play, trial play, pay lines, bet)
// and of the spin and auto-spin buttons.

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/TextValueUpDown.h"

namespace RoruDozadodOvo::View {

class ViewContainer : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    using Button = Platform::Handle<Platform::Button>;
    using Text = Platform::Handle<Platform::Text>;

    Object Loading, PanelStatistic, PanelSetting, PanelSelectRoom, PanelSelectLine, PanelBangThuong, ImgPlayTry, PanelMash,
        PanelMashAuto, PanelMashPlayTry, PanelVinhdanh, PrizeBg;
    Platform::Handle<MessageConfirm> PopupConfirm, PopupNotifyQuit;
    Button BtnStartSpin;
    Object ImgEffectButtonSpin;
    Button BtnAutoSpin, BtnAutoSpinStop, BtnPlayTry, BtnPlayReal, BtnLine, BtnBet, BtnSanh, BtnGuide, BtnBackRoom;
    Platform::Handle<TextNumberHelper> TxtPrizeValue;
    Text TxtMaPhien, TxtWin, TxtLineNumber, TxtTotalBet, TxtBetValue;
    Platform::Handle<TextValueUpDown> TxtNumAutoSpin;
    Text TxtVeFree;

    void DisablePlayButtons() { SetPlayButtons(false); }
    void EnablePlayButtons() { SetPlayButtons(true); }
    void On_BtnSpin();
    void Off_BtnSpin();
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
    std::string TypeName() const override { return "ViewContainer"; }

private:
    void SetPlayButtons(bool on);
};

}  // namespace RoruDozadodOvo::View
