#pragma once
// BankTopup: the bank top-up form. The player picks a bank (loaded once, when the form first
// starts) and one of nine fixed amounts, types the captcha and orders; the server answers with
// the bank's payment page, which opens in the system browser (the connector hands on only an
// absolute http or https address). The order is sent as typed, without a check of the inputs,
// and the order button stays usable; the server judges the order. A failure writes its text into
// the notice label.

#include <string>
#include <vector>

#include "lobby/ShowListObject.h"
#include "net/records/BankInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class BankTopup : public Platform::Component {
public:
    Platform::Handle<ShowListObject> ListBankType;
    Platform::Handle<ShowListObject> ListAmount;
    Platform::Handle<Platform::InputField> inputCaptcha;
    Platform::Handle<Platform::RawImage> imgRaw;
    Platform::Handle<Platform::Button> btnResetCaptcha;
    Platform::Handle<Platform::Button> btnNap;
    std::vector<BankInfo> listBank;
    Platform::Handle<Platform::Button> btnClose;
    Platform::Handle<Platform::Text> txtNotify;

    // The nine amounts, in order ("50.000 VNĐ", "50000") ...
    static std::vector<ShowListObject::ListKindObject> Amounts();

    void GetBankList();
    void InitAmount();
    void Getcaptcha();
    void Nap();
    void Close();

    // The payment pages handed to the browser, in order (for the screen dump).
    const std::vector<std::string>& OpenedPages() const { return opened_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "BankTopup"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<std::string> opened_;
};
