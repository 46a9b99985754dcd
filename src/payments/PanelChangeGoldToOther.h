#pragma once
// PanelChangeGoldToOther: sends the player's gold to an account on a partner platform (Qeb, Vel
// or Kaj) in two server steps: the request (receiver, amount, reason, captcha), then its
// confirmation with a one-time password; the success panel shows the new gold balance and the
// amount on the partner side. The cash-out panel's three partner tabs share this one form and
// relabel it with LoadUI before showing it. Only Qeb checks the receiver while the player types;
// the check never blocks sending. The send button stays unusable while a request runs.

#include <cstdint>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "lobby/ShowListObject.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class PanelChangeGoldToOther : public Platform::Component {
public:
    enum class KindMoney : int32_t { Qb = 0, Vl = 1, Kj = 2 };

    Platform::Handle<Platform::GameObject> panelConfirmChuyenKhoan, panelInputChuyenKhoan, panelSuccess;
    Platform::Handle<Platform::Text> TxtGold;
    Platform::SpritePtr haveAccount, noHaveAccount;
    Platform::Handle<Platform::Image> ishave;
    Platform::Handle<Platform::InputField> IfNickname, IfNicknameRepeat, IfGoldValue, reason, inputCaptcha;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Button> BtnResetCaptcha, Btnsend;
    Platform::Handle<Platform::Text> TxtNicknameInConfirm, TxtGoldConfirm, TxtReasonInConfirm;
    Platform::Handle<ShowListObject> lsOTP;
    Platform::Handle<Platform::InputField> InputOtp;
    Platform::Handle<Platform::Button> BtnConfirm, BtnBackInConfirm;
    Platform::Handle<Platform::Text> TxtGoldSuccess, TxtQbSuccess;
    Platform::Handle<Platform::Button> BtnBackInSuccess, BtnBack;
    std::vector<Platform::Handle<Platform::Text>> lsTextChange;
    Platform::Handle<Platform::Text> notify;
    KindMoney kindMoney = KindMoney::Qb;

    // The short label and the receiver placeholder of a target.
    static const char* Label(KindMoney kind);
    static std::string Placeholder(KindMoney kind);
    // `text` with every other target's label replaced by `kind`'s.
    static std::string Relabel(std::string text, KindMoney kind);
    // Whether a confirmation answer (the pair the connector read) is an acceptance.
    static bool Accepted(int64_t first, int64_t second) { return first >= 0 && second > 0; }

    void LoadUI(KindMoney kind);
    void GetCaptcha();
    void OnGetAccountInfo();
    void CheckAccountExit();
    void ResultHaveAccount(bool found, const std::string& text);
    void sendTranferRequest();
    void ResultTranfer(bool accepted, const std::string& text);
    void ClearInput();
    void confirmEvent();
    void ResultTranferQebConfirm(bool accepted, int64_t gold, int64_t partner, const std::string& text);
    void Back();
    void BackInInput();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelChangeGoldToOther"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string CaptchaUrl() const;
    // The request as sent, for the confirmation panel.
    std::string sentName_, sentAmount_, sentReason_;
    uint64_t accountListener_ = 0;
    // The form, when the answer to `ticket` may still count (not one of an earlier session).
    static PanelChangeGoldToOther* Answered(const Platform::Handle<PanelChangeGoldToOther>& self,
                                            RequestGate::Ticket ticket);
    RequestGate step_{"partner transfer"};  // the request step on its way
};
