#pragma once
// ComfirmBuy: the confirmation of a card purchase: the order summary, the one-time-password kind
// (with its get-code button and note) and the typed code. Confirming empties the code before the
// request starts; the player waits behind the loading sign (with the shared deadline) and the
// bought cards go to the card display, in place of the purchase steps.

#include "core/MessageContext.h"
#include "lobby/ShowListObject.h"
#include "net/records/BuyItemModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class ComfirmBuy : public Platform::Component {
public:
    // The service id the SMS code of a card purchase is asked for.
    static constexpr int32_t SmsServiceId = 19;

    BuyItemModel reponse;
    Platform::Handle<Platform::Text> accountName, productName, price, quality, totalPrice, notify, TxtNote;
    Platform::Handle<Platform::Button> btnBuy, back, BtnGetOtp;
    Platform::Handle<Platform::InputField> otp;
    Platform::Handle<Platform::GameObject> showResult, panelMua;
    Platform::Handle<ShowListObject> optKind;

    void OnChooseOtp();
    void GetOtp();
    void Back();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "ComfirmBuy"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy();
    std::string Kind() const { return optKind ? optKind->ValueObject() : std::string(); }
    Platform::SubscriptionId otpListener_ = 0;
    RequestGate buy_{"card purchase"};  // the confirmation on its way
};
