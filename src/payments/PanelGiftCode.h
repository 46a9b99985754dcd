#pragma once
// PanelGiftCode: redeems a gift code on the gift-code page of the VIP and gift-code window. The
// code and the game captcha go to the server, which credits the gifts and lists them; the
// success text names the code (upper case) and every gift by its kind. Only an empty field is
// refused here (a code of spaces is the server's to judge). After a success the account is
// fetched again, so the balances show what the gifts credited. Hiding the panel empties it and
// returns it to its input state.

#include <string>
#include <vector>

#include "net/records/GiftCodeResponse.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class PanelGiftCode : public Platform::Component {
public:
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::InputField> inputCaptcha;
    Platform::Handle<Platform::InputField> inputGiftCode;
    Platform::Handle<Platform::Button> btnGiftCode;
    Platform::Handle<Platform::Button> btnResetCaptcha;
    Platform::Handle<Platform::Text> txtSuccessMessenger;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<Platform::GameObject> panelInput;
    Platform::Handle<Platform::GameObject> panelSuccess;

    void GetCapcha();
    void GiftCode();

    static std::string ConvertSuccessMessenger(const std::vector<GiftCodeResponse>& gifts, const std::string& code);
    // The text of one gift by its kind; an unlisted kind gives none.
    static std::string MapGiftType(const GiftCodeResponse& gift);
    static std::string MapCurrency(int currencyId);
    // A single-precision number in the short general form (10, 100, 1E+07).
    static std::string FloatText(float value);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "PanelGiftCode"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
