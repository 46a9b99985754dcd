#pragma once
// PanelMuathe: cash-out by buying phone cards: a telco (card type 1), one of its card values and
// a quantity of 1 to 3 with its total price; a captcha; the order (Connector.BuyItem), then the
// confirmation view with the one-time password and the card display. Sending empties the
// captcha before the request starts, so a second press meanwhile only shows "me-999000". A telco
// without products leaves no card value chosen and the form refuses to send until one of this
// telco is chosen.

#include <string>
#include <vector>

#include "lobby/ShowListObject.h"
#include "net/records/Product.h"
#include "payments/MenhGiaMuaTheManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class ComfirmBuy;

class PanelMuathe : public Platform::Component {
public:
    Platform::Handle<MenhGiaMuaTheManager> menhGia;
    Platform::Handle<ShowListObject> cardType, productValue;
    Platform::Handle<ComfirmBuy> ConfirmBuyItem;
    Platform::Handle<Platform::GameObject> panelMuaThe, panelResult;
    Platform::Handle<Platform::InputField> inputQuality, captcha;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Text> totalPrice, notify;
    Platform::Handle<Platform::Button> resetCaptcha, btnBuy, btnBack;
    std::vector<Product> listProduct;

    void InitListCard();
    void GetProductList();
    void GetPrice();
    void GetCapcha();
    void Buy();
    void Back();
    // The end of an edit of the quantity: clamped to 1-3, then the price is asked.
    void OnQuantityEdited(const std::string& text);

    // "" / below 1 / not a number give "1", above 3 gives "3".
    static std::string ClampQuantity(const std::string& text);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelMuathe"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string ProductId() const { return productValue ? productValue->ValueObject() : std::string(); }
    void SetQuantity(const std::string& text);
};
