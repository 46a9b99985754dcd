#pragma once
// PanelNapThe: the phone-card top-up form. It lists the networks (card type 0) and the card
// values of the chosen one with their bonus, takes serial, code and captcha, asks the player to
// confirm ("iap229") and sends the card (Connector.Topup). Each showing starts afresh: empty
// inputs, a new captcha, networks and values reloaded. Success shows the success view; a failure
// shows the answer's text in red; both fetch a new captcha.
//
// `Nap` is unusable only while the request is being started; the loading overlay covers the
// wait (the server refuses a card sent twice). The form sends only a card value that the chosen
// network offers, as its latest list answered; an answer to an earlier list request is dropped.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "lobby/ShowListObject.h"
#include "net/records/Product.h"
#include "net/records/TelcoModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class PanelNapThe : public Platform::Component {
public:
    // Anchored height of price row j: 190 - 45 j.
    static constexpr float FirstRowY = 190, RowStep = 45;

    Platform::Handle<Platform::GameObject> showSuccessPanel;
    Platform::Handle<Platform::GameObject> input;
    Platform::Handle<Platform::GameObject> price;  // the row template, also row 0
    std::vector<Product> listPrice;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<Platform::InputField> seri, cardCode, captcha;
    Platform::Handle<ShowListObject> cardType;   // networks
    Platform::Handle<ShowListObject> CardPrice;  // card values
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Button> getCaptcha, Nap, btnBack;
    std::vector<Platform::Handle<Platform::GameObject>> listPriceCard;

    void GetCapcha();
    // Loads the networks and selects the one named `telcolCode` (the first when none is).
    void InitListCard(const std::string& telcolCode);
    void MenhGia(const std::string& telName);
    void Confirm();
    void Buy();
    void Back();

    // What the account receives for a card: float32(amount × promotion / 100), rounded half to
    // even; and the bonus percent, promotion - 100 rounded the same way.
    static int64_t TotalOf(int32_t amount, float promotion);
    static int64_t BonusOf(float promotion);

    std::string Describe() const override;
    std::string TypeName() const override { return "PanelNapThe"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPrices();
    void FailNotice(const std::string& text);
    // The chosen card value when the chosen network's latest list offers it.
    std::optional<int64_t> ChosenPrice() const;
    bool started_ = false;
    std::string pricesOf_;          // the network whose values the card-value dropdown holds
    RequestGate networks_{"card networks"};  // the latest network list asked for
    RequestGate values_{"card values"};      // the latest card-value list asked for
};
