#pragma once
// PanelGoldToCoin: the exchange of gold (Zul) into coin (Xu), 100 coins a gold, on the shop's
// coin page. Leaving the amount field previews the coins; the send checks that amount and
// captcha are typed, empties the captcha and asks the server, whose answer carries both new
// balances: they go into the account at once (every balance display redraws) and into the
// success panel. The send button stays usable; the loading overlay covers the form meanwhile.

#include <optional>
#include <string>

#include "payments/SuccessTranferGoldToCoin.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class PanelGoldToCoin : public Platform::Component {
public:
    static constexpr int64_t CoinsPerGold = 100;

    Platform::Handle<Platform::Text> TxtGold;
    Platform::Handle<Platform::Text> TxtCoin;
    Platform::Handle<Platform::GameObject> input;
    Platform::Handle<Platform::InputField> IfGoldTranfer;
    Platform::Handle<Platform::InputField> inputCaptcha;
    Platform::Handle<Platform::Button> resetCaptcha;
    Platform::Handle<Platform::Button> BtnOk;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<SuccessTranferGoldToCoin> showSuccessPanel;
    Platform::Handle<Platform::Button> btnBack;
    // The layout's own wiring: closes the success panel and shows the input group again.
    Platform::Handle<Platform::Button> btnSuccessClose;

    void GetCaptcha();
    void TranferZulToXu();
    void Back();
    void CloseSuccess();

    // The coin preview of a typed amount, grouped; none for a text that is not a whole number.
    static std::optional<std::string> CoinPreview(const std::string& amount);

    std::string TypeName() const override { return "PanelGoldToCoin"; }

protected:
    void Start() override;
    void OnEnable() override;
};
