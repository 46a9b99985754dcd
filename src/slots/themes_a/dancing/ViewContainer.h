#pragma once
// Dancing::View::ViewContainer: the Dancing screen's UI references and the switches that act on
// several of them at once (the play buttons, the quick-spin toggle, the running auto count).

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "lobby/ButtonMultiEvent.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Dancing::View {

class ViewContainer : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> PanelBonusGame, PanelGuide, Loading, PanelFreeSpin, PanelStatistic,
        PanelSetting, PanelAutoMask, PanelAuto, PanelVinhdanh;
    Platform::Handle<MessageConfirm> PopupConfirm, PopupNotifyQuit;
    Platform::Handle<Platform::Button> BtnStartSpin, BtnStopSpin, BtnQuickSpinOn, BtnQuickSpinOff, BtnPlayTry,
        BtnPlayReal, BtnLine, BtnBet, BtnSanh, BtnGuide;
    Platform::Handle<Platform::Text> TxtVersion, TxtMaphien;
    Platform::Handle<Platform::Image> ImgPrizeValue;
    Platform::Handle<TextNumberHelper> TxtPrizeValue;
    Platform::Handle<Platform::Text> TxtWin, TxtLineNumber, TxtBetValue, TxtTotalBetValue, TxtNumAutoSpin, TxtVefree;
    Platform::Handle<ButtonMultiEvent> BtnXLineNum, BtnXSpin;
    Platform::Handle<Platform::GameObject> ImgPlayTry;
    Platform::Handle<Platform::Image> ImgVefree, ImgSpin, ImgStop, ImgNeedle;

    void DisablePlayButtons();
    // The trial/real switches and spin always; lines and bet only in real play.
    void EnablePlayButtons();
    void QuickSpinOn();
    void QuickSpinOff();
    void QuickSpinDisable();
    // The auto series' spins left.
    void ShowAutoCount(int32_t count);

    std::string TypeName() const override { return "ViewContainer"; }
};

}  // namespace Dancing::View
