#pragma once
// OrveloTopUp: sells gold through the partner channel, whose prices are in won. The player picks
// a payment method and a price, types an e-mail address and the captcha and orders; the answer
// is the channel's payment page, which opens in the system browser. Methods and the first
// method's prices load when the form first starts; choosing another method loads that method's
// prices, so an order never pairs one method with another's price. The form checks nothing and
// shows no failure: the server judges the order. Its captcha comes only from the refresh button.

#include <string>
#include <vector>

#include "lobby/ShowListObject.h"
#include "net/records/MethodOrvelo.h"
#include "net/records/PriceOrvelo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"

class OrveloTopUp : public Platform::Component {
public:
    static constexpr float FirstRowY = 190, RowStep = 45;

    Platform::Handle<ShowListObject> showListMethod, showListPrice;
    Platform::Handle<Platform::GameObject> price;
    MethodOrvelo listMethod;
    Platform::Handle<Platform::Button> btnResetCaptcha;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::InputField> inputCaptcha, inputEmail;
    Platform::Handle<Platform::Button> btnNap;
    std::vector<priceOrveloModel> listPrice;
    std::vector<Platform::Handle<Platform::GameObject>> listPriceCard;
    std::string currentPaymentID;

    void GetListPayment();
    void MenhGia(const std::string& id);
    void Getcaptcha();
    void Nap();

    // The payment pages handed to the browser, in order (for the screen dump).
    const std::vector<std::string>& OpenedPages() const { return opened_; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OrveloTopUp"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::string> opened_;
    uint64_t methodListener_ = 0;
    // The method whose prices were asked last (the dropdown's own choice asks nothing again).
    std::string askedPaymentID_;
};
