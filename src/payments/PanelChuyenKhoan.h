#pragma once
// PanelChuyenKhoan: the transfer form of the shop (a player or an agency receives gold), its
// first step: receiver typed twice, amount, reason and captcha. Leaving the receiver field asks
// the server whether that account exists (a mark shows the answer; it does not block sending);
// leaving the amount field previews what the receiver gets, 98 % with the fraction dropped. An
// accepted request opens the confirmation step (ConfirmChuyenKhoan); the success panel follows.
// Hiding the form empties it and returns it to the input step. Beside the input the form has a
// guide page and an agency page.

#include <optional>
#include <string>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class ConfirmChuyenKhoan;

class PanelChuyenKhoan : public Platform::Component {
public:
    // What the receiver gets of an amount, in percent.
    static constexpr int64_t ReceivePercent = 98;

    Platform::Handle<ConfirmChuyenKhoan> panelConfirmChuyenKhoan;
    Platform::Handle<Platform::GameObject> panelInputChuyenKhoan;
    Platform::Handle<Platform::GameObject> panelSuccessChuyenKhoan;
    Platform::Handle<Platform::Text> TxtGoldBalance;
    Platform::Handle<Platform::Text> TxtGoldReceive;
    Platform::SpritePtr haveAccount, noHaveAccount;
    Platform::Handle<Platform::Image> ishave;
    Platform::Handle<Platform::InputField> InputAccountGetGold;
    Platform::Handle<Platform::InputField> RepeatInputAccountGetGold;
    Platform::Handle<Platform::InputField> InputSendValue;
    Platform::Handle<Platform::InputField> reason;
    Platform::Handle<Platform::InputField> inputCaptcha;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Button> BtnResetCaptcha, BtnContinue, BtnBack;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<Platform::Button> BtnDaily, BtnGuide;
    Platform::Handle<Platform::GameObject> PanelGuide, PanelAgency;

    void ShowGuide();
    void ShowAgency();
    void getCaptcha();
    void Back();
    void Reset();
    // Prefills the receiver (an agency row's transfer button) and checks it.
    void FillDL(const std::string& nickname);
    void checkAccountExist();
    void SendTranferRequest();
    void ShowGoldBalance();

    // What the receiver gets of a typed amount, grouped; none for a text that is not a whole number.
    static std::optional<std::string> ReceivePreview(const std::string& amount);

    std::string TypeName() const override { return "PanelChuyenKhoan"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
