#pragma once
// PanelVipCode: the VIP-code page of the VIP and gift-code window. The player types a code and
// the account captcha; the service answers with the account behind the code and its state, and
// the page walks through its panels: input, update (complete the account with a nickname and a
// password), activation (a one-time password sent by SMS) and success, whose play-now button
// signs in with the activated account. Only the captcha and the notice line follow the payment
// form pattern; the notice keeps its colour.

#include <cstddef>
#include <functional>
#include <string>

#include "net/records/AccountModel.h"
#include "net/records/VIPAccountResponse.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class PanelVipCode : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> panelVip, panelLogin;
    Platform::Handle<Platform::InputField> inputVipCode, inputCaptcha;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Button> resetCaptcha, btnInput;
    Platform::Handle<Platform::GameObject> panelInput;
    Platform::Handle<Platform::Text> txtAccountName, txtMobile, txtMox;
    Platform::Handle<Platform::InputField> inputNickName, inputPassword, inputRepeatPassword;
    Platform::Handle<Platform::Button> btnUpdate;
    Platform::Handle<Platform::GameObject> panelUpdate;
    Platform::Handle<Platform::InputField> inputOtp;
    Platform::Handle<Platform::Text> txtMobileInActive;
    Platform::Handle<Platform::Button> btnActive, btnGetOtpCode;
    Platform::Handle<Platform::GameObject> panelActive;
    Platform::Handle<Platform::Button> btnPlayNow;
    Platform::Handle<Platform::Text> txtSuccess;
    Platform::Handle<Platform::GameObject> panelSuccess;
    Platform::Handle<Platform::Button> btnBack;
    Platform::Handle<Platform::Text> txtnotify;
    std::string accountName;

    // The nickname and password limits, in characters.
    static constexpr size_t NickMin = 4, NickMax = 13, PasswordMin = 8, PasswordMax = 18;

    void GetCapcha();
    void InputVipCode();
    void UpdateVipInfo();
    void GetOtpCode();
    void Active();
    void PlayNow();
    void Back();

    // What the account completion refuses, first failing check first; empty when it passes.
    static std::string CompletionError(const std::string& nickName, const std::string& password,
                                       const std::string& repeat);
    // The gift line of a code's account.
    static std::string GiftLine(const VIPAccountResponse& account);
    // Takes the account that play now read: only a code-0 answer with an account signs in.
    static bool TakeAccount(const ClientMessage<AccountModel>& answer);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelVipCode"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Notify(const std::string& text, bool show);
    void ShowCode(const VIPAccountResponse& account);
    // A failed request: its text on the notice line, the spinner hidden.
    std::function<void(const std::string&)> NoticeFailure();
};
