#pragma once
// MyCardForm: what the three point-service top-up forms (card, wallet, billing) share: the
// captcha, the amount list with its price rows, the way back to the shop's gold page and the one
// order. An order first checks the inputs (a toast names the first missing one), keeps the
// top-up button off while it runs, shows a failure as a toast, and fetches a new captcha after
// every answer. Each showing fetches a captcha; the lists are loaded once, on the first showing.

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/ShowListObject.h"
#include "net/records/MyCardConfig.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"

class MyCardForm : public Platform::Component {
public:
    // The trade types the order names.
    enum class ETradeType : int32_t { None = 0, Other = 1, GachThe = 2 };

    Platform::Handle<Platform::Button> btnBack, btnResetCaptcha, btnNap;
    Platform::Handle<ShowListObject> showListPrice;
    Platform::Handle<Platform::GameObject> price;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::InputField> inputCaptcha;
    std::vector<MyCardConfig> listPrice;
    std::vector<Platform::Handle<Platform::GameObject>> listPriceCard;

    static constexpr const char* NoCaptchaKey = "pay11";  // the phrase of a missing captcha

    void Getcaptcha();
    void LoadPrice();
    void Back();
    // The first missing input's message; empty when the order may go.
    virtual std::string GetErrorstring();

    // The payment pages handed to the browser, in order (for the screen dump).
    const std::vector<std::string>& OpenedPages() const { return opened_; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;

protected:
    void Start() override;
    void OnEnable() override;

    // Sends the order with the chosen amount and the typed captcha.
    void Submit(const std::string& paymentType, ETradeType tradeType, const std::string& seri, const std::string& code);
    // An accepted order: the page to open (empty for a card).
    virtual void OnOrderDone(const std::string& page);
    // The first showing's list (the amounts; the billing form loads its methods first).
    virtual void LoadLists() { LoadPrice(); }
    void OpenPage(const std::string& page);
    // The price rows' step: 45 units, 35 in the billing form.
    float rowStep_ = 45;

private:
    void Ready();
    bool loaded_ = false;
    std::vector<std::string> opened_;
};
