#pragma once
// Dizuzad::View::ViewContainer: the Dizuzad screen's UI references and the few switches that
// act on several of them at once (the play buttons, the quick-spin toggle, the delayed return of
// the trial/real switches).

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "lobby/ButtonMultiEvent.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/TextValueUpDown.h"

namespace Dizuzad::View {

class ViewContainer : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> Loading, PanelAutoSetting, PanelMask, PanelSetting, PanelGuide, PanelVinhdanh,
        PanelX2Game, PanelBonusGame, PanelStatistic;
    Platform::Handle<MessageConfirm> PopupConfirm, PopupNotifyQuit;
    Platform::Handle<Platform::Button> BtnStartSpin, BtnStopSpin, BtnQuickSpinOn, BtnQuickSpinOff, BtnPlayTry,
        BtnPlayReal, BtnX2, BtnLine, BtnBet, BtnSanh, BtnSetting, BtnGuide, BtnHistory, BtnStatistic;
    Platform::Handle<Platform::Text> TxtMaphien, TxtWin, TxtLineNumber, TxtVefree;
    Platform::Handle<TextNumberHelper> TxtPrizeValue;
    Platform::Handle<TextValueUpDown> TxtBetValue, TxtTotalBetValue, TxtNumAutoSpin;
    Platform::Handle<ButtonMultiEvent> BtnXLineNum, BtnXSpin;
    Platform::Handle<Platform::Image> ImgPlayTry, ImgVefree;

    void DisablePlayButtons();
    // The trial/real switches, spin and lines always; bet and X2 only in real play.
    void EnablePlayButtons();
    // The running series' count as a plain number; 0 or less empties it.
    void ShowAutoCount(int32_t count);
    void QuickSpinOn();
    void QuickSpinOff();
    void QuickSpinDisable();
    // After 2.5 s the trial/real switches are usable again.
    Platform::Routine IeShowBtnRealTrial();

    std::string TypeName() const override { return "ViewContainer"; }
};

}  // namespace Dizuzad::View
