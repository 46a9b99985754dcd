#pragma once
// ConfirmChuyenKhoan: the second step of a transfer. It shows the player's balance, what the
// receiver gets and who the receiver is, offers the one-time-password kinds ("1" a code by SMS,
// "2" an authenticator app's code, asked for nothing, "3" a code pushed to the Tavlo app) and
// sends the typed code once the player confirms the receiver in a yes/no dialog. The server's
// answer is the player's balance after the transfer, which the success panel shows.

#include <string>
#include <vector>

#include "lobby/ShowListObject.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class ConfirmChuyenKhoan : public Platform::Component {
public:
    // The service id the SMS code of a transfer is asked for.
    static constexpr int32_t SmsServiceId = 21;

    Platform::Handle<Platform::GameObject> panelChuyenKhoan;  // the input panel
    Platform::Handle<Platform::GameObject> panelSuccess;      // carries SuccessChuyenKhoan
    std::string GoldSend;
    Platform::Handle<Platform::Text> TotalGoldBalance;
    Platform::Handle<Platform::InputField> inputOtp;
    Platform::Handle<Platform::Button> confirm, back, BtnGetOtp;
    Platform::Handle<Platform::Text> TxtGoldGet;
    Platform::Handle<Platform::Text> txtNickNameGet;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<Platform::Text> TxtNote;
    Platform::Handle<ShowListObject> lsOTP;
    std::vector<std::string> lsNickNameDaiLy;

    void Loadinformation();
    void GetListNickNameDaily();
    void GetOtp();
    void Clear();
    void OnChooseOtp();
    void confirmEvent();
    void Back();

    // The yes/no question for `receiver`: the receiver's name cannot add markup of its own.
    static std::string Question(const std::string& receiver);

    std::string TypeName() const override { return "ConfirmChuyenKhoan"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string OtpKind() const;
    void Send(const std::string& otp);
    Platform::SubscriptionId otpListener_ = 0;
};
